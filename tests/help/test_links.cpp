#include <QUrl>

#include "control_panel/RunFixture.h"
#include "core/ImplicitInstance.h"
#include "help/AboutBox.h"
#include "support/TestMain.h"

// The About box's and the Setup window's links. One that nothing on this
// desktop can open (no browser, no mail program) is not lost: a message says
// so and shows the address to copy.
class LinksTest : public QObject {
    Q_OBJECT

    RunFixture f;

    void press(const QString& link) {
        if (link == QLatin1String("support")) {
            implicitInstance<Window2>().Kagi1->click();
            return;
        }
        App()._CheckforUpdateAbout_Action();
        AboutBox* about = existingInstance<AboutBox>();
        QVERIFY(about);
        (link == QLatin1String("mail") ? about->PushButton1 : about->PushButton2)->click();
    }

private Q_SLOTS:
    void init() {
        f.start();
        f.fake->dialogs.messages.clear();
    }
    void cleanup() {
        if (AboutBox* about = existingInstance<AboutBox>())
            delete about;
        f.finish();
    }

    void linkThatCannotBeOpenedShowsItsAddress_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("scheme");
        QTest::newRow("About: Email Author") << "mail"
                                             << "mailto";
        QTest::newRow("About: Visit Web Site") << "site"
                                               << "http";
        QTest::newRow("Setup: support page") << "support"
                                             << "http";
    }
    void linkThatCannotBeOpenedShowsItsAddress() {
        QFETCH(QString, link);
        QFETCH(QString, scheme);
        // Opened: nothing to say.
        press(link);
        QCOMPARE(f.fake->desktop.openedUrls.size(), 1);
        QVERIFY(f.fake->dialogs.messages.isEmpty());

        f.fake->desktop.opens = false;
        press(link);
        QCOMPARE(f.fake->desktop.openedUrls.size(), 2);
        const QUrl url(f.fake->desktop.openedUrls.at(1));
        QVERIFY(url.scheme().startsWith(scheme));
        QCOMPARE(f.fake->dialogs.messages.size(), 1);
        const QString message = f.fake->dialogs.messages.at(0);
        // The address alone on its last line, to copy: a mail address
        // without "mailto:".
        const QString address = scheme == QLatin1String("mailto") ? url.path() : url.toString();
        QVERIFY2(message.endsWith(QStringLiteral("\n\n") + address), qPrintable(message));
        QVERIFY(!address.isEmpty() && !address.startsWith(QLatin1String("mailto")));
        QVERIFY2(message.contains(scheme == QLatin1String("mailto") ? QLatin1String("mail program")
                                                                    : QLatin1String("web browser")),
                 qPrintable(message));
    }
};

RECALLO_TEST_MAIN(LinksTest)
#include "test_links.moc"
