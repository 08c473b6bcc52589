#include <QTimer>

#include "help/Help.h"
#include "history/StatisticsWindow.h"
#include "platform/HTTPSocket.h"
#include "platform/Modules.h"
#include "support/Fakes.h"
#include "support/TestMain.h"

Q_DECLARE_METATYPE(Module)

// A module that cannot be loaded (a broken installation) is told about
// where it is used; nothing crashes.
class ModulesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FakePlatform> fake;

private Q_SLOTS:
    void init() { fake = std::make_unique<FakePlatform>(); }
    void cleanup() { fake.reset(); }

    void missingModule_data() {
        QTest::addColumn<Module>("module");
        QTest::addColumn<QString>("message");
        QTest::newRow("charts") << Module::Charts
                                << "The statistics cannot be shown: recallo-charts.so is missing";
        QTest::newRow("printing") << Module::Printing << "The help text could not be printed.";
    }
    void missingModule() {
        QFETCH(Module, module);
        QFETCH(QString, message);
        const void* linkedIn = moduleTable(module);
        QVERIFY(linkedIn);
        provideModule(module, nullptr);
        // The test program lies in no folder where modules are installed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is missing")));
        if (module == Module::Charts)
            showStatistics();
        else
            printHelp();
        provideModule(module, linkedIn);
        QCOMPARE(fake->dialogs.messages.size(), 1);
        QVERIFY2(fake->dialogs.messages[0].startsWith(message), qPrintable(fake->dialogs.messages[0]));
        QCOMPARE(fake->dialogs.printDialogs, 0);
    }

    // Without the network module a request fails later, as a broken
    // transfer would; abandoned, it reports nothing.
    void missingNetwork_data() {
        QTest::addColumn<bool>("abandoned");
        QTest::newRow("reported") << false;
        QTest::newRow("abandoned") << true;
    }
    void missingNetwork() {
        QFETCH(bool, abandoned);
        const void* linkedIn = moduleTable(Module::Network);
        provideModule(Module::Network, nullptr);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is missing")));
        HTTPSocket socket;
        QList<int> errors;
        socket.Error = [&](int code) { errors << code; };
        socket.Get(QStringLiteral("http://127.0.0.1:9/"));
        provideModule(Module::Network, linkedIn);
        QVERIFY(errors.isEmpty());
        if (abandoned)
            socket.Abort();
        // Events posted now come after the socket's.
        bool later = false;
        QTimer::singleShot(0, this, [&] { later = true; });
        QTRY_VERIFY(later);
        QCOMPARE(errors, abandoned ? QList<int>{} : QList<int>{HTTPSocket::NoNetworkModule});
    }
};

RECALLO_TEST_MAIN(ModulesTest)
#include "test_modules.moc"
