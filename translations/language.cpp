#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// The program's catalogues are built into it; the toolkit's come with the toolkit's package.
const QString ownFolder = QStringLiteral(":/translations");

struct Catalogues
{
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> toolkit;
    bool installed = false;
    // Asked for every figure the Contrast view shows: worked out once, at load.
    bool rightToLeft = false;
};

Catalogues &catalogues()
{
    static Catalogues loadedOnes;
    return loadedOnes;
}

std::unique_ptr<QTranslator> loadFrom(const QLocale &locale, const QString &name,
                                      const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return nullptr;
    return translator;
}

// The locale messages are in, named as the C library takes it from the environment.
QByteArray messagesLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value;
    }
    return QByteArrayLiteral("C");
}

} // namespace

namespace language {

void load()
{
    // As gettext has it: in the C locale the program speaks as written, whatever LANGUAGE
    // asks, so that its output there is the same everywhere; LANGUAGE's list of languages
    // counts in every other locale (C.UTF-8 included).
    const QByteArray messages = messagesLocale();
    if (messages == "C" || messages == "POSIX") {
        unload();
        return;
    }
    load(QLocale::system());
}

void load(const QLocale &locale)
{
    unload();
    Catalogues &loadedOnes = catalogues();
    loadedOnes.own = loadFrom(locale, QStringLiteral("tintory"), ownFolder);
    // The toolkit's own texts (a text box's menu, the command line's headings) follow the
    // program's language, never another one: without a catalogue of ours the program stays
    // English throughout.
    if (loadedOnes.own)
        loadedOnes.rightToLeft =
            QLocale(loadedOnes.own->language()).textDirection() == Qt::RightToLeft;
    if (loadedOnes.own)
        loadedOnes.toolkit = loadFrom(QLocale(loadedOnes.own->language()), QStringLiteral("qtbase"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void install()
{
    Catalogues &loadedOnes = catalogues();
    if (!loadedOnes.own || loadedOnes.installed)
        return;
    if (loadedOnes.toolkit)
        QCoreApplication::installTranslator(loadedOnes.toolkit.get());
    QCoreApplication::installTranslator(loadedOnes.own.get());
    loadedOnes.installed = true;
    // Set outright rather than left to the toolkit's catalogue, which may be missing.
    QGuiApplication::setLayoutDirection(QLocale(loadedOnes.own->language()).textDirection());
}

void unload()
{
    Catalogues &loadedOnes = catalogues();
    if (loadedOnes.installed) {
        QCoreApplication::removeTranslator(loadedOnes.own.get());
        if (loadedOnes.toolkit)
            QCoreApplication::removeTranslator(loadedOnes.toolkit.get());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        loadedOnes.installed = false;
    }
    loadedOnes.own.reset();
    loadedOnes.toolkit.reset();
    loadedOnes.rightToLeft = false;
}

QString translate(const char *context, const char *sourceText, const char *disambiguation)
{
    for (const auto &translator : {catalogues().own.get(), catalogues().toolkit.get()}) {
        if (!translator)
            continue;
        const QString found = translator->translate(context, sourceText, disambiguation);
        if (!found.isEmpty())
            return found;
    }
    return QString::fromUtf8(sourceText);
}

QString withoutDirectionMarks(QString text)
{
    static const QString marks = QStringLiteral("\u200E\u200F\u2066\u2067\u2068\u2069");
    return text.removeIf([](QChar c) { return marks.contains(c); });
}

QString isolated(const QString &text, Argument kind)
{
    if (!readsRightToLeft())
        return text;
    const QChar firstStrongIsolate(0x2068), rightToLeftIsolate(0x2067), popIsolate(0x2069);
    return (kind == Argument::words ? rightToLeftIsolate : firstStrongIsolate) + text + popIsolate;
}

bool readsRightToLeft()
{
    return catalogues().rightToLeft;
}

QString directed(const QString &text)
{
    if (!readsRightToLeft())
        return text;
    const QChar rightToLeftMark(0x200F);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line.prepend(rightToLeftMark);
    return lines.join(QLatin1Char('\n'));
}

QString loaded()
{
    return catalogues().own ? catalogues().own->language() : QString();
}

QStringList available()
{
    QStringList languages;
    for (const QString &file :
         QDir(ownFolder).entryList({QStringLiteral("tintory_*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(8, file.size() - 8 - 3);
    return languages;
}

} // namespace language
