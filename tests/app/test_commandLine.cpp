/*
 * Checks the command line from outside and inside. Most tests start the built executable with
 * chosen arguments and environment, with no display left in that environment in most of them, then
 * compare the exit code with stdout or stderr. Exit code 0 means success, 1 means nothing is
 * running or there is no display, and 2 means a usage mistake. The last test calls
 * panelActionAsked in-process to check which single action a command line asks for.
 */
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>

#include "app/CommandLine.h"
#include "support/TestMain.h"

// The program's options, on the real executable. --help and --version must
// answer without any display.
class CommandLineTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void options_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");  // stdout starts with, or stderr when the exit code is not 0
        // The version line is "recallo ", the build's RECALLO_VERSION and a newline, joined at
        // compile time.
        const QString version = QStringLiteral("recallo " RECALLO_VERSION "\n");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version;
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version;
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: ";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: ";
        QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << "Usage: ";
        // A Qt option such as -style with its value is accepted before --version.
        QTest::newRow("a Qt option before --version")
            << QStringList{"-style", "Fusion", "--version"} << 0 << version;
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "recallo: Unknown option 'bogus'.";
        QTest::newRow("an argument") << QStringList{"cards.txt"} << 2
                                     << "recallo: unexpected argument 'cards.txt'.";
        // Actions start no GUI, so their mistakes are found at once.
        QTest::newRow("two actions") << QStringList{"--next", "--stop"} << 2
                                     << "recallo: one action at a time, not --next and --stop.";
        QTest::newRow("an action with an argument")
            << QStringList{"--next", "cards.txt"} << 2 << "recallo: unexpected argument 'cards.txt'.";
        // The unknown option is reported first, even though an action comes after it.
        QTest::newRow("an action with an unknown option")
            << QStringList{"--bogus", "--show"} << 2 << "recallo: Unknown option 'bogus'.";
        QTest::newRow("a Qt option and an unknown one")
            << QStringList{"-platform", "xcb", "--bogus"} << 2 << "recallo: Unknown option 'bogus'.";
        QTest::newRow("a Qt option and an argument") << QStringList{"-style", "Fusion", "cards.txt"} << 2
                                                     << "recallo: unexpected argument 'cards.txt'.";
    }

    void options() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        // No display at all: mistakes are found before one is needed.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removing these leaves the program no display to open, so any row that needed a GUI would
        // fail here.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(RECALLO_BINARY), arguments);
        // A program that hangs fails the test after 60 seconds instead of blocking the run.
        QVERIFY(program.waitForFinished(60000));
        // A crash ends with CrashExit, so this separates a clean exit with a code from an abort.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitCode(), exitCode);
        if (exitCode == 0) {
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
        } else {
            // A mistake goes only to stderr, ends with the pointer to --help, and leaves stdout
            // empty.
            QVERIFY2(stdErr.contains(out), qPrintable(stdErr));
            QVERIFY(stdErr.contains("Try 'recallo --help'"));
            QVERIFY(stdOut.isEmpty());
        }
    }

    void helpNamesTheOptions() {
        QProcess program;
        // Runs with the inherited environment, display included, since --help must answer either
        // way.
        program.start(QStringLiteral(RECALLO_BINARY), {"--help"});
        QVERIFY(program.waitForFinished(60000));
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        // "recallo --next" is looked for as a whole command, beyond the bare option names.
        for (const char* option : {"-h, --help", "-v, --version", "study cards", "--next", "--show-answer",
                                   "--incorrect", "--pause", "--start", "--stop", "--show", "recallo --next"})
            QVERIFY2(help.contains(option), option);
    }

    // --help and a mistake speak the user's language; the options stay as
    // they are typed.
    void inTheUsersLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("help");
        QTest::addColumn<QString>("mistake");
        QTest::newRow("English") << "C.UTF-8"
                                 << QStringList{"Usage: recallo [options]\n", "\nOptions:\n",
                                                "  -v, --version  ", "  --next         Shows the next card"}
                                 << "Try 'recallo --help' for more information.";
        QTest::newRow("German") << "de_DE.UTF-8"
                                << QStringList{"Aufruf: recallo [Optionen]\n", "\nOptionen:\n",
                                               "  -v, --version  Zeigt die Version.",
                                               "  --next         Zeigt die nächste Karte"}
                                << "„recallo --help“ zeigt mehr dazu.";
    }
    void inTheUsersLanguage() {
        QFETCH(QString, lang);
        QFETCH(QStringList, help);
        QFETCH(QString, mistake);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL, LC_MESSAGES and LANGUAGE take precedence over LANG in choosing the language, so
        // they are removed for LANG alone to decide.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(name);
        env.insert("LANG", lang);
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(RECALLO_BINARY), {"--help"});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QString said = QString::fromUtf8(program.readAllStandardOutput());
        for (const QString& words : help)
            QVERIFY2(said.contains(words), qPrintable(said));
        // The same QProcess starts again once the first run has finished; the mistake must be
        // translated like the help.
        program.start(QStringLiteral(RECALLO_BINARY), {"--bogus"});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 2);
        QVERIFY2(QString::fromUtf8(program.readAllStandardError()).contains(mistake), qPrintable(mistake));
    }

    // With no copy running, an action says so and fails, on a console
    // without any display.
    void actionWithNobodyRunning_data() {
        QTest::addColumn<QString>("action");
        // One row per option that panelActionOptions lists, each named after its option.
        for (const PanelActionOption& option : panelActionOptions())
            QTest::newRow(option.name) << QStringLiteral("--") + QLatin1String(option.name);
    }
    void actionWithNobodyRunning() {
        QFETCH(QString, action);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(RECALLO_BINARY), {action});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // Exit code 1, not 2: the command was well formed, but no running copy could take the
        // action.
        QCOMPARE(program.exitCode(), 1);
        // The whole of stderr is compared, so any extra line fails.
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
                 QStringLiteral("recallo: Recallo is not running.\n"));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    // Where Qt would abort for want of a display, the program says why.
    void noDisplayToStartOn_data() {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << "recallo: there is no desktop to show Recallo on";
        QTest::newRow("an X server that is gone")
            << QStringList{"DISPLAY=:97"} << "recallo: cannot reach the X server at DISPLAY=:97.";
        QTest::newRow("Wayland without Qt's Wayland support")
            << QStringList{"WAYLAND_DISPLAY=recallo-test-nowhere"} << "qt6-wayland";
    }
    void noDisplayToStartOn() {
        QFETCH(QStringList, environment);
        QFETCH(QString, message);
        // This row checks the message given when Qt's Wayland plugin is missing; where that plugin
        // is installed, the row cannot happen and is skipped.
        if (QTest::currentDataTag() == QByteArrayLiteral("Wayland without Qt's Wayland support") &&
            QFile::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                          "/platforms/libqwayland-generic.so"))
            QSKIP("Qt's Wayland support is installed here");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // XDG_SESSION_TYPE goes too, so only the variables in the row describe the session.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(name);
        for (const QString& pair : environment)
            env.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(RECALLO_BINARY), QStringList());
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);  // not an abort
        QCOMPARE(program.exitCode(), 1);
        const QString said = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(said.contains(message), qPrintable(said));
        // Exactly one newline: the program's own line, with no further output.
        QCOMPARE(said.count(u'\n'), 1);
    }

    void actionAsked_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("action");  // empty: none
        QTest::addColumn<bool>("error");
        QTest::newRow("none") << QStringList{} << "" << false;
        QTest::newRow("a Qt option alone") << QStringList{"-style", "Fusion"} << "" << false;
        // Each option's row expects its own name and no error.
        for (const PanelActionOption& option : panelActionOptions())
            QTest::addRow("--%s", option.name)
                << QStringList{QStringLiteral("--") + QLatin1String(option.name)} << option.name << false;
        // One dash works as two, and the same action given twice is still one action.
        QTest::newRow("one dash") << QStringList{"-show-answer"} << "show-answer" << false;
        QTest::newRow("the same twice") << QStringList{"--next", "--next"} << "next" << false;
        QTest::newRow("two") << QStringList{"--pause", "--start"} << "" << true;
        // Unlike the run with --version, a Qt option next to an action is an error here, since an
        // action starts no GUI to take it.
        QTest::newRow("and a Qt option") << QStringList{"-style", "Fusion", "--next"} << "" << true;
        QTest::newRow("and an argument") << QStringList{"--incorrect", "x"} << "" << true;
        // --version next to an action does not make it an error, and the action is still reported.
        QTest::newRow("and --version") << QStringList{"--version", "--next"} << "next" << false;
    }
    void actionAsked() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, action);
        QFETCH(bool, error);
        // panelActionAsked expects argv's layout, with the program name first, and the data rows
        // leave that out.
        arguments.prepend(QStringLiteral("recallo"));
        const CommandLineAction asked = panelActionAsked(arguments);
        QCOMPARE(asked.action ? panelActionName(*asked.action) : QString(), action);
        QCOMPARE(!asked.error.isEmpty(), error);
    }
};

RECALLO_TEST_MAIN(CommandLineTest)
#include "test_commandLine.moc"
