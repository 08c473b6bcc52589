// A picture card: choosing, decoding at the drawn size, composing and
// drawing a large JPEG onto the full-screen canvas, against its floor, the
// JPEG decoder reading the same file at full size.
//
//   bench_overlay [--benchmark_filter=...]
// The pictures are made at start in a temporary folder.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <cmath>

#include "app/App.h"
#include "app/Module1.h"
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
class BenchDesktop final : public Desktop {
public:
    void beep() override {}
    bool openUrl(const QString&) override { return true; }
    QSize availableSize() override { return {1280, 800}; }
    QRect screenOf(const QWidget*) override { return {0, 0, 1280, 800}; }
};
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
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("cannot write %s", qPrintable(path));
}

QString picturePath(const QString& name) { return folders.documents + QStringLiteral("/RCPictures/") + name; }

void BM_JpegDecodeFullSize(benchmark::State& state, const char* name) {
    const QString path = picturePath(QString::fromLatin1(name));
    // The floor decodes the whole picture, beyond the default limit (which
    // is global: restored for the cards).
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    for (auto _ : state) {
        QImageReader reader(path);
        QImage image = reader.read();
        if (image.isNull())
            state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(image.constBits());
    }
    QImageReader::setAllocationLimit(limit);
}

void BM_PictureCard(benchmark::State& state, const char* name) {
    Module1 = {};
    Module1.UserScreenWidth = 1280;
    Module1.UserScreenHeight = 800;
    Module1.Pictures = QStringList{QString::fromLatin1(name)};
    Module1.NumPictures = 1;
    Module1.LastN = 0;
    Module1.PictureTablePointer = CardList::Pictures;
    Module1.RandomSeqMode = CardOrder::StepThrough;
    MyOverlay canvas;
    Module1.myEasyOverlay = &canvas;
    canvas.Init(0, 0, 1280, 800, nullptr);
    for (auto _ : state) {
        Module1.StartFlag = true;
        Module1.CT = canvas.Context();
        canvas.Show();
        canvas.Refresh();
        if (Module1.P.isNull())
            state.SkipWithError("no picture drawn");
        benchmark::DoNotOptimize(canvas.image().constBits());
        canvas.Hide();
    }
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
    makeJpeg(picturePath(QStringLiteral("phone48mp.jpg")), QSize(6000, 8000), false);
    makeJpeg(picturePath(QStringLiteral("camera12mp.jpg")), QSize(4000, 3000), false);
    makeJpeg(picturePath(QStringLiteral("web12mp-progressive.jpg")), QSize(4000, 3000), true);

    for (const char* name : {"phone48mp.jpg", "camera12mp.jpg", "web12mp-progressive.jpg"}) {
        benchmark::RegisterBenchmark((std::string("JpegDecodeFullSize/") + name).c_str(),
                                     BM_JpegDecodeFullSize, name)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark((std::string("PictureCard/") + name).c_str(), BM_PictureCard, name)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
