// A picture card through to its pixels being flushed: choosing, decoding
// at the drawn size, composing and drawing a large JPEG onto the
// full-screen canvas, presenting it and painting the window, against its
// floor: the JPEG decoder alone reading the same file at the same reduced
// size. Floor and card alternate in every iteration (interleaved), so load
// from other work on the machine hits both alike.
//
//   bench_overlay [--benchmark_filter=...]
// The pictures are made at start in a temporary folder.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <ctime>

#include "app/App.h"
#include "core/Module1.h"
#include "overlay/MyOverlay.h"
#include "platform/Platform.h"

namespace {

class BenchDialogs final : public Dialogs {
public:
    void msgBox(const QString& text) override { qFatal("unexpected message: %s", qPrintable(text)); }
    int msgBoxButtons(const QString&, int, const QString&) override { return MsgBox::Ok; }
    Button messageDialog(const MessageDialogOptions&) override { return Button::Action; }
    bool selectColor(QColor&, const QString&) override { return false; }
    QString getOpenFile(const QString&, const QString&) override { return {}; }
    QString getSaveFile(const QString&, const QString&) override { return {}; }
    bool printDialog(QPrinter&) override { return false; }
};
// A fixed 1280x800 screen, the same size the benchmark gives Module1 and the canvas, so placement
// never depends on the machine's real display.
class BenchDesktop final : public Desktop {
public:
    void beep() override {}
    bool openUrl(const QString&) override { return true; }
    QSize availableSize() override { return {1280, 800}; }
    QRect screenOf(const QWidget*) override { return {0, 0, 1280, 800}; }
    void bringToFront(QWidget*) override {}
};
// Preferences and documents both resolve to `documents`, which main points at the temporary folder
// before any picture is made.
class BenchFolders final : public Folders {
public:
    QString documents;
    QString preferencesFolder() override { return documents; }
    QString documentsFolder() override { return documents; }
    QString startupDocumentsFolder() override { return documents; }
};

BenchDialogs dialogs;
BenchDesktop desktop;
BenchFolders folders;

// A photo-like picture: smooth colour fields with fine detail.
void makeJpeg(const QString& path, QSize size, bool progressive) {
    // Low-frequency sine terms give the smooth fields and high-frequency ones the fine detail; for
    // example red is 128 plus up to ±100 plus up to ±20, so it stays between 8 and 248 before the
    // clamp.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int r = int(128 + 100 * std::sin(x * 0.003) + 20 * std::sin(x * 0.9 + y * 0.3));
            const int g = int(128 + 100 * std::cos(y * 0.002) + 20 * std::sin(y * 0.7));
            const int b = int(128 + 80 * std::sin((x + y) * 0.001) + 20 * std::cos(x * 0.5));
            row[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    // Only the third picture is written progressive, to compare that decoding path at the same 12
    // MP size.
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("cannot write %s", qPrintable(path));
}

// Pictures are looked up under RCPictures in the documents folder, so makeJpeg and the floor's
// reader use the same paths.
QString picturePath(const QString& name) { return folders.documents + QStringLiteral("/RCPictures/") + name; }

// Process CPU time, so work on decoder or other worker threads counts towards the card, unlike a
// thread clock.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Counts the paints of the canvas's window: the card is done when one
// has happened after its Flush.
class PaintCounter final : public QObject {
public:
    int paints = 0;
    // Counts a bool as 0 or 1 and returns false, so the paint still reaches the window.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

void BM_PictureCardToFlush(benchmark::State& state, const char* name) {
    // Module1 is reset to defaults, then set up for one picture stepped through in order, so every
    // iteration shows the same file.
    Module1 = {};
    Module1.UserScreenWidth = 1280;
    Module1.UserScreenHeight = 800;
    Module1.Pictures = QStringList{QString::fromLatin1(name)};
    Module1.NumPictures = 1;
    Module1.LastN = 0;
    Module1.PictureTablePointer = CardList::Pictures;
    Module1.RandomSeqMode = CardOrder::StepThrough;
    MyOverlay canvas;
    // The canvas is local; the pointer is cleared before the function returns so Module1 does not
    // keep a dangling one.
    Module1.myEasyOverlay = &canvas;
    canvas.Init(0, 0, 1280, 800, nullptr);
    PaintCounter painted;
    double cardCpu = 0, cardWall = 0, floorCpu = 0, floorWall = 0;
    QSize decoded;
    for (auto _ : state) {
        // The card.
        double cpu0 = cpuMs(), wall0 = wallMs();
        Module1.StartFlag = true;
        Module1.CT = canvas.Context();
        canvas.Show();
        canvas.widget()->installEventFilter(&painted);
        const int before = painted.paints;
        canvas.Refresh();
        // Events are pumped for at most 1000 passes until a new paint is seen; if none arrives the
        // card counts as failed below.
        for (int i = 0; i < 1000 && painted.paints == before; ++i)
            QCoreApplication::processEvents();
        cardCpu += cpuMs() - cpu0;
        cardWall += wallMs() - wall0;
        if (Module1.P.isNull() || painted.paints == before) {
            state.SkipWithError("no picture painted");
            break;
        }
        // The size the card decoded to becomes the floor's target, so both decode the same number
        // of pixels.
        decoded = Module1.P.size();
        // Hidden so that the next iteration's Show and Refresh start from the same state.
        canvas.Hide();

        // The floor: the decoder alone, straight at the size the card drew.
        cpu0 = cpuMs();
        wall0 = wallMs();
        QImageReader reader(picturePath(QString::fromLatin1(name)));
        // The reader scales while decoding, which is the cheapest way the library offers to reach
        // that size.
        reader.setScaledSize(decoded);
        const QImage floor = reader.read();
        floorCpu += cpuMs() - cpu0;
        floorWall += wallMs() - wall0;
        if (floor.isNull())
            state.SkipWithError("floor decode failed");
        benchmark::DoNotOptimize(floor.constBits());
    }
    const double n = double(state.iterations());
    state.counters["card_cpu_ms"] = cardCpu / n;
    state.counters["floor_cpu_ms"] = floorCpu / n;
    // Ratios of the summed times; the per-iteration averages cancel out.
    state.counters["x_floor_cpu"] = cardCpu / floorCpu;
    state.counters["card_wall_ms"] = cardWall / n;
    state.counters["floor_wall_ms"] = floorWall / n;
    state.counters["x_floor_wall"] = cardWall / floorWall;
    state.SetLabel(
        QStringLiteral("decoded at %1x%2").arg(decoded.width()).arg(decoded.height()).toStdString());
    Module1.myEasyOverlay = nullptr;
    Module1 = {};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Class1 app(argc, argv);
    QTemporaryDir root;
    folders.documents = root.path();
    QDir().mkpath(root.path() + QStringLiteral("/RCPictures"));
    platform() = Platform{&dialogs, &desktop, &folders, nullptr};
    // 6000x8000 is 48 million pixels; the other two are 4000x3000, 12 million.
    makeJpeg(picturePath(QStringLiteral("phone48mp.jpg")), QSize(6000, 8000), false);
    makeJpeg(picturePath(QStringLiteral("camera12mp.jpg")), QSize(4000, 3000), false);
    makeJpeg(picturePath(QStringLiteral("web12mp-progressive.jpg")), QSize(4000, 3000), true);

    // All pictures exist before benchmarks are registered and run, so a filter selects among ready
    // files; ten iterations each.
    for (const char* name : {"phone48mp.jpg", "camera12mp.jpg", "web12mp-progressive.jpg"}) {
        benchmark::RegisterBenchmark((std::string("PictureCardToFlush/") + name).c_str(),
                                     BM_PictureCardToFlush, name)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
