/*
 * Drives every way the program can end (the close box, the Quit menu action, a quit with no person
 * as a signal makes, and a session-end save) against phrase tables that are normal, empty or
 * unwritable, and checks the fake dialogs' messages and the preferences, phrase and recovery files
 * left behind. FreshProgram gives each test its own folders and fake dialogs. prepare starts the
 * program and shapes the table and folders, quitBy performs one quit, and startAgain resets the
 * program's state to act as the next launch on the same folders. Two tests rerun this executable
 * in a child process to watch real signal handling.
 */
#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <functional>

#include "app/App.h"
#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "help/Help.h"
#include "library/Maintenance.h"
#include "platform/TextFiles.h"
#include "prefs/prefModule.h"
#include "support/ProgramState.h"
#include "support/TestMain.h"

namespace {
// The message a person is expected to see when quitting with an emptied phrase table.
const QString NoPhrases = "There are no phrases loaded.  I will use the default phrases.";

// Way selects how quitBy ends the program; Table selects how prepare leaves the phrase table and
// its folders.
enum class Way { CloseBox, QuitCommand, Signal, SessionEnd };
enum class Table { Normal, Empty, Unsavable, NoPreferencesFolder };

// A file that cannot be read counts as having no lines, so it compares unequal to any non-empty
// expected list.
QStringList fileLines(const QString& path) { return readTextLines(path).value_or(QStringList()); }
}  // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Table)

// Every way of quitting saves the preferences and the phrase table, asks a
// person at most one question and asks nobody else anything.
class QuitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshProgram> fake;

    // Where the recovery file is expected when only the phrase file's path is blocked and the
    // preferences folder still works.
    QString beside() const { return QDir(fake->folders.prefs).filePath("recallophrases-recovered.txt"); }
    // Where the recovery file is expected when the preferences folder itself cannot be used.
    static QString inDataFolder() {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
            .filePath("recallophrases-recovered.txt");
    }

    // Only CloseBox and QuitCommand involve a person; SessionEnd saves without leaving the program
    // quitting, which the tests check with App().quitting().
    static void quitBy(Way way) {
        switch (way) {
            case Way::CloseBox:
                implicitInstance<Window1>().close();
                break;
            case Way::QuitCommand: {
                implicitInstance<Help>();  // its menu bar holds Quit
                // The action is found by its object name among qApp's children; a failed QVERIFY
                // returns only from quitBy, but the failure is still recorded for the test.
                auto* quit = qApp->findChild<QAction*>("FileQuit");
                QVERIFY(quit);
                quit->trigger();
                break;
            }
            case Way::Signal:
                App().quitApplication(App::QuitBy::NoPerson);
                break;
            case Way::SessionEnd:
                App().saveForSessionEnd();
                break;
        }
    }

    // Start-up, then the table as the case wants it; the rows it holds.
    QStringList prepare(Table table) {
        App().Event_Open();
        Maintenance& phrases = implicitInstance<Maintenance>();
        // An emptied table returns no rows; the tests then expect the NoPhrases message and a
        // 30-line phrase file.
        if (table == Table::Empty) {
            phrases.Wordwell->DeleteAllRows();
            return {};
        }
        // One known row is added to whatever start-up loaded, so a saved file can be told apart
        // from the one start-up read.
        phrases.Wordwell->AddRow(QStringList{"Zebra", "Stripes"});
        if (table == Table::Unsavable) {
            // Something that is not a file where the phrase file goes.
            QFile::remove(phraseFilePath());
            QDir().mkpath(phraseFilePath());
        } else if (table == Table::NoPreferencesFolder) {
            // The preferences folder is replaced by a plain file of the same name, so nothing at
            // all can be written there.
            QDir(fake->folders.prefs).removeRecursively();
            QFile blocker(fake->folders.prefs);
            blocker.open(QIODevice::WriteOnly);
        }
        // Rows are read back after setup and tab-joined from the first two columns, the line form
        // the saved phrase file is compared against.
        QStringList rows;
        for (int r = 0; r < phrases.Wordwell->ListCount(); ++r)
            rows << phrases.Wordwell->Cell(r, 0) + "\t" + phrases.Wordwell->Cell(r, 1);
        return rows;
    }

    // The program starts again after a quit, on the same folders, once
    // `meanwhile` has run.
    void startAgain(const std::function<void()>& meanwhile = {}) {
        // Windows, both modules and the quit state are reset so Event_Open behaves as a fresh
        // launch, and the dialogs pointer is set to the fake again so the new start's messages are
        // captured.
        discardProgramWindows();
        Module1 = {};
        prefModule = {};
        App().quitState = {};
        platform().dialogs = &fake->dialogs;
        if (meanwhile)
            meanwhile();
        // Messages from the quit are dropped, so only what the new start says is recorded.
        fake->dialogs.messages.clear();
        App().Event_Open();
    }

private Q_SLOTS:
    void init() {
        fake = std::make_unique<FreshProgram>();
        // A recovery file left in the data folder by an earlier case would break this case's
        // existence checks.
        QFile::remove(inDataFolder());
    }
    void cleanup() { fake.reset(); }

    void everyWaySavesAndAsksAtMostOnce_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<Table>("table");
        const std::pair<const char*, Way> ways[] = {{"close box", Way::CloseBox},
                                                    {"quit command", Way::QuitCommand},
                                                    {"signal", Way::Signal},
                                                    {"session end", Way::SessionEnd}};
        const std::pair<const char*, Table> tables[] = {
            {"normal", Table::Normal},
            {"empty", Table::Empty},
            {"unsavable", Table::Unsavable},
            {"no preferences folder", Table::NoPreferencesFolder}};
        // Every way is crossed with every table, giving 16 rows named like "signal, empty table".
        for (const auto& [wayName, way] : ways)
            for (const auto& [tableName, table] : tables)
                QTest::addRow("%s, %s table", wayName, tableName) << way << table;
    }

    void everyWaySavesAndAsksAtMostOnce() {
        QFETCH(Way, way);
        QFETCH(Table, table);
        const QStringList rows = prepare(table);
        // Start-up messages are dropped, and the single Cancel answer declines the one OK/Cancel
        // question a quit may ask.
        fake->dialogs.messages.clear();
        fake->dialogs.okCancelAnswers = {MsgBox::Cancel};
        // A changed preference must reach the preferences file on every way of quitting unless its
        // folder is blocked.
        prefModule.MyFontSize = "Up One";

        quitBy(way);

        // person marks the quits where a question may be shown; unsavable marks the tables whose
        // phrases cannot reach the phrase file.
        const bool person = way == Way::CloseBox || way == Way::QuitCommand;
        const bool unsavable = table == Table::Unsavable || table == Table::NoPreferencesFolder;
        QCOMPARE(App().quitting(), way != Way::SessionEnd);
        if (table != Table::NoPreferencesFolder)
            QVERIFY(fileLines(preferencesFilePath()).contains("#MyFontSize Up One"));

        QStringList expectedMessages;
        if (person && table == Table::Empty)
            expectedMessages << NoPhrases;
        // Without a person, or with a writable table, the messages must match exactly: none, or
        // NoPhrases alone when a person quits with an emptied table.
        if (!person || !unsavable) {
            QCOMPARE(fake->dialogs.messages, expectedMessages);
        } else {
            // One question, and nothing more; settings that cannot be saved
            // are told first, in a plain message.
            QStringList shown = fake->dialogs.messages;
            if (table == Table::NoPreferencesFolder)
                QVERIFY(!shown.isEmpty() &&
                        shown.takeFirst().startsWith("Your settings could not be saved in "));
            QCOMPARE(shown.size(), 1);
            QVERIFY(shown[0].startsWith("Your phrases could not be saved in "));
        }

        if (table == Table::Empty) {
            // An emptied table is saved as the default phrases, which the file holds as 30 lines.
            QCOMPARE(fileLines(phraseFilePath()).size(), 30);
        } else if (!unsavable) {
            QCOMPARE(fileLines(phraseFilePath()), rows);
            // A successful save must leave no recovery file beside the preferences folder.
            QVERIFY(!QFile::exists(beside()));
        } else {
            // Unsavable keeps the rows beside the phrase file; NoPreferencesFolder has no folder
            // to put them in, so they go to the data folder.
            const QString recovery = table == Table::Unsavable ? beside() : inDataFolder();
            QCOMPARE(fileLines(recovery), rows);
        }
    }

    // A quit with no person arriving while the close box's question is shown takes over: the
    // question stays the only message, no file dialog opens despite the queued Ok and file name,
    // and the rows go to the recovery file beside the phrase file.
    void aSignalDuringAPersonsQuestionAnswersIt() {
        const QStringList rows = prepare(Table::Unsavable);
        fake->dialogs.messages.clear();
        // The person would say yes and pick a file; the signal comes first.
        fake->dialogs.okCancelAnswers = {MsgBox::Ok};
        fake->dialogs.saveFileAnswers = {QDir(fake->folders.documents).filePath("picked.txt")};
        // onMessage runs while the question is displayed, so the quit with no person arrives
        // during it, as a signal would.
        fake->dialogs.onMessage = [](const QString&) { App().quitApplication(App::QuitBy::NoPerson); };

        implicitInstance<Window1>().close();

        QCOMPARE(fake->dialogs.messages.size(), 1);
        QVERIFY(fake->dialogs.fileDialogTitles.isEmpty());
        QCOMPARE(fileLines(beside()), rows);
        QVERIFY(App().quitting());
    }

    void aSecondQuitAsksNothing() {
        prepare(Table::Unsavable);
        fake->dialogs.messages.clear();
        fake->dialogs.okCancelAnswers = {MsgBox::Cancel};
        int questions = 0;
        // Counts how often a question is shown; a close and a quit made from inside the open
        // question must not show another.
        fake->dialogs.onMessage = [&questions](const QString&) {
            ++questions;
            // The person presses the close box again while the question is open.
            implicitInstance<Window1>().close();
            App().quitApplication();
        };
        App().quitApplication();
        QCOMPARE(questions, 1);
    }

    void aSecondSignalEndsAtOnce_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    // The first signal's quit cannot go on here (this function keeps the
    // event loop from running, as a hung disk would); the second ends it.
    void aSecondSignalEndsAtOnce() {
        // In the child, marked by RECALLO_SIGNAL_TWICE, both signals are raised back to back
        // without the event loop running in between; the second must end the process, so reaching
        // QFAIL means it did not.
        QFETCH(int, signal);
        if (qEnvironmentVariableIsSet("RECALLO_SIGNAL_TWICE")) {
            ::raise(signal);
            ::raise(signal);
            QFAIL("the second signal did not end the program");
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("RECALLO_SIGNAL_TWICE", "1");
        child.setProcessEnvironment(env);
        // The child reruns this executable limited to this function and the current data row.
        child.start(QCoreApplication::applicationFilePath(),
                    {QString("aSecondSignalEndsAtOnce:%1").arg(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        // The child must exit normally with code 128 plus the signal number, e.g. 143 for SIGTERM
        // (15) or 130 for SIGINT (2).
        QCOMPARE(child.exitCode(), 128 + signal);
    }

    // Started under nohup, the program keeps the terminal's hang-up ignored;
    // otherwise a hang-up quits it like any other request.
    void anInheritedIgnoredHangUpStaysIgnored_data() {
        QTest::addColumn<bool>("ignored");
        QTest::newRow("under nohup") << true;
        QTest::newRow("from a terminal") << false;
    }

    void anInheritedIgnoredHangUpStaysIgnored() {
        QFETCH(bool, ignored);
        // The child branch, marked by RECALLO_HANGUP_CHECK, only reads SIGHUP's disposition; a
        // null new action leaves it unchanged.
        if (qEnvironmentVariableIsSet("RECALLO_HANGUP_CHECK")) {
            // The application object of this process was made under the parent's disposition.
            struct sigaction now = {};
            QCOMPARE(::sigaction(SIGHUP, nullptr, &now), 0);
            // An ignored hang-up must still be ignored, and in no case may the disposition be
            // SIG_DFL, which would end the process on hang-up.
            QCOMPARE(now.sa_handler == SIG_IGN, ignored);
            QVERIFY(now.sa_handler != SIG_DFL);
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("RECALLO_HANGUP_CHECK", "1");
        child.setProcessEnvironment(env);
        // The modifier runs in the child before exec and sets the SIGHUP disposition the program
        // then starts with.
        child.setChildProcessModifier([ignored] { ::signal(SIGHUP, ignored ? SIG_IGN : SIG_DFL); });
        // QTest's own crash handler would take the signal over.
        child.start(QCoreApplication::applicationFilePath(),
                    {"-nocrashhandler",
                     QString("anInheritedIgnoredHangUpStaysIgnored:%1").arg(QTest::currentDataTag())});
        QVERIFY(child.waitForFinished(60000));
        // The child's output is shown when its checks failed.
        QVERIFY2(child.exitCode() == 0, child.readAllStandardOutput().constData());
    }

    // saveForSessionEnd saves without quitting; afterwards a close must again warn about an
    // emptied table and save both the new font size and the 30 default lines.
    void aCancelledSessionEndKeepsTheProgramWorking() {
        prepare(Table::Normal);
        App().saveForSessionEnd();
        QVERIFY(!App().quitting());
        // Questions are asked again after the session end was cancelled.
        implicitInstance<Maintenance>().Wordwell->DeleteAllRows();
        prefModule.MyFontSize = "Down One";
        implicitInstance<Window1>().close();
        QVERIFY(fake->dialogs.messages.contains(NoPhrases));
        QVERIFY(fileLines(preferencesFilePath()).contains("#MyFontSize Down One"));
        QCOMPARE(fileLines(phraseFilePath()).size(), 30);
    }

    // A full disk takes neither the phrase file nor a recovery file: the
    // question promises none, and the next start says the changes were lost.
    void changesSavedNowhereAreToldLost_data() {
        QTest::addColumn<Way>("way");
        QTest::newRow("close box") << Way::CloseBox;
        QTest::newRow("signal") << Way::Signal;
        QTest::newRow("session end") << Way::SessionEnd;
    }

    void changesSavedNowhereAreToldLost() {
        QFETCH(Way, way);
        prepare(Table::Normal);
        // The phrase file's text before the failing quit, to prove afterwards that the failure
        // left it unchanged.
        const QByteArray before = readTextFile(phraseFilePath()).value_or({}).text.toUtf8();
        fake->dialogs.messages.clear();
        fake->dialogs.okCancelAnswers = {MsgBox::Cancel};
        {
            // While full is in scope every write fails at the flush stage, so neither the phrase
            // file nor any recovery file can be written; the scope ends before startAgain.
            const WriteFaultForTesting full(WriteStage::Flush);
            quitBy(way);
        }
        QStringList shown = fake->dialogs.messages;
        // Only the close box has a person: the settings message comes first, then one question
        // saying the changes are lost; signal and session end show nothing.
        if (way == Way::CloseBox) {
            QVERIFY(!shown.isEmpty() && shown.takeFirst().startsWith("Your settings could not be saved in "));
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown[0].contains("could not be kept in a recovery file either"), qPrintable(shown[0]));
            QVERIFY2(shown[0].contains("lost"), qPrintable(shown[0]));
        } else {
            QCOMPARE(shown, QStringList());
        }
        QVERIFY(!QFile::exists(beside()) && !QFile::exists(inDataFolder()));
        QCOMPARE(readTextFile(phraseFilePath()).value_or({}).text.toUtf8(), before);

        // The first restart reports the lost changes and the second reports nothing, so the notice
        // is given only once.
        startAgain();
        const QString told = fake->dialogs.messages.value(0);
        QVERIFY2(told.startsWith("When Recallo last quit, your changes to the phrases could not be saved"),
                 qPrintable(told));
        startAgain();
        QVERIFY(fake->dialogs.messages.isEmpty());
    }

    // A recovery file that could be written is named in the question.
    void theQuestionNamesTheRecoveryFile() {
        prepare(Table::Unsavable);
        fake->dialogs.messages.clear();
        fake->dialogs.okCancelAnswers = {MsgBox::Cancel};
        quitBy(Way::CloseBox);
        QCOMPARE(fake->dialogs.messages.size(), 1);
        // The path is looked for in native separators, the form in which the question shows it.
        QVERIFY2(fake->dialogs.messages[0].contains(QDir::toNativeSeparators(beside())),
                 qPrintable(fake->dialogs.messages[0]));
        QVERIFY(QFile::exists(beside()));
    }

    void theNextStartSaysWhereThePhrasesWereKept_data() {
        QTest::addColumn<Table>("table");
        QTest::newRow("beside the phrase file") << Table::Unsavable;
        QTest::newRow("in the data folder") << Table::NoPreferencesFolder;
    }

    void theNextStartSaysWhereThePhrasesWereKept() {
        QFETCH(Table, table);
        const QStringList rows = prepare(table);
        // A quit with no person asks nothing and leaves the rows in a recovery file.
        App().quitApplication(App::QuitBy::NoPerson);

        // The next start, with the preferences folder usable again.
        startAgain([&] {
            // Removing the blocking file or directory before Event_Open runs makes the original
            // location writable again.
            if (table == Table::NoPreferencesFolder)
                QFile::remove(fake->folders.prefs);
            else
                QDir(phraseFilePath()).removeRecursively();
        });
        const QString told = fake->dialogs.messages.value(0);
        QVERIFY2(told.startsWith("When Recallo last quit, your phrases could not be saved in "),
                 qPrintable(told));
        // 19 is the length of "They were kept in “", the curly quote counting as one UTF-16 unit;
        // the path runs up to the closing ”.
        const qsizetype from = told.indexOf("They were kept in “") + 19;
        const QString path = told.mid(from, told.indexOf("”", from) - from);
        QCOMPARE(fileLines(path), rows);

        // Told once.
        discardProgramWindows();
        fake->dialogs.messages.clear();
        // Starting again with the module state kept must not repeat the notice.
        App().Event_Open();
        QVERIFY(fake->dialogs.messages.isEmpty());
    }
};

RECALLO_TEST_MAIN(QuitTest)
#include "test_quit.moc"
