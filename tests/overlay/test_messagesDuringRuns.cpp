#include <QDir>
#include <QFile>

#include "control_panel/RunFixture.h"
#include "support/TestMain.h"

// A picture that cannot be shown stops the run at its message: nothing
// flashes or hides behind the box, the arrow keys wait, and the card is not
// counted. The run goes on when the box closes.
class MessagesDuringRunsTest : public QObject {
    Q_OBJECT

    RunFixture f;

    Window1& w1() { return f.panel(); }
    Window2& w2() { return f.setup(); }

    // What was true while the box was open.
    struct WhileOpen {
        bool boxOpen = false;
        bool flashTimerWaits = false;
        bool keyPollWaits = false;
        bool canvasHidden = false;
        bool textOverlayHidden = false;
        bool hideTimerOff = false;
    };

    void flash(bool manual) {
        if (!manual) {
            w2().PictureFlashTimer->fire();
            return;
        }
        if (!w1().NextFlash->isEnabled())
            w1().Timer4->fire();  // the on-screen time is over
        w1().NextFlash->click();
    }

private Q_SLOTS:
    void init() {
        f.start();
        f.setPhrases({{"A", "a"}});
        f.fake->dialogs.messages.clear();
    }
    void cleanup() { f.finish(); }

    // The second picture of the list cannot be shown: `bad` is what lies
    // under its name ("garbage", "nothing", "folder").
    void runWaitsWhileTheMessageIsOpen_data() {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("bad");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("previousPictureAgain");
        const QString damaged = QStringLiteral("JPG titled B.jpg is damaged! I will skip this file.");
        QTest::newRow("damaged, automatic") << false << "garbage" << QStringList{damaged} << false;
        QTest::newRow("damaged, manual") << true << "garbage" << QStringList{damaged} << false;
        QTest::newRow("folder, automatic") << false << "folder" << QStringList{damaged} << false;
        QTest::newRow("missing, automatic")
            << false << "nothing" << QStringList{"This jpg does not exist!"} << true;
    }
    void runWaitsWhileTheMessageIsOpen() {
        QFETCH(bool, manual);
        QFETCH(QString, bad);
        QFETCH(QStringList, messages);
        QFETCH(bool, previousPictureAgain);

        f.setPictures({"A.jpg"});
        const QString badPath = QDir(f.picturesFolder()).filePath(QStringLiteral("B.jpg"));
        if (bad == QLatin1String("garbage")) {
            QFile file(badPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("no picture in here");
        } else if (bad == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(badPath));
        }
        Module1.Pictures = QStringList{"A.jpg", "B.jpg"};
        Module1.NumPictures = 2;
        Module1.LastN = 1;
        Module1.PictureTextMode = CardKind::Picture;
        Module1.RandomSeqMode = CardOrder::StepThrough;
        (manual ? w1().Manual : w1().Auto)->setChecked(true);
        w1().KeepScore->setChecked(true);
        w1().MyRun->click();
        if (!manual)
            w2().PictureFlashTimer->fire();  // A (a manual run shows it at Start)
        QCOMPARE(Module1.TheAnswer, QStringLiteral("A"));
        QVERIFY(Module1.myEasyOverlay->Visible());
        w1().Timer3->fire();  // A can be marked incorrect, and is not

        WhileOpen seen;
        f.fake->dialogs.onMessage = [&](const QString&) {
            seen.boxOpen = ModalBox::isOpen();
            seen.flashTimerWaits =
                w2().PictureFlashTimer->isDormant() && !w2().PictureFlashTimer->isRunning();
            seen.keyPollWaits = w1().Timer2->isDormant() && !w1().Timer2->isRunning();
            seen.canvasHidden =
                !Module1.myEasyOverlay->Visible() && !Module1.myEasyOverlay->widget()->isVisible();
            seen.textOverlayHidden = !Module1.w->Visible();
            seen.hideTimerOff = w2().PictureFlashTime->mode() == Timer::ModeOff;
        };
        flash(manual);  // B
        f.fake->dialogs.onMessage = nullptr;
        QCOMPARE(f.fake->dialogs.messages, messages);
        QCOMPARE(Module1.TheAnswer, QStringLiteral("B"));
        QVERIFY(seen.boxOpen);
        QVERIFY(seen.keyPollWaits);
        QVERIFY(seen.canvasHidden);
        QVERIFY(seen.textOverlayHidden);
        QVERIFY(seen.hideTimerOff);
        if (!manual)
            QVERIFY(seen.flashTimerWaits);

        // Closed: the run goes on.
        QVERIFY(!ModalBox::isOpen());
        QVERIFY(!w1().Timer2->isDormant());
        if (!manual) {
            QCOMPARE(w2().PictureFlashTimer->mode(), Timer::ModeMultiple);
            QVERIFY(w2().PictureFlashTimer->isRunning());
            QCOMPARE(w2().PictureFlashTimer->period(), w2().Slider2->value());
        }
        // The missing picture shows the one before under its name, and hides
        // it after the on-screen time; a damaged one shows nothing.
        QCOMPARE(Module1.myEasyOverlay->Visible(), previousPictureAgain);
        QCOMPARE(qAlpha(Module1.myEasyOverlay->image().pixel(640, 400)), previousPictureAgain ? 255 : 0);
        QCOMPARE(w2().PictureFlashTime->mode(), previousPictureAgain ? Timer::ModeSingle : Timer::ModeOff);

        // A was counted when B came; B, never shown, is not counted when A
        // comes again.
        QCOMPARE(w1().Correct->text(), QStringLiteral("1"));
        w2().PictureFlashTime->fire();
        flash(manual);  // A
        QCOMPARE(Module1.TheAnswer, QStringLiteral("A"));
        QCOMPARE(w1().Correct->text(), QStringLiteral("1"));
        QCOMPARE(Module1.MyRight, 1);
        QCOMPARE(f.fake->dialogs.messages, messages);
    }

    // A box outside a run leaves the overlays and timers as they are: the
    // Setup window's preview of the text stays while a colour is chosen.
    void boxesOutsideARunLeaveTheOverlays() {
        w1().Setup->click();
        w2().Text_Action();  // the preview of the phrase
        QVERIFY(Module1.w->Visible());
        f.fake->dialogs.colorAnswers.push_back(QColor(Qt::red));
        w2().TextColor->click();
        QCOMPARE(f.fake->dialogs.prompts.size(), 1);
        QVERIFY(Module1.w->Visible());
    }
};

RECALLO_TEST_MAIN(MessagesDuringRunsTest)
#include "test_messagesDuringRuns.moc"
