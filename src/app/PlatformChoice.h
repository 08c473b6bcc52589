#pragma once
// Which of Qt's platforms the program runs on, chosen before the
// application object is made. Staying on top, placing windows and reading
// the key state need X11, so XWayland wins wherever an X server answers,
// also when the session asks Qt for Wayland.
#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// What start-up finds on this machine.
struct DisplayFacts {
    bool xServer = false;           // an X server answers at $DISPLAY
    bool waylandPlugin = false;     // Qt's Wayland platform plugin is installed
    bool platformArgument = false;  // -platform on the command line: the user chose
};

struct PlatformChoice {
    QByteArray platform;  // the value for QT_QPA_PLATFORM; empty: leave it alone
    QString warning;      // said once on stderr; the program starts
    QString error;        // the program cannot start: said on stderr instead of Qt's abort
};

PlatformChoice choosePlatform(const QProcessEnvironment& environment, const DisplayFacts& facts);

// The facts of this process and machine; needs no application object.
DisplayFacts displayFacts(int argc, char** argv);

// Makes the choice for this process: sets QT_QPA_PLATFORM and prints the
// warning or error. False when the program cannot start.
bool choosePlatformForThisProcess(int argc, char** argv);
