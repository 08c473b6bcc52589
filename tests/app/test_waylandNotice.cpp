#include <QDir>
#include <QFile>

#include "app/WaylandNotice.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

// A Wayland session is told once that the arrow keys need an X11 window or
// Recallo to have the focus; other sessions are told nothing.
class WaylandNoticeTest : public QObject {
    Q_OBJECT

    static QProcessEnvironment session(const QString& waylandDisplay, const QString& sessionType) {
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
        QTest::newRow("Wayland display") << "wayland-0" << QString() << true;
        QTest::newRow("Wayland session type") << QString() << "wayland" << true;
        QTest::newRow("both") << "wayland-1"
                              << "wayland" << true;
        QTest::newRow("type in capitals") << QString() << "Wayland" << true;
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
        tellAboutWaylandOnce(wayland);
        QCOMPARE(fake.dialogs.messages, QStringList{waylandNoticeText()});
        QVERIFY(waylandNoticeText().contains(QStringLiteral("arrow keys")));
        QVERIFY(waylandNoticeText().contains(QStringLiteral("buttons")));
        tellAboutWaylandOnce(wayland);  // the next start
        QCOMPARE(fake.dialogs.messages.size(), 1);
    }

    void x11SessionIsToldNothing() {
        FakePlatform fake;
        tellAboutWaylandOnce(session(QString(), QStringLiteral("x11")));
        QVERIFY(fake.dialogs.messages.isEmpty());
        QVERIFY(!QFile::exists(QDir(fake.folders.prefs).filePath(QStringLiteral("wayland-notice-shown"))));
    }

    void helpTextSaysTheSame() {
        QFile help(QStringLiteral(":/help.txt"));
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(help.readAll());
        QVERIFY(text.contains(QStringLiteral("Wayland")));
        QVERIFY(text.contains(QStringLiteral("F1")));
    }
};

RECALLO_TEST_MAIN(WaylandNoticeTest)
#include "test_waylandNotice.moc"
