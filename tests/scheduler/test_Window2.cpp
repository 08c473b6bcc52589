/*
 * Tests the Setup window through a RunFixture: each test gets a new FreshProgram in init, calls
 * f.start() to build the windows, and ends with f.finish(). The tests set the window's controls
 * and then check three places: the controls, the shared globals Module1 and prefModule, and the
 * recorded dialogs, messages and opened links in f.fake. Settings that must persist are checked
 * again after f.restart(), or after saving, clearing and reopening by hand. Preferences that
 * should be read at start-up have to be written before f.start(). The windows come from the
 * fixture, so w1() and w2() are usable only once a test has started the program.
 */
#include <QFile>

#include "control_panel/RunFixture.h"
#include "platform/TextFiles.h"
#include "support/TestMain.h"

// Every slot works on the fixture's current program, which init replaces and cleanup finishes, so
// no state carries from one test to the next.
class Window2Test : public QObject {
    Q_OBJECT

    RunFixture f;

    // The control panel and the Setup window are references into the running program; after
    // f.restart() they may be different objects, so tests fetch them again rather than keep them.
    Window1& w1() { return f.panel(); }
    Window2& w2() { return f.setup(); }

    // Preferences written before start-up.
    void writePrefs(const QStringList& lines) {
        // The prefs folder of a fresh program is created first so the file can be written into it.
        QDir().mkpath(f.fake->folders.prefs);
        // QVERIFY in this void helper returns only from the helper, so a failed write is recorded
        // and the calling test still goes on to f.start().
        QVERIFY(writeTextLines(preferencesFilePath(), lines));
    }

    // The message expected when text mode finds an empty phrase table;
    // textModeWithEmptyTableOpensPhraseWindow compares the dialog record against it word for word.
    const QString noPhrases = QStringLiteral(
        "There are no phrases loaded.  I will open the Phrase Maintenance window so that you can add "
        "phrases.");

private Q_SLOTS:
    // A new FreshProgram per test, so its folders and dialog records start empty; writePrefs and
    // the picture tests rely on this before f.start().
    void init() { f.fake = std::make_unique<FreshProgram>(); }
    void cleanup() { f.finish(); }

    // With default settings the window starts hidden at Top -1000, all four flash timers are off,
    // and the slider values have already been pushed into the labels and timer periods.
    void windowAtStartUp() {
        f.start();
        QCOMPARE(w2().windowTitle(), QStringLiteral("Recallo Setup"));
        QCOMPARE(w2().content()->size(), QSize(335, 440));
        QVERIFY(!(w2().windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!w2().Visible());
        QCOMPARE(w2().Top(), -1000);
        QVERIFY(w2().Win2Close->isDefault());
        for (Timer* t : {w2().FlashTimer, w2().FlashTime, w2().PictureFlashTimer, w2().PictureFlashTime})
            QCOMPARE(t->mode(), Timer::ModeOff);
        // Opened from the default settings: the labels follow the sliders
        // even where the value is the design value.
        QCOMPARE(w2().Time->text(), QStringLiteral("5 sec"));
        QCOMPARE(w2().Time1->text(), QStringLiteral("10 sec"));
        // The on-screen time, 5000 by default, sets FlashTime, PictureFlashTime and the panel's
        // Timer4, while the 10000 period sets FlashTimer.
        QCOMPARE(w2().FlashTime->period(), 5000);
        QCOMPARE(w2().PictureFlashTime->period(), 5000);
        QCOMPARE(w2().FlashTimer->period(), 10000);
        QCOMPARE(w1().Timer4->period(), 5000);
        QVERIFY(w2().Text->isChecked());
        QVERIFY(w2().UseRandom->isChecked());
        QVERIFY(w2().MyBold->isChecked());
        QCOMPARE(w2().FontSize->currentText(), QStringLiteral("Normal"));
    }

    // The period is kept at least 2000 above the on-screen time and never under 3000. For example,
    // an on-screen time of 9000 pushes a 10000 period up to 11000, and dragging the period to 4000
    // with 5000 on screen snaps it to 7000. The labels show whole seconds, so 9999 reads "9 sec".
    void sliders_data() {
        QTest::addColumn<int>("slider2First");
        QTest::addColumn<int>("slider1");
        QTest::addColumn<int>("slider2");
        QTest::addColumn<int>("period");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("time1");

        QTest::newRow("on-screen 9 s pushes the period to 11 s") << 10000 << 9000 << -1 << 11000 << "9 sec"
                                                                 << "11 sec";
        QTest::newRow("period dragged to 4 s snaps to 7 s") << 10000 << 5000 << 4000 << 7000 << "5 sec"
                                                            << "7 sec";
        QTest::newRow("1 s on screen allows the 3 s minimum") << 10000 << 1000 << 3000 << 3000 << "1 sec"
                                                              << "3 sec";
        QTest::newRow("seconds are truncated") << 10000 << 5500 << 9999 << 9999 << "5 sec"
                                               << "9 sec";
        QTest::newRow("exactly two seconds apart stays") << 8000 << 6000 << -1 << 8000 << "6 sec"
                                                         << "8 sec";
        QTest::newRow("10 s on screen") << 10000 << 10000 << -1 << 12000 << "10 sec"
                                        << "12 sec";
    }

    // Order matters: the period is set first, then the on-screen time, which may push the period
    // up, then the period again unless the row gives -1.
    void sliders() {
        QFETCH(int, slider2First);
        QFETCH(int, slider1);
        QFETCH(int, slider2);
        QFETCH(int, period);
        f.start();
        w2().Slider2->setValue(slider2First);
        w2().Slider1->setValue(slider1);
        if (slider2 >= 0)
            w2().Slider2->setValue(slider2);
        QCOMPARE(w2().Slider2->value(), period);
        QTEST(w2().Time->text(), "time");
        QTEST(w2().Time1->text(), "time1");
        // One slider change reaches Module1 and every timer that depends on it, including the
        // panel's Timer4 in the other window.
        QCOMPARE(Module1.OnscreenTime, slider1);
        QCOMPARE(Module1.PeriodBetweenFlashes, period);
        QCOMPARE(w2().FlashTime->period(), slider1);
        QCOMPARE(w2().PictureFlashTime->period(), slider1);
        QCOMPARE(w1().Timer4->period(), slider1);
        QCOMPARE(w2().FlashTimer->period(), period);
        QCOMPARE(w2().PictureFlashTimer->period(), period);
    }

    // Arrow keys move to the neighbouring whole second (5300 right gives 6000, left gives 5000)
    // and stop at the ends. Page keys jump between marks: on the on-screen slider 2000 goes to
    // 5000 and 5000 to 10000, and on the period slider 10000 goes to 20000. The period rows use an
    // on-screen time of 5000, so their floor is 7000.
    void sliderKeys_data() {
        QTest::addColumn<int>("slider");  // 1: on-screen time, 2: period
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        const int right = Qt::Key_Right, left = Qt::Key_Left, up = Qt::Key_Up, down = Qt::Key_Down;
        const int pageUp = Qt::Key_PageUp, pageDown = Qt::Key_PageDown;
        QTest::newRow("right: one second more") << 1 << 5000 << right << 6000;
        QTest::newRow("up: one second more") << 1 << 5000 << up << 6000;
        QTest::newRow("left: one second less") << 1 << 5000 << left << 4000;
        QTest::newRow("down: one second less") << 1 << 5000 << down << 4000;
        QTest::newRow("right from between seconds: the next whole second") << 1 << 5300 << right << 6000;
        QTest::newRow("left from between seconds: the whole second below") << 1 << 5300 << left << 5000;
        QTest::newRow("left at the minimum stays") << 1 << 1000 << left << 1000;
        QTest::newRow("right at the maximum stays") << 1 << 10000 << right << 10000;
        QTest::newRow("page up: the next mark") << 1 << 2000 << pageUp << 5000;
        QTest::newRow("page up from a mark: the one after") << 1 << 5000 << pageUp << 10000;
        QTest::newRow("page down: the mark below") << 1 << 7500 << pageDown << 5000;
        QTest::newRow("page down past the first mark stays at it") << 1 << 1000 << pageDown << 1000;
        QTest::newRow("period: right") << 2 << 10000 << right << 11000;
        QTest::newRow("period: page up") << 2 << 10000 << pageUp << 20000;
        QTest::newRow("period: page down") << 2 << 25000 << pageDown << 20000;
        QTest::newRow("period: page up at the end stays") << 2 << 30000 << pageUp << 30000;
        QTest::newRow("period: not below on-screen time + 2 s") << 2 << 7000 << left << 7000;
        QTest::newRow("period: page down stops at on-screen time + 2 s") << 2 << 9000 << pageDown << 7000;
    }

    // The keys move the sliders by seconds and marks; the values stay milliseconds.
    void sliderKeys() {
        QFETCH(int, slider);
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        f.start();
        // The on-screen time is fixed at 5000 before the period is moved, which puts the period
        // floor at 7000 for the last two rows.
        w2().Slider1->setValue(5000);
        QSlider* s = slider == 1 ? w2().Slider1 : w2().Slider2;
        s->setValue(from);
        QTest::keyClick(s, Qt::Key(key));
        QCOMPARE(s->value(), to);
        if (slider == 1) {
            QCOMPARE(Module1.OnscreenTime, to);
            // The label is the value divided by 1000 in integer division, so a value between
            // seconds would show the lower second.
            QCOMPARE(w2().Time->text(), QStringLiteral("%1 sec").arg(to / 1000));
        } else {
            QCOMPARE(Module1.PeriodBetweenFlashes, to);
            QCOMPARE(w2().Time1->text(), QStringLiteral("%1 sec").arg(to / 1000));
        }
    }

    // These lines are saved preferences that the window must read. The green value "x" does not
    // parse and blue is missing, and the expected colour has both as 0. The lowercase "downone" is
    // still expected to select Down One. The saved period of 10000 is raised to 11000 because the
    // on-screen time is 9000.
    void opensFromSavedSettings() {
        writePrefs({"#OnscreenTime 9000", "#PeriodBetweenFlashes 10000", "#RandomSeqMode StepThrough",
                    "#RGBcolor 10,x", "#MyFontBold False", "#MyFontSize downone", "#AutoManualMode Auto"});
        f.start();
        QCOMPARE(w2().Slider1->value(), 9000);
        QCOMPARE(w2().Slider2->value(), 11000);  // kept two seconds above the on-screen time
        QCOMPARE(Module1.PeriodBetweenFlashes, 11000);
        QVERIFY(w2().StepThrough->isChecked());
        QCOMPARE(Module1.RandomSeqMode, CardOrder::StepThrough);
        QCOMPARE(Module1.myColor, QColor(10, 0, 0));
        QCOMPARE(w2().MyText->palette().color(QPalette::Window), QColor(10, 0, 0));
        QVERIFY(!w2().MyBold->isChecked());
        QCOMPARE(w2().FontSize->currentText(), QStringLiteral("Down One"));
        QCOMPARE(Module1.TextScale, FontStep::DownOne);
        QCOMPARE(w1().Timer4->period(), 9000);
    }

    // Index 1 stores "UpOne" and index 2 stores "DownOne" in prefModule as soon as the choice
    // changes; after a restart the stored word selects the item again and sets Module1.TextScale.
    void fontSizeChoiceSurvivesRestart() {
        f.start();
        w2().FontSize->setCurrentIndex(1);
        QCOMPARE(prefModule.MyFontSize, QStringLiteral("UpOne"));
        w2().FontSize->setCurrentIndex(2);
        QCOMPARE(prefModule.MyFontSize, QStringLiteral("DownOne"));
        w2().FontSize->setCurrentIndex(1);
        w2().FontSize->setEditText(QStringLiteral("Huge"));  // typed text that is no item writes nothing
        QCOMPARE(prefModule.MyFontSize, QStringLiteral("UpOne"));
        f.restart();
        QCOMPARE(w2().FontSize->currentText(), QStringLiteral("Up One"));
        QCOMPARE(Module1.TextScale, FontStep::UpOne);
    }

    // The settings of runs that wait for the user, and of the tray icon:
    // on by default, stored at once, back after a restart.
    void awayFullScreenAndTrayChoices() {
        // Pause when away defaults to 3 minutes within 1–30. Each checkbox and the spin box write
        // prefModule at once, and the minutes box is enabled only while pausing is on, both before
        // and after a restart.
        f.start();
        QVERIFY(w2().PauseWhenAway->isChecked());
        QCOMPARE(w2().AwayMinutes->value(), 3);
        QCOMPARE(w2().AwayMinutes->minimum(), 1);
        QCOMPARE(w2().AwayMinutes->maximum(), 30);
        QVERIFY(w2().HoldForFullScreen->isChecked());
        QVERIFY(w2().ShowTrayIcon->isChecked());

        w2().AwayMinutes->setValue(7);
        QCOMPARE(prefModule.AwayMinutes, 7);
        w2().PauseWhenAway->setChecked(false);
        QVERIFY(!prefModule.PauseWhenAway);
        QVERIFY(!w2().AwayMinutes->isEnabled());
        w2().HoldForFullScreen->setChecked(false);
        QVERIFY(!prefModule.HoldForFullScreen);
        w2().ShowTrayIcon->setChecked(false);
        QVERIFY(!prefModule.ShowTrayIcon);

        f.restart();
        QVERIFY(!w2().PauseWhenAway->isChecked());
        QCOMPARE(w2().AwayMinutes->value(), 7);
        QVERIFY(!w2().AwayMinutes->isEnabled());
        QVERIFY(!w2().HoldForFullScreen->isChecked());
        QVERIFY(!w2().ShowTrayIcon->isChecked());
        w2().PauseWhenAway->setChecked(true);
        QVERIFY(w2().AwayMinutes->isEnabled());
    }

    // Bold is stored at once. The order radio buttons change the live Module1.RandomSeqMode
    // straight away but the saved mode only on Done.
    void boldAndOrderChoices() {
        f.start();
        w2().MyBold->setChecked(false);
        QVERIFY(!prefModule.MyFontBold);
        w2().StepThrough->setChecked(true);
        QCOMPARE(Module1.RandomSeqMode, CardOrder::StepThrough);
        QCOMPARE(prefModule.Mode, QStringLiteral("Random"));  // the saved order changes on Done
        w2().Win2Close->click();
        QCOMPARE(prefModule.Mode, QStringLiteral("StepThrough"));
        // After Done the radio buttons still switch the live order at once.
        w2().UseRandom->setChecked(true);
        QCOMPARE(Module1.RandomSeqMode, CardOrder::Random);
        f.restart();
        QVERIFY(!w2().MyBold->isChecked());
    }

    // An invalid QColor as the dialog's answer stands for Cancel.
    void colorPicker_data() {
        QTest::addColumn<QColor>("answer");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("chosen") << QColor(200, 100, 50) << QColor(200, 100, 50);
        QTest::newRow("cancelled keeps the colour") << QColor() << QColor(1, 2, 3);
    }

    void colorPicker() {
        QFETCH(QColor, answer);
        QFETCH(QColor, expected);
        writePrefs({"#RGBcolor 1,2,3"});
        f.start();
        // The stored colour is cleared first, so the check at 582 proves it is written again even
        // when the dialog is cancelled and the old colour 1,2,3 is kept.
        prefModule.RGBcolor.clear();
        f.fake->dialogs.colorAnswers.push_back(answer);
        w2().TextColor->click();
        QCOMPARE(f.fake->dialogs.prompts, QStringList{"Select a Color"});
        QCOMPARE(Module1.myColor, expected);
        QCOMPARE(w2().MyText->palette().color(QPalette::Window), expected);
        QCOMPARE(prefModule.RGBcolor,
                 QStringLiteral("%1,%2,%3").arg(expected.red()).arg(expected.green()).arg(expected.blue()));
    }

    // The message names the pictures folder where it is, under the name the
    // desktop gives the Documents folder.
    void pictureModeWithEmptyFolderFallsBackToText() {
        const QString documents = f.fake->folders.root.filePath(QStringLiteral("Dokumente"));
        f.fake->folders.documents = documents;
        f.start();
        f.setPhrases({{"Shown", "s"}});
        // Switching to pictures with none found must go back to text and clear the text left over
        // from before.
        Module1.TheText = QStringLiteral("left over");
        f.fake->dialogs.messages.clear();
        w2().Picture->setChecked(true);
        QCOMPARE(f.fake->dialogs.messages,
                 QStringList{"There are no jpg pictures in the " + documents +
                             "/RCPictures folder.  To use the Pictures mode, you must add jpg pictures to "
                             "this folder."});
        QVERIFY(w2().Text->isChecked());
        QVERIFY(!w2().Picture->isChecked());
        QCOMPARE(Module1.PictureTextMode, CardKind::Text);
        QCOMPARE(Module1.TheText, QString());
    }

    // Switching to pictures counts them, points the table at the picture list, hides the text card
    // window and stops the text flash timer. Switching back stops the picture timer and shows the
    // card window again.
    void pictureModeWithPictures() {
        f.start();
        f.setPictures({"One.jpg", "Two.jpg"});
        Module1.TablePointer = CardList::Phrases;
        Module1.w->Show();
        w2().FlashTimer->setMode(Timer::ModeMultiple);
        w2().Picture->setChecked(true);
        QCOMPARE(Module1.NumPictures, 2);
        QCOMPARE(Module1.PictureTextMode, CardKind::Picture);
        QCOMPARE(Module1.TablePointer, CardList::Pictures);
        QVERIFY(!Module1.w->Visible());
        QCOMPARE(w2().FlashTimer->mode(), Timer::ModeOff);

        // Back to text: the current phrase shows as a preview.
        w2().PictureFlashTimer->setMode(Timer::ModeMultiple);
        Module1.TheText = QStringLiteral("Preview");
        w2().Text->setChecked(true);
        QCOMPARE(Module1.PictureTextMode, CardKind::Text);
        QCOMPARE(w2().PictureFlashTimer->mode(), Timer::ModeOff);
        QVERIFY(Module1.w->Visible());
    }

    // After the save the globals are reset by assignment and the folder scan's result is set by
    // hand, so only the saved preferences can carry Picture mode into Event_Open.
    void pictureModeRestoredAfterRestart() {
        f.start();
        f.setPictures({"One.jpg"});
        w2().Picture->setChecked(true);
        QCOMPARE(Module1.PictureTextMode, CardKind::Picture);
        QVERIFY(QFile::exists(QDir(f.picturesFolder()).filePath("One.jpg")));
        QVERIFY(prefModule.savePrefs());
        discardProgramWindows();
        Module1 = {};
        prefModule = {};
        Module1.NumPictures = 1;  // what a scan of the folder finds
        Module1.Pictures = QStringList{"One.jpg"};
        App().Event_Open();
        QVERIFY(w2().Picture->isChecked());
        QCOMPARE(Module1.PictureTextMode, CardKind::Picture);
    }

    // With pictures loaded and then an empty phrase table, choosing Text shows the no-phrases
    // message, stops FlashTimer and opens Maintenance, yet the mode still becomes Text.
    void textModeWithEmptyTableOpensPhraseWindow() {
        f.start();
        f.setPictures({"One.jpg"});
        w2().Picture->setChecked(true);
        f.setPhrases({});
        // Maintenance is hidden first so the check at 656 shows that choosing Text opened it.
        implicitInstance<Maintenance>().Visible(false);
        f.fake->dialogs.messages.clear();
        w2().FlashTimer->setMode(Timer::ModeMultiple);
        w2().Text->setChecked(true);
        QCOMPARE(f.fake->dialogs.messages, QStringList{noPhrases});
        QCOMPARE(w2().FlashTimer->mode(), Timer::ModeOff);
        QVERIFY(implicitInstance<Maintenance>().Visible());
        QCOMPARE(Module1.PictureTextMode, CardKind::Text);
    }

    // Setup opens the window at the panel's Left and Top and stops both flash timers. Done hides
    // it, shows the panel with Run as default, and enables every listed control, including those
    // that turning score-keeping off and Auto had disabled.
    void setupButtonShowsWindowAtControlPanel() {
        f.start();
        w1().Left(120);
        w1().Top(150);
        w2().FlashTimer->setMode(Timer::ModeMultiple);
        w2().PictureFlashTimer->setMode(Timer::ModeMultiple);
        w1().Setup->click();
        QVERIFY(w2().Visible());
        QCOMPARE(w2().Left(), 120);
        QCOMPARE(w2().Top(), 150);
        QCOMPARE(w2().FlashTimer->mode(), Timer::ModeOff);
        QCOMPARE(w2().PictureFlashTimer->mode(), Timer::ModeOff);

        w1().KeepScore->setChecked(false);  // disables the score fields
        w1().Auto->setChecked(true);        // disables Sort and Scramble
        w2().Win2Close->click();
        QVERIFY(!w2().Visible());
        QVERIFY(w1().Visible());
        QVERIFY(w1().MyRun->isEnabled() && w1().MyRun->isDefault());
        // QVERIFY2 names the class of a control that is still disabled, since the controls are
        // otherwise anonymous in the failure output.
        for (QWidget* control : std::initializer_list<QWidget*>{
                 w1().GroupBox1, w1().Sort, w1().Scramble, w1().KeepScore, w1().StaticText1, w1().StaticText2,
                 w1().StaticText3, w1().Correct, w1().Incorrect, w1().Score})
            QVERIFY2(control->isEnabled(), qPrintable(control->metaObject()->className()));
    }

    // A close request is refused (close() returns false) but is treated as Done: the window is
    // hidden, the panel controls are enabled again, and the same window object stays in use.
    void closeRequestActsAsDone() {
        f.start();
        Window2* setup = &w2();
        w1().Setup->click();
        w1().Sort->setEnabled(false);
        QVERIFY(!setup->close());
        QVERIFY(!setup->Visible());
        QVERIFY(w1().Sort->isEnabled());
        QCOMPARE(&w2(), setup);  // the same window, with its timers
    }

    // The link is clicked twice and must open the same page both times; the page has to parse as a
    // strict https URL with a host, and no particular address is checked.
    void supportLinkOpensPage() {
        f.start();
        w2().Kagi1->click();
        w2().Kagi1->click();
        const QStringList opened = f.fake->desktop.openedUrls;
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened[1], opened[0]);  // one page, whenever it is asked for
        const QUrl page(opened[0], QUrl::StrictMode);
        QVERIFY(page.isValid());
        QCOMPARE(page.scheme(), QStringLiteral("https"));
        QVERIFY(!page.host().isEmpty());
    }
};

RECALLO_TEST_MAIN(Window2Test)
#include "test_Window2.moc"
