#pragma once

// The program in the user's language: its own catalogue and the toolkit's, chosen from the
// languages the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). With no catalogue for
// them, or when the messages locale is C or POSIX (whatever LANGUAGE says, as gettext has
// it), nothing is loaded and every text stays as written.

#include <QLocale>
#include <QString>
#include <concepts>

class QTranslator;

namespace language {

// Loads the catalogues for the user's languages. Texts can be looked up at once, before the
// application exists; install() hands them to the application once it does.
void load();

// Loads the catalogues for `locale`.
void load(const QLocale &locale);

// Makes the application use the loaded catalogues, and lays its windows out right to left
// when the program's catalogue is of such a language.
void install();

// Takes the loaded catalogues out of the application again and forgets them.
void unload();

// A text in the loaded language, for the texts needed before the application exists; the
// text itself when there is no translation. Written as the toolkit's translate(), so that the
// catalogue tools find the texts; `disambiguation` is the translators' comment that tells
// two uses of one text apart.
QString translate(const char *context, const char *sourceText,
                  const char *disambiguation = nullptr);

// What goes into a translated sentence through %1: a code, figure, option, path or any text
// as the user or the system gave it, which reads in its own direction; or words in the user's
// language ("AA normal text", a reason), which read as the language does even when they
// start with a Latin letter.
enum class Argument
{
    asGiven,
    words
};

// An argument as it goes into a translated sentence. In a language that reads right to left
// it stands isolated, so that it reads as one whole ("#666666", not "666666#") and leaves the
// sentence around it alone: a text as given between first strong isolate and pop directional
// isolate (U+2068, U+2069), words between right-to-left isolate and pop directional isolate
// (U+2067, U+2069). In every other language it is the text itself. Every argument of a
// translated message goes through here.
QString isolated(const QString &text, Argument kind = Argument::asGiven);

template <std::integral Number> QString isolated(Number number)
{
    return isolated(QString::number(number));
}

// A text as a screen reader says it: without the marks and isolates that only order it on
// screen.
QString withoutDirectionMarks(QString text);

// Whether the loaded program catalogue is of a language that reads right to left: the one
// answer the program's texts follow. install() hands it to the application as its layout
// direction, which the windows' geometry follows; only -reverse, which mirrors a layout to
// try it, makes the two differ, and then the texts still read as their language does.
bool readsRightToLeft();

// A text as it shows in the user's language: in one that reads right to left, each of its
// lines starts with a right-to-left mark (U+200F), so that it reads from the right even when
// it starts with a Latin word or a code ("Ctrl+C ...", "#3A7BC8"); in any other language,
// the text itself.
QString directed(const QString &text);

// The language of the loaded program catalogue ("de", "pt_BR"), or empty when none is loaded.
QString loaded();

// Where the program's catalogues are: the languages it speaks, as file names give them.
QStringList available();

} // namespace language
