#pragma once

// The program in the user's language: its own catalogue and the toolkit's, chosen from the
// languages the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). With no catalogue for
// them, or when the messages locale is C or POSIX (whatever LANGUAGE says, as gettext has
// it), nothing is loaded and every text stays as written.

#include <QLocale>
#include <QString>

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

// The language of the loaded program catalogue ("de", "pt_BR"), or empty when none is loaded.
QString loaded();

// Where the program's catalogues are: the languages it speaks, as file names give them.
QStringList available();

} // namespace language
