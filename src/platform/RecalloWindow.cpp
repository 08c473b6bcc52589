#include "platform/RecalloWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QRegion>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "platform/Controls.h"

PushButton::PushButton(const QString& caption, QWidget* parent, bool bold) : QPushButton(caption, parent) {
    setAutoDefault(false);
    ::bold(this, bold);
}

void PushButton::setItalic(bool italic) {
    QFont f = font();
    f.setItalic(italic);
    setFont(f);
}

RecalloWindow::RecalloWindow(const QString& title, QSize contentSize, bool closeBox)
    : QWidget(nullptr), layout_(new QVBoxLayout(this)), content_(new QWidget(this)) {
    setWindowTitle(title);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->setSizeConstraint(QLayout::SetFixedSize);
    // The designed size is the least the content takes; its layout makes it
    // larger where a font or a language needs more room.
    content_->setMinimumSize(contentSize);
    layout_->addWidget(content_);
}

namespace {

// As wide as the menu bar wants, so no menu hides behind an overflow
// button; measured only when the layout needs it, and nothing while the
// bar is hidden.
class MenuBarWidth final : public QLayoutItem {
public:
    explicit MenuBarWidth(const QMenuBar* bar) : bar_(bar) {}
    QSize sizeHint() const override { return QSize(isEmpty() ? 0 : bar_->sizeHint().width(), 0); }
    QSize minimumSize() const override { return sizeHint(); }
    QSize maximumSize() const override { return sizeHint(); }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return bar_->isHidden(); }
    void setGeometry(const QRect& rect) override { rect_ = rect; }
    QRect geometry() const override { return rect_; }

private:
    const QMenuBar* bar_;
    QRect rect_;
};

}  // namespace

void RecalloWindow::setResizable() { layout_->setSizeConstraint(QLayout::SetMinimumSize); }

void RecalloWindow::setMenuBar(QMenuBar* bar) {
    menuBar_ = bar;
    layout_->setMenuBar(bar);
    // On a window already shown the layout would show it only later.
    if (isVisible())
        bar->show();
    // A bar wider than the content widens the window, so no menu hides
    // behind an overflow button; the content keeps its size, centred.
    layout_->setAlignment(content_, Qt::AlignHCenter);
    layout_->addItem(new MenuBarWidth(bar));
}

// The client area's position: saving and restoring use the same measure,
// so a position comes back exactly whatever the window manager's frame.
int RecalloWindow::Left() const { return geometry().x(); }
int RecalloWindow::Top() const { return geometry().y(); }

// A position from the preferences file can be any number; beyond this one
// the window's right or bottom edge would overflow.
static int onAnyScreen(int position) { return std::clamp(position, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); }

void RecalloWindow::Left(int left) {
    QRect g = geometry();
    g.moveLeft(onAnyScreen(left));
    setGeometry(g);
}

void RecalloWindow::Top(int top) {
    QRect g = geometry();
    g.moveTop(onAnyScreen(top));
    setGeometry(g);
}

void RecalloWindow::Visible(bool visible) {
    if (visible)
        Show();
    else
        hide();
}

namespace {

// Whether the screens together cover the rectangle (it may span several;
// mirrored screens overlap).
bool coveredBy(qint64 left, qint64 top, int width, int height, const QList<QRect>& screens) {
    QRegion all;
    for (const QRect& s : screens)
        all += s;
    const QRect bounds = all.boundingRect();
    if (left < bounds.left() || top < bounds.top() || left + width > qint64(bounds.right()) + 1 ||
        top + height > qint64(bounds.bottom()) + 1)
        return false;
    return QRegion(QRect(int(left), int(top), width, height)).subtracted(all).isEmpty();
}

}  // namespace

QPoint windowOnScreen(qint64 left, qint64 top, int width, int height, const QList<QRect>& screens) {
    if (screens.isEmpty() || coveredBy(left, top, width, height, screens))
        return QPoint(int(left), int(top));
    // 64-bit: a stored position may lie near the ends of the int range.
    auto distance = [&](const QRect& s) {
        const qint64 dx =
            std::max<qint64>({qint64(s.left()) - (left + width), left - (qint64(s.right()) + 1), 0});
        const qint64 dy =
            std::max<qint64>({qint64(s.top()) - (top + height), top - (qint64(s.bottom()) + 1), 0});
        return double(dx) * double(dx) + double(dy) * double(dy);
    };
    auto overlap = [&](const QRect& s) {
        const qint64 w = std::min(left + width, qint64(s.right()) + 1) - std::max(left, qint64(s.left()));
        const qint64 h = std::min(top + height, qint64(s.bottom()) + 1) - std::max(top, qint64(s.top()));
        return w > 0 && h > 0 ? w * h : 0;
    };
    auto fits = [&](const QRect& s) { return width <= s.width() && height <= s.height(); };
    // A screen it fits on first, then the nearer, then the one holding more of it.
    auto better = [&](const QRect& a, const QRect& b) {
        if (fits(a) != fits(b))
            return fits(a);
        if (distance(a) != distance(b))
            return distance(a) < distance(b);
        return overlap(a) > overlap(b);
    };
    const QRect* nearest = &screens.first();
    for (const QRect& s : screens) {
        if (better(s, *nearest))
            nearest = &s;
    }
    const QRect& s = *nearest;
    // Larger than the screen: its top-left corner goes to the screen's.
    const qint64 x = std::max<qint64>(s.left(), std::min<qint64>(left, qint64(s.right()) + 1 - width));
    const qint64 y = std::max<qint64>(s.top(), std::min<qint64>(top, qint64(s.bottom()) + 1 - height));
    return QPoint(int(x), int(y));
}

void RecalloWindow::keepOnScreen() {
    // The size its layout gives, also before the first show.
    layout_->activate();
    // Before the first show the frame is not known: assume a usual title bar.
    constexpr int UsualTitleBarHeight = 32;
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.top() <= 0)
        frame.setTop(UsualTitleBarHeight);
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect g = geometry();
    const QPoint corner = windowOnScreen(qint64(g.x()) - frame.left(), qint64(g.y()) - frame.top(),
                                         g.width() + frame.left() + frame.right(),
                                         g.height() + frame.top() + frame.bottom(), screens);
    const QPoint content(corner.x() + frame.left(), corner.y() + frame.top());
    if (content != g.topLeft())
        setGeometry(QRect(content, g.size()));
}

void RecalloWindow::Show() {
    keepOnScreen();
    show();
    raise();
    activateWindow();
}

void RecalloWindow::showBeforeControls(QSize size) {
    // Without a constraint the layout does not size the window, and it
    // leaves the hidden content unmeasured.
    constraintWhileShownAhead_ = layout_->sizeConstraint();
    layout_->setSizeConstraint(QLayout::SetNoConstraint);
    content_->hide();
    resize(size);
    Show();
}

void RecalloWindow::controlsMade() {
    layout_->setSizeConstraint(QLayout::SizeConstraint(std::exchange(constraintWhileShownAhead_, -1)));
    content_->show();
    keepOnScreen();
}

void RecalloWindow::runOpen() {
    controlsOpen();
    Event_Open();
}

void RecalloWindow::closeEvent(QCloseEvent* event) {
    Event_Close();
    closed_ = true;
    event->accept();
}

void RecalloWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    Event_Moved();
}

void RecalloWindow::keyPressEvent(QKeyEvent* event) {
    if (pressDefaultOrCancel(event) || Event_KeyDown(event)) {
        event->accept();
        return;
    }
    if (closedByEscape_ && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Qt gives default and cancel buttons only to dialogs; our windows want them too.
bool RecalloWindow::pressDefaultOrCancel(QKeyEvent* event) {
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    const int key = event->key();
    const bool ret = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (!ret && key != Qt::Key_Escape)
        return false;
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (!b->isEnabled() || !b->isVisibleTo(this))
            continue;
        auto* pb = qobject_cast<PushButton*>(b);
        if (ret ? b->isDefault() : (pb && pb->isCancel())) {
            b->click();
            return true;
        }
    }
    return false;
}
