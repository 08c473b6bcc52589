/*
 * Tests how the desktop for shortcut keys is chosen from the environment, which default keys the
 * four arrow-key actions get, and the lines shown and copied for desktops where the user adds keys
 * by hand. Each test gets a fresh program state from init, and cleanup drops it. The desktop test
 * builds its own environment, while the window test sets XDG_CURRENT_DESKTOP on the process, so
 * cleanup removes that variable again.
 */
#include <QClipboard>
#include <QFile>
#include <QRegularExpression>

#include "core/ImplicitInstance.h"
#include "shortcuts/KeyboardShortcuts.h"
#include "shortcuts/ShortcutKeys.h"
#include "support/ProgramState.h"
#include "support/TestMain.h"

// Which desktop the keys are set up for, the keys themselves, and the
// lines the user copies where the program cannot set them up itself.
class ShortcutKeysTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshProgram> fake;

private Q_SLOTS:
    void init() { fake = std::make_unique<FreshProgram>(); }
    void cleanup() {
        fake.reset();
        // linesAreShownAndCopied sets this with qputenv; cleanup still runs when a check fails
        // midway, so the variable never carries into the next test.
        qunsetenv("XDG_CURRENT_DESKTOP");
    }

    void desktopFromTheEnvironment_data() {
        QTest::addColumn<QString>("currentDesktop");  // null: unset
        QTest::addColumn<QString>("swaySocket");
        QTest::addColumn<ShortcutDesktop>("desktop");
        QTest::newRow("KDE") << "KDE" << QString() << ShortcutDesktop::Kde;
        QTest::newRow("KDE, lower case") << "kde" << QString() << ShortcutDesktop::Kde;
        QTest::newRow("GNOME") << "GNOME" << QString() << ShortcutDesktop::Gnome;
        // These rows expect the value to be read as a colon-separated list in which any entry
        // equal to GNOME counts, as in "Budgie:GNOME", while "GNOME-Flashback" is a different
        // entry and gives Other.
        QTest::newRow("Ubuntu's GNOME") << "ubuntu:GNOME" << QString() << ShortcutDesktop::Gnome;
        QTest::newRow("GNOME Classic") << "GNOME-Classic:GNOME" << QString() << ShortcutDesktop::Gnome;
        QTest::newRow("Budgie") << "Budgie:GNOME" << QString() << ShortcutDesktop::Gnome;
        QTest::newRow("GNOME Flashback is not GNOME")
            << "GNOME-Flashback" << QString() << ShortcutDesktop::Other;
        QTest::newRow("sway") << "sway" << QString() << ShortcutDesktop::Sway;
        // SWAYSOCK alone is enough for sway, but a named desktop other than sway wins over the
        // socket.
        QTest::newRow("sway socket only")
            << QString() << "/run/user/1000/sway-ipc.sock" << ShortcutDesktop::Sway;
        QTest::newRow("another desktop wins over a sway socket")
            << "Hyprland"
            << "/run/user/1000/sway-ipc.sock" << ShortcutDesktop::Other;
        // Empty entries around the colons are expected to be passed over, so "::KDE:" still gives
        // Kde.
        QTest::newRow("empty entries") << "::KDE:" << QString() << ShortcutDesktop::Kde;
        QTest::newRow("nothing") << QString() << QString() << ShortcutDesktop::Other;
        QTest::newRow("XFCE") << "XFCE" << QString() << ShortcutDesktop::Other;
    }
    void desktopFromTheEnvironment() {
        QFETCH(QString, currentDesktop);
        QFETCH(QString, swaySocket);
        // A fresh, empty environment, so the desktop the tests run under cannot change the result.
        QProcessEnvironment environment;
        if (!currentDesktop.isNull())
            environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), currentDesktop);
        if (!swaySocket.isNull())
            environment.insert(QStringLiteral("SWAYSOCK"), swaySocket);
        QTEST(shortcutDesktop(environment), "desktop");
    }

    void swayLinesBindEachArrowKeyAction() {
        QCOMPARE(swayLines(QStringLiteral("recallo")),
                 QStringLiteral("bindsym Ctrl+Alt+Mod4+Up exec recallo --next\n"
                                "bindsym Ctrl+Alt+Mod4+Left exec recallo --show-answer\n"
                                "bindsym Ctrl+Alt+Mod4+Right exec recallo --incorrect\n"
                                "bindsym Ctrl+Alt+Mod4+Down exec recallo --pause\n"));
        // Other desktops name the key Super where sway writes Mod4, and the program path is used
        // exactly as given; only the first line is checked here.
        QCOMPARE(otherDesktopLines(QStringLiteral("/opt/recallo/bin/recallo")).split(u'\n').first(),
                 QStringLiteral("Ctrl+Alt+Super+Up: /opt/recallo/bin/recallo --next"));
    }

    // A program not on PATH is started by its full path, quoted for the
    // shell that sway and GNOME start commands with.
    void theCommandNamesThisProgram() {
        const QString command = programCommand();
        QVERIFY2(
            command == QLatin1String("recallo") || command.contains(QCoreApplication::applicationFilePath()),
            qPrintable(command));
        // A command with a space must be quoted, so it then starts with a single quote; one
        // without a space may stand bare.
        QVERIFY(!command.contains(u' ') || command.startsWith(u'\''));
    }

    // Each action has its own key, and GNOME's own window manager keys
    // (where the schema is installed) use none of them.
    void defaultKeysCollideWithNoneOfGnomes() {
        // Combined key values in a set: four entries means no two actions share a key.
        QSet<int> keys;
        for (PanelAction action : arrowKeyActions())
            keys.insert(defaultShortcut(action).toCombined());
        QCOMPARE(keys.size(), 4);
        QFile schema(
            QStringLiteral("/usr/share/glib-2.0/schemas/org.gnome.desktop.wm.keybindings.gschema.xml"));
        // The distinctness check above always runs; only the comparison with GNOME's keys is
        // skipped.
        if (!schema.open(QIODevice::ReadOnly))
            QSKIP("GNOME's keybinding schema is not installed");
        const QString text = QString::fromUtf8(schema.readAll());
        for (PanelAction action : arrowKeyActions()) {
            // The same modifiers in any order.
            const QString key = gnomeBinding(action).section(u'>', -1);
            // Matches quoted bindings made of one or more <Modifier> tags and a key name: group 1
            // holds the tags, group 2 the key.
            static const QRegularExpression binding(QStringLiteral("'((?:<[A-Za-z]+>)+)([A-Za-z]+)'"));
            for (const QRegularExpressionMatch& match : binding.globalMatch(text)) {
                if (match.captured(2) != key)
                    continue;
                // Splitting on '>' leaves entries such as "<Alt"; sorted,
                // "'<Super><Control><Alt>Up'" gives "<Alt", "<Control", "<Super", which fails when
                // its key is one of ours.
                QStringList modifiers = match.captured(1).split(u'>', Qt::SkipEmptyParts);
                modifiers.sort();
                QVERIFY2(modifiers != (QStringList{"<Alt", "<Control", "<Super"}),
                         qPrintable(match.captured(0)));
            }
        }
    }

    // sway and other desktops: the lines in a read-only box, and Copy puts
    // them on the clipboard.
    void linesAreShownAndCopied_data() {
        QTest::addColumn<QString>("currentDesktop");
        QTest::addColumn<bool>("sway");
        QTest::newRow("sway") << "sway" << true;
        QTest::newRow("other") << "XFCE" << false;
    }
    void linesAreShownAndCopied() {
        QFETCH(QString, currentDesktop);
        QFETCH(bool, sway);
        // Set before the window opens, as the window picks its lines from the desktop.
        qputenv("XDG_CURRENT_DESKTOP", currentDesktop.toUtf8());
        showKeyboardShortcuts();
        KeyboardShortcuts* window = existingInstance<KeyboardShortcuts>();
        QVERIFY(window && window->isVisible());
        QVERIFY(window->Lines->isReadOnly());
        const QString program = programCommand();
        QCOMPARE(window->Lines->toPlainText(), sway ? swayLines(program) : otherDesktopLines(program));
        // Neither sway nor other desktops get the button that adds keys to GNOME.
        QVERIFY(!window->AddToGnome);
        // Cleared first, so a match can only come from the Copy click.
        QGuiApplication::clipboard()->clear();
        window->CopyLines->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), window->Lines->toPlainText());
    }
};

RECALLO_TEST_MAIN(ShortcutKeysTest)
#include "test_shortcutKeys.moc"
