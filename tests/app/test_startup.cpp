
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>

#include "app/App.h"
#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "library/Maintenance.h"
#include "overlay/MyOverlay.h"
#include "overlay/MyOverlayWindowMBS.h"
#include "platform/TextFiles.h"
#include "prefs/prefModule.h"
#include "scheduler/Window2.h"
#include "support/ManyPhrases.h"
#include "support/ProgramState.h"
#include "support/SpecialFiles.h"
#include "support/TestMain.h"

// The start-up sequence and the quit that saves the preferences.
class StartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshProgram> fake;

private Q_SLOTS:
    void init() { fake = std::make_unique<FreshProgram>(); }
    void cleanup() { fake.reset(); }

    void firstRunOpensTheControlPanelAtTheDefaultPosition() {
        App().Event_Open();
        Window1& panel = implicitInstance<Window1>();
        QVERIFY(panel.isVisible());
        QCOMPARE(panel.windowTitle(), QString("Recallo"));
        QCOMPARE(panel.Left(), 10);
        QCOMPARE(panel.Top(), 70);
        // The sample phrases are in play: a line under the score says where
        // to make them one's own.
        QVERIFY(panel.SampleHint->isVisible());
        QCOMPARE(panel.content()->width(), 331);
        QVERIFY2(std::abs(panel.content()->height() - 311 - panel.SampleHint->height()) <= 3,
                 qPrintable(QString::number(panel.content()->height())));

        Window2& setup = implicitInstance<Window2>();
        QVERIFY(!setup.isVisible());
        QCOMPARE(setup.Top(), -1000);
        QCOMPARE(setup.FlashTimer->mode(), Timer::ModeOff);
        QCOMPARE(setup.PictureFlashTimer->mode(), Timer::ModeOff);

        Maintenance& table = implicitInstance<Maintenance>();
        QVERIFY(!table.isVisible());
        QCOMPARE(table.Left(), 340);
        QCOMPARE(table.Top(), 47);
        // The flash list holds the phrase table, and LastN its last row.
        QCOMPARE(panel.Phrases->ListCount(), table.Wordwell->ListCount());
        QCOMPARE(Module1.LastN, table.Wordwell->ListCount() - 1);
    }

    // The panel is on screen before its controls are made: making them
    // matches fonts, the longest part of a start, which the window need not
    // wait for to appear. It paints once they are all there.
    void theControlPanelAppearsBeforeItsControlsAreMade() {
        struct Watch : QObject {
            bool shown = false;
            bool controlsWhenShown = true;
            bool controlsAtFirstPaint = false;
            bool painted = false;
            bool eventFilter(QObject* watched, QEvent* event) override {
                auto* panel = qobject_cast<Window1*>(watched);
                if (panel && event->type() == QEvent::Show && !shown) {
                    shown = true;
                    controlsWhenShown = panel->MyRun != nullptr;
                }
                if (panel && event->type() == QEvent::Paint && !painted) {
                    painted = true;
                    controlsAtFirstPaint = panel->MyRun && panel->MyRun->isVisible();
                }
                return false;
            }
        } watch;
        qApp->installEventFilter(&watch);
        App().Event_Open();
        QTRY_VERIFY(watch.painted);
        qApp->removeEventFilter(&watch);
        QVERIFY(watch.shown);
        QVERIFY(!watch.controlsWhenShown);
        QVERIFY(watch.controlsAtFirstPaint);
    }

    // The icon waits for the Control Panel's first paint: decoding it is
    // nothing the panel needs to appear.
    void iconComesAfterTheFirstPaint() {
        QApplication::setWindowIcon(QIcon());
        struct FirstPaint : QObject {
            int paints = 0;
            bool iconAtFirstPaint = false;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint && qobject_cast<Window1*>(watched) && paints++ == 0)
                    iconAtFirstPaint = !QApplication::windowIcon().isNull();
                return false;
            }
        } watch;
        qApp->installEventFilter(&watch);
        App().Event_Open();
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        qApp->removeEventFilter(&watch);
        QVERIFY(watch.paints > 0);
        QVERIFY(!watch.iconAtFirstPaint);
        QVERIFY(!implicitInstance<Window1>().windowIcon().isNull());
    }

    // A second launch hands over to this copy: its Control Panel comes back
    // from the taskbar and to the front, but not while the program quits.
    void aRaiseRequestBringsBackTheControlPanel() {
        App().Event_Open();
        Window1& panel = implicitInstance<Window1>();
        panel.setWindowState(Qt::WindowMinimized);
        App().raiseControlPanel();
        QVERIFY(!(panel.windowState() & Qt::WindowMinimized));
        QVERIFY(panel.isVisible());
        QCOMPARE(fake->desktop.broughtToFront, QList<QWidget*>{&panel});

        App().quitState.underWay = true;
        App().raiseControlPanel();
        QCOMPARE(fake->desktop.broughtToFront.size(), 1);
        App().quitState = {};
    }

    void screenSizeGivesScaleAndTextOverlayBounds_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QRect>("overlay");
        QTest::newRow("1440x878") << QSize(1440, 878) << 4 << QRect(10, 351, 1430, 429);
        QTest::newRow("1280x800") << QSize(1280, 800) << 3 << QRect(10, 320, 1270, 390);
        QTest::newRow("339 wide") << QSize(339, 200) << 0 << QRect(10, 80, 329, 90);
    }

    void screenSizeGivesScaleAndTextOverlayBounds() {
        QFETCH(QSize, screen);
        fake->desktop.screen = screen;
        App().Event_Open();
        QCOMPARE(Module1.UserScreenWidth, screen.width());
        QCOMPARE(Module1.UserScreenHeight, screen.height());
        QTEST(Module1.Scale, "scale");
        QFETCH(QRect, overlay);
        QCOMPARE(QRect(Module1.w->Left(), Module1.w->Top(), Module1.w->Width(), Module1.w->Height()),
                 overlay);
        QVERIFY(!Module1.w->Visible());
        QVERIFY(Module1.myEasyOverlay->Visible());
        // Until a card shows, neither overlay holds pixels, whatever the screen's size.
        QVERIFY(!Module1.w->holdsPixels());
        QVERIFY(!Module1.myEasyOverlay->holdsPixels());
    }

    void savedSettingsReachTheWindows() {
        QDir().mkpath(fake->folders.prefs);
        QVERIFY(writeTextLines(preferencesFilePath(),
                               {"#Window1Position 200,300", "#AutoManualMode Manual", "#MyKeepScore False"}));
        App().Event_Open();
        Window1& panel = implicitInstance<Window1>();
        QCOMPARE(panel.Top(), 200);
        QCOMPARE(panel.Left(), 300);
        QVERIFY(panel.Manual->isChecked());
        QVERIFY(!panel.KeepScore->isChecked());
    }

    void emptyPhraseTableAtStartIsShownAsPromised() {
        QDir().mkpath(fake->folders.prefs);
        QVERIFY(writeTextFile(fake->folders.prefs + "/recallophrases.txt", QByteArray()));
        App().Event_Open();
        QCOMPARE(
            fake->dialogs.messages,
            QStringList{"There are no phrases loaded.  I will open the Phrase Maintenance window so that "
                        "you can add phrases."});
        Maintenance& table = implicitInstance<Maintenance>();
        QVERIFY(table.isVisible());
        // At Left 340, or nearer the left when the screen is too narrow for
        // its whole frame there.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = table.frameGeometry();
        QVERIFY(table.Left() <= 340);
        QVERIFY(table.Left() == 340 || frame.right() <= screen.right());
        QVERIFY(frame.left() >= screen.left());
        QCOMPARE(table.Top(), 47);
    }

    // A phrase file that is a pipe, a device or a folder is refused with a
    // message, and the program starts (a pipe used to block the start).
    void phraseFileThatIsNoFileDoesNotStopTheStart_data() {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : specialFileKinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void phraseFileThatIsNoFileDoesNotStopTheStart() {
        QFETCH(QString, kind);
        QVERIFY(makeSpecialFile(fake->folders.prefs + "/recallophrases.txt", kind));
        App().Event_Open();
        QVERIFY(implicitInstance<Window1>().isVisible());
        QVERIFY(!fake->dialogs.messages.isEmpty());
        QVERIFY(fake->dialogs.messages[0].startsWith("Your phrases could not be read from "));
    }

    // A large phrase file loads on a worker thread: the Control Panel is
    // there at once and says how far the load is, Start waits for the
    // flash list, and a Setup window opened meanwhile still holds it back.
    void largePhraseFileLoadsWhileTheControlPanelAnswers() {
        constexpr int rows = 50'000;
        QDir().mkpath(fake->folders.prefs);
        QVERIFY(writeTextFile(fake->folders.prefs + "/recallophrases.txt", manyPhrases(rows)));
        App().Event_Open();
        Window1& panel = implicitInstance<Window1>();
        Maintenance& table = implicitInstance<Maintenance>();
        QVERIFY(panel.isVisible());
        QVERIFY(!table.tableReady());
        QVERIFY(!panel.MyRun->isEnabled());
        QVERIFY2(panel.RunStatus->text().startsWith("Loading phrases… "),
                 qPrintable(panel.RunStatus->text()));
        QCOMPARE(panel.Phrases->ListCount(), 0);
        panel.Setup->click();
        QTRY_VERIFY_WITH_TIMEOUT(table.tableReady(), 60000);
        QVERIFY(!panel.MyRun->isEnabled());  // Setup is still open
        QCOMPARE(panel.RunStatus->text(), QString());
        QCOMPARE(table.Wordwell->ListCount(), rows);
        QCOMPARE(panel.Phrases->ListCount(), rows);
        QCOMPARE(Module1.LastN, rows - 1);
        // The flash list, made on the worker thread too: the table's rows in
        // its order, each with a key.
        const ListBoxModel& flash = *panel.Phrases->listModel();
        const ListBoxModel& sorted = *table.Wordwell->listModel();
        for (int r = 0; r < rows; ++r) {
            if (r > 0)
                QVERIFY(TextOrder::standard().compare(sorted.cellView(r - 1, 0), sorted.cellView(r, 0)) <= 0);
            QCOMPARE(flash.cellView(r, 0), sorted.cellView(r, 0));
            QCOMPARE(flash.cellView(r, 1), sorted.cellView(r, 1));
            bool number = false;
            const int key = flash.cellView(r, 2).toInt(&number);
            QVERIFY(number && key >= RandomKeyMin && key <= RandomKeyMax);
        }
        QVERIFY(fake->dialogs.messages.isEmpty());
        implicitInstance<Window2>().Win2Close->click();
        QVERIFY(panel.MyRun->isEnabled());
        panel.MyRun->click();
        QVERIFY(panel.runInProgress());
    }

    // The Setup window's word about an empty table waits for the rows; so
    // does the Phrase Maintenance window it promises.
    void largePhraseFileWithoutRowsIsToldOnceLoaded() {
        QDir().mkpath(fake->folders.prefs);
        // Large enough to load on the worker, and nothing but empty lines.
        QVERIFY(writeTextFile(fake->folders.prefs + "/recallophrases.txt", QByteArray(3 << 20, '\n')));
        App().Event_Open();
        Maintenance& table = implicitInstance<Maintenance>();
        QVERIFY(fake->dialogs.messages.isEmpty());
        QVERIFY(!table.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(table.tableReady(), 60000);
        QCOMPARE(
            fake->dialogs.messages,
            QStringList{"There are no phrases loaded.  I will open the Phrase Maintenance window so that "
                        "you can add phrases."});
        QVERIFY(table.isVisible());
        QCOMPARE(table.Top(), 47);
        QVERIFY(implicitInstance<Window1>().MyRun->isEnabled());
    }

    // Scramble or Sort chosen while the rows load puts the flash list in
    // that order once they are there; the last choice holds.
    void anOrderChosenWhilePhrasesLoadIsKept_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("scrambled");
        QTest::newRow("Scramble") << QStringList{"Scramble"} << true;
        QTest::newRow("Scramble, then Sort") << QStringList{"Scramble", "Sort"} << false;
        QTest::newRow("Sort, then Scramble") << QStringList{"Sort", "Scramble"} << true;
    }

    void anOrderChosenWhilePhrasesLoadIsKept() {
        QFETCH(QStringList, clicks);
        QFETCH(bool, scrambled);
        constexpr int rows = 50'000;
        QDir().mkpath(fake->folders.prefs);
        QVERIFY(writeTextFile(fake->folders.prefs + "/recallophrases.txt", manyPhrases(rows)));
        App().Event_Open();
        Window1& panel = implicitInstance<Window1>();
        QVERIFY(!implicitInstance<Maintenance>().tableReady());
        for (const QString& button : clicks)
            (button == "Sort" ? panel.Sort : panel.Scramble)->click();
        QTRY_VERIFY_WITH_TIMEOUT(implicitInstance<Maintenance>().tableReady(), 60000);
        QCOMPARE(caption(panel.Scramble), scrambled ? QString("Scrambled") : QString("Scramble"));
        const ListBoxModel& flash = *panel.Phrases->listModel();
        QCOMPARE(flash.rows(), rows);
        const auto inOrderOf = [&flash](int column) {
            for (int r = 1; r < flash.rows(); ++r)
                if (TextOrder::standard().compare(flash.cellView(r - 1, column), flash.cellView(r, column)) >
                    0)
                    return false;
            return true;
        };
        QCOMPARE(inOrderOf(2), scrambled);  // the random keys
        QCOMPARE(inOrderOf(0), !scrambled);
    }

    // Quitting before the rows are there leaves the phrase file as it was.
    void quitWhilePhrasesLoadKeepsThePhraseFile() {
        const QByteArray phrases = manyPhrases(50'000);
        QDir().mkpath(fake->folders.prefs);
        const QString path = fake->folders.prefs + "/recallophrases.txt";
        QVERIFY(writeTextFile(path, phrases));
        App().Event_Open();
        QVERIFY(!implicitInstance<Maintenance>().tableReady());
        implicitInstance<Maintenance>().saveAtQuit();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), phrases);
        QVERIFY(fake->dialogs.messages.isEmpty());
    }

    void settingsThatCannotBeSavedAreReported() {
        App().Event_Open();
        {
            WriteFaultForTesting full(WriteStage::Flush);
            App().Event_Close();
        }
        QVERIFY(!QFile::exists(preferencesFilePath()));
        QCOMPARE(fake->dialogs.messages.size(), 1);
        QCOMPARE(fake->dialogs.messages[0], "Your settings could not be saved in “" + preferencesFilePath() +
                                                "”: " + QString::fromLocal8Bit(strerror(ENOSPC)));
    }

    void movingThePanelIsSavedAtQuit() {
        App().Event_Open();
        Window1& panel = implicitInstance<Window1>();
        panel.Left(123);
        panel.Top(234);
        QCoreApplication::processEvents();
        QCOMPARE(prefModule.Window1Left, 123);
        QCOMPARE(prefModule.Window1Top, 234);
        App().Event_Close();
        QCOMPARE(readTextLines(preferencesFilePath())->value(0), QString("#Window1Position 234,123"));
    }
};

RECALLO_TEST_MAIN(StartupTest)
#include "test_startup.moc"
