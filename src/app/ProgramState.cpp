/*
 * Puts the program back as it starts, in two steps that tests can call apart. One resets the
 * shared records and the per-module state that outlives a call. The other deletes the windows,
 * then the two overlays, then the state they shared. Both call forgetKeptPhraseTable, so either
 * one alone leaves no kept table behind.
 */
#include "app/ProgramState.h"

#include "app/App.h"
#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "help/MenuBars.h"
#include "help/selfTest.h"
#include "history/StatisticsWindow.h"
#include "history/StudyLog.h"
#include "library/Maintenance.h"
#include "overlay/CardScreen.h"
#include "overlay/MyOverlay.h"
#include "overlay/MyOverlayWindowMBS.h"
#include "prefs/prefModule.h"
#include "scheduler/Window2.h"
#include "shortcuts/KeyboardShortcuts.h"
#include "update/updateWindow.h"

void resetProgramState() {
    // Assigning {} gives each record a fresh object, so every field takes its in-class start value
    // with no field listed by hand.
    Module1 = {};
    prefModule = {};
    App().quitState = {};
    resetStudyLog();
    forgetKeptPhraseTable();
    updateWindow::serverAddress().clear();
}

void discardProgramWindows() {
    discardInstance<updateWindow>();
    discardInstance<selfTest>();
    discardInstance<AboutBox>();
    discardInstance<Help>();
    discardInstance<StatisticsWindow>();
    discardInstance<KeyboardShortcuts>();
    discardInstance<Maintenance>();
    forgetKeptPhraseTable();
    discardInstance<Window2>();
    discardInstance<Window1>();
    // Each overlay is deleted and its pointer set to nullptr, so a second call deletes nothing
    // twice.
    delete Module1.w;
    Module1.w = nullptr;
    delete Module1.myEasyOverlay;
    Module1.myEasyOverlay = nullptr;
    forgetSharedMenuItems();
    forgetCardScreenWait();
    forgetDesktopShortcuts();
}
