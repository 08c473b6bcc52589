#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "support/TestMain.h"
#include "support/XTools.h"

namespace {
enum class Way { CloseBox, Sigterm, Sigint, Sighup };
enum class Table { Normal, Empty, Unsavable };

// A quit never waits on a person longer than this once nobody is asked.
constexpr int QuitMs = 3000;

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Table)

// The real program quits by every way it can be asked to, with any phrase
// table, within a few seconds, without a second question, writing the
// preferences; a table it cannot write is kept in a recovery file.
class QuitTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;

    QString config(const QString& name) const { return home->filePath(".config/recallo/" + name); }
    QString recovery() const { return config("recallophrases-recovered.txt"); }

    QString start(QProcess& program) {
        startProgram(program, home->path());
        return waitForControlPanel(program);
    }

    // A box of the program's other than `panel`, or empty.
    static QString box(const QString& panel) {
        for (const QString& id : findWindows("^Recallo$")) {
            if (id != panel)
                return id;
        }
        return {};
    }

private Q_SLOTS:
    void init() {
        home = std::make_unique<QTemporaryDir>();
        QDir().mkpath(config(""));
        // Picture cards, so that an empty phrase table is not asked about at start.
        QDir().mkpath(home->filePath("Documents/RCPictures"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(home->filePath("Documents/RCPictures/Cyan.jpg"), "JPG"));
    }

    void endsSavingEverything_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<Table>("table");
        const std::pair<const char*, Way> ways[] = {{"close box", Way::CloseBox},
                                                    {"SIGTERM", Way::Sigterm},
                                                    {"SIGINT", Way::Sigint},
                                                    {"SIGHUP", Way::Sighup}};
        const std::pair<const char*, Table> tables[] = {
            {"normal", Table::Normal}, {"empty", Table::Empty}, {"unsavable", Table::Unsavable}};
        for (const auto& [wayName, way] : ways)
            for (const auto& [tableName, table] : tables)
                QTest::addRow("%s, %s table", wayName, tableName) << way << table;
    }

    void endsSavingEverything() {
        QFETCH(Way, way);
        QFETCH(Table, table);
        const QByteArray phrases = "Mets\tNew York\nRays\tTampa Bay\n";
        QFile prefs(config("recallo2.txt"));
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write("#PictureTextMode Picture\n#OnscreenTime 7000\n");
        prefs.close();
        QFile file(config("recallophrases.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (table == Table::Normal)
            file.write(phrases);
        file.close();

        QProcess program;
        const QString panel = start(program);
        QVERIFY2(!panel.isEmpty(), "the Control Panel did not appear");
        if (table == Table::Unsavable) {
            // The table is loaded; now its file cannot be written.
            QVERIFY(QFile::remove(config("recallophrases.txt")));
            QVERIFY(QDir().mkpath(config("recallophrases.txt")));
        }

        switch (way) {
            case Way::CloseBox:
                requestClose(panel);
                break;
            case Way::Sigterm:
                ::kill(pid_t(program.processId()), SIGTERM);
                break;
            case Way::Sigint:
                ::kill(pid_t(program.processId()), SIGINT);
                break;
            case Way::Sighup:
                ::kill(pid_t(program.processId()), SIGHUP);
                break;
        }

        // A person who quits is told about the empty table and asked once
        // where to save an unsavable one; nobody else is asked anything.
        int expectedBoxes = 0;
        if (way == Way::CloseBox)
            expectedBoxes = table == Table::Normal ? 0 : table == Table::Empty ? 1 : 2;
        int boxes = 0;
        QElapsedTimer sinceLastAnswer;
        sinceLastAnswer.start();
        while (program.state() != QProcess::NotRunning && sinceLastAnswer.elapsed() < QuitMs) {
            const QString id = box(panel);
            if (id.isEmpty()) {
                program.waitForFinished(100);
                continue;
            }
            ++boxes;
            // Return takes the default: OK for a message, Cancel for a question.
            runTool("xdotool", {"windowfocus", "--sync", id});
            runTool("xdotool", {"key", "Return"});
            QTRY_VERIFY_WITH_TIMEOUT(!findWindows("^Recallo$").contains(id), 10000);
            sinceLastAnswer.restart();
        }
        QVERIFY2(program.state() == QProcess::NotRunning || program.waitForFinished(0),
                 "the program did not end");
        QCOMPARE(boxes, expectedBoxes);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QVERIFY(contents(config("recallo2.txt")).contains("#OnscreenTime 7000\n"));
        const QString saved = table == Table::Unsavable ? recovery() : config("recallophrases.txt");
        const QByteArray rows = contents(saved);
        if (table == Table::Normal)
            QCOMPARE(rows, phrases);
        else
            QCOMPARE(rows.count('\n'), 30);  // the default list
    }

    void aSignalAnswersTheBoxOfAPersonsQuit() {
        QFile prefs(config("recallo2.txt"));
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write("#PictureTextMode Picture\n");
        prefs.close();
        QFile file(config("recallophrases.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QProcess program;
        const QString panel = start(program);
        QVERIFY(!panel.isEmpty());
        QVERIFY(QFile::remove(config("recallophrases.txt")));
        QVERIFY(QDir().mkpath(config("recallophrases.txt")));

        requestClose(panel);
        QTRY_VERIFY_WITH_TIMEOUT(!box(panel).isEmpty(), 10000);
        ::kill(pid_t(program.processId()), SIGTERM);
        QVERIFY(program.waitForFinished(QuitMs));
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(contents(recovery()).count('\n'), 30);
    }
};

RECALLO_TEST_MAIN(QuitTest)
#include "test_quit.moc"
