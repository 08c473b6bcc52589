#pragma once
// Helpers for tests that drive a real X server (Xvfb) with the X tools.
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

// Runs a tool to its end; returns its standard output (trimmed).
QString runTool(const QString& program, const QStringList& args, int timeoutMs = 10000);

// Ids of the windows whose title matches `name` (xdotool search --name).
QStringList findWindows(const QString& name, bool onlyVisible = true);

// Waits until a visible window titled `name` exists; its id, or empty.
QString waitForWindow(const QString& name, int timeoutMs = 15000);

// The window that has the keyboard focus (xdotool getwindowfocus).
QString focusedWindow();

// A screenshot of the whole screen.
QImage grabScreen();

// Starts another X client with a window of its own (xmessage) titled `title`,
// gives it the keyboard focus and returns its window id.
QString startForeignWindow(QProcess& process, const QString& title, const QString& geometry);

// Asks a window to close as a window manager's close button does
// (WM_DELETE_WINDOW), so the program runs its own close handling.
void requestClose(const QString& windowId);

// Position (left, top) of a window on the screen.
QPoint windowPosition(const QString& windowId);
