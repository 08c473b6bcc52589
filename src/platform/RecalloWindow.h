#pragma once
#include <QList>
#include <QPushButton>
#include <QRect>
#include <QWidget>

class QMenuBar;
class QVBoxLayout;

// A push button that can be a window's cancel button (pressed by Escape).
// The default button is QPushButton's own: Return presses it when enabled.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& caption, QWidget* parent = nullptr, bool bold = true);
    bool isCancel() const { return cancel_; }
    void setCancel(bool cancel) { cancel_ = cancel; }
    void setItalic(bool italic);

private:
    bool cancel_ = false;
};

// Where a window whose frame is `width` × `height`, its top-left at left,
// top, goes among `screens` (their available areas): unchanged when they
// cover it; otherwise wholly on the nearest screen it fits on, and when it
// fits on none, with its top-left corner on the nearest, so that its title
// bar and close box are.
QPoint windowOnScreen(qint64 left, qint64 top, int width, int height, const QList<QRect>& screens);

// Base of the program's top-level windows. Controls are children of
// content(), which is at least its designed size and grows with its
// layout; a menu bar sits above it. The user cannot resize the window
// unless it is made resizable.
// Left and Top are the position of the window's client area on the screen.
class RecalloWindow : public QWidget {
    Q_OBJECT
public:
    explicit RecalloWindow(const QString& title, QSize contentSize, bool closeBox = true);

    QWidget* content() const { return content_; }
    void setMenuBar(QMenuBar* bar);
    QMenuBar* menuBar() const { return menuBar_; }

    int Left() const;
    void Left(int left);
    int Top() const;
    void Top(int top);
    bool Visible() const { return isVisible(); }
    void Visible(bool visible);
    // Shows the window and brings it to the front, on a screen.
    void Show();
    // Maps the window at `size`, a guess, before its controls are made:
    // making and measuring them matches fonts, the costliest part of a
    // start. Make them then, and call controlsMade() before the event loop
    // runs again: the window paints once, with its controls, at the size
    // they take.
    void showBeforeControls(QSize size);
    void controlsMade();
    // Moves a window that is not on the screens onto the nearest one (a
    // monitor unplugged, a hand-edited position): wholly when it fits, else
    // with its title bar on it.
    void keepOnScreen();
    bool isClosed() const { return closed_; }
    // Escape closes the window when no cancel button takes it.
    void setClosedByEscape(bool closed) { closedByEscape_ = closed; }
    // The user may make the window larger than its content needs.
    void setResizable();

    // Runs the controls' Open handlers, then the window's own.
    void runOpen();

    // The window's own handler for a menu item; true when handled.
    virtual bool menuHandler(const QString& /*itemName*/) { return false; }

protected:
    virtual void controlsOpen() {}
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_Moved() {}
    // True when the key was handled.
    virtual bool Event_KeyDown(QKeyEvent* /*event*/) { return false; }

    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressDefaultOrCancel(QKeyEvent* event);

    QVBoxLayout* layout_;
    QWidget* content_;
    QMenuBar* menuBar_ = nullptr;
    bool closed_ = false;
    bool closedByEscape_ = false;
    int constraintWhileShownAhead_ = -1;
};
