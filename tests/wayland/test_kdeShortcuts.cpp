#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <memory>

#include "support/NestedWayland.h"
#include "support/PanelOnScreen.h"
#include "support/TestMain.h"
#include "support/XTools.h"

namespace {
const QString Service = QStringLiteral("org.kde.kglobalaccel");
const QString ComponentPath = QStringLiteral("/component/recallo");
const QString ComponentInterface = QStringLiteral("org.kde.kglobalaccel.Component");
}  // namespace

// The shortcuts KWin announces on the bus for the program's component.
class PressedShortcuts : public QObject {
    Q_OBJECT
public:
    QStringList actions;
public Q_SLOTS:
    void pressed(const QString&, const QString& action, qlonglong) { actions << action; }
};

// The program on XWayland in a KDE Plasma session (nested KWin) registers
// its four shortcuts with KDE's global shortcut service: pressed on the
// keyboard while a native Wayland window has the focus, they act in the
// program, not in that window; after quit the keys are the window's again.
class KdeShortcutsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramOnScreen> app;
    std::unique_ptr<NativeWindow> native;
    PressedShortcuts pressed;

    // True while KDE holds at least one of the program's shortcuts active.
    static bool componentActive() {
        const QDBusMessage call = QDBusMessage::createMethodCall(Service, ComponentPath, ComponentInterface,
                                                                 QStringLiteral("isActive"));
        const QDBusReply<bool> reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
        return reply.isValid() && reply.value();
    }

    // Presses `combination` until `done` holds: a button may still be
    // disabled from the press before.
    bool pressUntil(const QString& combination, const std::function<bool()>& done) {
        return QTest::qWaitFor(
            [&] {
                nestedWayland::pressKeys(combination);
                return QTest::qWaitFor(done, 1500);
            },
            15000);
    }

private Q_SLOTS:
    void initTestCase() {
        SKIP_UNLESS_NESTED_WAYLAND();
        if (nestedWayland::compositor() != QLatin1String("kwin"))
            QSKIP("KDE's global shortcut service runs in KWin");
        QVERIFY2(QDBusConnection::sessionBus().connect(Service, ComponentPath, ComponentInterface,
                                                       QStringLiteral("globalShortcutPressed"), &pressed,
                                                       SLOT(pressed(QString, QString, qlonglong))),
                 "the session bus of KWin is not there");
    }

    void init() {
        app = std::make_unique<ProgramOnScreen>();
        const QString failed = nestedWayland::startManualRunOnXWayland(*app);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QVERIFY2(QTest::qWaitFor(componentActive, 15000), "the program registered no shortcut with KDE");
        native = std::make_unique<NativeWindow>();
        QVERIFY2(native->start(QSize(880, 760)), "the native window did not show with the focus");
        pressed.actions.clear();
    }

    void cleanup() {
        native.reset();
        app.reset();
    }

    void shortcutsActInTheProgramWhileANativeWindowHasTheFocus() {
        QCOMPARE(app->act("start"), 0);
        QImage card;
        QVERIFY2(QTest::qWaitFor([&] { return yellowPixels(card = cardBand()) > 100; }, 15000),
                 "--start showed no card");

        QVERIFY2(pressUntil("ctrl+alt+super+Up",
                            [&] {
                                const QImage now = cardBand();
                                return now != card && yellowPixels(now) > 100;
                            }),
                 "Ctrl+Alt+Super+Up brought no next card");
        const QImage noAnswer = app->grab(panelControl::Answer);
        nestedWayland::pressKeys("ctrl+alt+super+Left");
        QVERIFY2(QTest::qWaitFor([&] { return app->grab(panelControl::Answer) != noAnswer; }, 5000),
                 "Ctrl+Alt+Super+Left showed no answer");
        const QImage scoreBefore = app->grab(panelControl::ScoreFields);
        nestedWayland::pressKeys("ctrl+alt+super+Right");
        QVERIFY2(QTest::qWaitFor([&] { return app->grab(panelControl::ScoreFields) != scoreBefore; }, 5000),
                 "Ctrl+Alt+Super+Right did not count the card incorrect");
        // Pause does nothing in a manual run: KDE's word that it went to the
        // program is what there is to see.
        nestedWayland::pressKeys("ctrl+alt+super+Down");
        QVERIFY2(QTest::qWaitFor([&] { return pressed.actions.contains("pause"); }, 5000),
                 qPrintable("KDE announced only " + pressed.actions.join(", ")));
        for (const char* action : {"next", "show-answer", "incorrect"})
            QVERIFY2(pressed.actions.contains(action), action);

        // The keys went to the program alone, and the window kept the focus.
        for (const char* key : {"key Up", "key Left", "key Right", "key Down"})
            QCOMPARE(native->count(key), 0);
        QVERIFY(native->hasFocus());
        QCOMPARE(native->count("focus out"), 0);
    }

    void keysAreFreeAfterQuit() {
        app->process.terminate();
        QVERIFY(app->process.waitForFinished(10000));
        QVERIFY2(QTest::qWaitFor([] { return !componentActive(); }, 10000),
                 "KDE still holds the program's shortcuts after it quit");
        // The combination is an ordinary key press for the focused window again.
        QVERIFY(QTest::qWaitFor(
            [&] {
                nestedWayland::pressKeys("ctrl+alt+super+Up");
                return QTest::qWaitFor([&] { return native->count("key Up") > 0; }, 1500);
            },
            10000));
        QVERIFY(pressed.actions.isEmpty());
    }
};

RECALLO_TEST_MAIN(KdeShortcutsTest)
#include "test_kdeShortcuts.moc"
