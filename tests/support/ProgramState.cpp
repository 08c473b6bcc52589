#include "support/ProgramState.h"

#include <QProcess>
#include <QtTest>

#include "app/App.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "control_panel/Window1.h"
#include "help/AboutBox.h"
#include "history/StatisticsWindow.h"
#include "history/StudyLog.h"
#include "help/Help.h"
#include "help/selfTest.h"
#include "library/Maintenance.h"
#include "overlay/MyOverlay.h"
#include "overlay/MyOverlayWindowMBS.h"
#include "prefs/prefModule.h"
#include "scheduler/Window2.h"
#include "update/updateWindow.h"

void discardProgramWindows() {
    discardInstance<updateWindow>();
    discardInstance<selfTest>();
    discardInstance<AboutBox>();
    discardInstance<Help>();
    discardInstance<StatisticsWindow>();
    discardInstance<Maintenance>();
    forgetKeptPhraseTable();
    discardInstance<Window2>();
    discardInstance<Window1>();
    delete Module1.w;
    Module1.w = nullptr;
    delete Module1.myEasyOverlay;
    Module1.myEasyOverlay = nullptr;
}

FreshProgram::FreshProgram() {
    Module1 = {};
    prefModule = {};
    App().quitState = {};
    resetStudyLog();
}

FreshProgram::~FreshProgram() { discardProgramWindows(); }

bool runsAtDevicePixelRatio2(const char* testFunction) {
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
    [&] {
        QVERIFY(finished);
        QVERIFY2(child.exitCode() == 0, child.readAll().constData());
    }();
    return false;
}
