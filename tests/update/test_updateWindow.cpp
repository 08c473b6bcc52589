/*
 * Tests updateWindow's update check against a small local HTTP server. Each test points
 * updateWindow::serverAddress at a fresh PageServer, sets what that server answers, opens the
 * window through implicitInstance and reads the outcome from FakePlatform's recorded dialogs,
 * messages, beeps and opened addresses. check() is the shared driver: it waits until the window
 * has closed or a message has been shown. init and cleanup give every test row a new fake platform
 * and server and discard the window and Self Test instances, so nothing carries over. Two tests
 * briefly take the real Qt dialogs to measure or inspect the message box.
 */
#include <QLabel>
#include <QMessageBox>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>

#include "core/ImplicitInstance.h"
#include "help/selfTest.h"
#include "support/Fakes.h"
#include "support/TestMain.h"
#include "update/updateWindow.h"

namespace {
// A one-page web server on 127.0.0.1: answers every GET with `body`, or
// holds the connection open without answering.
class PageServer : public QTcpServer {
public:
    // The text after "HTTP/1.1 " in the status line, for example "404 Not Found".
    QByteArray status = "200 OK";
    QByteArray body;
    // When false, the request is recorded but never answered, and the connection stays open until
    // the client closes it.
    bool answer = true;
    // Request lines in the order they arrived, for example "GET /Updates/recallo.xml HTTP/1.1".
    QList<QByteArray> requests;
    int abandoned = 0;  // connections the client closed without an answer
    // Paths answered with a redirect to the given address.
    QHash<QByteArray, QByteArray> redirects;

    // listen's default port of 0 lets the system choose a free port. Sockets are parented to the
    // server, so they are deleted along with it.
    explicit PageServer(const QHostAddress& on = QHostAddress::LocalHost) {
        listen(on);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                socket->setParent(this);
                // readyRead can fire several times for one request, so reply collects the head
                // across calls.
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { reply(socket); });
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort()); }

private:
    // Bytes are kept per socket until the blank line that ends the headers arrives; any request
    // body is ignored. Only the request line is kept. Its second word, the path, decides between a
    // redirect, silence and the page.
    void reply(QTcpSocket* socket) {
        QByteArray& head = heads_[socket];
        head += socket->readAll();
        if (!head.contains("\r\n\r\n"))
            return;
        const QByteArray requestLine = head.left(head.indexOf("\r\n"));
        requests << requestLine;
        head.clear();
        // "GET /Updates/recallo.xml HTTP/1.1" splits into the path "/Updates/recallo.xml". A
        // redirect takes precedence over both `answer` and `body`.
        if (const QByteArray path = requestLine.split(' ').value(1); redirects.contains(path)) {
            socket->write("HTTP/1.1 302 Found\r\nLocation: " + redirects[path] +
                          "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        if (!answer) {
            // abandoned is counted only when the client closes a connection that was never
            // answered.
            connect(socket, &QTcpSocket::disconnected, this, [this] { ++abandoned; });
            return;
        }
        // Content-Length is the byte size of the body. Connection: close, followed by
        // disconnectFromHost once the data is written, ends each exchange after one answer.
        socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/xml\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }
    // Partial request heads, one per socket, each cleared once a full head has been read.
    QHash<QTcpSocket*, QByteArray> heads_;
};

// Values are inserted without escaping, so rows can place raw bytes, spaces or nothing at all in
// an element. For example, document("3.2") holds <CurrentVersion>3.2</CurrentVersion>, with Free
// set to Yes.
QByteArray document(const QByteArray& version, const QByteArray& free = "Yes",
                    const QByteArray& description = "New cards.") {
    return "<?xml version=\"1.0\"?>\n<Update>\n<CurrentVersion>" + version +
           "</CurrentVersion>\n<Description>" + description + "</Description>\n<Free>" + free +
           "</Free>\n</Update>\n";
}

// The version the program claims to run in most rows. Published versions are compared against
// 3.2.0.
const ProgramVersion Running{3, 2, 0, QStringLiteral("3.2.0")};
}  // namespace

// Registered so that both types can be QTest data columns.
Q_DECLARE_METATYPE(ProgramVersion)
Q_DECLARE_METATYPE(Dialogs::Button)

class UpdateWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;
    // Both the fake platform and the server are replaced for every test row by init.
    std::unique_ptr<PageServer> server;

    // Opens the update window (its Open sends the request) and waits for the outcome.
    QPointer<updateWindow> check(ProgramVersion running = Running) {
        // Getting the instance opens the window, and opening it sends the request.
        updateWindow& window = implicitInstance<updateWindow>();
        window.running = running;  // the answer is read later, from the event loop
        QPointer<updateWindow> open(&window);
        // The wait ends on a closed window or on any recorded message; an offer dialog on its own
        // does not end it. A timeout only warns, and the test's own checks then report what went
        // wrong.
        if (!QTest::qWaitFor([&] { return closed(open) || !fake->dialogs.messages.isEmpty(); }, 5000))
            qWarning("no outcome of the update check");
        return open;
    }
    // True both when the instance has been deleted, which clears the QPointer, and when the window
    // still exists but reports itself closed.
    bool closed(const QPointer<updateWindow>& window) { return !window || window->isClosed(); }

private Q_SLOTS:
    // The local server is reached directly, whatever proxy the machine sets.
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    // serverAddress() is assigned through the reference it returns, so every test reaches its own
    // server's port.
    void init() {
        fake = std::make_unique<FakePlatform>();
        server = std::make_unique<PageServer>();
        QVERIFY(server->isListening());
        updateWindow::serverAddress() = server->address();
    }

    // The window and Self Test instances are discarded while the fake platform still exists; the
    // fake is reset last.
    void cleanup() {
        discardInstance<updateWindow>();
        discardInstance<selfTest>();
        server.reset();
        fake.reset();
    }

    // These rows fix returnValue's rules. It returns the text between the first start tag and the
    // next end tag after it, exactly as written. Tag names match in any letter case. A missing
    // start or end tag gives an empty string.
    void returnValue_data() {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<QString>("value");
        QTest::newRow("raw text, spaces and entities kept") << "<A> x &amp; y </A>"
                                                            << " x &amp; y ";
        QTest::newRow("empty element") << "<A></A>"
                                       << "";
        QTest::newRow("first of a repeated name") << "<A>1</A><A>2</A>"
                                                  << "1";
        QTest::newRow("end tag before the start tag is skipped") << "</A><A>v</A>"
                                                                 << "v";
        QTest::newRow("no start tag") << "x</A>"
                                      << "";
        QTest::newRow("no end tag") << "<A>x"
                                    << "";
        QTest::newRow("letter case of the tags") << "<a>v</a>"
                                                 << "v";
        QTest::newRow("nested markup kept") << "<A><b>v</b></A>"
                                            << "<b>v</b>";
    }
    void returnValue() {
        QFETCH(QString, doc);
        QFETCH(QString, value);
        QCOMPARE(updateWindow::returnValue(doc, QStringLiteral("A")), value);
    }

    // Versions are compared on their first three numbers, major first, and only a strictly newer
    // publication offers an update. For example, running 3.2.9 against 3.3.0 is older, because
    // minor 3 over 2 decides before the patch. 2.9.9 is not newer than 3.2.0, because the major
    // decides. "3" reads as 3.0.0.
    void versions_data() {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<ProgramVersion>("running");
        QTest::addColumn<bool>("current");
        const QByteArray ok("200 OK");
        QTest::newRow("same") << ok << document("3.2.0") << Running << true;
        QTest::newRow("missing third field counts 0") << ok << document("3.2") << Running << true;
        QTest::newRow("fields after the third ignored") << ok << document("3.2.0.7") << Running << true;
        QTest::newRow("spaces around the value") << ok << document(" 3.2.0\n") << Running << true;
        QTest::newRow("leading number of a field") << ok << document("3.2beta.0") << Running << true;
        QTest::newRow("newer patch") << ok << document("3.2.1") << Running << false;
        QTest::newRow("newer major") << ok << document("4.0.0") << Running << false;
        QTest::newRow("newer minor, lower patch")
            << ok << document("3.3.0") << ProgramVersion{3, 2, 9, QStringLiteral("3.2.9")} << false;
        // An older publication (a mirror that lags behind) offers nothing.
        QTest::newRow("lower patch") << ok << document("3.1.9")
                                     << ProgramVersion{3, 2, 1, QStringLiteral("3.2.1")} << true;
        QTest::newRow("lower minor") << ok << document("3.1.9") << Running << true;
        QTest::newRow("lower major, higher minor") << ok << document("2.9.9") << Running << true;
        QTest::newRow("lower minor, shorter") << ok << document("3") << Running << true;
        // The HTTP status is not checked when the body holds a readable version, so this 404 page
        // counts as a current version.
        QTest::newRow("an error page is read as the document")
            << QByteArray("404 Not Found")
            << QByteArray("<html><body>Not here <CurrentVersion>3.2</CurrentVersion></body></html>")
            << Running << true;
    }
    // `current` means the only outcome is the "no update" message and the window closes; otherwise
    // exactly one offer dialog appears.
    void versions() {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, page);
        QFETCH(ProgramVersion, running);
        QFETCH(bool, current);
        server->status = status;
        server->body = page;
        const QPointer<updateWindow> window = check(running);
        // Exactly one GET is made, for /Updates/recallo.xml under the server's address.
        QCOMPARE(server->requests, QList<QByteArray>{"GET /Updates/recallo.xml HTTP/1.1"});
        if (current) {
            QCOMPARE(
                fake->dialogs.messages,
                QStringList{QStringLiteral("You are using the current version. No update is available.")});
            QVERIFY(fake->dialogs.dialogs.isEmpty());
            QVERIFY(closed(window));
        } else {
            QCOMPARE(fake->dialogs.dialogs.size(), 1);
            QCOMPARE(fake->dialogs.dialogs[0].title, QStringLiteral("New version available!"));
        }
    }

    // An answer that is no update document (empty, not text, without a
    // readable version) is a failed check, with the HTTP status as its code;
    // so is a redirect to another server, which is not followed.
    void failedChecks_data() {
        // `code` is the number shown in the error message: the HTTP status for an unusable
        // document, and 302 for the redirect to another host.
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("redirectElsewhere");
        QTest::addColumn<int>("code");
        QTest::newRow("404 page") << QByteArray("404 Not Found")
                                  << QByteArray("<html><body>Not Found</body></html>") << false << 404;
        QTest::newRow("500 page") << QByteArray("500 Internal Server Error") << QByteArray("oops") << false
                                  << 500;
        QTest::newRow("a page without a version")
            << QByteArray("200 OK") << QByteArray("<Free>Yes</Free><Description>x</Description>") << false
            << 200;
        QTest::newRow("a start tag without its end")
            << QByteArray("200 OK") << QByteArray("<CurrentVersion>9.0.0") << false << 200;
        QTest::newRow("empty answer") << QByteArray("200 OK") << QByteArray() << false << 200;
        QTest::newRow("empty 404 answer") << QByteArray("404 Not Found") << QByteArray() << false << 404;
        // "v3.2.0" fails because its first field has no leading digit, unlike "3.2beta" in the
        // version rows.
        QTest::newRow("not a number") << QByteArray("200 OK") << document("v3.2.0") << false << 200;
        QTest::newRow("empty version element") << QByteArray("200 OK") << document("") << false << 200;
        QTest::newRow("spaces only") << QByteArray("200 OK") << document("  ") << false << 200;
        // A single byte that is not UTF-8, even in the description, fails the whole check although
        // the version is good.
        QTest::newRow("not UTF-8") << QByteArray("200 OK") << document("9.0.0", "Yes", "caf\xe9") << false
                                   << 200;
        // The length of 43 is given explicitly so the NUL stays in the body; the constructor
        // without a length would stop at it.
        QTest::newRow("binary with a NUL")
            << QByteArray("200 OK") << QByteArray("\x89PNG\0<CurrentVersion>9.0.0</CurrentVersion>", 43)
            << false << 200;
        QTest::newRow("redirect to another host") << QByteArray("200 OK") << document("9.0.0") << true << 302;
    }
    void failedChecks() {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, page);
        QFETCH(bool, redirectElsewhere);
        QFETCH(int, code);
        server->status = status;
        server->body = page;
        // The other server answers by the name "localhost", on any address.
        PageServer elsewhere(QHostAddress::Any);
        elsewhere.body = document("9.0.0");
        // The redirect names "localhost" on the other server's port, so it leaves the first
        // server. No request may reach that server.
        if (redirectElsewhere)
            server->redirects["/Updates/recallo.xml"] =
                QStringLiteral("http://localhost:%1/Updates/recallo.xml")
                    .arg(elsewhere.serverPort())
                    .toUtf8();
        const QPointer<updateWindow> window = check();
        QCOMPARE(
            fake->dialogs.messages,
            QStringList{QStringLiteral("There was a communication error with the website. Please try again "
                                       "later. (Code: %1)")
                            .arg(code)});
        // Each failed check beeps exactly once.
        QCOMPARE(fake->desktop.beeps, 1);
        QVERIFY(fake->dialogs.dialogs.isEmpty());
        QVERIFY(closed(window));
        QVERIFY(elsewhere.requests.isEmpty());
    }

    // Redirects within the server are followed, a few times at most.
    void redirectsOnTheSameServer() {
        server->body = document("9.0.0");
        // The redirect stays on the same address and port, so it is followed: two requests, then
        // the offer from the moved document.
        server->redirects["/Updates/recallo.xml"] = server->address().toUtf8() + "moved/recallo.xml";
        check();
        QCOMPARE(server->requests,
                 (QList<QByteArray>{"GET /Updates/recallo.xml HTTP/1.1", "GET /moved/recallo.xml HTTP/1.1"}));
        QCOMPARE(fake->dialogs.dialogs.size(), 1);

        // The fakes and the server live for the whole test, so the first half's records are
        // cleared before the second half.
        fake->dialogs.dialogs.clear();
        fake->dialogs.messages.clear();
        server->requests.clear();
        server->redirects.clear();
        const QByteArray base = server->address().toUtf8();
        // The chain runs /Updates/recallo.xml, then /loop/1 and so on up to /loop/20: twenty
        // redirects, more than the client follows.
        server->redirects["/Updates/recallo.xml"] = base + "loop/1";
        for (int i = 1; i < 20; ++i)
            server->redirects["/loop/" + QByteArray::number(i)] = base + "loop/" + QByteArray::number(i + 1);
        check();
        QCOMPARE(
            fake->dialogs.messages,
            QStringList{QStringLiteral("There was a communication error with the website. Please try again "
                                       "later. (Code: %1)")
                            .arg(int(QNetworkReply::TooManyRedirectsError))});
        // One request for the document itself, plus one for each redirect followed up to the
        // limit.
        QCOMPARE(server->requests.size(), 1 + HTTPSocket::MaxRedirects);
    }

    // The address asked can be set in the environment; the built-in one is HTTPS.
    void serverAddressFromTheEnvironment() {
        // With serverAddress empty, documentUrl falls back to the environment, and then to the
        // built-in address.
        updateWindow::serverAddress().clear();
        qunsetenv("RECALLO_UPDATE_SERVER");
        QVERIFY(updateWindow::documentUrl().startsWith("https://"));
        QVERIFY(updateWindow::documentUrl().endsWith("/Updates/recallo.xml"));
        qputenv("RECALLO_UPDATE_SERVER", server->address().chopped(1).toUtf8());  // without the final "/"
        server->body = document("3.2.0");
        check();
        // Unset before the comparisons, since a failing QCOMPARE returns at once and would leave
        // the variable set for later tests.
        qunsetenv("RECALLO_UPDATE_SERVER");
        QCOMPARE(server->requests, QList<QByteArray>{"GET /Updates/recallo.xml HTTP/1.1"});
        QCOMPARE(fake->dialogs.messages,
                 QStringList{QStringLiteral("You are using the current version. No update is available.")});
    }

    // A description of a megabyte is cut to what fits: the offer's dialog
    // never grows taller than the screen, and its buttons stay on it.
    void longDescriptionFitsOnTheScreen_data() {
        QTest::addColumn<QByteArray>("description");
        // A megabyte, which the body's limit of a mebibyte still holds whole.
        QByteArray lines;
        // Lines are appended until there are at least 1,000,000 bytes. That is below a mebibyte
        // (1,048,576 bytes), so the whole body is read.
        while (lines.size() < 1000000)
            lines += "A line of the description, one of very many.\n";
        QTest::newRow("many lines") << lines;
        // 1,000,000 w's hold 142,857 groups of seven with one w left over. Each group becomes the
        // five bytes "word ", leaving 714,286 bytes with no line break.
        QTest::newRow("one long paragraph")
            << QByteArray(1000000, 'w').replace(QByteArray("wwwwwww"), "word ");
    }
    void longDescriptionFitsOnTheScreen() {
        QFETCH(QByteArray, description);
        // The fake reports the real screen's available size, so the window cuts the description to
        // what fits there.
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        fake->desktop.screen = available.size();
        server->body = "<CurrentVersion>9.0.0</CurrentVersion><Description>" + description + "</Description>";
        check();
        QCOMPARE(fake->dialogs.dialogs.size(), 1);
        const MessageDialogOptions offer = fake->dialogs.dialogs[0];
        // chopped(1) removes the single "…" character, so what remains must be the start of the
        // description.
        QVERIFY(offer.explanation.endsWith(QStringLiteral("…")));
        QVERIFY(QString::fromUtf8(description).startsWith(offer.explanation.chopped(1)));

        // The real dialog, with what the offer showed.
        const Platform saved = platform();
        // installQtPlatform puts in the real platform only long enough to take its Dialogs object;
        // the saved fake platform is then restored for the rest of the test.
        installQtPlatform();
        Dialogs* real = platform().dialogs;
        platform() = saved;
        QSize shown;
        // A zero timer fires inside messageDialog's modal loop, where the box is the active modal
        // widget. Rejecting it makes messageDialog return Cancel.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->frameGeometry().size();
            box->reject();
        });
        QCOMPARE(real->messageDialog(offer), Dialogs::Button::Cancel);
        QVERIFY2(shown.height() <= available.height(), qPrintable(QString::number(shown.height())));
        QVERIFY2(shown.width() <= available.width(), qPrintable(QString::number(shown.width())));
    }

    // An automatic check that finds the current version closes the window without any message.
    void currentVersionQuietForAutomaticCheck() {
        server->body = document("3.2.0");
        updateWindow& window = implicitInstance<updateWindow>();
        window.running = Running;
        window.automaticCheck = true;
        QPointer<updateWindow> open(&window);
        QTRY_VERIFY(closed(open));
        QVERIFY(fake->dialogs.messages.isEmpty());
    }

    // Free counts only when it equals "yes" in some letter case. " yes", "true" and a missing
    // element all mean a paid upgrade.
    void offerWording_data() {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("free");
        QTest::newRow("Yes") << document("9.1.0", "Yes") << true;
        QTest::newRow("yes") << document("9.1.0", "yes") << true;
        QTest::newRow("YES") << document("9.1.0", "YES") << true;
        QTest::newRow("no") << document("9.1.0", "no") << false;
        QTest::newRow("true") << document("9.1.0", "true") << false;
        QTest::newRow("yes with a space") << document("9.1.0", " yes") << false;
        QTest::newRow("no Free element") << QByteArray("<CurrentVersion>9.1.0</CurrentVersion>") << false;
    }
    void offerWording() {
        QFETCH(QByteArray, page);
        QFETCH(bool, free);
        server->body = page;
        // The fake answers Cancel to the offer, so no address is opened.
        fake->dialogs.dialogAnswers = {Dialogs::Button::Cancel};
        const QPointer<updateWindow> window = check();
        QCOMPARE(fake->dialogs.dialogs.size(), 1);
        const MessageDialogOptions& offer = fake->dialogs.dialogs[0];
        QCOMPARE(
            offer.message,
            free ? QStringLiteral("Version 9.1.0 is now available. (You are using version 3.2.0.) This is a "
                                  "free upgrade. Would you like to automatically download this update (using "
                                  "your web browser)?")
                 : QStringLiteral("Version 9.1.0 is now available. (You are using version 3.2.0.) This is a "
                                  "paid upgrade. Would you like to automatically download the trial version "
                                  "(using your web browser)?"));
        QCOMPARE(offer.icon, MessageDialogOptions::Question);
        QVERIFY(offer.cancelVisible);
        QVERIFY(offer.alternateVisible);
        QCOMPARE(offer.alternateCaption, QStringLiteral("Go to Website"));
        QVERIFY(closed(window));
        QVERIFY(fake->desktop.openedUrls.isEmpty());
    }

    // The first CurrentVersion and the first Description are the ones used, even though a later
    // CurrentVersion would count as current.
    void firstElementOfARepeatedName() {
        server->body =
            "<CurrentVersion>9.0.0</CurrentVersion><Description>first</Description>"
            "<CurrentVersion>3.2.0</CurrentVersion><Description>second</Description>";
        check();
        QCOMPARE(fake->dialogs.dialogs.size(), 1);
        QVERIFY(fake->dialogs.dialogs[0].message.startsWith(QStringLiteral("Version 9.0.0 is now")));
        QCOMPARE(fake->dialogs.dialogs[0].explanation, QStringLiteral("first"));
    }

    void markupInTheDescriptionIsShownRaw() {
        // Tags, an entity and an unclosed img tag must all reach the dialog as the same
        // characters.
        const QByteArray markup = "<b>Bold</b> &amp; <a href=\"http://x.example/\">link</a>\n<img src=x>";
        server->body = "<CurrentVersion>9.0.0</CurrentVersion><Description>" + markup + "</Description>";
        check();
        QCOMPARE(fake->dialogs.dialogs.size(), 1);
        const MessageDialogOptions offer = fake->dialogs.dialogs[0];
        QCOMPARE(offer.explanation, QString::fromUtf8(markup));

        // The real dialog shows it as plain text too.
        const Platform saved = platform();
        installQtPlatform();
        Dialogs* real = platform().dialogs;
        platform() = saved;
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            // QMessageBox gives this object name to the label of its informative text.
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
            QVERIFY(label);
            shown = label->text();
            format = label->textFormat();
            box->reject();
        });
        QCOMPARE(real->messageDialog(offer), Dialogs::Button::Cancel);
        QCOMPARE(shown, QString::fromUtf8(markup));
        // PlainText means the tags are shown as characters rather than rendered.
        QCOMPARE(format, Qt::PlainText);
    }

    // Download opens the site and closes the window. Go to Website opens the site and leaves the
    // window open. Cancel only closes the window.
    void offerAnswers_data() {
        QTest::addColumn<Dialogs::Button>("answer");
        QTest::addColumn<bool>("opensSite");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("cancel") << Dialogs::Button::Cancel << false << false;
        QTest::newRow("download") << Dialogs::Button::Action << true << false;
        QTest::newRow("Go to Website") << Dialogs::Button::Alternate << true << true;
    }
    void offerAnswers() {
        QFETCH(Dialogs::Button, answer);
        QFETCH(bool, opensSite);
        QFETCH(bool, staysOpen);
        server->body = document("9.0.0");
        fake->dialogs.dialogAnswers = {answer};
        const QPointer<updateWindow> window = check();
        QCOMPARE(fake->dialogs.dialogs.size(), 1);
        QCOMPARE(fake->desktop.openedUrls, opensSite ? QStringList{makerWebSite()} : QStringList());
        QCOMPARE(!closed(window), staysOpen);
        if (staysOpen) {
            // The window left open shows its waiting text without the progress bar. Its button
            // then closes it.
            QVERIFY(!window->ProgressBar1->isVisibleTo(window));
            QCOMPARE(window->StaticText1->text(), QStringLiteral("Checking for updates..."));
            window->PushButton1->click();
            QVERIFY(closed(window));
        }
    }

    // A desktop with no browser: the offer's link is not lost, its address
    // is shown to copy.
    void offerLinkWithoutABrowser_data() {
        QTest::addColumn<Dialogs::Button>("answer");
        QTest::newRow("download") << Dialogs::Button::Action;
        QTest::newRow("Go to Website") << Dialogs::Button::Alternate;
    }
    void offerLinkWithoutABrowser() {
        QFETCH(Dialogs::Button, answer);
        server->body = document("9.0.0");
        fake->dialogs.dialogAnswers = {answer};
        // With opens false, the fake still records the address but reports that it could not open
        // it.
        fake->desktop.opens = false;
        const QPointer<updateWindow> window = check();
        QCOMPARE(fake->desktop.openedUrls, QStringList{makerWebSite()});
        QCOMPARE(fake->dialogs.messages.size(), 2);  // the offer, then the address
        QVERIFY2(fake->dialogs.messages.at(1).endsWith(QStringLiteral("\n\n") + makerWebSite()),
                 qPrintable(fake->dialogs.messages.at(1)));
        // Closes the window if it was left open, so the next test does not find it.
        if (!closed(window))
            window->PushButton1->click();
    }

    void refusedConnectionReportsItsCode() {
        // The port still in serverAddress now refuses connections, so the outcome is
        // ConnectionRefusedError's code rather than an HTTP status.
        server->close();  // nothing listens on the port any more
        const QPointer<updateWindow> window = check();
        QCOMPARE(
            fake->dialogs.messages,
            QStringList{QStringLiteral("There was a communication error with the website. Please try again "
                                       "later. (Code: %1)")
                            .arg(int(QNetworkReply::ConnectionRefusedError))});
        QCOMPARE(fake->desktop.beeps, 1);
        QVERIFY(closed(window));
    }

    void cancelWhileWaitingAbandonsTheRequest() {
        server->answer = false;
        updateWindow& window = implicitInstance<updateWindow>();
        QPointer<updateWindow> open(&window);
        // A maximum of 0 turns the progress bar into a busy indicator.
        QVERIFY(window.ProgressBar1->maximum() == 0);  // moving while it waits
        // Waits until the request has arrived, so the cancel happens in the middle of the request.
        QTRY_COMPARE(server->requests.size(), 1);
        window.PushButton1->click();
        QVERIFY(closed(open));
        // One abandoned connection shows that the client closed its socket instead of leaving it
        // open.
        QTRY_COMPARE(server->abandoned, 1);
        // A second check, answered, comes after anything the abandoned
        // request could still bring: its outcome is the only one.
        server->answer = true;
        server->body = document("3.2.0");
        check();
        QCOMPARE(server->requests.size(), 2);
        QCOMPARE(fake->dialogs.messages,
                 QStringList{QStringLiteral("You are using the current version. No update is available.")});
        // No beep means the abandoned request caused no failure report.
        QCOMPARE(fake->desktop.beeps, 0);
    }

    void bodyIsReadUpToOneMebibyte() {
        // The version within the first MiB is read; one behind it is not.
        const QByteArray filler(3 << 20, 'x');
        server->body = "<CurrentVersion>9.0.0</CurrentVersion>" + filler;
        check();
        QCOMPARE(fake->dialogs.dialogs.size(), 1);
        QVERIFY(fake->dialogs.dialogs[0].message.startsWith(QStringLiteral("Version 9.0.0 ")));
        fake->dialogs.dialogs.clear();
        fake->dialogs.messages.clear();

        // Here the version lies past the first mebibyte, so the part that is read has none, and
        // the check fails with the status 200.
        server->body = filler + "<CurrentVersion>9.0.0</CurrentVersion>";
        check();
        QVERIFY(fake->dialogs.dialogs.isEmpty());
        QCOMPARE(
            fake->dialogs.messages,
            QStringList{QStringLiteral("There was a communication error with the website. Please try again "
                                       "later. (Code: 200)")});
    }

    // Check Now > "Check for Updates": the update window replaces the Self
    // Test window, and when it closes no Self Test window comes back.
    void selfTestStartsTheModalCheck() {
        // Publishing the application's own version makes the outcome "current" on this path, which
        // does not use check's `running`.
        server->body = document(QCoreApplication::applicationVersion().toUtf8());
        App().registerMenuHandlers();
        // The action opens the Self Test window; its button then starts the update check.
        App()._CheckforUpdateCheckNow_Action();
        selfTest* test = existingInstance<selfTest>();
        QVERIFY(test && test->isVisible());
        bool modalAndAlone = false;
        // Called while the message is shown, so it captures the state at that moment: no Self Test
        // instance, and a visible, application-modal update window.
        fake->dialogs.onMessage = [&](const QString&) {
            updateWindow* update = existingInstance<updateWindow>();
            modalAndAlone = !existingInstance<selfTest>() && update && update->isVisible() &&
                            update->windowModality() == Qt::ApplicationModal;
        };
        // Closes any update window still open after 10 seconds, so the click below always returns.
        QTimer::singleShot(10000, this, [] {  // never hang the suite
            if (updateWindow* update = existingInstance<updateWindow>())
                update->close();
        });
        // The click returns only after the update window has closed, so everything checked
        // afterwards is the final state.
        test->PushButton1->click();  // returns when the update window has closed
        QVERIFY(modalAndAlone);
        QCOMPARE(fake->dialogs.messages,
                 QStringList{QStringLiteral("You are using the current version. No update is available.")});
        QVERIFY(!existingInstance<updateWindow>());
        QVERIFY(!existingInstance<selfTest>());
    }
};

// Builds main() with the temporary home folder and runs UpdateWindowTest.
RECALLO_TEST_MAIN(UpdateWindowTest)
#include "test_updateWindow.moc"
