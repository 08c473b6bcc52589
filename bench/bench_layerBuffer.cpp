// Filling a Wayland layer surface's shared-memory buffer from an overlay's
// image (the picture canvas covers the whole screen), against its floor:
// copying the same number of bytes with memcpy. Floor and fill alternate in
// every iteration, so load from other work hits both alike.
//
//   bench_layerBuffer [--benchmark_filter=...]
// Times are this thread's CPU time.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/wayland/LayerShell.h"

namespace {

// This thread's CPU time: other work on a shared machine moves wall times
// far more.
double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// `ratio`: the content's device pixel ratio; `scale`: the output's.
void BM_FillLayerBuffer(benchmark::State& state, QSize screen, qreal ratio, int scale) {
    QImage content(screen * ratio, QImage::Format_ARGB32_Premultiplied);
    content.setDevicePixelRatio(ratio);
    // A picture card: opaque all over, colours varying.
    for (int y = 0; y < content.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(content.scanLine(y));
        for (int x = 0; x < content.width(); ++x)
            row[x] = qRgba(x & 0xff, y & 0xff, (x ^ y) & 0xff, 255);
    }
    const LayerFrame frame{content, QRect(QPoint(), screen), QPoint(), 1.0};
    const LayerPlacement placement = placeOnOutput(frame, QRect(QPoint(), screen), scale);
    const QSize pixels = placement.bufferSize();
    const int stride = pixels.width() * 4;
    std::vector<uchar> buffer(size_t(stride) * size_t(pixels.height()));
    std::vector<uchar> copy(buffer.size());
    // Both buffers' pages are touched once before measuring.
    fillLayerBuffer(buffer.data(), stride, pixels, frame, placement.source);
    std::memset(copy.data(), 0, copy.size());
    double fill = 0, floor = 0;
    for (auto _ : state) {
        double t0 = nowMs();
        fillLayerBuffer(buffer.data(), stride, pixels, frame, placement.source);
        benchmark::DoNotOptimize(buffer.data());
        fill += nowMs() - t0;
        t0 = nowMs();
        std::memcpy(copy.data(), content.constBits(), std::min(copy.size(), size_t(content.sizeInBytes())));
        benchmark::DoNotOptimize(copy.data());
        floor += nowMs() - t0;
    }
    const double n = double(state.iterations());
    state.counters["fill_ms"] = fill / n;
    state.counters["memcpy_ms"] = floor / n;
    state.counters["x_memcpy"] = fill / floor;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    struct Case {
        const char* name;
        QSize screen;
        qreal ratio;
        int scale;
    };
    for (const Case& c :
         {Case{"1280x800, scale 1", {1280, 800}, 1, 1}, Case{"1920x1080, scale 1", {1920, 1080}, 1, 1},
          Case{"1920x1080, scale 2, drawn at 2", {1920, 1080}, 2, 2},
          Case{"1920x1080, scale 2, drawn at 1", {1920, 1080}, 1, 2}}) {
        benchmark::RegisterBenchmark((std::string("FillLayerBuffer/") + c.name).c_str(), BM_FillLayerBuffer,
                                     c.screen, c.ratio, c.scale)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(50);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
