// The real program under LANG=de_DE.UTF-8: its windows and message boxes
// speak German, and no text is cut off. The texts are read as a screen
// reader reads them, over the accessibility bus (AT-SPI) of a private
// session bus.
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDir>
#include <QFontMetrics>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/TestMain.h"
#include "support/XTools.h"

namespace {

// One accessible object: the bus name of its program and its path.
struct AccessibleRef {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& arg, const AccessibleRef& ref) {
    arg.beginStructure();
    arg << ref.service << ref.path;
    arg.endStructure();
    return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, AccessibleRef& ref) {
    arg.beginStructure();
    arg >> ref.service >> ref.path;
    arg.endStructure();
    return arg;
}

}  // namespace

Q_DECLARE_METATYPE(AccessibleRef)
Q_DECLARE_METATYPE(QList<AccessibleRef>)

namespace {

// What a screen reader learns of one control.
struct Shown {
    QString role;  // "label", "push button", ...
    QString name;
    QRect extents;  // on the screen
};

class A11yBus {
public:
    explicit A11yBus(const QDBusConnection& bus) : bus_(bus) {}

    QList<AccessibleRef> children(const AccessibleRef& of) const {
        QDBusInterface node(of.service, of.path.path(), QStringLiteral("org.a11y.atspi.Accessible"), bus_);
        const QDBusReply<QList<AccessibleRef>> reply = node.call(QStringLiteral("GetChildren"));
        return reply.isValid() ? reply.value() : QList<AccessibleRef>();
    }
    Shown describe(const AccessibleRef& ref) const {
        Shown shown;
        QDBusInterface node(ref.service, ref.path.path(), QStringLiteral("org.a11y.atspi.Accessible"), bus_);
        shown.name = node.property("Name").toString();
        const QDBusReply<QString> role = node.call(QStringLiteral("GetRoleName"));
        shown.role = role.isValid() ? role.value() : QString();
        QDBusInterface component(ref.service, ref.path.path(), QStringLiteral("org.a11y.atspi.Component"),
                                 bus_);
        const QDBusMessage box =
            component.call(QStringLiteral("GetExtents"), quint32(0));  // screen coordinates
        if (box.type() == QDBusMessage::ReplyMessage && !box.arguments().isEmpty()) {
            const QDBusArgument arg = box.arguments().first().value<QDBusArgument>();
            int x = 0, y = 0, w = 0, h = 0;
            arg.beginStructure();
            arg >> x >> y >> w >> h;
            arg.endStructure();
            shown.extents = QRect(x, y, w, h);
        }
        return shown;
    }
    // Every control under `top`, depth first.
    QList<Shown> controls(const AccessibleRef& top) const {
        QList<Shown> all;
        QList<AccessibleRef> open = children(top);
        while (!open.isEmpty()) {
            const AccessibleRef ref = open.takeFirst();
            all << describe(ref);
            open = children(ref) + open;
        }
        return all;
    }
    bool press(const AccessibleRef& ref) const {
        QDBusInterface action(ref.service, ref.path.path(), QStringLiteral("org.a11y.atspi.Action"), bus_);
        const QDBusReply<bool> done = action.call(QStringLiteral("DoAction"), 0);
        return done.isValid() && done.value();
    }
    // Presses the first push button inside `window`.
    bool pressButton(const AccessibleRef& window) const {
        QList<AccessibleRef> open = children(window);
        while (!open.isEmpty()) {
            const AccessibleRef ref = open.takeFirst();
            if (describe(ref).role == QLatin1String("push button"))
                return press(ref);
            open = children(ref) + open;
        }
        return false;
    }
    // The top-level windows of every program on the bus, with their titles.
    QList<QPair<QString, AccessibleRef>> windows() const {
        QList<QPair<QString, AccessibleRef>> found;
        const AccessibleRef root{QStringLiteral("org.a11y.atspi.Registry"),
                                 QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
        for (const AccessibleRef& program : children(root))
            for (const AccessibleRef& window : children(program))
                found.append({describe(window).name, window});
        return found;
    }

private:
    QDBusConnection bus_;
};

QStringList names(const QList<Shown>& controls) {
    QStringList all;
    for (const Shown& c : controls)
        all << c.name;
    return all;
}

// Texts of one line (captions, labels) that are wider than their control.
// Measured in the program's font, bold, the wider of the two weights its
// controls use.
QStringList clipped(const QList<Shown>& controls) {
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    QStringList cut;
    for (const Shown& c : controls) {
        const bool caption = c.role == QLatin1String("label") || c.role == QLatin1String("push button") ||
                             c.role == QLatin1String("check box") || c.role == QLatin1String("radio button");
        if (!caption || c.name.isEmpty() || c.name.contains(QLatin1Char('\n')) || c.extents.width() <= 0)
            continue;
        const int need = metrics.horizontalAdvance(c.name);
        if (need > c.extents.width())
            cut << QStringLiteral("%1 “%2” needs %3, has %4")
                       .arg(c.role, c.name)
                       .arg(need)
                       .arg(c.extents.width());
    }
    return cut;
}

}  // namespace

class GermanTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    QProcess sessionBus;
    QString sessionAddress;
    QDBusConnection a11y{QString()};

    QProcessEnvironment germanEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QString::fromLatin1(name));
        env.insert("LANG", "de_DE.UTF-8");
        env.insert("DBUS_SESSION_BUS_ADDRESS", sessionAddress);
        env.remove("NO_AT_BRIDGE");
        env.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        return env;
    }

    // The top-level window titled `title`, once the program has shown it.
    AccessibleRef waitForAccessibleWindow(const QString& title) {
        A11yBus bus(a11y);
        AccessibleRef found;
        // Not shown in time: the empty reference, which the caller checks.
        (void)QTest::qWaitFor(
            [&] {
                for (const auto& [name, ref] : bus.windows())
                    if (name == title) {
                        found = ref;
                        return true;
                    }
                return false;
            },
            20000);
        return found;
    }

private Q_SLOTS:
    void initTestCase() {
        qDBusRegisterMetaType<AccessibleRef>();
        qDBusRegisterMetaType<QList<AccessibleRef>>();
        if (QStandardPaths::findExecutable("dbus-daemon").isEmpty())
            QSKIP("dbus-daemon is not installed");
        // A session bus of the test's own; it starts the accessibility bus
        // when the program asks for it.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        sessionBus.setProcessEnvironment(env);
        sessionBus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        QVERIFY(sessionBus.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(sessionBus.canReadLine(), 10000);
        sessionAddress = QString::fromUtf8(sessionBus.readLine()).trimmed();
        QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, "session");
        QVERIFY2(session.isConnected(), qPrintable(sessionAddress));
        QDBusInterface launcher("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", session);
        const QDBusReply<QString> address = launcher.call("GetAddress");
        if (!address.isValid())
            QSKIP(qPrintable("no accessibility bus (at-spi2-core): " + address.error().message()));
        a11y = QDBusConnection::connectToBus(address.value(), "a11y");
        QVERIFY(a11y.isConnected());
    }

    void cleanupTestCase() {
        // Connections left to the end of the process are never freed.
        a11y = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(QStringLiteral("a11y"));
        QDBusConnection::disconnectFromBus(QStringLiteral("session"));
        if (sessionBus.state() != QProcess::NotRunning) {
            sessionBus.terminate();
            sessionBus.waitForFinished(5000);
        }
    }

    void messageBoxAndControlPanelSpeakGerman() {
        // A phrase file that is a folder cannot be read: the program says so
        // once the Control Panel is up.
        QVERIFY(QDir().mkpath(home.filePath(".config/recallo/recallophrases.txt")));
        QProcess program;
        startProgram(program, home.path(), QProcess::ForwardedErrorChannel, germanEnvironment());
        const auto end = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished(10000);
        });
        A11yBus bus(a11y);

        // The box has the Control Panel's title: it is the one with a text
        // about the phrases.
        AccessibleRef box;
        QList<Shown> shown;
        const bool boxFound = QTest::qWaitFor(
            [&] {
                for (const auto& [title, ref] : bus.windows()) {
                    const QList<Shown> inside = bus.controls(ref);
                    if (title == "Recallo" && names(inside).join(" | ").contains("Phrasen konnten nicht")) {
                        box = ref;
                        shown = inside;
                        return true;
                    }
                }
                return false;
            },
            30000);
        QVERIFY2(boxFound, "no message box");
        const QString boxTexts = names(shown).join(" | ");
        QVERIFY2(boxTexts.contains("Ihre Phrasen konnten nicht aus"), qPrintable(boxTexts));
        QVERIFY2(boxTexts.contains("es ist ein Ordner, keine Datei"), qPrintable(boxTexts));
        QVERIFY2(!boxTexts.contains("could not be read"), qPrintable(boxTexts));
        QVERIFY2(clipped(shown).isEmpty(), qPrintable(clipped(shown).join("; ")));
        QVERIFY2(bus.pressButton(box), "the message box has no button to press");

        // The Control Panel, once the boxes before it (the empty table says
        // so too) are answered.
        QList<Shown> controls;
        QStringList seen;
        QDeadlineTimer deadline(30000);
        while (!names(controls).contains("Antwort zeigen") && !deadline.hasExpired()) {
            seen.clear();
            for (const auto& [title, ref] : bus.windows()) {
                const QList<Shown> inside = bus.controls(ref);
                seen << title + ": " + names(inside).join(" | ");
                if (title != "Recallo")
                    continue;
                if (names(inside).contains("Antwort zeigen"))
                    controls = inside;
                else if (names(inside).contains("OK"))
                    bus.pressButton(ref);
            }
            QTest::qWait(200);
        }
        QVERIFY2(!controls.isEmpty(), qPrintable(seen.join("\n")));
        const QStringList texts = names(controls);
        for (const char* german :
             {"Starten", "Einstellungen", "Weiter", "Antwort zeigen", "Mischen", "Sortieren", "Punkte zählen",
              "Richtig", "Falsch", "Ergebnis", "Automatisch", "Manuell"})
            QVERIFY2(texts.contains(QString::fromUtf8(german)),
                     qPrintable(german + (": " + texts.join(" | "))));
        for (const char* english : {"Setup", "Show Answer", "Keep Score", "Correct"})
            QVERIFY2(!texts.contains(QString::fromUtf8(english)), english);
        QVERIFY2(clipped(controls).isEmpty(), qPrintable(clipped(controls).join("; ")));
    }
};

RECALLO_TEST_MAIN(GermanTest)
#include "test_german.moc"
