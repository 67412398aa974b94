#pragma once

// The program in the user's language: its own catalogue and the toolkit's, chosen from the
// languages the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). With no catalogue for
// them, or in the C locale, nothing is loaded and every text stays as written.

#include <QLocale>
#include <QString>

class QTranslator;

namespace language {

// Loads the catalogues for `locale` (the user's by default). Texts can be looked up at once,
// before the application exists; installInto() hands them to the application once it does.
void load(const QLocale &locale = QLocale::system());

// Makes the application use the loaded catalogues, and lays its windows out right to left
// when the program's catalogue is of such a language.
void install();

// Takes the loaded catalogues out of the application again and forgets them.
void unload();

// A text in the loaded language, for the texts needed before the application exists; the
// text itself when there is no translation. Written as the toolkit's translate(), so that the
// catalogue tools find the texts.
QString translate(const char *context, const char *sourceText);

// The language of the loaded program catalogue ("de", "pt_BR"), or empty when none is loaded.
QString loaded();

// Where the program's catalogues are: the languages it speaks, as file names give them.
QStringList available();

} // namespace language
