#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "control_panel/RunFixture.h"
#include "prefs/ModeWords.h"
#include "shortcuts/KdeGlobalShortcuts.h"
#include "shortcuts/KeyboardShortcuts.h"
#include "shortcuts/ShortcutKeys.h"
#include "support/TestMain.h"

// KDE's global shortcut service as far as the program uses it: it records
// the calls, hands back the keys asked for (or none for keys another
// program holds), and its component object says which shortcut was pressed.
class FakeKGlobalAccel : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KGlobalAccel")
public:
    QStringList calls() {
        QMutexLocker lock(&mutex);
        return calls_;
    }
    void takeKeysOf(const QString& action) {
        QMutexLocker lock(&mutex);
        taken_ << action;
    }

public Q_SLOTS:
    void doRegister(const QStringList& actionId) {
        record(QStringLiteral("doRegister ") + actionId.join(u'|'));
    }
    QList<int> setShortcut(const QStringList& actionId, const QList<int>& keys, uint flags) {
        QStringList texts;
        for (int key : keys)
            texts << QKeySequence(QKeyCombination::fromCombined(key)).toString();
        record(QStringLiteral("setShortcut %1 %2 %3")
                   .arg(actionId.at(1), texts.join(u','), QString::number(flags)));
        QMutexLocker lock(&mutex);
        return taken_.contains(actionId.at(1)) ? QList<int>{} : keys;
    }
    void setInactive(const QStringList& actionId) { record(QStringLiteral("setInactive ") + actionId.at(1)); }

private:
    void record(const QString& call) {
        QMutexLocker lock(&mutex);
        calls_ << call;
    }
    QMutex mutex;
    QStringList calls_;
    QStringList taken_;
};

class FakeComponent : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kglobalaccel.Component")
public Q_SLOTS:
    void press(const QString& component, const QString& shortcut) {
        Q_EMIT globalShortcutPressed(component, shortcut, 0);
    }
Q_SIGNALS:
    void globalShortcutPressed(const QString& componentUnique, const QString& shortcutUnique,
                               qlonglong timestamp);
};

// A session bus of the test's own, with the fake service on a thread of its
// own, as the real one answers from another process (the program waits for
// it at quit).
class PrivateBus {
public:
    PrivateBus() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty())
            return;
        // No service directories: where the desktop's own shortcut service
        // is installed, the bus would start it in place of the fake.
        QFile config(configDir.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly) ||
            config.write(
                "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>\n"
                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n") < 0)
            return;
        config.close();
        daemon.start(program, {QStringLiteral("--config-file=") + config.fileName(),
                               QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!daemon.waitForStarted(10000))
            return;
        QDeadlineTimer deadline(20000);
        while (!daemon.canReadLine() && !deadline.hasExpired())
            daemon.waitForReadyRead(200);
        address = QString::fromUtf8(daemon.readLine()).trimmed();
    }
    ~PrivateBus() {
        if (serving) {
            QDBusConnection::disconnectFromBus(serviceConnection);
            thread.quit();
            thread.wait();
        }
        daemon.terminate();
        daemon.waitForFinished(5000);
    }

    // Puts the fake service on the bus.
    bool serve() {
        static int made = 0;
        serviceConnection = QStringLiteral("fake-kglobalaccel%1").arg(++made);
        QDBusConnection bus = QDBusConnection::connectToBus(address, serviceConnection);
        service.moveToThread(&thread);
        thread.start();
        serving = true;
        return bus.registerObject(QStringLiteral("/kglobalaccel"), &service,
                                  QDBusConnection::ExportAllSlots) &&
               bus.registerObject(QStringLiteral("/component/recallo"), &component,
                                  QDBusConnection::ExportAllSignals) &&
               bus.registerService(QStringLiteral("org.kde.kglobalaccel"));
    }

    // The service says that a shortcut was pressed.
    void press(const QString& componentName, const QString& shortcut) {
        component.press(componentName, shortcut);
    }

    // A connection of the program's own; each bus gets new ones.
    QDBusConnection client() {
        static int made = 0;
        return QDBusConnection::connectToBus(address, QStringLiteral("client%1").arg(++made));
    }

    QTemporaryDir configDir;
    QProcess daemon;
    QString address;
    QThread thread;
    FakeKGlobalAccel service;
    FakeComponent component;
    bool serving = false;
    QString serviceConnection;
};

class KdeGlobalShortcutsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateBus> bus;

    static QStringList registrationOf(const QString& action, const QString& keys) {
        return {QStringLiteral("doRegister recallo|%1|Recallo|").arg(action),
                QStringLiteral("setShortcut %1 %2 1").arg(action, keys),
                QStringLiteral("setShortcut %1 %2 2").arg(action, keys)};
    }

private Q_SLOTS:
    void init() {
        bus = std::make_unique<PrivateBus>();
        if (bus->address.isEmpty())
            QSKIP(
                "dbus-daemon is not installed or did not start: no private session bus for the fake service");
        QVERIFY(bus->serve());
    }
    void cleanup() {
        forgetDesktopShortcuts();
        bus.reset();
    }

    // Each action is registered with its default keys, then made present,
    // in that order on the bus; the keys KDE hands back are what counts.
    void registersTheFourActions() {
        KdeGlobalShortcuts kde(bus->client());
        QSignalSpy changed(&kde, &KdeGlobalShortcuts::changed);
        kde.registerAll();
        QTRY_COMPARE(kde.state(), KdeGlobalShortcuts::State::Registered);
        const QStringList calls = bus->service.calls();
        QCOMPARE(calls.size(), 12);
        const QList<std::pair<QString, QString>> expected{{"next", "Meta+Ctrl+Alt+Up"},
                                                          {"show-answer", "Meta+Ctrl+Alt+Left"},
                                                          {"incorrect", "Meta+Ctrl+Alt+Right"},
                                                          {"pause", "Meta+Ctrl+Alt+Down"}};
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QStringList three = registrationOf(expected[i].first, expected[i].second);
            QVERIFY2(calls.at(3 * i).startsWith(three[0]), qPrintable(calls.at(3 * i)));
            QCOMPARE(calls.mid(3 * i + 1, 2), three.mid(1));
        }
        for (PanelAction action : arrowKeyActions())
            QCOMPARE(kde.keys(action), QList<QKeyCombination>{defaultShortcut(action)});
        QVERIFY(changed.size() >= 2);
    }

    // Keys another program holds come back empty: that action has none.
    void keysTakenElsewhereAreShownAsNone() {
        bus->service.takeKeysOf(QStringLiteral("incorrect"));
        KdeGlobalShortcuts kde(bus->client());
        kde.registerAll();
        QTRY_COMPARE(kde.state(), KdeGlobalShortcuts::State::Registered);
        QVERIFY(kde.keys(PanelAction::Incorrect).isEmpty());
        QCOMPARE(kde.keys(PanelAction::Next), QList<QKeyCombination>{defaultShortcut(PanelAction::Next)});
    }

    void pressedShortcutsBecomeActions_data() {
        QTest::addColumn<QString>("component");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<int>("action");  // -1: none
        QTest::newRow("next") << "recallo"
                              << "next" << int(PanelAction::Next);
        QTest::newRow("show-answer") << "recallo"
                                     << "show-answer" << int(PanelAction::ShowAnswer);
        QTest::newRow("incorrect") << "recallo"
                                   << "incorrect" << int(PanelAction::Incorrect);
        QTest::newRow("pause") << "recallo"
                               << "pause" << int(PanelAction::Pause);
        QTest::newRow("another program's") << "konsole"
                                           << "next" << -1;
        QTest::newRow("not one of the arrow keys") << "recallo"
                                                   << "stop" << -1;
        QTest::newRow("unknown") << "recallo"
                                 << "launch" << -1;
    }
    void pressedShortcutsBecomeActions() {
        QFETCH(QString, component);
        QFETCH(QString, shortcut);
        QFETCH(int, action);
        KdeGlobalShortcuts kde(bus->client());
        QSignalSpy pressed(&kde, &KdeGlobalShortcuts::pressed);
        kde.registerAll();
        QTRY_COMPARE(kde.state(), KdeGlobalShortcuts::State::Registered);
        bus->press(component, shortcut);
        bus->press(QStringLiteral("recallo"), QStringLiteral("pause"));
        // Presses come in order: once ours is the last, the one before has come.
        // (When the press under test is itself a pause, ours is the second.)
        const int expected = action < 0 ? 1 : 2;
        QTRY_VERIFY(pressed.size() >= expected &&
                    pressed.constLast().at(0).value<PanelAction>() == PanelAction::Pause);
        if (action < 0) {
            QCOMPARE(pressed.size(), 1);
        } else {
            QCOMPARE(pressed.size(), 2);
            QCOMPARE(int(pressed.at(0).at(0).value<PanelAction>()), action);
        }
    }

    // Released, the keys are free again and a press does nothing; a second
    // release asks nothing more.
    void releaseFreesTheKeys() {
        KdeGlobalShortcuts kde(bus->client());
        QSignalSpy pressed(&kde, &KdeGlobalShortcuts::pressed);
        kde.registerAll();
        QTRY_COMPARE(kde.state(), KdeGlobalShortcuts::State::Registered);
        kde.release();
        kde.release();
        QCOMPARE(kde.state(), KdeGlobalShortcuts::State::Unregistered);
        QCOMPARE(bus->service.calls().mid(12), (QStringList{"setInactive next", "setInactive show-answer",
                                                            "setInactive incorrect", "setInactive pause"}));
        bus->press(QStringLiteral("recallo"), QStringLiteral("next"));
        // The fake answers calls in order: once it has answered one more,
        // the press before has been delivered.
        QDBusConnection client = bus->client();
        QDBusMessage probe = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.kglobalaccel"), QStringLiteral("/kglobalaccel"),
            QStringLiteral("org.kde.KGlobalAccel"), QStringLiteral("setInactive"));
        probe.setArguments({QStringList{"recallo", "probe"}});
        QVERIFY(client.call(probe, QDBus::BlockWithGui, 10000).type() == QDBusMessage::ReplyMessage);
        QCoreApplication::processEvents();
        QVERIFY(pressed.isEmpty());
    }

    // Without the service the window can say so; nothing is released later.
    void noServiceFails() {
        PrivateBus empty;
        QVERIFY(!empty.address.isEmpty());
        KdeGlobalShortcuts kde(empty.client());
        kde.registerAll();
        QTRY_COMPARE(kde.state(), KdeGlobalShortcuts::State::Failed);
        QVERIFY(!kde.error().isEmpty());
    }

    // Started as the program starts on KDE Plasma under Wayland, a pressed
    // shortcut does on the Control Panel what its arrow key does.
    void aPressedShortcutActsOnTheRun() {
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address.toUtf8());
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("WAYLAND_DISPLAY", "wayland-0");
        RunFixture run;
        run.start();
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_CURRENT_DESKTOP");
        QVERIFY(kdeShortcutsOfThisRun());
        QTRY_COMPARE(kdeShortcutsOfThisRun()->state(), KdeGlobalShortcuts::State::Registered);
        run.setPhrases({{"A", "a"}, {"B", "b"}, {"C", "c"}});
        Module1.RandomSeqMode = cardOrderFromWord(QStringLiteral("StepThrough"));
        run.panel().Manual->setChecked(true);
        App().panelAction(PanelAction::Start);  // a manual run, at its first card
        QCOMPARE(Module1.TheText, QStringLiteral("A"));
        bus->press(QStringLiteral("recallo"), QStringLiteral("next"));
        QTRY_COMPARE(Module1.TheText, QStringLiteral("B"));
        bus->press(QStringLiteral("recallo"), QStringLiteral("show-answer"));
        QTRY_COMPARE(run.panel().Answer->text(), QStringLiteral("b"));
        App().panelAction(PanelAction::Stop);
        run.finish();
    }
};

RECALLO_TEST_MAIN(KdeGlobalShortcutsTest)
#include "test_kdeGlobalShortcuts.moc"
