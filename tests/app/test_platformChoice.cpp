/*
 * Builds an environment from space-separated NAME=value pairs, passes it with DisplayFacts to
 * choosePlatform, and checks the platform, warning and error it returns. DisplayFacts says whether
 * an X server answers, whether the Wayland plugin is installed and whether -platform was given.
 * The rows cover X11, mixed and Wayland-only sessions, inherited QT_QPA_PLATFORM values, a
 * vanished X server and no display at all. Warnings and errors are checked only for being present
 * and for holding one expected word, not for their full text.
 */
#include "app/PlatformChoice.h"
#include "support/TestMain.h"

// The platform chosen before the application object exists: XWayland
// wherever an X server answers, a native Wayland start only without one,
// and a plain message where Qt would abort.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choice_data() {
        QTest::addColumn<QString>("environment");  // NAME=value pairs, space-separated
        QTest::addColumn<bool>("xServer");
        QTest::addColumn<bool>("waylandPlugin");
        QTest::addColumn<bool>("platformArgument");
        QTest::addColumn<QString>("platform");  // what QT_QPA_PLATFORM becomes; empty: left alone
        QTest::addColumn<QString>("warning");   // a word the warning holds; empty: none
        QTest::addColumn<QString>("error");     // a word the error holds; empty: none
        // The columns run environment, xServer, waylandPlugin, platformArgument, platform,
        // warning, error; an answering X server alone gives xcb and no message.
        QTest::newRow("X11 session") << "DISPLAY=:0" << true << false << false << "xcb"
                                     << ""
                                     << "";
        QTest::newRow("Wayland session with XWayland")
            << "DISPLAY=:0 WAYLAND_DISPLAY=wayland-0" << true << true << false << "xcb"
            << ""
            << "";
        // An inherited QT_QPA_PLATFORM=wayland is replaced by xcb while an X server answers, and
        // the warning names XWayland.
        QTest::newRow("QT_QPA_PLATFORM=wayland inherited, XWayland there")
            << "DISPLAY=:0 WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland" << true << true << false
            << "xcb"
            << "XWayland"
            << "";
        // A semicolon-separated list starting with wayland is handled like wayland alone, but the
        // warning points to -platform wayland instead.
        QTest::newRow("a list of platforms starting with wayland")
            << "DISPLAY=:1 WAYLAND_DISPLAY=wayland-1 QT_QPA_PLATFORM=wayland;xcb" << true << true << false
            << "xcb"
            << "-platform wayland"
            << "";
        // With -platform on the command line the platform is left alone, and no warning is given
        // although the environment asks for wayland.
        QTest::newRow("-platform on the command line wins")
            << "DISPLAY=:0 WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland" << true << true << true << ""
            << ""
            << "";
        QTest::newRow("another platform by name")
            << "QT_QPA_PLATFORM=offscreen" << false << false << false << ""
            << ""
            << "";
        // xcb asked for explicitly with no X server is left for Qt to report, so choosePlatform
        // returns no error of its own.
        QTest::newRow("xcb asked, no X server: Qt says so")
            << "QT_QPA_PLATFORM=xcb" << false << false << false << ""
            << ""
            << "";
        QTest::newRow("Wayland only, plugin installed")
            << "WAYLAND_DISPLAY=wayland-0" << false << true << false << "wayland"
            << ""
            << "";
        QTest::newRow("Wayland only, asked for it")
            << "WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM=wayland-egl" << false << true << false << ""
            << ""
            << "";
        // A Wayland-only session without the plugin gives no platform and an error naming the
        // qt6-wayland package.
        QTest::newRow("Wayland only, no plugin")
            << "WAYLAND_DISPLAY=wayland-0" << false << false << false << ""
            << ""
            << "qt6-wayland";
        // DISPLAY set while no X server answers gives an error that quotes the DISPLAY value.
        QTest::newRow("X server gone") << "DISPLAY=:7" << false << false << false << ""
                                       << ""
                                       << "DISPLAY=:7";
        QTest::newRow("X server gone, Wayland there")
            << "DISPLAY=:7 WAYLAND_DISPLAY=wayland-0" << false << true << false << "wayland"
            << ""
            << "";
        // An empty environment string sets no variables at all, so the plugin being present does
        // not help.
        QTest::newRow("no desktop at all") << "" << false << true << false << ""
                                           << ""
                                           << "neither DISPLAY nor WAYLAND_DISPLAY";
    }
    void choice() {
        QFETCH(QString, environment);
        QFETCH(bool, xServer);
        QFETCH(bool, waylandPlugin);
        QFETCH(bool, platformArgument);
        QFETCH(QString, platform);
        QFETCH(QString, warning);
        QFETCH(QString, error);
        QProcessEnvironment env;
        // Each pair splits at its first '=': section 0 is the name and section 1 onward the value,
        // so "QT_QPA_PLATFORM=wayland;xcb" keeps "wayland;xcb" whole.
        for (const QString& pair : environment.split(u' ', Qt::SkipEmptyParts))
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        const PlatformChoice choice =
            choosePlatform(env, DisplayFacts{xServer, waylandPlugin, platformArgument});
        // choice.platform is a Latin-1 byte string; an empty expected value means QT_QPA_PLATFORM
        // is left untouched.
        QCOMPARE(QString::fromLatin1(choice.platform), platform);
        // Emptiness is compared first because contains("") is true for any string, so the contains
        // check alone would miss an unexpected warning or error.
        QCOMPARE(choice.warning.isEmpty(), warning.isEmpty());
        QVERIFY2(choice.warning.contains(warning), qPrintable(choice.warning));
        QCOMPARE(choice.error.isEmpty(), error.isEmpty());
        QVERIFY2(choice.error.contains(error), qPrintable(choice.error));
    }
};

RECALLO_TEST_MAIN(PlatformChoiceTest)
#include "test_platformChoice.moc"
