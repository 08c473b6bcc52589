/*
 * Tests the Wayland notices. waylandSession decides from an environment whether the session is
 * Wayland. tellAboutWaylandOnce takes that environment and Qt's platform name, and shows a notice
 * through the fake platform's dialogs: once for XWayland ("xcb"), at every start for a native
 * Wayland platform, and never for X11. The notice and help texts are checked for the actions and
 * shortcut settings they must name. session() builds a bare environment, so variables from the
 * machine running the tests never reach the checks. Each test that shows notices makes its own
 * FakePlatform and reads its message list and preferences folder.
 */
#include <QDir>
#include <QFile>

#include "app/WaylandNotice.h"
#include "help/Help.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

// A Wayland session under XWayland is told once to bind the command-line
// actions in the desktop's shortcut settings; a native Wayland start is told
// at every start what does not work; other sessions are told nothing.
class WaylandNoticeTest : public QObject {
    Q_OBJECT

    static QProcessEnvironment session(const QString& waylandDisplay, const QString& sessionType) {
        // A null argument leaves the variable out altogether, while an empty string sets it to
        // nothing; the "empty display, X11" row depends on this difference.
        QProcessEnvironment env;
        if (!waylandDisplay.isNull())
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
        if (!sessionType.isNull())
            env.insert(QStringLiteral("XDG_SESSION_TYPE"), sessionType);
        return env;
    }

private Q_SLOTS:
    void sessionIsDetected_data() {
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<bool>("wayland");
        QTest::newRow("X11 session") << QString() << "x11" << false;
        QTest::newRow("nothing set") << QString() << QString() << false;
        QTest::newRow("tty") << QString() << "tty" << false;
        // Either variable on its own is enough to count as Wayland: a display name with no session
        // type, or the session type with no display.
        QTest::newRow("Wayland display") << "wayland-0" << QString() << true;
        QTest::newRow("Wayland session type") << QString() << "wayland" << true;
        QTest::newRow("both") << "wayland-1"
                              << "wayland" << true;
        // The session type is matched without regard to case.
        QTest::newRow("type in capitals") << QString() << "Wayland" << true;
        // A WAYLAND_DISPLAY that is set but empty does not count, so the "x11" session type
        // decides.
        QTest::newRow("empty display, X11") << ""
                                            << "x11" << false;
    }
    void sessionIsDetected() {
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, sessionType);
        QFETCH(bool, wayland);
        QCOMPARE(waylandSession(session(waylandDisplay, sessionType)), wayland);
    }

    void waylandSessionIsToldOnce() {
        FakePlatform fake;
        const QProcessEnvironment wayland = session(QStringLiteral("wayland-0"), QStringLiteral("wayland"));
        // With the platform "xcb" the program runs under XWayland. The first call shows the
        // XWayland notice; the second, standing for the next start, adds nothing.
        tellAboutWaylandOnce(wayland, QStringLiteral("xcb"));
        QCOMPARE(fake.dialogs.messages, QStringList{waylandNoticeText()});
        tellAboutWaylandOnce(wayland, QStringLiteral("xcb"));  // the next start
        QCOMPARE(fake.dialogs.messages.size(), 1);
    }

    // Every notice points to the Keyboard Shortcuts window and names the
    // actions to bind; the native one promises cards above all windows only
    // where they are on the compositor's overlay layer.
    void noticesNameTheActions() {
        // Each of the three notice texts is checked against every action name, so a notice that
        // leaves any of them out fails with that action as its message.
        for (const QString& text :
             {waylandNoticeText(), nativeWaylandNoticeText(true), nativeWaylandNoticeText(false)}) {
            for (const char* action :
                 {"Recallo Help > Keyboard Shortcuts…", "recallo --next", "recallo --show-answer",
                  "recallo --incorrect", "recallo --pause", "shortcut settings"})
                QVERIFY2(text.contains(QString::fromUtf8(action)), action);
        }
        // The XWayland notice says nothing about an X server.
        QVERIFY(!waylandNoticeText().contains(QStringLiteral("X server")));
        // Without the layer shell the native notice warns that cards may not stay above other
        // windows, and mentions keyboard focus. With it, the phrase "stay above" must not appear
        // at all.
        QVERIFY(nativeWaylandNoticeText(false).contains(QStringLiteral("may not stay above")));
        QVERIFY(nativeWaylandNoticeText(false).contains(QStringLiteral("keyboard focus")));
        QVERIFY(!nativeWaylandNoticeText(true).contains(QStringLiteral("stay above")));
    }

    // Without XWayland one notice, the native one, at every start; the
    // XWayland one is not added to it.
    void nativeStartIsToldEachTime_data() {
        QTest::addColumn<bool>("cardsOnLayer");
        QTest::newRow("layer shell (sway, KWin)") << true;
        QTest::newRow("no layer shell (mutter)") << false;
    }
    void nativeStartIsToldEachTime() {
        QFETCH(bool, cardsOnLayer);
        FakePlatform fake;
        const QProcessEnvironment wayland = session(QStringLiteral("wayland-0"), QStringLiteral("wayland"));
        // Both "wayland" and "wayland-egl" count as native platforms. Each call shows the native
        // notice again, so two starts give two identical messages.
        tellAboutWaylandOnce(wayland, QStringLiteral("wayland"), cardsOnLayer);
        QCOMPARE(fake.dialogs.messages, QStringList{nativeWaylandNoticeText(cardsOnLayer)});
        tellAboutWaylandOnce(wayland, QStringLiteral("wayland-egl"), cardsOnLayer);
        QCOMPARE(fake.dialogs.messages, QStringList(2, nativeWaylandNoticeText(cardsOnLayer)));
        // The native notice leaves no "wayland-notice-shown" file in the preferences folder, so
        // nothing keeps it from coming back at the next start.
        QVERIFY(!QFile::exists(QDir(fake.folders.prefs).filePath(QStringLiteral("wayland-notice-shown"))));
    }

    void x11SessionIsToldNothing() {
        FakePlatform fake;
        // X11 gets neither a message nor the "wayland-notice-shown" file.
        tellAboutWaylandOnce(session(QString(), QStringLiteral("x11")), QStringLiteral("xcb"));
        QVERIFY(fake.dialogs.messages.isEmpty());
        QVERIFY(!QFile::exists(QDir(fake.folders.prefs).filePath(QStringLiteral("wayland-notice-shown"))));
    }

    void helpTextSaysTheSame() {
        // The help text has to carry the same advice as the notices: the four actions, the key
        // names, and examples for GNOME, KDE and sway's bindsym.
        const QString text = helpText();
        for (const char* words :
             {"Wayland", "F1", "recallo --next", "recallo --show-answer", "recallo --incorrect",
              "recallo --pause", "GNOME", "KDE", "bindsym", "exec recallo --next", "Keyboard Shortcuts…",
              "Ctrl+Alt+Super+Up", "Ctrl+Alt+Mod4+Up"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
    }
};

RECALLO_TEST_MAIN(WaylandNoticeTest)
#include "test_waylandNotice.moc"
