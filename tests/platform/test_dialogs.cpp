#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include "platform/Platform.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

// The boxes of the Qt dialogs, and what the program around them hears while
// one is open.
class DialogsTest : public QObject {
    Q_OBJECT

    int opened = 0;
    int closed = 0;
    ModalBox::Hooks saved;

private Q_SLOTS:
    void init() {
        opened = closed = 0;
        saved = ModalBox::setHooks({[this] { ++opened; }, [this] { ++closed; }});
    }
    void cleanup() { ModalBox::setHooks(saved); }

    // A box opened from inside a box (a message while a question is open)
    // waits once: the program goes on only when the last one closes.
    void boxesInsideBoxesWaitOnce() {
        FakePlatform fake;
        int depth = 0;
        fake.dialogs.onMessage = [&](const QString& text) {
            QVERIFY(ModalBox::isOpen());
            QCOMPARE(opened, 1);
            QCOMPARE(closed, 0);
            if (depth++ < 2)
                platform().dialogs->msgBox(text + QLatin1Char('+'));
        };
        platform().dialogs->msgBoxButtons(QStringLiteral("question"), MsgBox::OkCancel, QString());
        QCOMPARE(fake.dialogs.messages, (QStringList{"question", "question+", "question++"}));
        QCOMPARE(opened, 1);
        QCOMPARE(closed, 1);
        QVERIFY(!ModalBox::isOpen());
    }

    // Each real box: plain text that can be selected and copied (an address
    // or a path in a message is there to be pasted elsewhere), and the
    // program told while it is open.
    void realBoxesShowSelectablePlainText_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("message") << 0;
        QTest::newRow("OK/Cancel") << 1;
        QTest::newRow("three buttons") << 2;
    }
    void realBoxesShowSelectablePlainText() {
        QFETCH(int, kind);
        const QString text = QStringLiteral("Copy <b>https://www.example.com/page</b>");
        bool openWhileShown = false;
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        Qt::TextInteractionFlags flags;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            closer.stop();
            openWhileShown = ModalBox::isOpen() && opened == 1 && closed == 0;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shown = label->text();
                format = label->textFormat();
                flags = label->textInteractionFlags();
            }
            box->reject();
        });
        closer.start(10);
        Dialogs& real = qtDialogs();
        if (kind == 0) {
            real.msgBox(text);
        } else if (kind == 1) {
            real.msgBoxButtons(text, MsgBox::OkCancel | MsgBox::CautionIcon | MsgBox::CancelDefault,
                               QString());
        } else {
            MessageDialogOptions options;
            options.message = text;
            options.cancelVisible = true;
            real.messageDialog(options);
        }
        QVERIFY(openWhileShown);
        QCOMPARE(closed, 1);
        QCOMPARE(shown, text);
        QCOMPARE(format, Qt::PlainText);
        QVERIFY(flags.testFlag(Qt::TextSelectableByMouse));
        QVERIFY(flags.testFlag(Qt::TextSelectableByKeyboard));
    }
    // The offscreen platform opens no links, as a desktop without browser or
    // mail program: the real desktop reports it instead of failing silently.
    void realDesktopTellsWhenALinkCannotBeOpened() {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("only the offscreen platform is sure to open no links");
        QVERIFY(!qtDesktop().openUrl(QStringLiteral("https://www.example.com/")));
        QVERIFY(!qtDesktop().openUrl(QStringLiteral("mailto:someone@example.com")));
    }
};

RECALLO_TEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
