/*
 * Defines RECALLO_TEST_MAIN, the main() every test program uses. It points HOME and the XDG
 * folders at one temporary folder before the application object exists, fixes the DPI at 96 so
 * pixel sizes do not depend on the display, and then runs the test class through QTest.
 */
#pragma once
// main() of a test program: a temporary HOME and XDG folders, the real
// application object (so App() works), then QTest.
#include <QTemporaryDir>
#include <QtTest>

#include "app/App.h"

// The temporary folder is declared first, so it is removed only after the test object and the
// application are gone. The variables are set before Class1 is built, so anything that reads them
// from then on sees the temporary folder.
#define RECALLO_TEST_MAIN(TestClass)                                        \
    int main(int argc, char** argv) {                                       \
        QTemporaryDir home;                                                 \
        qputenv("HOME", home.path().toUtf8());                              \
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());    \
        qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8()); \
        qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());                   \
        Class1 app(argc, argv);                                             \
        app.setAttribute(Qt::AA_Use96Dpi, true);                            \
        QTEST_SET_MAIN_SOURCE_PATH                                          \
        TestClass tc;                                                       \
        return QTest::qExec(&tc, argc, argv);                               \
    }
