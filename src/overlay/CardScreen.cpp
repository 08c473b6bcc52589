/*
 * Keeps Module1's screen values and the overlays on the screen that holds the Control Panel.
 * followCardScreen points a watcher, made once, at the panel's moves and shows, its window's
 * screen changes and every screen's size changes. Each of these leads to cardScreenMayHaveChanged,
 * which compares cardScreen() with the rectangle stored in Module1 and applies a new one through
 * useCardScreen. While a card shows content the move only sets `waiting` and starts a 250 ms
 * single-shot retry. The overlays' Show and Hide call cardScreenBetweenCards so that a waiting
 * move is tried as soon as a card comes or goes.
 */
#include "overlay/CardScreen.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "core/Module1.h"
#include "core/RunWindows.h"
#include "overlay/MyOverlay.h"
#include "overlay/MyOverlayWindowMBS.h"
#include "platform/Platform.h"
#include "platform/RecalloWindow.h"

namespace {

// Watches the Control Panel and the screens for as long as the program runs.
class CardScreenWatcher final : public QObject {
public:
    explicit CardScreenWatcher(QObject* parent) : QObject(parent) {
        // The overlays say when a card goes; a card that ends otherwise (a
        // canvas that turns out clear) is caught by looking again now and then.
        retry.setSingleShot(true);
        retry.setInterval(250);
        connect(&retry, &QTimer::timeout, this, [] { cardScreenMayHaveChanged(); });
    }
    QPointer<QWidget> panel;
    QPointer<QWindow> panelWindow;
    bool waiting = false;  // a move waits for the card on screen to go
    bool screensWatched = false;
    QTimer retry;

    // Returning false lets the panel still get its own Move and Show events; the filter only looks
    // at them.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == panel && (event->type() == QEvent::Move || event->type() == QEvent::Show))
            cardScreenMayHaveChanged();
        return false;
    }

    void watchScreen(QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, [this] { screensChanged(); });
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { screensChanged(); });
    }

    // Once the application is closing down, nothing is moved or checked.
    void screensChanged() {
        if (QCoreApplication::closingDown())
            return;
        // A panel left on a screen that went away comes back to one first.
        if (auto* window = qobject_cast<RecalloWindow*>(panel.data()); window && window->isVisible())
            window->keepOnScreen();
        cardScreenMayHaveChanged();
    }
};

// Made on first use and parented to the application, so it goes when the application does and the
// QPointer turns null. Before a QGuiApplication exists this returns null, which is why every
// caller checks.
CardScreenWatcher* watcher() {
    static QPointer<CardScreenWatcher> one;
    if (!one && qGuiApp)
        one = new CardScreenWatcher(qGuiApp);
    return one;
}

// True when either overlay, where made, is showing content.
bool cardOnScreen() {
    return (Module1.w && Module1.w->ShowsContent()) ||
           (Module1.myEasyOverlay && Module1.myEasyOverlay->ShowsContent());
}

QRect currentCardScreen() {
    return QRect(Module1.UserScreenLeft, Module1.UserScreenTop, Module1.UserScreenWidth,
                 Module1.UserScreenHeight);
}

}  // namespace

QRect cardScreen() { return platform().desktop->screenOf(controlPanelWindow()); }

// For a 1920 x 1080 screen at the origin: x 10, y 432 (0.4 x 1080), width 1910, height 530 (540 -
// 10).
QRect textOverlayBounds(const QRect& screen) {
    const double W = screen.width();
    const double H = screen.height();
    return QRect(screen.x() + 10, screen.y() + int(0.4 * H), int(W - 10), int(H / 2 - 10));
}

void useCardScreen(const QRect& screen) {
    Module1.UserScreenLeft = screen.x();
    Module1.UserScreenTop = screen.y();
    Module1.UserScreenWidth = screen.width();
    Module1.UserScreenHeight = screen.height();
    // Truncated: a 1920-wide screen gives Scale 5, and one narrower than 340 gives 0.
    Module1.Scale = int(double(Module1.UserScreenWidth) / 340);
    if (Module1.w && Module1.w->created())
        Module1.w->Bounds(textOverlayBounds(screen));
    if (MyOverlay* canvas = Module1.myEasyOverlay; canvas && canvas->created()) {
        canvas->Bounds(screen);
        // myRect is only renewed when already set, so that it matches the new canvas size.
        if (canvas->myRect)
            canvas->myRect = CGMakeRectMBS(0, 0, canvas->Width(), canvas->Height());
    }
}

void followCardScreen(QWidget* panel) {
    CardScreenWatcher* w = watcher();
    if (!w)
        return;
    w->waiting = false;
    if (w->panel != panel) {
        if (w->panel)
            w->panel->removeEventFilter(w);
        if (w->panelWindow)
            QObject::disconnect(w->panelWindow, nullptr, w, nullptr);
        w->panel = panel;
        w->panelWindow = nullptr;
        if (panel) {
            panel->installEventFilter(w);
            // Asking for winId makes the native window, so windowHandle is not null and
            // screenChanged can be connected.
            panel->winId();
            w->panelWindow = panel->windowHandle();
            if (w->panelWindow)
                QObject::connect(w->panelWindow, &QWindow::screenChanged, w,
                                 [] { cardScreenMayHaveChanged(); });
        }
    }
    // Screens are connected once, however often the panel changes; a screen added later is watched
    // and checked at once.
    if (!w->screensWatched) {
        w->screensWatched = true;
        for (QScreen* screen : QGuiApplication::screens())
            w->watchScreen(screen);
        QObject::connect(qGuiApp, &QGuiApplication::screenAdded, w, [w](QScreen* screen) {
            w->watchScreen(screen);
            w->screensChanged();
        });
        QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, w, [w] { w->screensChanged(); });
    }
    cardScreenMayHaveChanged();
}

void cardScreenMayHaveChanged() {
    CardScreenWatcher* w = watcher();
    if (!w || !w->panel)
        return;  // not following (yet)
    const QRect screen = cardScreen();
    // An empty area, or the screen already in use, is no move: any wait and retry end here.
    if (screen.isEmpty() || screen == currentCardScreen()) {
        w->waiting = false;
        w->retry.stop();
        return;
    }
    // With a card showing, the move waits and the retry looks again; with none, for example a
    // panel dragged from a 1920 x 1080 screen to a 2560 x 1440 one, Module1 and the overlays move
    // now.
    w->waiting = cardOnScreen();
    if (w->waiting)
        w->retry.start();
    else
        useCardScreen(screen);
}

// Clears the wait and stops the retry, so a later Show or Hide moves nothing.
void forgetCardScreenWait() {
    if (CardScreenWatcher* w = watcher()) {
        w->waiting = false;
        w->retry.stop();
    }
}

// Does nothing unless a move is waiting, so an ordinary Show or Hide costs no screen lookup.
void cardScreenBetweenCards() {
    if (CardScreenWatcher* w = watcher(); w && w->waiting)
        cardScreenMayHaveChanged();
}
