#pragma once
// The few options the program takes: --help and --version.
#include <QStringList>

// Answers --help and --version before any display is opened, so both work
// on a console without X. Returns the exit code when the program should end
// here, or -1 to go on and start the GUI.
int answerCommandLine(int argc, char** argv);

// Checks the arguments left once the GUI application has taken its own
// (-style, -platform, ...): anything else is reported on stderr. Returns the
// exit code when the program should end here, or -1 to go on.
int checkCommandLine(const QStringList& arguments);
