#pragma once
// Loads the program's translation for the user's language, and Qt's own.
#include <QLocale>
#include <QStringList>

// Where recallo_<language>.qm files are looked for, first match wins: beside
// the program in a build tree, then the installed data folder (found from
// the program's own place, so a relocated install works too).
QStringList translationFolders();

// Installs the translators for `locale` on the running application: the
// program's own from the first folder that has one, and Qt's (dialog
// buttons) from Qt's folder. Returns the files loaded.
QStringList installTranslations(const QLocale& locale = QLocale(),
                                const QStringList& folders = translationFolders());
