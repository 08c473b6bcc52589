#include <QProcess>

#include "platform/KeyStateQt.h"
#include "platform/x11/KeyStateX11.h"
#include "support/TestMain.h"
#include "support/XTools.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <algorithm>

namespace {
// The server's key map through a connection of the test's own, as a
// virtual keyboard or a remote-desktop tool would change it.
struct KeyMap {
    Display* display = XOpenDisplay(nullptr);
    int first = 0, last = 0, perCode = 0;
    QList<KeySym> syms;

    KeyMap() {
        XDisplayKeycodes(display, &first, &last);
        KeySym* map = XGetKeyboardMapping(display, KeyCode(first), last - first + 1, &perCode);
        syms = QList<KeySym>(map, map + (last - first + 1) * perCode);
        XFree(map);
    }
    ~KeyMap() {
        put(first, last - first + 1, syms);  // as it was
        XCloseDisplay(display);
    }
    int codeOf(KeySym sym) const {
        for (int code = first; code <= last; ++code)
            if (syms.mid((code - first) * perCode, perCode).contains(sym))
                return code;
        return 0;
    }
    // A code with no symbols, near the end of the range.
    int spareCode() const {
        for (int code = last; code >= first; --code) {
            const QList<KeySym> levels = syms.mid((code - first) * perCode, perCode);
            if (std::all_of(levels.cbegin(), levels.cend(), [](KeySym s) { return s == NoSymbol; }))
                return code;
        }
        return 0;
    }
    void put(int code, int count, QList<KeySym> levels) {
        XChangeKeyboardMapping(display, code, perCode, levels.data(), count);
        XSync(display, False);
    }
    void set(int code, KeySym sym) {
        QList<KeySym> levels(perCode, NoSymbol);
        levels[0] = sym;
        put(code, 1, levels);
    }
};
}  // namespace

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
        for (int arrow : {VirtualKey::Left, VirtualKey::Right, VirtualKey::Down, VirtualKey::Up})
            if (arrow != keyCode)
                QVERIFY(!keys->isKeyDown(arrow));
        runTool("xdotool", {"keyup", keyName});
        QVERIFY(!keys->isKeyDown(keyCode));
        QCOMPARE(focusedWindow(), id);
        other.kill();
        other.waitForFinished();
    }

    // The arrows moved to other key codes while the program runs (a
    // virtual keyboard, a remote-desktop tool): the poll follows them.
    void arrowMovedToAnotherKeyCodeIsSeen() {
        KeyState* keys = makeQtKeyState();
        QVERIFY(keys->arrowKeysDown() == 0);
        KeyMap map;
        QVERIFY(map.display);
        const int up = map.codeOf(XK_Up);
        const int spare = map.spareCode();
        QVERIFY(up != 0 && spare != 0);
        const quint64 reads = keyCodeReadsX11();
        map.set(spare, XK_Up);
        map.set(up, XK_Thai_kokai);  // a symbol on no other key
        // The server tells Qt of the change; the next poll looks again.
        QTRY_VERIFY((keys->arrowKeysDown(), keyCodeReadsX11() > reads));
        // xdotool presses the code that now carries Up.
        runTool("xdotool", {"keydown", "Up"});
        QVERIFY(keys->isKeyDown(VirtualKey::Up));
        runTool("xdotool", {"keyup", "Up"});
        QVERIFY(!keys->isKeyDown(VirtualKey::Up));
        // The old code is not Up any more.
        runTool("xdotool", {"keydown", "Thai_kokai"});
        QCOMPARE(keys->arrowKeysDown(), 0u);
        runTool("xdotool", {"keyup", "Thai_kokai"});
    }

    void otherCodesAreNeverDown() {
        QVERIFY(!makeQtKeyState()->isKeyDown(0));
        QVERIFY(!makeQtKeyState()->isKeyDown(36));
    }
};

RECALLO_TEST_MAIN(KeyStateTest)
#include "test_keystate.moc"
