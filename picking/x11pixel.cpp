/*
 * Reads pixels, the pointer's place and the monitors straight from the X server, over the
 * toolkit's own xcb connection and in the server's pixels. Picture fetches a rectangle of a root
 * window in one GetImage request and decodes its pixels through the server's pixmap format, its
 * byte order and the visual's colour masks; x11PixelUnderPointer and x11ReadArea both build on it.
 * Each reply is held by a unique_ptr that releases it with std::free. Without an X connection
 * every function returns nothing or an empty result, or does nothing.
 */
#include "x11pixel.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <xcb/randr.h>
#include <xcb/xcb.h>

namespace {

// xcb hands each reply over as malloc'd memory that the caller must release with free; own also
// wraps a null reply, which frees nothing.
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

// How the server lays out the pixels of images of this depth: none when it has no format for it.
const xcb_format_t *pixmapFormat(const xcb_setup_t *setup, uint8_t depth)
{
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data;
    }
    return nullptr;
}

// One component of a pixel value, found through the visual's mask for it, as 0 to 255.
int component(uint32_t pixel, uint32_t mask)
{
    // A zero mask has no bits for this component, so the component reads as 0.
    if (mask == 0)
        return 0;
    // Shifts mask and pixel down together until the mask's lowest bit is set, then scales the
    // field to 0-255: mask 0xF800 on pixel 0xF800 gives 31*255/31 = 255, and mask 0x07E0 with a
    // field of 32 gives 32*255/63 = 129.
    while ((mask & 1) == 0) {
        mask >>= 1;
        pixel >>= 1;
    }
    return static_cast<int>((pixel & mask) * 255 / mask);
}

// The pixel that starts at `data`, in the server's format with its byte order.
uint32_t pixelAt(const xcb_setup_t *setup, const uint8_t *data, int bytes)
{
    uint32_t pixel = 0;
    for (int i = 0; i < bytes; ++i) {
        // LSB-first puts byte i at shift i, MSB-first the other way: the bytes 0x12, 0x34, 0x56
        // read as 0x563412 or 0x123456.
        const int shift = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST ? i : bytes - 1 - i;
        pixel |= static_cast<uint32_t>(data[i]) << (8 * shift);
    }
    return pixel;
}

// A rectangle of the screen in the server's format, and how to read its pixels as colours.
class Picture
{
public:
    Picture(xcb_connection_t *x, xcb_window_t root, const QRect &area) : setup(xcb_get_setup(x))
    {
        // The plane mask ~0u asks for every plane; a failed request leaves reply null, and the
        // constructor stops at the next check with visual and bytes left at zero.
        reply = own(xcb_get_image_reply(
            x,
            xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<int16_t>(area.x()),
                          static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                          static_cast<uint16_t>(area.height()), ~0u),
            nullptr));
        const xcb_screen_t *screen = screenWithRoot(setup, root);
        if (!reply || !screen)
            return;
        // A screen of indexed colours has no masks to read the components through.
        visual = visualOf(screen, reply->visual);
        if (visual && visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
            visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR)
            visual = nullptr;
        const xcb_format_t *format = pixmapFormat(setup, reply->depth);
        const int bits = format ? format->bits_per_pixel : 0;
        // Only pixels of whole bytes are decoded; a 24-bit depth stored at 32 bits per pixel gives
        // 4 bytes, while 12 bits gives 0 and the constructor stops with no stride or size.
        bytes = bits % 8 == 0 ? bits / 8 : 0;
        if (bytes < 1 || bytes > 4)
            return;
        const int pad = format->scanline_pad;
        // Each row is padded to scanline_pad bits: a width of 3 at 24 bits with a pad of 32 gives
        // (72 + 31) / 32 * 32 / 8 = 12 bytes.
        stride = (area.width() * bits + pad - 1) / pad * pad / 8;
        size = area.size();
    }

    bool readable() const
    {
        // Checks that the data covers every row before any read; colourAt itself checks no bounds,
        // so callers keep x and y within the area.
        return visual && bytes > 0 &&
               xcb_get_image_data_length(reply.get()) >= stride * size.height();
    }

    QColor colourAt(int x, int y) const
    {
        const uint8_t *row = xcb_get_image_data(reply.get()) + y * stride;
        const uint32_t pixel = pixelAt(setup, row + x * bytes, bytes);
        return QColor(component(pixel, visual->red_mask), component(pixel, visual->green_mask),
                      component(pixel, visual->blue_mask));
    }

private:
    const xcb_setup_t *setup;
    ReplyPtr<xcb_get_image_reply_t> reply{nullptr, &std::free};
    const xcb_visualtype_t *visual = nullptr;
    int bytes = 0;
    int stride = 0;
    QSize size;
};

xcb_window_t anyRoot(xcb_connection_t *x)
{
    // The first screen's root only serves to ask the question; the pointer's reply names the root
    // it is really on.
    return xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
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
    // The reply names the root of the screen the pointer is on, and where on it.
    const auto pointer = own(xcb_query_pointer_reply(x, xcb_query_pointer(x, anyRoot(x)), nullptr));
    if (!pointer)
        return std::nullopt;
    const Picture picture(x, pointer->root, QRect(pointer->root_x, pointer->root_y, 1, 1));
    if (!picture.readable())
        return std::nullopt;
    return picture.colourAt(0, 0);
}

std::optional<X11Pointer> x11Pointer()
{
    xcb_connection_t *x = connection();
    if (!x)
        return std::nullopt;
    const auto pointer = own(xcb_query_pointer_reply(x, xcb_query_pointer(x, anyRoot(x)), nullptr));
    if (!pointer)
        return std::nullopt;
    return X11Pointer{QPoint(pointer->root_x, pointer->root_y), pointer->root};
}

QImage x11ReadArea(unsigned root, const QRect &area, const QRect &screen)
{
    xcb_connection_t *x = connection();
    // Only the part within screen is requested: area (-3, -3, 7x7) on a screen at (0, 0) reads
    // shown (0, 0, 4x4) and places it at offset (3, 3), with the rest left transparent.
    const QRect shown = area & screen;
    if (!x || shown.isEmpty())
        return {};
    const Picture picture(x, root, shown);
    if (!picture.readable())
        return {};
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QPoint offset = shown.topLeft() - area.topLeft();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            image.setPixelColor(offset + QPoint(x, y), picture.colourAt(x, y));
    }
    return image;
}

X11ScreenAreas x11ScreenAreas()
{
    xcb_connection_t *x = connection();
    if (!x)
        return {};
    const xcb_window_t root = anyRoot(x);
    X11ScreenAreas areas;
    // A failed geometry reply leaves root an empty rectangle, and the monitors are still asked
    // for.
    if (const auto geometry = own(xcb_get_geometry_reply(x, xcb_get_geometry(x, root), nullptr)))
        areas.root = QRect(0, 0, geometry->width, geometry->height);
    // A request of an extension the server lacks would close the connection.
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(x, &xcb_randr_id);
    if (!randr || !randr->present)
        return areas;
    // A server older than RandR 1.5 answers with an error, kept here and let go.
    xcb_generic_error_t *error = nullptr;
    const auto monitors =
        own(xcb_randr_get_monitors_reply(x, xcb_randr_get_monitors(x, root, 1), &error));
    std::free(error);
    if (!monitors)
        return areas;
    for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
         xcb_randr_monitor_info_next(&it))
        areas.monitors.emplace_back(it.data->x, it.data->y, it.data->width, it.data->height);
    return areas;
}

void x11MovePointerBy(int dx, int dy)
{
    if (xcb_connection_t *x = connection()) {
        // With no source or destination window, the warp moves the pointer relative to where it is
        // now.
        xcb_warp_pointer(x, XCB_NONE, XCB_NONE, 0, 0, 0, 0, static_cast<int16_t>(dx),
                         static_cast<int16_t>(dy));
        xcb_flush(x);
    }
}
