// Names as in docs/GLOSSARY.md.
#include "platform/OverlayWindowMBS.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "platform/wayland/LayerShell.h"

#if RECALLO_HAVE_X11
#include "platform/x11/OverlayShapeX11.h"
#endif

// The native window. It paints the owner's image as it is, alpha included,
// and hands mouse and bounds events to the owner.
class OverlayWidget final : public QWidget {
public:
    explicit OverlayWidget(OverlayWindowMBS& owner)
        // Bypassing the window manager (override-redirect on X11) keeps it
        // from wrapping the overlay in a frame that would take the clicks
        // the overlay lets through, and keeps it out of taskbars, pagers
        // and window switchers.
        : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
                               Qt::NoDropShadowWindowHint),
          owner_(owner) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_X11DoNotAcceptFocus);
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
        setWindowTitle(QStringLiteral("Recallo overlay"));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setClipRegion(event->region());
        const QImage& content = owner_.shown_.isNull() ? owner_.target_->image : owner_.shown_;
        if (!content.isNull())
            painter.drawImage(QPointF(-owner_.shownArea_.topLeft()), content);
    }

    void mousePressEvent(QMouseEvent* event) override { press(event, 1); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { press(event, 2); }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!owner_.eventsInstalled_)
            return;
        const QPointF at = event->globalPosition();
        owner_.Event_MouseUp(at.x(), at.y(), int(event->modifiers()), int(event->button()), 1);
        last_ = at.toPoint();
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (!owner_.eventsInstalled_)
            return;
        const QPointF at = event->globalPosition();
        const QPoint delta = at.toPoint() - last_;
        last_ = at.toPoint();
        if (event->buttons() != Qt::NoButton)
            owner_.Event_MouseDragged(at.x(), at.y(), int(event->modifiers()), delta.x(), delta.y(),
                                      int(event->buttons()));
        else
            owner_.Event_MouseMoved(at.x(), at.y(), int(event->modifiers()), delta.x(), delta.y());
    }

    void moveEvent(QMoveEvent*) override { owner_.boundsChangedByWindow(); }
    void resizeEvent(QResizeEvent*) override { owner_.boundsChangedByWindow(); }

private:
    void press(QMouseEvent* event, int clickCount) {
        if (!owner_.eventsInstalled_)
            return;
        const QPointF at = event->globalPosition();
        last_ = at.toPoint();
        owner_.Event_MouseDown(at.x(), at.y(), int(event->modifiers()), int(event->button()), clickCount);
    }

    OverlayWindowMBS& owner_;
    QPoint last_;
};

namespace {
// The device pixel ratio of the screen that holds the middle of `bounds`:
// the one Qt gives a window placed there.
double ratioAt(const QRect& bounds) {
    QScreen* screen = QGuiApplication::screenAt(bounds.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}
}  // namespace

OverlayWindowMBS::OverlayWindowMBS() : target_(std::make_shared<CGDrawingTarget>()) {
    target_->flush = [this] { schedulePresent(); };
    context_ = std::make_shared<CGContextMBS>(target_);
}

OverlayWindowMBS::~OverlayWindowMBS() {
    // Contexts handed out may outlive the window.
    target_->flush = nullptr;
}

QWidget* OverlayWindowMBS::widget() const { return widget_.get(); }

bool OverlayWindowMBS::onLayerSurface() const { return layer_ && layer_->usable(); }

int OverlayWindowMBS::Create(int left, int top, int width, int height) {
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || !qGuiApp)
        return -1;
    if (!widget_) {
        widget_ = std::make_unique<OverlayWidget>(*this);
        layer_ = makeLayerShellSurface();
    }
    bounds_ = QRect(left, top, width, height);
    shownArea_ = QRect(QPoint(0, 0), bounds_.size());
    // The pixels are made when something is drawn.
    target_->resize(bounds_.size(), ratioAt(bounds_));
    widget_->setGeometry(bounds_);
    return 0;
}

void OverlayWindowMBS::InstallEventHandler() { eventsInstalled_ = true; }

void OverlayWindowMBS::AttachToWindow(QWidget* window, bool /*liveResize*/) {
    if (!widget_ || !window)
        return;
    widget_->winId();
    window->winId();
    if (widget_->windowHandle() && window->windowHandle())
        widget_->windowHandle()->setTransientParent(window->windowHandle());
}

void OverlayWindowMBS::Show() {
    visible_ = true;
    if (!widget_)
        return;
    if (!onLayerSurface()) {
        const WId native = widget_->winId();
#if RECALLO_HAVE_X11
        if (x11OverlayAvailable())
            x11PrepareOverlay(native);
#else
        Q_UNUSED(native);
#endif
    }
    target_->resize(bounds_.size(), ratioAt(bounds_));
    presentPending_ = false;
    raiseOnMap_ = true;
    applyShape();
    widget_->update();
}

void OverlayWindowMBS::Hide() {
    visible_ = false;
    presentPending_ = false;
    target_->release();
    shown_ = QImage();
    if (widget_)
        widget_->hide();
    if (layer_)
        layer_->hide();
}

void OverlayWindowMBS::Flush() { schedulePresent(); }

bool OverlayWindowMBS::ShowsContent() const {
    // A clear window is unmapped (applyShape), so a mapped one shows content.
    if (!visible_ || !widget_)
        return false;
    return presentPending_ || widget_->isVisible() || (layer_ && layer_->mapped());
}

void OverlayWindowMBS::schedulePresent() {
    if (presentPending_ || !widget_)
        return;
    presentPending_ = true;
    QTimer::singleShot(0, widget_.get(), [this] { present(); });
}

void OverlayWindowMBS::present() {
    if (!presentPending_)
        return;
    presentPending_ = false;
    if (!visible_ || !widget_)
        return;
    applyShape();
    widget_->update();
}

// How the window is cut to its content:
// - Nothing painted: the window is unmapped, so that a clear overlay can
//   never stand between the user and the desktop.
// - X11 with a compositing manager: the window is drawn whole, with real
//   alpha; clicks land only on painted pixels (none with IgnoreClicks).
// - X11 without one: alpha is not honoured and transparent pixels would
//   show black, so the window itself is cut to the pixels painted at least
//   half opaque; clicks land on those (none with IgnoreClicks).
// - Elsewhere: Qt's mask gives the input region.
// The window bypasses the window manager, so the shapes are on the window
// the server hit-tests; it is raised when it is mapped and on each Show.
// Fitted to its content, the window first takes the painted pixels' box.
void OverlayWindowMBS::applyShape() {
    if (!widget_)
        return;
    const QImage& image = target_->image;
    if (onLayerSurface()) {
        presentOnLayer(paintedRegion(image, 1));
        return;
    }
    // A layer surface whose connection failed gives way to the window.
    if (layer_ && layer_->mapped())
        layer_->hide();
#if RECALLO_HAVE_X11
    if (x11OverlayAvailable()) {
        // A compositing manager may start or stop at any time.
        compositor_ = x11CompositorRunning();
        QRegion painted = paintedRegion(image, compositor_ ? 1 : 128);
        if (painted.isEmpty()) {
            shown_ = QImage();
            widget_->hide();
            if (paintedRegion(image, 1).isEmpty())
                target_->release();
            return;
        }
        painted.translate(-fitTo(painted));
        const WId window = widget_->winId();
        if (compositor_) {
            shown_ = QImage();
            x11SetWindowShape(window, nullptr, ignoreClicks_ ? QRegion() : painted);
        } else {
            x11SetWindowShape(window, &painted, ignoreClicks_ ? QRegion() : painted);
            // The pixels kept show their own colour at full strength rather
            // than darkened by their alpha against black.
            shown_ = image.convertToFormat(QImage::Format_ARGB32).convertToFormat(QImage::Format_RGB32);
        }
        mapAndRaise();
        return;
    }
#endif
    QRegion painted = paintedRegion(image, 1);
    if (painted.isEmpty()) {
        widget_->hide();
        target_->release();
        return;
    }
    painted.translate(-fitTo(painted));
    const qreal ratio = image.devicePixelRatio();
    QRegion logical;
    for (const QRect& r : painted)
        logical +=
            QRectF(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio).toAlignedRect();
    widget_->setMask(logical);
    if (QWindow* handle = widget_->windowHandle())
        handle->setFlag(Qt::WindowTransparentForInput, ignoreClicks_);
    mapAndRaise();
}

QPoint OverlayWindowMBS::fitTo(const QRegion& painted) {
    const QRect whole(QPoint(0, 0), bounds_.size());
    if (!fitToContent_) {
        shownArea_ = whole;
        return {};
    }
    const qreal ratio = target_->ratio;
    const QRect box = painted.boundingRect();
    // Whole logical pixels that hold every painted device pixel.
    shownArea_ = QRectF(box.x() / ratio, box.y() / ratio, box.width() / ratio, box.height() / ratio)
                     .toAlignedRect()
                     .intersected(whole);
    if (!onLayerSurface() && widget_->geometry() != nativeGeometry())
        widget_->setGeometry(nativeGeometry());
    return (QPointF(shownArea_.topLeft()) * ratio).toPoint();
}

// The layer surface takes no input at all (an empty input region), so
// whatever IgnoreClicks says, every click reaches what lies below; nothing
// on it takes the keyboard either. A clear overlay takes its surface off the
// screen, as the window is unmapped.
void OverlayWindowMBS::presentOnLayer(const QRegion& painted) {
    if (painted.isEmpty()) {
        layer_->hide();
        target_->release();
        return;
    }
    fitTo(painted);
    layer_->show(LayerFrame{target_->image, shownArea_, bounds_.topLeft(), opacity_});
}

QRect OverlayWindowMBS::nativeGeometry() const { return shownArea_.translated(bounds_.topLeft()); }

void OverlayWindowMBS::mapAndRaise() {
    if (!widget_->isVisible()) {
        widget_->show();
        raiseOnMap_ = true;
    }
    if (raiseOnMap_) {
        raiseOnMap_ = false;
        widget_->raise();
    }
}

QRegion OverlayWindowMBS::paintedRegion(const QImage& source, int minAlpha) {
    if (source.isNull())
        return {};
    const QImage image = source.format() == QImage::Format_ARGB32_Premultiplied
                             ? source
                             : source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const uint threshold = uint(std::max(1, minAlpha)) << 24;
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> band, row;
    int bandTop = 0;
    // Rows with the same runs make one band of rectangles.
    auto closeBand = [&](int bottom) {
        for (const auto& [from, to] : band)
            rects.emplace_back(from, bandTop, to - from, bottom - bandTop);
    };
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const uint*>(image.constScanLine(y));
        row.clear();
        // A clear row, the most common by far, in one tight pass: no alpha
        // reaches the threshold when their bitwise OR does not.
        uint any = 0;
        for (int x = 0; x < width; ++x)
            any |= pixels[x];
        for (int x = (any & 0xff000000u) < threshold ? width : 0; x < width;) {
            while (x < width && (pixels[x] & 0xff000000u) < threshold)
                ++x;
            const int from = x;
            while (x < width && (pixels[x] & 0xff000000u) >= threshold)
                ++x;
            if (x > from)
                row.emplace_back(from, x);
        }
        if (row != band) {
            closeBand(y);
            band.swap(row);
            bandTop = y;
        }
    }
    closeBand(image.height());
    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

std::shared_ptr<CGContextMBS> OverlayWindowMBS::Context() { return context_; }

int OverlayWindowMBS::Left() const { return bounds_.x(); }
int OverlayWindowMBS::Top() const { return bounds_.y(); }
int OverlayWindowMBS::Width() const { return bounds_.width(); }
int OverlayWindowMBS::Height() const { return bounds_.height(); }

void OverlayWindowMBS::Left(int value) {
    setBounds(QRect(value, bounds_.y(), bounds_.width(), bounds_.height()));
}
void OverlayWindowMBS::Top(int value) {
    setBounds(QRect(bounds_.x(), value, bounds_.width(), bounds_.height()));
}
void OverlayWindowMBS::Width(int value) {
    setBounds(QRect(bounds_.x(), bounds_.y(), value, bounds_.height()));
}
void OverlayWindowMBS::Height(int value) {
    setBounds(QRect(bounds_.x(), bounds_.y(), bounds_.width(), value));
}

void OverlayWindowMBS::setBounds(const QRect& bounds) {
    if (bounds == bounds_ || bounds.width() <= 0 || bounds.height() <= 0)
        return;
    // On another monitor the window may have another scale: its pixels
    // follow, or a card would come out at the wrong size and place.
    const bool resized = bounds.size() != bounds_.size() || ratioAt(bounds) != target_->ratio;
    bounds_ = bounds;
    if (resized)
        shownArea_ = QRect(QPoint(0, 0), bounds_.size());
    if (widget_) {
        if (resized)
            target_->resize(bounds_.size(), ratioAt(bounds_));
        widget_->setGeometry(nativeGeometry());
        // A layer surface is placed when it is drawn.
        if ((resized || onLayerSurface()) && visible_)
            schedulePresent();
    }
    Event_WindowBoundsChanged();
}

void OverlayWindowMBS::boundsChangedByWindow() {
    // A window manager may move or resize the window on its own; a fitted
    // window's size is the content's.
    if (!widget_ || !widget_->isVisible() || widget_->geometry() == nativeGeometry())
        return;
    if (fitToContent_)
        setBounds(QRect(widget_->geometry().topLeft() - shownArea_.topLeft(), bounds_.size()));
    else
        setBounds(widget_->geometry());
}

void OverlayWindowMBS::IgnoreClicks(bool value) {
    if (value == ignoreClicks_)
        return;
    ignoreClicks_ = value;
    if (visible_)
        schedulePresent();
}

double OverlayWindowMBS::WindowOpacity() const { return opacity_; }

void OverlayWindowMBS::WindowOpacity(double opacity) {
    opacity_ = std::clamp(opacity, 0.0, 1.0);
    if (widget_)
        widget_->setWindowOpacity(opacity_);
    if (onLayerSurface() && visible_)
        schedulePresent();
}

bool OverlayWindowMBS::Event_MouseDown(double, double, int, int, int) { return false; }
bool OverlayWindowMBS::Event_MouseUp(double, double, int, int, int) { return false; }
bool OverlayWindowMBS::Event_MouseDragged(double, double, int, int, int, int) { return false; }
bool OverlayWindowMBS::Event_MouseMoved(double, double, int, int, int) { return false; }
void OverlayWindowMBS::Event_WindowBoundsChanged() {}
