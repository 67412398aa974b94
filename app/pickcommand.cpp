/*
 * Picks one colour from the screen with a ScreenPicker owned by a hidden widget, then runs the
 * event loop. Each of the picker's three signals ends the program through endTheProgram with its
 * own status, so pickFromScreen never returns.
 */
#include "pickcommand.h"

#include "colourcopy.h"
#include "colourtext.h"
#include "commandline.h"
#include "programend.h"
#include "screenpicker.h"
#include "websafe.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdio>

namespace {

colour::Rgb chosenColour(const QColor &picked, bool webSafe)
{
    const QColor rgb = picked.toRgb();
    const colour::Rgb colour{rgb.red(), rgb.green(), rgb.blue()};
    if (!webSafe)
        return colour;
    // With webSafe, each channel is snapped on its own by colour::snapToWebSafe.
    const auto snapped = [](int component) {
        return colour::snapToWebSafe(static_cast<std::int16_t>(component));
    };
    return {snapped(colour.red), snapped(colour.green), snapped(colour.blue)};
}

} // namespace

void pickFromScreen(const commandline::Request &request)
{
    // The picker needs a window to belong to; this one is never shown.
    QWidget owner;
    auto *picker = new ScreenPicker(&owner);
    // request is held by reference; it outlives every slot because exec runs inside this call and
    // each slot ends the process.
    QObject::connect(picker, &ScreenPicker::picked, [&request](const QColor &picked) {
        const colour::Rgb chosen = chosenColour(picked, request.webSafe);
        const std::string text =
            colour::colourText(chosen, request.form.value_or(colour::TextForm::hex));
        // The clipboard gets the colour before the line is printed; endTheProgram then flushes
        // standard output and keeps the clipboard before the process goes.
        if (request.copy)
            copyColourToClipboard(text, chosen);
        std::printf("%s\n", text.c_str());
        endTheProgram(0);
    });
    QObject::connect(picker, &ScreenPicker::cancelled,
                     [] { endTheProgram(commandline::pickCancelledStatus); });
    QObject::connect(picker, &ScreenPicker::failed, [](const QString &message) {
        std::fprintf(stderr, "tintory: %s\n", qPrintable(message));
        endTheProgram(commandline::cannotPickStatus);
    });
    picker->start();
    QCoreApplication::exec();
    // The loop ends only through one of the three outcomes; should anything else end it,
    // nothing was picked.
    endTheProgram(commandline::cannotPickStatus);
}
