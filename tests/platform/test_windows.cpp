/*
 * Tests a window and a timer with Qt Test. A window with a line edit, a default button and a
 * cancel button checks that Return, keypad Enter and Escape press the right button, and that a
 * disabled default button is not pressed. Two window types count their constructions to check that
 * implicitInstance builds one window per type, opens it once, and builds a new one after a
 * delete-on-close window is closed. A Timer is driven through off, single-shot and repeating
 * modes. The static counters are shared by every test in the run.
 */
#include <QLineEdit>
#include <QSignalSpy>

#include "core/ImplicitInstance.h"
#include "platform/RecalloWindow.h"
#include "platform/Timer.h"
#include "support/TestMain.h"

namespace {

// Constructions are counted in the static made and openings in opened, so a test can tell whether
// implicitInstance built a new window or returned the existing one.
class TwoButtonWindow : public RecalloWindow {
public:
    TwoButtonWindow() : RecalloWindow("Two", QSize(200, 100)) {
        field = new QLineEdit(content());
        ok = new PushButton("OK", content());
        cancel = new PushButton("Cancel", content());
        // The default role is what Return and keypad Enter press; the cancel role on the next line
        // is what Escape presses.
        ok->setDefault(true);
        cancel->setCancel(true);
        ++made;
    }
    void Event_Open() override { ++opened; }
    QLineEdit* field;
    PushButton* ok;
    PushButton* cancel;
    int opened = 0;
    static inline int made = 0;
};

// Refers back to itself while opening, as windows do during start-up.
class SelfReferringWindow : public RecalloWindow {
public:
    SelfReferringWindow() : RecalloWindow("Self", QSize(10, 10)) {
        // close() then deletes the window, and the test expects existingInstance to give nullptr
        // afterwards and the next implicitInstance to construct again.
        setAttribute(Qt::WA_DeleteOnClose);
        ++made;
    }
    // The instance is asked for during its own opening; this is true only if that lookup returns
    // this window instead of constructing a second one.
    void Event_Open() override { sameInstance = &implicitInstance<SelfReferringWindow>() == this; }
    bool sameInstance = false;
    static inline int made = 0;
};

}  // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void returnAndEscapePressTheDefaultAndCancelButtons() {
        TwoButtonWindow w;
        w.show();
        w.field->setFocus();
        QSignalSpy ok(w.ok, &QPushButton::clicked);
        QSignalSpy cancel(w.cancel, &QPushButton::clicked);

        QTest::keyClick(w.field, Qt::Key_Return);
        // Keypad Enter must act like Return, so after the two keys the spy holds 2 clicks.
        QTest::keyClick(w.field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(ok.count(), 2);
        QTest::keyClick(w.field, Qt::Key_Escape);
        QCOMPARE(cancel.count(), 1);

        w.ok->setEnabled(false);  // a disabled default button is not pressed
        QTest::keyClick(w.field, Qt::Key_Return);
        // Still 2, not 3.
        QCOMPARE(ok.count(), 2);
    }

    void implicitInstanceIsMadeOnceAndAnewAfterClose() {
        // The first test already constructed a TwoButtonWindow on the stack, so the count is
        // compared against the value read here, not against a fixed number.
        const int before = TwoButtonWindow::made;
        TwoButtonWindow& first = implicitInstance<TwoButtonWindow>();
        QCOMPARE(&implicitInstance<TwoButtonWindow>(), &first);
        // One opening shows that the second lookup returned the same window without opening it
        // again.
        QCOMPARE(first.opened, 1);
        QCOMPARE(TwoButtonWindow::made, before + 1);

        SelfReferringWindow& self = implicitInstance<SelfReferringWindow>();
        QVERIFY(self.sameInstance);
        QCOMPARE(SelfReferringWindow::made, 1);  // the reference back while opening made no second one
        self.close();
        QVERIFY(existingInstance<SelfReferringWindow>() == nullptr);
        SelfReferringWindow& again = implicitInstance<SelfReferringWindow>();  // made anew after the close
        QCOMPARE(SelfReferringWindow::made, 2);
        QCOMPARE(existingInstance<SelfReferringWindow>(), &again);
        QVERIFY(again.sameInstance);
        // Both instances are discarded so neither outlives this test.
        discardInstance<SelfReferringWindow>();
        discardInstance<TwoButtonWindow>();
    }

    void timerModesAndPeriods() {
        // The timer starts off with a 30 ms period, and Action is the callback counted below.
        Timer t(nullptr, Timer::ModeOff, 30);
        int fired = 0;
        t.Action = [&] { ++fired; };
        QVERIFY(!t.isRunning());

        t.setMode(Timer::ModeSingle);
        // Waits up to 1000 ms for the first shot.
        QTRY_COMPARE_WITH_TIMEOUT(fired, 1, 1000);
        QCOMPARE(t.mode(), Timer::ModeOff);  // a single shot turns itself off
        // Nothing more comes in a few periods.
        const int fewPeriods = 4 * t.period();
        QTest::qWait(fewPeriods);
        QCOMPARE(fired, 1);

        t.setMode(Timer::ModeMultiple);
        // Repeating mode keeps firing, so at least 3 shots arrive within 1000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(fired >= 3, 1000);
        t.setMode(Timer::ModeOff);
        const int stopped = fired;
        QTest::qWait(fewPeriods);
        QCOMPARE(fired, stopped);

        // A period set while off takes effect at the next start only.
        t.setPeriod(10000);
        QVERIFY(!t.isRunning());
        t.setMode(Timer::ModeSingle);
        // The test expects fire() in single mode to leave the timer off and not running, so the
        // 10000 ms period never has to elapse.
        t.fire();
        QCOMPARE(t.mode(), Timer::ModeOff);
        QVERIFY(!t.isRunning());
    }
};

RECALLO_TEST_MAIN(WindowsTest)
#include "test_windows.moc"
