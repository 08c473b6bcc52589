#include "platform/RecalloWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QVBoxLayout>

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
    content_->setFixedSize(contentSize);
    layout_->addWidget(content_);
}

void RecalloWindow::setMenuBar(QMenuBar* bar) {
    menuBar_ = bar;
    layout_->setMenuBar(bar);
    // A bar wider than the content widens the window, so no menu hides
    // behind an overflow button; the content keeps its size, centred.
    layout_->setAlignment(content_, Qt::AlignHCenter);
    layout_->addItem(new QSpacerItem(bar->sizeHint().width(), 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

// The client area's position: saving and restoring use the same measure,
// so a position comes back exactly whatever the window manager's frame.
int RecalloWindow::Left() const { return geometry().x(); }
int RecalloWindow::Top() const { return geometry().y(); }

void RecalloWindow::Left(int left) {
    QRect g = geometry();
    g.moveLeft(left);
    setGeometry(g);
}

void RecalloWindow::Top(int top) {
    QRect g = geometry();
    g.moveTop(top);
    setGeometry(g);
}

void RecalloWindow::Visible(bool visible) {
    if (visible)
        Show();
    else
        hide();
}

void RecalloWindow::Show() {
    show();
    raise();
    activateWindow();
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
