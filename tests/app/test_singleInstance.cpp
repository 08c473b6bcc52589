/*
 * Tests SingleInstance, which claims a local socket at a path so that later launches of the
 * program can reach the running copy. The copy whose claim succeeds serves requests on that socket
 * and emits raiseRequested or actionRequested; a launch whose claim fails raises it, and
 * sendAction sends it an action as a client. Requests are newline-ended text lines, "raise" or
 * "action <name>", answered with "done\n", "unknown\n" or nothing. The tests also cover a request
 * split over two writes, a socket file left without a listener, and a lock file held by another
 * launch.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

#include "app/SingleInstance.h"
#include "support/TestMain.h"

Q_DECLARE_METATYPE(PanelAction)

// The meeting point of the program's copies: a later launch either raises
// the running copy or has it do an action, and hears back once it is done.
class SingleInstanceTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // The socket is placed in the test object's temporary folder, which is removed along with the
    // object.
    QString socketPath() const { return folder.filePath(QStringLiteral("recallo-test")); }

    // What the running copy answers to `request`, sent as raw bytes.
    static QByteArray answerTo(const QString& path, const QByteArray& request) {
        QLocalSocket other;
        other.connectToServer(path);
        if (!other.waitForConnected(5000))
            return "(no connection)";
        other.write(request);
        other.waitForBytesWritten(5000);
        QByteArray answer;
        // Waiting ends at a newline or when the running copy closes the connection; an empty
        // answer followed by a disconnect is how requests without a reply show up.
        const bool ended = QTest::qWaitFor(
            [&] {
                answer += other.readAll();
                return other.state() == QLocalSocket::UnconnectedState || answer.endsWith('\n');
            },
            5000);
        // A last readAll picks up bytes that arrived together with the disconnect.
        return ended ? answer + other.readAll() : "(no answer and still connected)";
    }

private Q_SLOTS:
    void requests_data() {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("raises");
        QTest::addColumn<QString>("action");  // the action asked for, or empty
        // raise gets no reply and one raiseRequested; each known action is answered "done\n" and
        // emitted once with that action.
        QTest::newRow("raise") << QByteArray("raise\n") << QByteArray() << 1 << "";
        for (const PanelActionOption& option : panelActionOptions())
            QTest::addRow("action %s", option.name) << "action " + QByteArray(option.name) + '\n'
                                                    << QByteArray("done\n") << 0 << option.name;
        // Unknown and empty action names are answered "unknown\n"; "actionnext" without the space
        // gets no reply and no signal.
        QTest::newRow("an action this copy does not know")
            << QByteArray("action fly\n") << QByteArray("unknown\n") << 0 << "";
        // Only the first half is listed; the test writes "xt\n" after it, so the whole request is
        // "action next".
        QTest::newRow("a request in two writes")
            << QByteArray("action ne") << QByteArray("done\n") << 0 << "next";
        QTest::newRow("garbage") << QByteArray("actionnext\n") << QByteArray() << 0 << "";
        QTest::newRow("an empty action") << QByteArray("action \n") << QByteArray("unknown\n") << 0 << "";
    }
    void requests() {
        QFETCH(QByteArray, request);
        QFETCH(int, raises);
        QFETCH(QString, action);
        SingleInstance running(socketPath());
        QVERIFY(running.claim());
        QSignalSpy raised(&running, &SingleInstance::raiseRequested);
        QSignalSpy acted(&running, &SingleInstance::actionRequested);
        QByteArray answer;
        // A request split over two writes must not act before its newline arrives, checked by no
        // action for 300 ms after the first part.
        if (QTest::currentDataTag() == QByteArrayLiteral("a request in two writes")) {
            QLocalSocket other;
            other.connectToServer(socketPath());
            QVERIFY(other.waitForConnected(5000));
            other.write(request);
            QVERIFY(other.waitForBytesWritten(5000));
            QVERIFY(staysFalse([&] { return acted.size() > 0; }));
            other.write("xt\n");
            QTRY_VERIFY((answer += other.readAll()).endsWith('\n'));
        } else {
            answer = answerTo(socketPath(), request);
        }
        QTEST(answer, "answer");
        // QTRY_ waits because raiseRequested may be emitted after the answer has been read.
        QTRY_COMPARE(raised.size(), raises);
        if (action.isEmpty()) {
            QCOMPARE(acted.size(), 0);
        } else {
            QCOMPARE(acted.size(), 1);
            // The emitted argument must equal the action that panelActionFromName gives for the
            // same name.
            QCOMPARE(acted.at(0).at(0).value<PanelAction>(), *panelActionFromName(action));
        }
    }

    // The sender waits for the answer: the action has run when it returns.
    void sendActionReturnsOnceDone() {
        // sendAction blocks in a second thread while the main thread's event loop serves the
        // request; the slot records whether the action ran while the sender had not yet returned.
        SingleInstance running(socketPath());
        QVERIFY(running.claim());
        bool doneWhenAsked = false;
        std::atomic<bool> senderBack{false};
        connect(&running, &SingleInstance::actionRequested, this,
                [&](PanelAction action) { doneWhenAsked = action == PanelAction::Incorrect && !senderBack; });
        std::atomic<int> sent{-1};
        std::unique_ptr<QThread> sender(QThread::create([&] {
            sent = int(SingleInstance::sendAction(socketPath(), PanelAction::Incorrect));
            senderBack = true;
        }));
        sender->start();
        // QTRY_COMPARE keeps the main event loop running, which the running copy needs in order to
        // answer.
        QTRY_COMPARE(sent.load(), int(SingleInstance::Sent::Done));
        QVERIFY(sender->wait(5000));
        QVERIFY(doneWhenAsked);
    }

    void sendActionWithNobodyThere() {
        QCOMPARE(SingleInstance::sendAction(socketPath(), PanelAction::Next),
                 SingleInstance::Sent::NotRunning);
        // A socket a killed copy left behind is nobody too.
        const int gone = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, QFile::encodeName(socketPath()).constData(), sizeof address.sun_path);
        // Binding creates the socket file, and closing it without listen leaves a file that
        // accepts no connection, as a killed copy would.
        QVERIFY(::bind(gone, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
        ::close(gone);
        QVERIFY(QFile::exists(socketPath()));
        // The leftover file must be reported as NotRunning, the same as no file at all.
        QCOMPARE(SingleInstance::sendAction(socketPath(), PanelAction::Next),
                 SingleInstance::Sent::NotRunning);
    }

    void aSecondCopyRaisesTheFirst() {
        SingleInstance running(socketPath());
        QVERIFY(running.claim());
        QSignalSpy raised(&running, &SingleInstance::raiseRequested);
        SingleInstance later(socketPath());
        QVERIFY(!later.claim());
        QTRY_COMPARE(raised.size(), 1);
    }

    void aLaunchStuckInItsClaimHoldsTheNextOnlyAWhile() {
        // Another launch holds the claim and never lets go (stopped).
        const int held = ::open(QFile::encodeName(socketPath() + QStringLiteral(".lock")).constData(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        QVERIFY(held >= 0);
        // LOCK_NB makes this fail at once instead of blocking if the lock were already held.
        QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        SingleInstance later(socketPath());
        QVERIFY(later.claim());
        ::close(held);
        QSignalSpy raised(&later, &SingleInstance::raiseRequested);
        // With the lock released, a third launch finds later running and raises it.
        SingleInstance third(socketPath());
        QVERIFY(!third.claim());
        QTRY_COMPARE(raised.size(), 1);
    }

private:
    // True only when condition stays false for the whole 300 ms.
    static bool staysFalse(const std::function<bool()>& condition) {
        return !QTest::qWaitFor(condition, 300);
    }
};

RECALLO_TEST_MAIN(SingleInstanceTest)
#include "test_singleInstance.moc"
