// The overlays' own connection to the Wayland compositor, beside Qt's: Qt
// makes only windows, which the compositor tiles, lists and focuses. This
// connection makes layer surfaces on the overlay layer instead, fills their
// buffers from the overlays' images and never takes input.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <cerrno>
#include <climits>
#include <cmath>
#include <vector>

#include "LayerShellProtocol-client.h"
#include "platform/wayland/LayerShell.h"

namespace {

// wl_surface.set_buffer_scale came with version 3, damage_buffer with 4.
constexpr uint32_t kCompositorVersion = 4;
// wl_output's scale and done came with version 2, its name with 4.
constexpr uint32_t kOutputVersion = 4;

// One wl_output bound from the registry; `global` is its registry name, used to match removals and
// to tell whether a surface must be remade, and name and scale are filled by the output's events.
struct Output {
    wl_output* proxy = nullptr;
    uint32_t global = 0;
    QString name;
    int scale = 1;
};

class Connection;

// One wl_shm buffer with its own shared memory.
struct Buffer {
    wl_buffer* proxy = nullptr;
    uchar* memory = nullptr;
    size_t bytes = 0;
    QSize pixels;
    int stride = 0;
    bool busy = false;  // the compositor still reads it

    // Destroys the wl_buffer before unmapping the memory it reads; a Buffer dropped part way
    // through makeBuffer holds null and skips those steps.
    ~Buffer() {
        if (proxy)
            wl_buffer_destroy(proxy);
        if (memory)
            munmap(memory, bytes);
    }
};

// A process-wide Wayland connection of its own, separate from Qt's, driven from Qt's event loop by
// two notifiers on its socket: reads dispatch events, writes flush requests that a full socket
// held back. Once the display reports an error it is broken and offers nothing more.
class Connection : public QObject {
public:
    static Connection* instance();

    bool alive() const { return display_ && !broken_; }
    // Layer surfaces need all three globals; lacking any one, no surface is made.
    bool offersLayerShell() const { return alive() && layerShell_ && compositor_ && shm_; }
    void flush();
    // The wl_output of the screen that covers `screen`'s name, if known.
    Output* outputFor(const QScreen* screen);
    std::unique_ptr<Buffer> makeBuffer(const QSize& pixels);

    wl_compositor* compositor_ = nullptr;
    uint32_t compositorVersion_ = 0;
    wl_shm* shm_ = nullptr;
    zwlr_layer_shell_v1* layerShell_ = nullptr;
    // Entries are erased when their global is removed, so an Output pointer from outputFor is not
    // to be kept across a dispatch.
    std::vector<std::unique_ptr<Output>> outputs_;

    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                       uint32_t version);
    static void globalRemove(void* data, wl_registry* registry, uint32_t name);

private:
    Connection();
    ~Connection() override;
    void dispatch();
    void checkError();

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    QSocketNotifier* reader_ = nullptr;
    QSocketNotifier* writer_ = nullptr;
    // Set only by checkError and never cleared; alive() is false from then on.
    bool broken_ = false;
};

const wl_registry_listener registryListener = {Connection::global, Connection::globalRemove};

// Only scale and name are used; the listener still needs an entry for each event.
void outputGeometry(void*, wl_output*, int32_t, int32_t, int32_t, int32_t, int32_t, const char*, const char*,
                    int32_t) {}
void outputMode(void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {}
void outputDone(void*, wl_output*) {}
void outputScale(void* data, wl_output*, int32_t factor) {
    // A zero or negative factor counts as 1.
    static_cast<Output*>(data)->scale = std::max(1, factor);
}
void outputName(void* data, wl_output*, const char* name) {
    static_cast<Output*>(data)->name = QString::fromUtf8(name);
}
void outputDescription(void*, wl_output*, const char*) {}
const wl_output_listener outputListener = {outputGeometry, outputMode, outputDone,
                                           outputScale,    outputName, outputDescription};

Connection* Connection::instance() {
    // Made once and kept to the end of the process, which closes the socket:
    // overlays may hand their surfaces back after the application object is gone.
    static Connection* one = nullptr;
    static bool tried = false;
    // Until a QGuiApplication on a Wayland platform exists, nothing is tried and null is returned;
    // after that the first call makes the one attempt, and a failed connect stays null.
    if (!tried && qGuiApp && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        tried = true;
        one = new Connection;
        if (!one->display_) {
            delete one;
            one = nullptr;
        }
    }
    return one;
}

Connection::Connection() {
    display_ = wl_display_connect(nullptr);
    if (!display_)
        return;
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &registryListener, this);
    // The globals, then the outputs' first events.
    wl_display_roundtrip(display_);
    wl_display_roundtrip(display_);
    // Both notifiers watch the same socket; the write one stays off until a flush meets a full
    // socket.
    reader_ = new QSocketNotifier(wl_display_get_fd(display_), QSocketNotifier::Read, this);
    connect(reader_, &QSocketNotifier::activated, this, [this] { dispatch(); });
    writer_ = new QSocketNotifier(wl_display_get_fd(display_), QSocketNotifier::Write, this);
    writer_->setEnabled(false);
    connect(writer_, &QSocketNotifier::activated, this, [this] { flush(); });
    // An error during the roundtrips marks the connection broken at once.
    checkError();
}

Connection::~Connection() {
    outputs_.clear();
    if (display_)
        wl_display_disconnect(display_);
}

void Connection::global(void* data, wl_registry* registry, uint32_t name, const char* interface,
                        uint32_t version) {
    auto* self = static_cast<Connection*>(data);
    const QByteArray which(interface);
    // A compositor older than version 3 is not bound, so offersLayerShell stays false; newer ones
    // are bound at version 4 at most.
    if (which == wl_compositor_interface.name && version >= 3) {
        self->compositorVersion_ = std::min(version, kCompositorVersion);
        self->compositor_ = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, self->compositorVersion_));
    } else if (which == wl_shm_interface.name) {
        // Version 1 of shm and of the layer shell is all that is used.
        self->shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    } else if (which == zwlr_layer_shell_v1_interface.name) {
        self->layerShell_ = static_cast<zwlr_layer_shell_v1*>(
            wl_registry_bind(registry, name, &zwlr_layer_shell_v1_interface, 1));
    } else if (which == wl_output_interface.name && version >= 2) {
        auto output = std::make_unique<Output>();
        output->global = name;
        output->proxy = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, std::min(version, kOutputVersion)));
        // The listener gets the Output itself, which the unique_ptr keeps at a fixed address while
        // the vector grows.
        wl_output_add_listener(output->proxy, &outputListener, output.get());
        self->outputs_.push_back(std::move(output));
    }
}

void Connection::globalRemove(void* data, wl_registry*, uint32_t name) {
    auto* self = static_cast<Connection*>(data);
    // Only outputs react to removals; other globals going away are ignored.
    std::erase_if(self->outputs_, [name](const std::unique_ptr<Output>& output) {
        if (output->global != name)
            return false;
        // release exists from version 3 and tells the compositor too; older proxies are only
        // destroyed on this side.
        if (wl_output_get_version(output->proxy) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
            wl_output_release(output->proxy);
        else
            wl_output_destroy(output->proxy);
        return true;
    });
}

void Connection::dispatch() {
    if (!alive())
        return;
    // wl_display_dispatch reads and runs the events; a negative result means the connection
    // failed.
    if (wl_display_dispatch(display_) < 0)
        checkError();
    // Requests made by the handlers go out right away.
    flush();
}

void Connection::flush() {
    if (!alive())
        return;
    // A full socket takes the rest when it can.
    const bool full = wl_display_flush(display_) < 0 && errno == EAGAIN;
    // The write notifier is on only while data waits, so an idle socket causes no wake-ups.
    if (writer_->isEnabled() != full)
        writer_->setEnabled(full);
    checkError();
}

void Connection::checkError() {
    // A failure is reported once.
    if (broken_ || !display_ || wl_display_get_error(display_) == 0)
        return;
    broken_ = true;
    reader_->setEnabled(false);
    writer_->setEnabled(false);
    qWarning(
        "recallo: the connection for the cards' layer surfaces failed (error %d); cards are shown "
        "in windows from now on.",
        wl_display_get_error(display_));
}

Output* Connection::outputFor(const QScreen* screen) {
    if (screen) {
        for (const auto& output : outputs_) {
            // Matches the wl_output name (version 4) against the QScreen's name; outputs without a
            // name never match.
            if (!output->name.isEmpty() && output->name == screen->name())
                return output.get();
        }
    }
    // With one output there is no choice to make; with several unnamed ones
    // the compositor chooses.
    return outputs_.size() == 1 ? outputs_.front().get() : nullptr;
}

// Backs a buffer with an anonymous memory file shared with the compositor, 4 bytes a pixel with
// rows packed: a 300x200 buffer has a stride of 1200 and 240000 bytes.
std::unique_ptr<Buffer> Connection::makeBuffer(const QSize& pixels) {
    auto buffer = std::make_unique<Buffer>();
    buffer->pixels = pixels;
    buffer->stride = pixels.width() * 4;
    buffer->bytes = size_t(buffer->stride) * size_t(pixels.height());
    const int fd = memfd_create("recallo-card", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // A failure here or at mmap closes the descriptor and returns null, with nothing mapped.
    if (ftruncate(fd, off_t(buffer->bytes)) != 0) {
        close(fd);
        return nullptr;
    }
    void* memory = mmap(nullptr, buffer->bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    buffer->memory = static_cast<uchar*>(memory);
    wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, int32_t(buffer->bytes));
    buffer->proxy = wl_shm_pool_create_buffer(pool, 0, pixels.width(), pixels.height(), buffer->stride,
                                              WL_SHM_FORMAT_ARGB8888);
    // The buffer keeps the memory; neither the pool nor the descriptor is needed.
    wl_shm_pool_destroy(pool);
    close(fd);
    // The compositor's release event marks the buffer free again; draw sets busy after each
    // commit.
    static const wl_buffer_listener listener = {
        [](void* data, wl_buffer*) { static_cast<Buffer*>(data)->busy = false; }};
    wl_buffer_add_listener(buffer->proxy, &listener, buffer.get());
    return buffer;
}

// One overlay's layer surface: show works out the placement, makes the surface on first use or
// when the output changes, and draws once the compositor has configured it; until then the frame
// waits in frame_. Buffers are reused once released, and a new one is made when all are busy.
class LayerShellClientSurface final : public LayerShellSurface {
public:
    ~LayerShellClientSurface() override { hide(); }

    void show(const LayerFrame& frame) override;
    void hide() override;
    bool mapped() const override { return surface_ != nullptr; }
    // Usable while the shared connection offers the layer shell; a broken connection makes every
    // surface unusable.
    bool usable() const override {
        Connection* connection = Connection::instance();
        return connection && connection->offersLayerShell();
    }

    // Listeners of the layer surface.
    static void configure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t width,
                          uint32_t height);
    static void closed(void* data, zwlr_layer_surface_v1* layer);

private:
    void create(Connection& connection, Output* output, const LayerPlacement& placement);
    void destroySurface();
    void place(const LayerPlacement& placement);
    void draw();
    Buffer* freeBuffer(const QSize& pixels);

    wl_surface* surface_ = nullptr;
    zwlr_layer_surface_v1* layer_ = nullptr;
    uint32_t output_ = 0;  // the output's global name; 0: the compositor's choice
    bool configured_ = false;
    // placed_ is what the compositor was last told, placement_ what the waiting or last frame
    // needs; comparing them spares repeated size and margin requests.
    LayerPlacement placed_;
    LayerFrame frame_;
    LayerPlacement placement_;
    // Set while frame_ holds a frame not yet drawn, such as before the first configure or when no
    // buffer could be had.
    bool frameWaiting_ = false;
    std::vector<std::unique_ptr<Buffer>> buffers_;
};

const zwlr_layer_surface_v1_listener layerListener = {LayerShellClientSurface::configure,
                                                      LayerShellClientSurface::closed};

void LayerShellClientSurface::show(const LayerFrame& frame) {
    Connection* connection = Connection::instance();
    if (!connection || !connection->offersLayerShell())
        return;
    const QRect wanted = frame.shown.translated(frame.origin);
    // The screen under the centre of the shown rectangle, else the primary one, chooses the
    // output.
    QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    Output* output = connection->outputFor(screen);
    // The output's own scale comes first; with no known output the screen's ratio is rounded up,
    // so 1.25 becomes 2.
    const int scale = output ? output->scale : int(std::ceil(screen ? screen->devicePixelRatio() : 1.0));
    const LayerPlacement placement = placeOnOutput(frame, screen ? screen->geometry() : QRect(), scale);
    // A frame wholly off its screen takes the surface down.
    if (placement.isEmpty()) {
        hide();
        return;
    }
    // A layer surface stays on the output it was made for.
    if (surface_ && (output ? output->global : 0) != output_)
        destroySurface();
    frame_ = frame;
    placement_ = placement;
    frameWaiting_ = true;
    // A new surface draws at its first configure, a configured one draws now, and an unconfigured
    // one keeps the frame waiting.
    if (!surface_)
        create(*connection, output, placement);
    else if (configured_)
        draw();
    connection->flush();
}

void LayerShellClientSurface::create(Connection& connection, Output* output,
                                     const LayerPlacement& placement) {
    surface_ = wl_compositor_create_surface(connection.compositor_);
    // Clicks and touches pass through everywhere.
    wl_region* nothing = wl_compositor_create_region(connection.compositor_);
    wl_surface_set_input_region(surface_, nothing);
    wl_region_destroy(nothing);
    output_ = output ? output->global : 0;
    // A null output leaves the choice of output to the compositor.
    layer_ = zwlr_layer_shell_v1_get_layer_surface(connection.layerShell_, surface_,
                                                   output ? output->proxy : nullptr,
                                                   ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, "recallo");
    zwlr_layer_surface_v1_add_listener(layer_, &layerListener, this);
    zwlr_layer_surface_v1_set_anchor(layer_,
                                     ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT);
    // An exclusive zone of -1 keeps the surface where it is placed, unmoved by other surfaces'
    // zones, and reserves no space.
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
    // 0 is no keyboard interactivity, so the overlay never takes focus.
    zwlr_layer_surface_v1_set_keyboard_interactivity(layer_, 0);
    configured_ = false;
    // With placed_ cleared, place sends the size, and the margins unless they are zero, the layer
    // surface's default.
    placed_ = {};
    place(placement);
    // The first commit carries no buffer; the compositor answers with configure.
    wl_surface_commit(surface_);
}

void LayerShellClientSurface::place(const LayerPlacement& placement) {
    if (placed_.size != placement.size)
        zwlr_layer_surface_v1_set_size(layer_, uint32_t(placement.size.width()),
                                       uint32_t(placement.size.height()));
    if (placed_.margins != placement.margins)
        zwlr_layer_surface_v1_set_margin(layer_, placement.margins.y(), 0, 0, placement.margins.x());
    placed_ = placement;
}

void LayerShellClientSurface::configure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial, uint32_t,
                                        uint32_t) {
    auto* self = static_cast<LayerShellClientSurface*>(data);
    // Each configure is acknowledged with its serial before the next commit.
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    self->configured_ = true;
    // The size is ours (set_size), so the frame is drawn as placed; the
    // acknowledgement takes effect with the commit.
    if (self->frameWaiting_)
        self->draw();
    else
        wl_surface_commit(self->surface_);
}

// The compositor closed the surface; it is dropped, and the next show makes a new one.
void LayerShellClientSurface::closed(void* data, zwlr_layer_surface_v1*) {
    static_cast<LayerShellClientSurface*>(data)->destroySurface();
}

void LayerShellClientSurface::draw() {
    Connection* connection = Connection::instance();
    if (!connection || !surface_)
        return;
    // A buffer the compositor still reads is never written; if none is free and none can be made,
    // the frame stays waiting in frame_.
    Buffer* buffer = freeBuffer(placement_.bufferSize());
    if (!buffer)
        return;
    frameWaiting_ = false;
    fillLayerBuffer(buffer->memory, buffer->stride, buffer->pixels, frame_, placement_.source);
    // The frame is in the buffer; the image's pixels go back to their owner.
    frame_.content = QImage();
    // Size and margin changes sent here take effect together with the new buffer at the commit
    // below.
    place(placement_);
    // Buffers are scale times the logical size: a 200x100 surface at scale 2 uses a 400x200
    // buffer.
    wl_surface_set_buffer_scale(surface_, placement_.scale);
    wl_surface_attach(surface_, buffer->proxy, 0, 0);
    // The whole surface is damaged; damage_buffer takes buffer pixels, the older damage surface
    // coordinates, and INT32_MAX covers either.
    if (connection->compositorVersion_ >= WL_SURFACE_DAMAGE_BUFFER_SINCE_VERSION)
        wl_surface_damage_buffer(surface_, 0, 0, INT32_MAX, INT32_MAX);
    else
        wl_surface_damage(surface_, 0, 0, INT32_MAX, INT32_MAX);
    wl_surface_commit(surface_);
    // Stays busy until the compositor's release event clears it.
    buffer->busy = true;
    connection->flush();
}

Buffer* LayerShellClientSurface::freeBuffer(const QSize& pixels) {
    // Buffers of another size that the compositor gave back are of no more use.
    std::erase_if(buffers_,
                  [&](const std::unique_ptr<Buffer>& b) { return !b->busy && b->pixels != pixels; });
    // After the erase, any buffer that is not busy has the wanted size.
    for (const auto& buffer : buffers_) {
        if (!buffer->busy)
            return buffer.get();
    }
    Connection* connection = Connection::instance();
    std::unique_ptr<Buffer> made = connection ? connection->makeBuffer(pixels) : nullptr;
    if (!made)
        return nullptr;
    buffers_.push_back(std::move(made));
    return buffers_.back().get();
}

// frame_ is cleared too, so its image is no longer held.
void LayerShellClientSurface::hide() {
    frameWaiting_ = false;
    frame_ = {};
    destroySurface();
    buffers_.clear();
    if (Connection* connection = Connection::instance())
        connection->flush();
}

// The layer surface goes before its wl_surface; buffers are kept, so a later surface can reuse
// them.
void LayerShellClientSurface::destroySurface() {
    if (layer_)
        zwlr_layer_surface_v1_destroy(layer_);
    if (surface_)
        wl_surface_destroy(surface_);
    layer_ = nullptr;
    surface_ = nullptr;
    output_ = 0;
    configured_ = false;
    placed_ = {};
}

}  // namespace

bool layerShellOffered() {
    Connection* connection = Connection::instance();
    return connection && connection->offersLayerShell();
}

std::unique_ptr<LayerShellSurface> makeRealLayerShellSurface() {
    // Null when the compositor offers no layer shell, so the overlay stays a Qt window.
    if (!layerShellOffered())
        return nullptr;
    return std::make_unique<LayerShellClientSurface>();
}
