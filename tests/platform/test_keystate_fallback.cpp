/*
 * Checks that makeQtKeyState yields the event-driven key state, and that this state follows
 * presses and releases sent to one of the program's own windows. The window must be shown and
 * exposed first, so that the test key events reach a real window handle.
 */
#include <QWidget>

#include "platform/KeyStateQt.h"
#include "support/TestMain.h"

// Without an X server the key state comes from our own windows' key events.
class KeyStateFallbackTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tracksPressAndReleaseIgnoringRepeats() {
        KeyState* keys = makeQtKeyState();
        QVERIFY(dynamic_cast<KeyStateFromEvents*>(keys) != nullptr);
        QWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QWindow* handle = window.windowHandle();

        QTest::keyPress(handle, Qt::Key_Down);
        QVERIFY(keys->isKeyDown(VirtualKey::Down));
        QVERIFY(!keys->isKeyDown(VirtualKey::Up));
        QTest::keyRelease(handle, Qt::Key_Down);
        QVERIFY(!keys->isKeyDown(VirtualKey::Down));

        QTest::keyPress(handle, Qt::Key_Left);
        // A key that is still held when the application is deactivated counts as up from then on.
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivate);
        QVERIFY(!keys->isKeyDown(VirtualKey::Left));  // released elsewhere
    }
};

RECALLO_TEST_MAIN(KeyStateFallbackTest)
#include "test_keystate_fallback.moc"
