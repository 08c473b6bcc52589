/*
 * FreshProgram's base FakePlatform is built first, so the fakes are installed before the program
 * state is reset, and windows are discarded before the fakes go. runsAtDevicePixelRatio2 reruns
 * one test function in a child with QT_SCALE_FACTOR set to 2.
 */
#include "support/ProgramState.h"

#include <QProcess>
#include <QtTest>

#include "app/ProgramState.h"

FreshProgram::FreshProgram() { resetProgramState(); }

FreshProgram::~FreshProgram() { discardProgramWindows(); }

bool runsAtDevicePixelRatio2(const char* testFunction) {
    // The variable marks the child, which then carries on with the test itself.
    if (qgetenv("QT_SCALE_FACTOR") == "2")
        return true;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(testFunction)});
    const bool finished = child.waitForFinished(60000);
    // QVERIFY returns from the function it is in, so the checks sit in a void lambda; a failure is
    // recorded and the outer function still returns false.
    [&] {
        QVERIFY(finished);
        QVERIFY2(child.exitCode() == 0, child.readAll().constData());
    }();
    return false;
}
