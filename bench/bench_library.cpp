// The phrase table at 10 k, 100 k and 1 M rows: loading it into the table
// and the flash list, saving, closing and showing its window again,
// changing it, and its memory. Each figure is printed with its floor,
// measured in the same iterations (interleaved, so load from other work on
// the machine hits both alike): reading the phrase file's bytes. CPU times
// are the steadier figures on a shared machine.
//
//   build-test/bench/bench_library --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <random>
#include <utility>

#include "app/App.h"
#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "history/CardMemory.h"
#include "history/StudyLog.h"
#include "library/Maintenance.h"
#include "platform/Platform.h"
#include "scheduler/Window2.h"

namespace {

QString dataFolder;

QString dataFile(const QString& name) { return dataFolder + "/" + name; }

// Phrases of two to five made-up words, answers of one or two, in mixed
// case; `accents` puts accented letters in some of them.
QByteArray makePhraseFile(int rows, bool sorted, bool accents) {
    std::mt19937 random(1234);
    static const char* syllables[] = {"ka", "lo", "mi", "ne", "ru", "sa", "ti", "vo", "be", "da", "fu", "go",
                                      "hi", "ja", "po", "qu", "re", "su", "to", "wa", "xe", "yo", "zu", "ch"};
    static const char* accented[] = {"\xC3\xA9", "\xC3\xBC", "\xC3\xB1", "\xC3\xA5"};  // é ü ñ å
    const auto word = [&] {
        QByteArray w;
        const int n = 1 + int(random() % 3);
        for (int i = 0; i < n; ++i)
            w += syllables[random() % 24];
        if (accents && random() % 4 == 0)
            w += accented[random() % 4];
        if (random() % 5 == 0)
            w[0] = char(std::toupper(w[0]));
        return w;
    };
    std::vector<std::pair<QString, QByteArray>> lines;
    lines.reserve(size_t(rows));
    for (int r = 0; r < rows; ++r) {
        QByteArray phrase = word();
        const int words = 1 + int(random() % 4);
        for (int i = 0; i < words; ++i)
            phrase += ' ' + word();
        QByteArray answer = word();
        if (random() % 2)
            answer += ' ' + word();
        lines.emplace_back(QString::fromUtf8(phrase), phrase + '\t' + answer + '\n');
    }
    if (sorted) {
        // In the table's own order, as the program saves it.
        std::vector<QStringView> texts;
        for (const auto& line : lines)
            texts.push_back(line.first);
        const std::vector<int> order = TextOrder::standard().stableSortOrder(texts, true);
        if (!order.empty()) {
            std::vector<std::pair<QString, QByteArray>> inOrder;
            for (int i : order)
                inOrder.push_back(lines[size_t(i)]);
            lines = std::move(inOrder);
        }
    }
    QByteArray out;
    for (const auto& line : lines)
        out += line.second;
    return out;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

enum Kind { Sorted, Shuffled, Accents };

// The data file of `rows` rows of a kind, made on first use.
QString phraseData(int rows, Kind kind) {
    const QString name = QStringLiteral("%1-%2.txt").arg(rows).arg(int(kind));
    if (!QFileInfo::exists(dataFile(name)))
        writeFile(dataFile(name), makePhraseFile(rows, kind == Sorted, kind == Accents));
    return dataFile(name);
}

void usePhraseFile(int rows, Kind kind) {
    QFile::remove(phraseFilePath());
    QDir().mkpath(QFileInfo(phraseFilePath()).absolutePath());
    if (!QFile::copy(phraseData(rows, kind), phraseFilePath()))
        qFatal("cannot copy the phrase file");
}

// The window with its table: a large phrase file loads on a worker thread.
Maintenance& tableWindow() {
    Maintenance& w = implicitInstance<Maintenance>();
    while (!w.tableReady())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return w;
}

Maintenance& loadedWindow(int rows, Kind kind) {
    discardInstance<Maintenance>();
    usePhraseFile(rows, kind);
    Maintenance& w = tableWindow();
    w.CopyToListBox();
    return w;
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The floor: the phrase file's bytes read into memory. CPU milliseconds.
double floorCpuMs() {
    const double start = cpuMs();
    QFile f(phraseFilePath());
    f.open(QIODevice::ReadOnly);
    benchmark::DoNotOptimize(f.readAll());
    return cpuMs() - start;
}

// Times what it is given on the CPU clock, each time next to a read of the
// floor; reports both and their ratio.
class Interleaved {
public:
    explicit Interleaved(benchmark::State& state) : state_(state) {}
    template <class F>
    void measure(F&& operation) {
        floor_ += floorCpuMs();
        const double start = cpuMs();
        operation();
        cpu_ += cpuMs() - start;
        ++count_;
    }
    ~Interleaved() {
        if (count_ == 0)
            return;
        state_.counters["cpu_ms"] = cpu_ / count_;
        state_.counters["floor_ms"] = floor_ / count_;
        state_.counters["x_floor"] = floor_ > 0 ? cpu_ / floor_ : 0;
    }

private:
    benchmark::State& state_;
    double cpu_ = 0;
    double floor_ = 0;
    int count_ = 0;
};

// What start-up does with the table: the window made hidden loads and
// sorts it, then the flash list is filled from it.
void LoadTableAndFlashList(benchmark::State& state, Kind kind) {
    const int rows = int(state.range(0));
    Interleaved timed(state);
    for (auto _ : state) {
        state.PauseTiming();
        discardInstance<Maintenance>();
        usePhraseFile(rows, kind);
        state.ResumeTiming();
        timed.measure([] { tableWindow().CopyToListBox(); });
        if (implicitInstance<Maintenance>().Wordwell->ListCount() != rows ||
            implicitInstance<Window1>().Phrases->ListCount() != rows)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK_CAPTURE(LoadTableAndFlashList, saved_sorted, Sorted)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(LoadTableAndFlashList, imported_unsorted, Shuffled)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(LoadTableAndFlashList, unsorted_with_accents, Accents)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The longest the GUI thread is kept from its events: a 1 ms timer notes
// the gaps between its firings. Wall time.
class GuiPauses {
public:
    GuiPauses() {
        tick_.setTimerType(Qt::PreciseTimer);
        tick_.setInterval(1);
        QObject::connect(&tick_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
            const qint64 cpu = threadCpuNs();
            longestCpu_ = std::max(longestCpu_, cpu - lastCpu_);
            lastCpu_ = cpu;
        });
        lastCpu_ = threadCpuNs();
        clock_.start();
        tick_.start();
    }
    // Runs the event loop until `done`; the time it took, in milliseconds.
    template <class Done>
    double runUntil(Done&& done) {
        while (!done())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 end = clock_.nsecsElapsed();
        // The tick after the last step notes its gap.
        while (last_ < end)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return double(end) / 1e6;
    }
    double longestMs() const { return double(longest_) / 1e6; }
    // The longest the GUI thread worked between two ticks: the pause its own
    // work caused, apart from waiting for a core on a busy machine.
    double longestCpuMs() const { return double(longestCpu_) / 1e6; }

private:
    static qint64 threadCpuNs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    }
    QElapsedTimer clock_;
    QTimer tick_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    qint64 lastCpu_ = 0;
    qint64 longestCpu_ = 0;
};

// What earlier steps left for the event loop, and the free memory that
// making a data file left for malloc to sort, are not what is measured.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    malloc_trim(0);
}

// The longest pause of the GUI thread while start-up loads the phrase file:
// the hidden window made, a large file read and sorted on a worker thread,
// then the table and the flash list filled.
void LongestGuiPauseDuringLoad(benchmark::State& state, Kind kind) {
    const int rows = int(state.range(0));
    double longestMs = 0;
    double loadMs = 0;
    // The program has made its first windows before it loads the table.
    loadedWindow(10'000, Sorted);
    for (auto _ : state) {
        state.PauseTiming();
        discardInstance<Maintenance>();
        usePhraseFile(rows, kind);
        settle();
        state.ResumeTiming();
        GuiPauses pauses;
        Maintenance& w = implicitInstance<Maintenance>();
        bool filled = false;
        w.whenTableReady(&w, [&] {
            w.CopyToListBox();
            filled = true;
        });
        loadMs += pauses.runUntil([&] { return filled; });
        longestMs = std::max(longestMs, pauses.longestMs());
        if (implicitInstance<Window1>().Phrases->ListCount() != rows)
            state.SkipWithError("rows missing");
    }
    state.counters["longest_pause_ms"] = longestMs;
    state.counters["load_wall_ms"] = loadMs / double(state.iterations());
}
BENCHMARK_CAPTURE(LongestGuiPauseDuringLoad, saved_sorted, Sorted)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(LongestGuiPauseDuringLoad, unsorted_with_accents, Accents)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The file dialog picks `picked`; nothing else is shown.
class PickingDialogs final : public Dialogs {
public:
    void msgBox(const QString&) override {}
    int msgBoxButtons(const QString&, int, const QString&) override { return MsgBox::Ok; }
    Button messageDialog(const MessageDialogOptions&) override { return Button::Action; }
    bool selectColor(QColor&, const QString&) override { return false; }
    QString getOpenFile(const QString&, const QString&) override { return picked; }
    QString getSaveFile(const QString&, const QString&) override { return {}; }
    bool printDialog(QPrinter&) override { return false; }
    QString picked;
};

// The longest pause of the GUI thread while "Load File" reads a file in no
// order into the shown window, and the user then clicks a row, which sorts.
void LongestGuiPauseImportAndClick(benchmark::State& state) {
    const int rows = int(state.range(0));
    PickingDialogs picking;
    Dialogs* const before = std::exchange(platform().dialogs, &picking);
    picking.picked = phraseData(rows, Accents);
    double longestMs = 0;
    loadedWindow(10'000, Sorted);
    for (auto _ : state) {
        state.PauseTiming();
        Maintenance& w = loadedWindow(10'000, Sorted);
        settle();
        state.ResumeTiming();
        GuiPauses pauses;
        w.AddFile->click();
        pauses.runUntil([&] { return !w.loading(); });
        w.Wordwell->Selected(0, true);
        pauses.runUntil([] { return true; });
        longestMs = std::max(longestMs, pauses.longestMs());
        // Duplicates in the made-up file are left out.
        if (w.Wordwell->ListCount() < rows * 9 / 10)
            state.SkipWithError("rows missing");
    }
    platform().dialogs = before;
    state.counters["longest_pause_ms"] = longestMs;
}
BENCHMARK(LongestGuiPauseImportAndClick)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A card memory of `rows` text cards, each answered once three days ago.
CardMemory rememberedCards(int rows) {
    CardMemory memory;
    const QDateTime seen = QDateTime::currentDateTime().addDays(-3);
    for (int i = 0; i < rows; ++i)
        memory.answered(CardKind::Text, QStringLiteral("Karte %1 café").arg(i), i % 5 != 0, seen);
    return memory;
}

// The longest pause of the GUI thread while start-up reads a card memory
// of `rows` cards (and the history) on its worker thread, until the memory
// is the program's.
void LongestGuiPauseReadingCardMemory(benchmark::State& state) {
    const int rows = int(state.range(0));
    const QString path = cardMemoryFilePath();
    writeFile(path, rememberedCards(rows).fileBytes());
    double longestMs = 0;
    double longestCpuMs = 0;
    double loadMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetStudyLog();
        malloc_trim(0);
        state.ResumeTiming();
        GuiPauses pauses;
        studyLog().startLoading();
        loadMs += pauses.runUntil([] { return studyLog().loaded(); });
        longestMs = std::max(longestMs, pauses.longestMs());
        longestCpuMs = std::max(longestCpuMs, pauses.longestCpuMs());
        if (studyLog().memory().size() != rows)
            state.SkipWithError("cards missing");
    }
    state.counters["longest_pause_ms"] = longestMs;
    state.counters["longest_gui_work_ms"] = longestCpuMs;
    state.counters["load_wall_ms"] = loadMs / double(state.iterations());
    state.counters["file_mb"] = double(QFileInfo(path).size()) / 1e6;
    resetStudyLog();
    QFile::remove(path);
}
BENCHMARK(LongestGuiPauseReadingCardMemory)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The card memory's file text, made on the GUI thread when a run ends.
void CardMemoryFileBytes(benchmark::State& state) {
    const int rows = int(state.range(0));
    const CardMemory memory = rememberedCards(rows);
    for (auto _ : state)
        benchmark::DoNotOptimize(memory.fileBytes());
}
BENCHMARK(CardMemoryFileBytes)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Heap bytes in use, small and large (mapped) blocks alike.
size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// Memory the table and the flash list hold per row once loaded, against
// the file's own bytes per row.
void MemoryPerRow(benchmark::State& state) {
    const int rows = int(state.range(0));
    for (auto _ : state) {
        discardInstance<Maintenance>();
        forgetKeptPhraseTable();
        implicitInstance<Window1>().Phrases->DeleteAllRows();
        malloc_trim(0);
        const size_t before = heapInUse();
        loadedWindow(rows, Sorted);
        const size_t after = heapInUse();
        const double fileBytes = double(QFileInfo(phraseFilePath()).size());
        const double held = double(after) - double(before);
        state.counters["bytes_per_row"] = held / rows;
        state.counters["file_bytes_per_row"] = fileBytes / rows;
        state.counters["x_floor"] = held / fileBytes;
    }
}
BENCHMARK(MemoryPerRow)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void SaveTable(benchmark::State& state) {
    Maintenance& w = loadedWindow(int(state.range(0)), Sorted);
    Interleaved timed(state);
    for (auto _ : state)
        timed.measure([&] {
            if (!w.savePlistDictionary())
                state.SkipWithError("not saved");
        });
}
BENCHMARK(SaveTable)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The close of the window (save when changed, then refill the flash list),
// with the table as loaded or after one added phrase.
void CloseWindow(benchmark::State& state, bool changed) {
    Interleaved timed(state);
    for (auto _ : state) {
        state.PauseTiming();
        Maintenance& w = loadedWindow(int(state.range(0)), Sorted);
        if (changed) {
            w.NewWord->setText(QStringLiteral("a new phrase"));
            w.NewAnswer->setText(QStringLiteral("answer"));
            w.AddWord->click();
        }
        state.ResumeTiming();
        timed.measure([&] { w.close(); });
    }
}
BENCHMARK_CAPTURE(CloseWindow, unchanged, false)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(CloseWindow, changed, true)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// "Show Phrases" after the window was closed: the window is back with its table.
void ShowAgainAfterClose(benchmark::State& state) {
    Interleaved timed(state);
    for (auto _ : state) {
        state.PauseTiming();
        loadedWindow(int(state.range(0)), Sorted).close();
        state.ResumeTiming();
        timed.measure([] { App()._PhrasesShow_Action(); });
        state.PauseTiming();
        implicitInstance<Maintenance>().hide();
        state.ResumeTiming();
    }
}
BENCHMARK(ShowAgainAfterClose)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// "Add Phrase" on the shown window: the new row put in its place and
// scrolled to.
void AddPhrase(benchmark::State& state) {
    Maintenance& w = loadedWindow(int(state.range(0)), Sorted);
    w.Show();
    QCoreApplication::processEvents();
    int i = 0;
    Interleaved timed(state);
    for (auto _ : state) {
        w.NewWord->setText(QStringLiteral("new phrase %1").arg(i++));
        w.NewAnswer->setText(QStringLiteral("answer"));
        timed.measure([&] { w.AddWord->click(); });
    }
    w.hide();
}
BENCHMARK(AddPhrase)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// A click on a row changes the selection, which sorts the table.
void SelectRow(benchmark::State& state) {
    const int rows = int(state.range(0));
    Maintenance& w = loadedWindow(rows, Sorted);
    std::mt19937 random(5);
    Interleaved timed(state);
    for (auto _ : state) {
        timed.measure([&] {
            w.Wordwell->clearSelection();
            w.Wordwell->Selected(int(random() % unsigned(rows)), true);
        });
    }
}
BENCHMARK(SelectRow)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// Scramble and Sort of the Control Panel: the flash list filled with new
// random keys and sorted on them, then on the phrase.
void ScrambleAndSortFlashList(benchmark::State& state) {
    loadedWindow(int(state.range(0)), Sorted);
    Window1& panel = implicitInstance<Window1>();
    Interleaved timed(state);
    for (auto _ : state) {
        timed.measure([&] {
            panel.Scramble_Action();
            panel.Sort_Action();
        });
    }
}
BENCHMARK(ScrambleAndSortFlashList)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// One frame of the list while scrolling: a jump to a random place and a
// repaint, whatever the table's size.
void ScrollFrame(benchmark::State& state) {
    Maintenance& w = loadedWindow(int(state.range(0)), Sorted);
    w.Show();
    QCoreApplication::processEvents();
    QScrollBar* bar = w.Wordwell->verticalScrollBar();
    std::mt19937 random(9);
    Interleaved timed(state);
    for (auto _ : state) {
        timed.measure([&] {
            bar->setValue(int(random() % unsigned(bar->maximum() + 1)));
            benchmark::DoNotOptimize(w.Wordwell->viewport()->grab());
        });
    }
    w.hide();
}
BENCHMARK(ScrollFrame)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(100);

// A keystroke in the search field of the shown window: CPU time until the
// first rows found are shown, against the floor; then the longest pause of
// the GUI thread until every row is searched, and the heap the search
// holds per row of the table. Plain ASCII and accented search texts.
void SearchFirstRows(benchmark::State& state) {
    const int rows = int(state.range(0));
    Maintenance& w = loadedWindow(rows, Accents);
    w.Show();
    QCoreApplication::processEvents();
    const char* texts[] = {"kalo", "s\xC3\xBC", "ti v", "R\xC3\xA9"};  // sü, Ré
    int i = 0;
    double longestMs = 0;
    double bytesPerRow = 0;
    Interleaved timed(state);
    for (auto _ : state) {
        state.PauseTiming();
        w.SearchField->clear();
        settle();
        const qint64 heapBefore = qint64(heapInUse());
        const QString text = QString::fromUtf8(texts[i++ % 4]);
        state.ResumeTiming();
        timed.measure([&] {
            w.SearchField->setText(text);
            while (w.Wordwell->ShownRowCount() == 0 && !w.searchDone())
                QCoreApplication::processEvents();
        });
        GuiPauses pauses;
        pauses.runUntil([&] { return w.searchDone(); });
        longestMs = std::max(longestMs, pauses.longestMs());
        bytesPerRow = std::max(bytesPerRow, double(qint64(heapInUse()) - heapBefore) / rows);
        if (w.Wordwell->ShownRowCount() == 0)
            state.SkipWithError("nothing found");
    }
    state.counters["longest_pause_ms"] = longestMs;
    state.counters["bytes_per_row"] = bytesPerRow;
    w.SearchField->clear();
    w.hide();
}
BENCHMARK(SearchFirstRows)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(8);

// Undo of a "Load File" that replaced the table by as many other rows: CPU
// time of the Undo, against the floor; and the heap the step holds per
// row once the file is loaded (the replaced rows, kept once).
void UndoLoadFile(benchmark::State& state) {
    const int rows = int(state.range(0));
    PickingDialogs picking;
    Dialogs* const before = std::exchange(platform().dialogs, &picking);
    picking.picked = phraseData(rows, Shuffled);
    double bytesPerRow = 0;
    Interleaved timed(state);
    for (auto _ : state) {
        state.PauseTiming();
        Maintenance& w = loadedWindow(rows, Sorted);
        const QStringList first{w.Wordwell->Cell(0, 0), w.Wordwell->Cell(0, 1)};
        settle();
        const qint64 heapBefore = qint64(heapInUse());
        w.AddFile->click();
        while (w.loading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        settle();
        // What the table holds more is the new rows' text and cells; the
        // step adds the old rows' cells (their text is shared).
        bytesPerRow = std::max(bytesPerRow, double(qint64(heapInUse()) - heapBefore) / rows);
        state.ResumeTiming();
        timed.measure([&] { w.undoAction()->trigger(); });
        if (w.Wordwell->ListCount() != rows ||
            QStringList{w.Wordwell->Cell(0, 0), w.Wordwell->Cell(0, 1)} != first)
            state.SkipWithError("rows not back");
    }
    platform().dialogs = before;
    state.counters["heap_bytes_per_row_after_load"] = bytesPerRow;
}
BENCHMARK(UndoLoadFile)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Class1 app(argc, argv);
    installQtPlatform();
    dataFolder = home.filePath("data");
    Module1.PictureTextMode = CardKind::Text;
    implicitInstance<Window1>();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    discardInstance<Maintenance>();
    discardInstance<Window2>();
    discardInstance<Window1>();
    return 0;
}
