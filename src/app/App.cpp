#include "app/App.h"

#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDialog>
#include <QDir>
#include <QIcon>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <utility>

#include "app/RunTray.h"
#include "app/RunWaitsForBoxes.h"
#include "app/RunWaitsForUser.h"
#include "app/SilentDialogs.h"
#include "app/WaylandNotice.h"
#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "help/selfTest.h"
#include "history/StatisticsWindow.h"
#include "history/StudyLog.h"
#include "library/Maintenance.h"
#include "library/PictureFolder.h"
#include "overlay/CardScreen.h"
#include "overlay/MyOverlay.h"
#include "overlay/MyOverlayWindowMBS.h"
#include "platform/Platform.h"
#include "prefs/prefModule.h"
#include "scheduler/Window2.h"
#include "shortcuts/KeyboardShortcuts.h"

namespace {
// Runs `then` once, after `window` has painted for the first time: what the
// window does not need to appear waits until it has.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                std::exchange(then_, nullptr)();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
};
}  // namespace

Class1& App() { return *static_cast<Class1*>(QCoreApplication::instance()); }

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("recallo"));
    // No display name: Qt would append it to every window title
    // ("Recallo Setup — Recallo"); the windows carry their own titles.
    setApplicationVersion(QStringLiteral(RECALLO_VERSION));
    setDesktopFileName(QStringLiteral("example.wrenfield.recallo"));
    // The icon comes after the Control Panel's first paint (Event_Open).
    // Closing the Control Panel quits; the overlays and other windows do not.
    setQuitOnLastWindowClosed(false);
    connect(this, &QCoreApplication::aboutToQuit, this, &App::finish);
    connect(this, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { saveForSessionEnd(); });
    watchTerminationSignals();
}

void App::registerMenuHandlers() {
    registerMenuHandler(QStringLiteral("CheckforUpdateCheckNow"),
                        [this] { return _CheckforUpdateCheckNow_Action(); });
    registerMenuHandler(QStringLiteral("FilePrintHelp"), [this] { return _FilePrintHelp_Action(); });
    registerMenuHandler(QStringLiteral("HelpShow"), [this] { return _HelpShow_Action(); });
    registerMenuHandler(QStringLiteral("PhrasesShow"), [this] { return _PhrasesShow_Action(); });
    registerMenuHandler(QStringLiteral("PhrasesAppend"), [this] {
        _PhrasesShow_Action();
        implicitInstance<Maintenance>().AppendPhrases_Action();
        return false;
    });
    registerMenuHandler(QStringLiteral("PhrasesStatistics"), [] {
        showStatistics();
        return false;
    });
    registerMenuHandler(QStringLiteral("CheckforUpdateAbout"),
                        [this] { return _CheckforUpdateAbout_Action(); });
    registerMenuHandler(QStringLiteral("HelpKeyboardShortcuts"), [] {
        showKeyboardShortcuts();
        return false;
    });
}

void App::registerMenuHandler(const QString& itemName, std::function<bool()> handler) {
    menuHandlers_.insert(itemName, std::move(handler));
}

bool App::menuCommand(const QString& itemName) {
    if (auto* front = qobject_cast<RecalloWindow*>(activeWindow()); front && front->menuHandler(itemName))
        return true;
    const auto handler = menuHandlers_.constFind(itemName);
    return handler != menuHandlers_.constEnd() && (*handler)();
}

void App::Event_Open() {
    ModalBox::setHooks(runWaitsForBoxes());
    prefModule.loadPrefs();

    // The screen of the Control Panel; until it exists, the main screen.
    const QRect screen = cardScreen();
    Module1.UserScreenLeft = screen.x();
    Module1.UserScreenTop = screen.y();
    Module1.UserScreenWidth = screen.width();
    Module1.UserScreenHeight = screen.height();

    CreateWindow();
    Module1.myEasyOverlay = new MyOverlay;
    Module1.R = Random();

    // The Control Panel is on screen first; the rest of start-up follows in
    // this same step, so nothing the user does can meet it half made.
    Window1& panel = implicitInstance<Window1>(Window1::Appear::BeforeControls);

    Window2& setup = implicitInstance<Window2>();
    setup.Top(-1000);
    setup.Visible(false);
    setup.stopFlashTimers();

    Maintenance& phrases = implicitInstance<Maintenance>();
    // The Setup window shows the table when it opens on an empty one, after
    // telling the user it will: keep that promise once start-up is done.
    const bool tableAskedFor = phrases.isVisible();
    phrases.Top(-1000);
    phrases.Visible(false);
    // A large phrase file loads on a worker thread: the Control Panel shows
    // how far, and Start waits for the flash list.
    if (!phrases.tableReady()) {
        panel.phrasesLoading(0);
        const auto progress = connect(&phrases, &Maintenance::tableLoading, &panel, &Window1::phrasesLoading);
        phrases.whenTableReady(&panel, [&phrases, &panel, progress] {
            disconnect(progress);
            phrases.CopyToListBox();
            panel.phrasesLoaded();
        });
    } else {
        phrases.CopyToListBox();
    }
    phrases.Top(47);
    phrases.Left(340);

    Module1.Scale = int(double(Module1.UserScreenWidth) / 340);
    Module1.w->Hide();

    Module1.myEasyOverlay->Init(Module1.UserScreenLeft, Module1.UserScreenTop, Module1.UserScreenWidth,
                                Module1.UserScreenHeight, nullptr);
    Module1.myEasyOverlay->Moveable = false;
    Module1.myEasyOverlay->IgnoreClicks(false);
    Module1.myEasyOverlay->Transparency(255);

    if (!panel.findChild<RunWaitsForUser*>()) {
        new RunWaitsForUser(panel);
        new RunTray(panel);
    }
    panel.Show();
    new AfterFirstPaint(panel, [] {
        if (QApplication::windowIcon().isNull())
            QApplication::setWindowIcon(QIcon(QStringLiteral(":/recallo.png")));
        // Start-up's passing allocations (the table read, the fonts set up)
        // leave free pages in the heap: give them back.
        malloc_trim(0);
    });
    // The panel may stand on another screen than the main one.
    followCardScreen(&panel);
    if (tableAskedFor)
        phrases.Show();
    tellAboutRecoveredPhrases();
    // The data files are read once the Control Panel is up; what went wrong
    // with them is told when they are read.
    QTimer::singleShot(0, this, [] { studyLog().startLoading(); });
    startDesktopShortcuts([this](PanelAction action) { panelAction(action); });
    tellAboutWaylandOnce();
}

void App::tellAboutRecoveredPhrases() {
    if (phraseChangesWereLost())
        platform().dialogs->msgBox(
            QCoreApplication::translate(
                "App",
                "When Recallo last quit, your changes to the phrases could not be saved, neither in “%1” "
                "nor in a recovery file, and were lost.")
                .arg(QDir::toNativeSeparators(phraseFilePath())));
    for (const QString& path : recoveredPhraseFiles()) {
        platform().dialogs->msgBox(
            QCoreApplication::translate(
                "App",
                "When Recallo last quit, your phrases could not be saved in “%1”. They "
                "were kept in “%2”. To use them, choose “Load File” in the Phrase "
                "Maintenance window.")
                .arg(QDir::toNativeSeparators(phraseFilePath()), QDir::toNativeSeparators(path)));
    }
}

void App::raiseControlPanel() {
    Window1* panel = existingInstance<Window1>();
    if (!panel || quitState.underWay)
        return;
    panel->setWindowState(panel->windowState() & ~Qt::WindowMinimized);
    panel->keepOnScreen();
    panel->show();
    platform().desktop->bringToFront(panel);
}

void App::panelAction(PanelAction action) {
    if (action == PanelAction::Show) {
        raiseControlPanel();
        return;
    }
    Window1* panel = existingInstance<Window1>();
    if (panel && !quitState.underWay)
        panel->panelAction(action);
}

void App::CreateWindow() {
    const QRect bounds = textOverlayBounds(QRect(Module1.UserScreenLeft, Module1.UserScreenTop,
                                                 Module1.UserScreenWidth, Module1.UserScreenHeight));
    Module1.w = new MyOverlayWindowMBS;
    // Only the card's own box may take a click, also where input shapes
    // are not passed on (XWayland).
    Module1.w->FitToContent(true);
    if (Module1.w->Create(bounds.x(), bounds.y(), bounds.width(), bounds.height()) != 0)
        platform().dialogs->msgBox(QCoreApplication::translate("App", "Can't create overlay window!"));
}

void App::Event_Close() {
    // Told like any message: with nobody there to answer, it asks nobody.
    const FileStatus saved = prefModule.savePrefs();
    if (!saved)
        platform().dialogs->msgBox(
            QCoreApplication::translate("App", "Your settings could not be saved in “%1”: %2")
                .arg(QDir::toNativeSeparators(preferencesFilePath()), saved.error()));
}

bool App::_PhrasesShow_Action() {
    Window2& setup = implicitInstance<Window2>();
    setup.stopFlashTimers();
    Maintenance& phrases = implicitInstance<Maintenance>();
    phrases.Top(110);
    phrases.Left(50);
    phrases.Visible(true);
    return false;
}

bool App::_CheckforUpdateCheckNow_Action() {
    implicitInstance<selfTest>().Show();
    return false;
}

bool App::_FilePrintHelp_Action() { return printHelp(); }

bool App::_HelpShow_Action() {
    implicitInstance<Help>().Show();
    return false;
}

bool App::_CheckforUpdateAbout_Action() {
    implicitInstance<AboutBox>().Show();
    return true;
}

void App::getListOfImageFiles() { scanPictureFolder(); }

void App::quitApplication(QuitBy by) {
    if (by == QuitBy::NoPerson)
        stopAsking();
    if (quitState.underWay)
        return;  // the quit under way goes on, and asks nothing more
    quitState.underWay = true;
    saveUserData();
    // Not quit(): that closes the windows, and a window may refuse.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

void App::saveForSessionEnd() {
    const Platform asking = platform();
    stopAsking();
    saveUserData();
    if (!quitState.underWay) {
        quitState.noPerson = false;
        platform() = asking;
    }
}

void App::saveUserData() {
    // A run under way ends with the program: it goes into the history.
    studyLog().finishRun();
    // The preferences first: they never need a question.
    Event_Close();
    if (Maintenance* table = existingInstance<Maintenance>())
        table->saveAtQuit();
}

void App::stopAsking() {
    if (quitState.noPerson)
        return;
    quitState.noPerson = true;
    static SilentDialogs silent;
    platform().dialogs = &silent;
    // A question a person's quit left open takes its default answer.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible() || !window->isModal())
            continue;
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->hide();
    }
}

bool App::event(QEvent* event) {
    // The desktop's request to quit (the session manager's end) asks nobody.
    if (event->type() == QEvent::Quit) {
        quitApplication(QuitBy::NoPerson);
        return true;
    }
    return QApplication::event(event);
}

void App::finish() {
    if (quitState.underWay)
        return;
    quitState.underWay = true;
    stopAsking();
    saveUserData();
}

namespace {
int signalPipe[2] = {-1, -1};
volatile sig_atomic_t signalsReceived = 0;

void onTerminationSignal(int signal) {
    // The quit the first one started may be stuck (a hung disk): a second
    // request to stop is not ignored.
    if (signalsReceived > 0 && signal != SIGHUP)
        ::_exit(128 + signal);
    signalsReceived = signalsReceived + 1;
    const char byte = char(signal);
    [[maybe_unused]] ssize_t written = ::write(signalPipe[1], &byte, 1);
}
}  // namespace

void App::watchTerminationSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] ssize_t got = ::read(signalPipe[0], &byte, 1);
        quitApplication(QuitBy::NoPerson);
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // Started under nohup, the program outlives its terminal as asked.
    struct sigaction inherited = {};
    if (sigaction(SIGHUP, nullptr, &inherited) != 0 || inherited.sa_handler != SIG_IGN)
        sigaction(SIGHUP, &action, nullptr);
}
