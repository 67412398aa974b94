#include "contrastview.h"

#include "colourcopy.h"
#include "colourtext.h"
#include "contrast.h"
#include "language.h"
#include "screenpicker.h"
#include "selectionreader.h"
#include "spokenlines.h"
#include "websafe.h"

#include <QLabel>
#include <QMimeData>

// The ways a colour comes into the view and goes back to the window, and the messages that
// say what became of it.

using language::isolated;

namespace {

QString fromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

colour::Rgb rgbOf(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue()};
}

} // namespace

void ContrastView::takeSuggestedText(const colour::Rgb &colour)
{
    // A colour that already reaches the level has nothing to do.
    if (colour != text)
        emit colourChosen(colour);
}

void ContrastView::takeSuggestedBackground(const colour::Rgb &colour)
{
    if (colour != ground)
        setBackground(colour);
}

void ContrastView::pasteBackground()
{
    // The answer comes later, or the read gives up; the view goes on meanwhile.
    if (!pasteReader) {
        pasteReader = new SelectionReader(SelectionReader::Selection::Clipboard, this);
        connect(pasteReader, &SelectionReader::answered, this, [this](const QMimeData *offer) {
            const ColourOffer offered = colourOffered(offer);
            if (offered.colour)
                setBackground(*offered.colour);
            else if (!offered.whyNot.isEmpty())
                tell(tr("No opaque color in the clipboard: %1; the background stays.")
                         .arg(isolated(offered.whyNot, language::Argument::words)));
            else
                tell(tr("No color code in the clipboard: the background stays."));
        });
        connect(pasteReader, &SelectionReader::noAnswer, this,
                [this] { tell(tr("The program holding the clipboard does not answer.")); });
    }
    pasteReader->read();
}

void ContrastView::pasteText()
{
    if (!textReader) {
        textReader = new SelectionReader(SelectionReader::Selection::Clipboard, this);
        connect(textReader, &SelectionReader::answered, this, &ContrastView::takeText);
        connect(textReader, &SelectionReader::noAnswer, this,
                [this] { tell(tr("The program holding the clipboard does not answer.")); });
    }
    textReader->read();
}

// The window takes the text colour as it takes a paste; the window's colours are opaque, so a
// colour with transparency is taken as it is seen over the background, and the view says so.
void ContrastView::takeText(const QMimeData *offer)
{
    const ColourOffer offered = colourOffered(offer);
    if (offered.colour) {
        emit colourChosen(*offered.colour);
        // A message about an earlier paste no longer holds.
        lblMessage->clear();
        return;
    }
    if (offered.translucent) {
        const colour::Rgb seen = colour::blendedOver(*offered.translucent, offered.alpha, ground);
        emit colourChosen(seen);
        // The window follows at once; in web-safe-only mode it holds the nearest web-safe color.
        const QString pasted = fromStd(colour::cssHex(*offered.translucent));
        const QString over = fromStd(colour::cssHex(ground));
        const QString seenCode = fromStd(colour::cssHex(seen));
        if (text == seen)
            tell(tr("%1 at alpha %2 over %3 is seen as %4: the window takes that color.")
                     .arg(isolated(pasted), isolated(offered.alphaText), isolated(over),
                          isolated(seenCode)));
        else
            tell(tr("%1 at alpha %2 over %3 is seen as %4; the window holds only web-safe "
                    "colors and takes %5, the nearest.")
                     .arg(isolated(pasted), isolated(offered.alphaText), isolated(over),
                          isolated(seenCode), isolated(fromStd(colour::cssHex(text)))));
        return;
    }
    tell(offered.whyNot.isEmpty() ? tr("No color code in the clipboard: the text stays.")
                                  : offered.whyNot);
}

void ContrastView::pickBackground()
{
    if (!picker) {
        picker = new ScreenPicker(this);
        // Until the pick ends, the view shows all it shows for the colour under the pointer
        // as the background: the sample, the swatch, the code and every figure.
        connect(picker, &ScreenPicker::hovered, this,
                [this](const QColor &colour) { showFigures(rgbOf(colour)); });
        connect(picker, &ScreenPicker::picked, this,
                [this](const QColor &colour) { setBackground(rgbOf(colour)); });
        connect(picker, &ScreenPicker::cancelled, this, [this] { showFigures(); });
        connect(picker, &ScreenPicker::failed, this, [this](const QString &message) {
            showFigures();
            tell(message);
        });
    }
    // A message about the background being replaced no longer holds.
    lblMessage->clear();
    picker->start();
}

void ContrastView::swapColours()
{
    const colour::Rgb oldText = text;
    const colour::Rgb oldGround = ground;
    // The window takes the old background as it takes a paste, and the text colour follows
    // it here; the background becomes the window's old colour.
    emit colourChosen(oldGround);
    setBackground(oldText);
    // In web-safe-only mode the window holds the nearest web-safe colour: the pair changed
    // more than a swap, which the view says, with the way to keep the colour exact.
    if (text != oldGround)
        tell(tr("The window holds only web-safe colors: the text is %1, the nearest to %2. "
                "Uncheck Web Safe Only to swap them exactly.")
                 .arg(isolated(fromStd(colour::cssHex(text))),
                      isolated(fromStd(colour::cssHex(oldGround)))));
}

void ContrastView::takeNearestPassing()
{
    const std::optional<colour::Rgb> nearest =
        colour::nearestReaching(text, ground, colour::ContrastLevel::aaNormal, webSafe);
    if (!nearest) {
        tell(webSafe ? tr("No web-safe color reaches AA on this background.")
                     : tr("No color reaches AA on this background."));
        return;
    }
    if (*nearest == text) {
        tell(tr("The window's color already reaches AA on this background."));
        return;
    }
    lblMessage->clear();
    emit colourChosen(*nearest);
}

void ContrastView::tell(const QString &message)
{
    lblMessage->setText(message);
    // Said again when it comes again: the user asked again.
    spoken->notice(lblMessage, message, SpokenLines::Repeat::always);
}
