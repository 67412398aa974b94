#include "x11pixel.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply> ReplyPtr<Reply> own(Reply *reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

xcb_connection_t *connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t *screenWithRoot(const xcb_setup_t *setup, xcb_window_t root)
{
    for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it)) {
        if (it.data->root == root)
            return it.data;
    }
    return nullptr;
}

const xcb_visualtype_t *visualOf(const xcb_screen_t *screen, xcb_visualid_t id)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == id)
                return visuals.data;
        }
    }
    return nullptr;
}

int bitsPerPixel(const xcb_setup_t *setup, uint8_t depth)
{
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data->bits_per_pixel;
    }
    return 0;
}

// One component of a pixel value, found through the visual's mask for it, as 0 to 255.
int component(uint32_t pixel, uint32_t mask)
{
    if (mask == 0)
        return 0;
    while ((mask & 1) == 0) {
        mask >>= 1;
        pixel >>= 1;
    }
    return static_cast<int>((pixel & mask) * 255 / mask);
}

// The first pixel of a picture in the server's format, with its byte order.
std::optional<uint32_t> firstPixel(const xcb_setup_t *setup, const uint8_t *data, int length,
                                   int bits)
{
    const int bytes = bits / 8;
    if (bits % 8 != 0 || bytes < 1 || bytes > 4 || length < bytes)
        return std::nullopt;
    uint32_t pixel = 0;
    for (int i = 0; i < bytes; ++i) {
        const int shift = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST ? i : bytes - 1 - i;
        pixel |= static_cast<uint32_t>(data[i]) << (8 * shift);
    }
    return pixel;
}

} // namespace

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && connection();
}

std::optional<QColor> x11PixelUnderPointer()
{
    xcb_connection_t *x = connection();
    if (!x)
        return std::nullopt;
    const xcb_setup_t *setup = xcb_get_setup(x);
    const xcb_window_t anyRoot = xcb_setup_roots_iterator(setup).data->root;
    // The reply names the root of the screen the pointer is on, and where on it.
    const auto pointer = own(xcb_query_pointer_reply(x, xcb_query_pointer(x, anyRoot), nullptr));
    if (!pointer)
        return std::nullopt;
    const auto image =
        own(xcb_get_image_reply(x,
                                xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, pointer->root,
                                              pointer->root_x, pointer->root_y, 1, 1, ~0u),
                                nullptr));
    const xcb_screen_t *screen = screenWithRoot(setup, pointer->root);
    if (!image || !screen)
        return std::nullopt;
    // A screen of indexed colours has no masks to read the components through.
    const xcb_visualtype_t *visual = visualOf(screen, image->visual);
    if (!visual || (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
                    visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR))
        return std::nullopt;
    const std::optional<uint32_t> pixel =
        firstPixel(setup, xcb_get_image_data(image.get()), xcb_get_image_data_length(image.get()),
                   bitsPerPixel(setup, image->depth));
    if (!pixel)
        return std::nullopt;
    return QColor(component(*pixel, visual->red_mask), component(*pixel, visual->green_mask),
                  component(*pixel, visual->blue_mask));
}

void x11MovePointerBy(int dx, int dy)
{
    if (xcb_connection_t *x = connection()) {
        xcb_warp_pointer(x, XCB_NONE, XCB_NONE, 0, 0, 0, 0, static_cast<int16_t>(dx),
                         static_cast<int16_t>(dy));
        xcb_flush(x);
    }
}
