#include <QProcess>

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
        const QString version = QStringLiteral("recallo " RECALLO_VERSION "\n");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version;
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version;
        QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: ";
        QTest::newRow("-h") << QStringList{"-h"} << 0 << "Usage: ";
        QTest::newRow("--help-all") << QStringList{"--help-all"} << 0 << "Usage: ";
        QTest::newRow("a Qt option before --version")
            << QStringList{"-style", "Fusion", "--version"} << 0 << version;
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << "recallo: Unknown option 'bogus'.";
        QTest::newRow("an argument") << QStringList{"cards.txt"} << 2
                                     << "recallo: unexpected argument 'cards.txt'.";
    }

    void options() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        // Mistakes are found once the GUI application exists: give it one
        // that needs no display. --help and --version must not need even that.
        if (exitCode == 0)
            env.remove("QT_QPA_PLATFORM");
        else
            env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(RECALLO_BINARY), arguments);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitCode(), exitCode);
        if (exitCode == 0) {
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
        } else {
            QVERIFY2(stdErr.contains(out), qPrintable(stdErr));
            QVERIFY(stdErr.contains("Try 'recallo --help'"));
            QVERIFY(stdOut.isEmpty());
        }
    }

    void helpNamesTheOptions() {
        QProcess program;
        program.start(QStringLiteral(RECALLO_BINARY), {"--help"});
        QVERIFY(program.waitForFinished(60000));
        const QString help = QString::fromUtf8(program.readAllStandardOutput());
        for (const char* option : {"-h, --help", "-v, --version", "study cards"})
            QVERIFY2(help.contains(option), option);
    }
};

RECALLO_TEST_MAIN(CommandLineTest)
#include "test_commandLine.moc"
