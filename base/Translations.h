#pragma once

#include <QString>

// The program's texts in the desktop's language. Nothing is translated until installTranslations()
// runs (the programs' main does, the tests do not): then every text stays as written in English.
namespace translations {

// Installs the program's translation and Qt's own (its dialogs' buttons) for the first language
// of QLocale().uiLanguages() (LANGUAGE, LC_MESSAGES, LANG) that has one; none where English comes
// first. Call once the application object exists.
void installTranslations();

// A text with a count in it. `many` is English's plural with %n ("%n sessions given to %1."), the
// source a translation gives its language's forms; without a translation, a count of 1 takes
// `one`, English's singular ("1 session given to %1."). Mark `many` where it is written with
// QT_TRANSLATE_N_NOOP(context, ...) so that lupdate finds it.
QString counted(const char *context, const char *many, const char *one, qint64 n);

// The locale the environment sets for one category ("LC_MESSAGES", "LC_PAPER"), as POSIX reads
// it: LC_ALL, else the category's own variable, else LANG ("de_DE.UTF-8"); empty where none is
// set, which is the C locale.
QString environmentLocale(const char *category);

} // namespace translations
