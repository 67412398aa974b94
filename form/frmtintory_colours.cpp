// Colours in and out: copy, paste, drag and drop, and picking from the screen. Every way in
// sets the three scroll bars, red first, as a user's own movement does, and the readout
// follows from their Change; a way in that finds no colour changes nothing and says so.

#include "frmtintory.h"

#include "beside.h"
#include "channelscrollbar.h"
#include "colourcopy.h"
#include "colourline.h"
#include "colourswatch.h"
#include "colourtext.h"
#include "contrastview.h"
#include "exacttextcombobox.h"
#include "keptcolours.h"
#include "language.h"
#include "paletteview.h"
#include "readout.h"
#include "screenpicker.h"
#include "selectionreader.h"
#include "websafe.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace {

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

colour::Rgb rgbOf(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue()};
}

// A menu item naming the code it copies. Right to left, the code stands as one whole inside
// the sentence ("#FF8000", never "FF8000#"), an access key on its first letter kept with it.
QString itemWithCode(const QString &label, const QString &code)
{
    const QString keyOnCode = QStringLiteral("&%1");
    if (label.contains(keyOnCode))
        return QString(label)
            .replace(keyOnCode, QStringLiteral("%1"))
            .arg(language::isolated(QLatin1Char('&') + code));
    return label.arg(language::isolated(code));
}

} // namespace

QAction *frmTintory::addWindowAction(const QString &text, const QKeySequence &keys,
                                     void (frmTintory::*act)())
{
    auto *action = new QAction(text, this);
    action->setShortcut(keys);
    // The swatch's menu shows each action's keys beside it, whatever the desktop's habit.
    action->setShortcutVisibleInContextMenu(true);
    addAction(action); // its keys work anywhere in the window
    connect(action, &QAction::triggered, this, act);
    return action;
}

void frmTintory::connectColourWays()
{
    // One action each for the keys and the swatch's menu.
    actCopy = addWindowAction(QString(), QKeySequence::Copy, &frmTintory::copyColour);
    actPaste = addWindowAction(tr("&Paste color"), QKeySequence::Paste, &frmTintory::pasteColour);
    actPick = addWindowAction(tr("Pick from the &screen"), QKeySequence(Qt::CTRL | Qt::Key_P),
                              &frmTintory::pickColour);
    actType = addWindowAction(tr("Type a co&lor..."), QKeySequence(Qt::CTRL | Qt::Key_L),
                              &frmTintory::typeColour);
    actContrast = addWindowAction(tr("Con&trast..."), QKeySequence(Qt::CTRL | Qt::Key_T),
                                  &frmTintory::showContrast);
    actKeep = addWindowAction(tr("&Keep Color"), QKeySequence(Qt::CTRL | Qt::Key_D),
                              &frmTintory::keepColour);
    actPalette = addWindowAction(tr("P&alette..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O),
                                 &frmTintory::showPalette);
    actUseAsBackground = new QAction(tr("Use as &Background"), this);
    connect(actUseAsBackground, &QAction::triggered, this, &frmTintory::useAsBackground);
    // A text box claims Ctrl+C for its own copy; without selected text it lets it through.
    // It keeps Ctrl+D for itself.
    // The format box holds the focus on its text field's behalf and hands it the key.
    for (QWidget *box : std::initializer_list<QWidget *>{txtWindow, txtCode, txtName, txtWebSafe,
                                                         cboCode, cboCode->lineEdit()})
        box->installEventFilter(this);
    txtWindow->setDragData([this] { return colourData(colour::cssHex(shownColour())); });
    connect(txtWindow, &ColourSwatch::dropped, this, &frmTintory::dropColour);
    connect(txtWindow, &ColourSwatch::menuRequested, this, &frmTintory::showSwatchMenu);
    connect(txtWindow, &ColourSwatch::selectionPasteRequested, this, &frmTintory::pasteSelection);
}

void frmTintory::makeClipboardReaders()
{
    // Made on first use: nothing of reading the clipboard runs at start.
    if (pasteReader)
        return;
    pasteReader = new SelectionReader(SelectionReader::Selection::Clipboard, this);
    connect(pasteReader, &SelectionReader::answered, this, [this](const QMimeData *offer) {
        takeOffered(offer, tr("No color code in the clipboard"),
                    tr("No opaque color in the clipboard: %1"));
    });
    connect(pasteReader, &SelectionReader::noAnswer, this,
            [this] { tellUser(tr("The program holding the clipboard does not answer")); });
    menuProbe = new SelectionReader(SelectionReader::Selection::Clipboard, this);
    connect(menuProbe, &SelectionReader::answered, this, &frmTintory::settleMenuPaste);
    selectionReader = new SelectionReader(SelectionReader::Selection::Primary, this);
    connect(selectionReader, &SelectionReader::answered, this, [this](const QMimeData *offer) {
        takeOffered(offer, tr("No color code in the selection"),
                    tr("No opaque color in the selection: %1"));
    });
    connect(selectionReader, &SelectionReader::noAnswer, this,
            [this] { tellUser(tr("The program holding the selection does not answer")); });
}

bool frmTintory::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QLineEdit *box =
            watched == cboCode ? cboCode->lineEdit() : qobject_cast<QLineEdit *>(watched);
        if (box && key->matches(QKeySequence::Copy) && !box->hasSelectedText()) {
            event->ignore();
            return true;
        }
        // Ctrl+D keeps the colour everywhere but in a text box, which keeps its own meaning
        // for it (on X11, deleting the letter after the caret).
        if (box && actKeep && QKeySequence(key->keyCombination()) == actKeep->shortcut()) {
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmTintory::takeColour(const colour::Rgb &taken)
{
    // A failure said a moment ago no longer holds once a colour is taken.
    takeBackWhatWasTold();
    // In web-safe mode each component goes to its nearest level, as switching the mode on
    // rounds it.
    const std::array<int, 3> components{taken.red, taken.green, taken.blue};
    const std::array<ChannelScrollBar *, 3> bars = channels();
    for (std::size_t channel = 0; channel < bars.size(); ++channel)
        bars[channel]->setValue(
            colour::positionFor(static_cast<std::int16_t>(components[channel]), Factor));
}

QMimeData *frmTintory::colourData(const std::string &text) const
{
    return colourMimeData(text, shownColour());
}

void frmTintory::copyColourAs(const std::string &text)
{
    copyColourToClipboard(text, shownColour());
}

std::string frmTintory::copyText() const
{
    return colour::copyText(shownColour(), codeFormat());
}

void frmTintory::copyColour()
{
    copyColourAs(copyText());
}

void frmTintory::pasteColour()
{
    // The answer comes later, or the read gives up; the window goes on meanwhile.
    makeClipboardReaders();
    pasteReader->read();
}

void frmTintory::pasteSelection()
{
    if (!QGuiApplication::clipboard()->supportsSelection())
        return;
    makeClipboardReaders();
    selectionReader->read();
}

void frmTintory::takeOffered(const QMimeData *offer, const QString &noColourMessage,
                             const QString &notOpaqueMessage)
{
    const ColourOffer offered = colourOffered(offer);
    if (offered.colour)
        takeColour(*offered.colour);
    else if (!offered.whyNot.isEmpty())
        tellUser(
            notOpaqueMessage.arg(language::isolated(offered.whyNot, language::Argument::words)));
    else
        tellUser(noColourMessage);
}

void frmTintory::dropColour(const QMimeData *data)
{
    takeOffered(data, tr("No color code in what was dropped"),
                tr("No opaque color in what was dropped: %1"));
}

void frmTintory::tellUser(const QString &message)
{
    // Below the swatch, where the eye is after a paste, a drop or a pick: from its left edge,
    // or right to left from its right edge, the tip reaching inwards into the window.
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    const QPoint corner = rightToLeft ? txtWindow->rect().bottomRight() + QPoint(1, 1)
                                      : txtWindow->rect().bottomLeft() + QPoint(0, 1);
    QPoint at = txtWindow->mapToGlobal(corner);
    if (rightToLeft) {
        // The tip's width as the toolkit's tip label takes it, and the 2 pixels it adds.
        QLabel measure(message);
        measure.setFont(QToolTip::font());
        measure.setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth));
        at.rx() -= measure.sizeHint().width() + 2;
    }
    QToolTip::showText(at, message, txtWindow);
    toldUser = message;
}

void frmTintory::takeBackWhatWasTold()
{
    // Only the window's own message: a control's tool tip shown meanwhile stays.
    if (QToolTip::isVisible() && QToolTip::text() == toldUser)
        QToolTip::hideText();
    toldUser.clear();
}

void frmTintory::showSwatchMenu(const QPoint &at)
{
    const colour::Rgb shown = shownColour();
    const colour::TextForm ctrlCForm =
        codeFormat() == colour::decimalFormat ? colour::TextForm::rgb : colour::TextForm::hex;
    // Each item shows the text it copies, with its access key on the form's first letter.
    const struct
    {
        colour::TextForm form;
        QString label;
    } copyItems[] = {{colour::TextForm::hex, tr("&Copy as %1")},
                     {colour::TextForm::rgb, tr("Copy as &%1")},
                     {colour::TextForm::hsl, tr("Copy as &%1")},
                     {colour::TextForm::oklch, tr("Copy as &%1")}};
    QMenu menu(this);
    menu.setAccessibleName(tr("Color"));
    for (const auto &item : copyItems) {
        const std::string text = colour::colourText(shown, item.form);
        const QString label = itemWithCode(item.label, fromStd(text));
        // The copy action, with Ctrl+C beside it, stands for the form the format box shows;
        // the other forms are items of the menu's own.
        if (item.form == ctrlCForm) {
            actCopy->setText(label);
            menu.addAction(actCopy);
            continue;
        }
        QAction *copy = menu.addAction(label);
        connect(copy, &QAction::triggered, this, [this, text] { copyColourAs(text); });
    }
    menu.addSeparator();
    menu.addAction(actPaste);
    menu.addAction(actPick);
    menu.addAction(actType);
    menu.addSeparator();
    menu.addAction(actContrast);
    menu.addAction(actUseAsBackground);
    menu.addSeparator();
    menu.addAction(actKeep);
    menu.addAction(actPalette);
    // The menu opens at once; its paste item is greyed once the clipboard is known to hold
    // no colour. Chosen before that, it pastes when the answer comes.
    swatchMenuOpen = true;
    actPaste->setEnabled(true);
    makeClipboardReaders();
    menuProbe->read();
    menu.exec(at);
    swatchMenuOpen = false;
    // Ctrl+V pastes whatever the clipboard holds by then.
    actPaste->setEnabled(true);
}

void frmTintory::settleMenuPaste(const QMimeData *offer)
{
    if (swatchMenuOpen)
        actPaste->setEnabled(colourIn(offer).has_value());
}

void frmTintory::pickColour()
{
    // Made on first use: nothing of picking, nor of asking the desktop, runs before.
    if (!picker) {
        picker = new ScreenPicker(this);
        connect(picker, &ScreenPicker::hovered, this, [this](const QColor &colour) {
            setSwatch(colour.red(), colour.green(), colour.blue());
        });
        connect(picker, &ScreenPicker::picked, this, [this](const QColor &colour) {
            putSwatchBack();
            takeColour(rgbOf(colour));
        });
        connect(picker, &ScreenPicker::cancelled, this, &frmTintory::putSwatchBack);
        connect(picker, &ScreenPicker::failed, this, [this](const QString &message) {
            putSwatchBack();
            tellUser(message);
        });
    }
    picker->start();
}

void frmTintory::putSwatchBack()
{
    // The swatch shows what the readout last showed: the colour of the positions now, which
    // may have moved while the desktop's picker was open.
    const colour::Rgb shown = colour::clamped(shownColour());
    setSwatch(shown.red, shown.green, shown.blue);
}

void frmTintory::typeColour()
{
    // Made on first use; it keeps what was entered until the window ends.
    if (!colourLine) {
        colourLine = new ColourLine(this);
        connect(colourLine, &ColourLine::colourEntered, this, &frmTintory::takeColour);
    }
    colourLine->openBelow(txtCode, fromStd(copyText()));
}

void frmTintory::showContrast()
{
    // Made on first use; it stays, with its background, until the window ends.
    // The pair and the mode flow in by signals from then on.
    if (!contrastView) {
        contrastView = new ContrastView(colour::clamped(shownColour()),
                                        Factor == colour::webSafeRange.factor, this);
        connect(this, &frmTintory::shownColourChanged, contrastView, &ContrastView::setTextColour);
        connect(this, &frmTintory::webSafeOnlyChanged, contrastView, &ContrastView::setWebSafeOnly);
        connect(this, &frmTintory::backgroundChosen, contrastView, &ContrastView::setBackground);
        connect(contrastView, &ContrastView::colourChosen, this, &frmTintory::takeColour);
    }
    contrastView->showBeside(this, openViewsBut(contrastView));
}

void frmTintory::useAsBackground()
{
    showContrast();
    emit backgroundChosen(colour::clamped(shownColour()));
}

KeptColours *frmTintory::keptColours()
{
    // Made on first use: nothing of the palette is read at start.
    if (!kept) {
        kept = new KeptColours(PaletteFile::defaultPath(), this);
        connect(kept, &KeptColours::problemChanged, this, [this](const QString &problem) {
            if (!problem.isEmpty())
                tellUser(problem);
        });
    }
    return kept;
}

void frmTintory::keepColour()
{
    const colour::Rgb shown = colour::clamped(shownColour());
    KeptColours *palette = keptColours();
    palette->keep(shown);
    // A write that failed has been said; the colour stays in the window meanwhile.
    if (palette->problem().isEmpty())
        tellUser(tr("Kept %1 in the palette (Ctrl+Shift+O shows it)")
                     .arg(language::isolated(fromStd(colour::cssHex(shown)))));
}

void frmTintory::showPalette()
{
    if (!paletteView) {
        paletteView = new PaletteView(keptColours(), this);
        paletteView->setWebSafeOnly([this] { return Factor == colour::webSafeRange.factor; });
        connect(paletteView, &PaletteView::colourChosen, this, &frmTintory::takeColour);
        connect(paletteView, &PaletteView::keepAsked, this, &frmTintory::keepColour);
    }
    followInPalette();
    if (!paletteView->isVisible())
        placeBeside(paletteView, this, openViewsBut(paletteView));
    paletteView->show();
    paletteView->raise();
    paletteView->activateWindow();
}

void frmTintory::followInPalette()
{
    if (paletteView)
        paletteView->setCodeForm(codeFormat() == colour::decimalFormat ? colour::TextForm::rgb
                                                                       : colour::TextForm::hex);
}

QList<QRect> frmTintory::openViewsBut(const QWidget *opening) const
{
    QList<QRect> open;
    for (const QWidget *view : std::initializer_list<const QWidget *>{contrastView, paletteView}) {
        if (view && view != opening && view->isVisible())
            open << drawnFrame(view);
    }
    return open;
}
