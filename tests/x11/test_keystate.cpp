#include <QProcess>

#include "platform/KeyStateQt.h"
#include "platform/x11/KeyStateX11.h"
#include "support/TestMain.h"
#include "support/XTools.h"

// The key poll must see the arrow keys whatever window has the focus.
class KeyStateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void arrowHeldInAnotherWindowIsSeen_data() {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QString>("keyName");
        QTest::newRow("left") << int(VirtualKey::Left) << "Left";
        QTest::newRow("right") << int(VirtualKey::Right) << "Right";
        QTest::newRow("down") << int(VirtualKey::Down) << "Down";
        QTest::newRow("up") << int(VirtualKey::Up) << "Up";
    }

    void arrowHeldInAnotherWindowIsSeen() {
        QFETCH(int, keyCode);
        QFETCH(QString, keyName);
        KeyState* keys = makeQtKeyState();
        QVERIFY(dynamic_cast<KeyStateFromEvents*>(keys) == nullptr);  // the X11 reader

        QProcess other;
        const QString id = startForeignWindow(other, "Another program", "300x100+500+500");
        QVERIFY(!id.isEmpty());
        QCOMPARE(focusedWindow(), id);

        QVERIFY(!keys->isKeyDown(keyCode));
        runTool("xdotool", {"keydown", keyName});
        QVERIFY(keys->isKeyDown(keyCode));
        // All four arrows in one round trip to the server.
        const quint64 queries = keymapQueriesX11();
        QCOMPARE(keys->arrowKeysDown(), KeyState::arrowBit(keyCode));
        QCOMPARE(keymapQueriesX11() - queries, quint64(1));
        // Only the key held counts.
        for (int other : {VirtualKey::Left, VirtualKey::Right, VirtualKey::Down, VirtualKey::Up})
            if (other != keyCode)
                QVERIFY(!keys->isKeyDown(other));
        runTool("xdotool", {"keyup", keyName});
        QVERIFY(!keys->isKeyDown(keyCode));
        QCOMPARE(focusedWindow(), id);
        other.kill();
        other.waitForFinished();
    }

    void otherCodesAreNeverDown() {
        QVERIFY(!makeQtKeyState()->isKeyDown(0));
        QVERIFY(!makeQtKeyState()->isKeyDown(36));
    }
};

RECALLO_TEST_MAIN(KeyStateTest)
#include "test_keystate.moc"
