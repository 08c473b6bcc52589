// The phrase table with a million rows: loading it into the table and the
// flash list, saving it, changing it, and scrolling it. The floor is reading
// the phrase file's bytes; every figure is read against it.
//
//   build-test/bench/bench_library --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <random>

#include "app/App.h"
#include "app/ImplicitInstance.h"
#include "app/Module1.h"
#include "control_panel/Window1.h"
#include "library/Maintenance.h"
#include "platform/Platform.h"
#include "scheduler/Window2.h"

namespace {

constexpr int Rows = 1'000'000;

QString dataFolder;

QString dataFile(const char* name) { return dataFolder + "/" + name; }

// Phrases of two to five made-up words, answers of one or two, in mixed
// case; `accents` puts accented letters in some of them.
QByteArray makePhraseFile(bool sorted, bool accents) {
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
    lines.reserve(Rows);
    for (int r = 0; r < Rows; ++r) {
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

void usePhraseFile(const char* name) {
    QFile::remove(phraseFilePath());
    writeFile(phraseFilePath(), [&] {
        QFile f(dataFile(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }());
}

Maintenance& loadedWindow(const char* file) {
    discardInstance<Maintenance>();
    usePhraseFile(file);
    return implicitInstance<Maintenance>();
}

// The floor: the phrase file's bytes read into memory.
void ReadPhraseFileBytes(benchmark::State& state) {
    usePhraseFile("sorted.txt");
    for (auto _ : state) {
        QFile f(phraseFilePath());
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.counters["MB"] = double(QFileInfo(phraseFilePath()).size()) / 1e6;
}
BENCHMARK(ReadPhraseFileBytes)->Unit(benchmark::kMillisecond)->Iterations(10);

// What start-up does: the window made hidden loads and sorts the table,
// then the flash list is filled from it.
void LoadTableAndFlashList(benchmark::State& state, const char* file) {
    for (auto _ : state) {
        state.PauseTiming();
        discardInstance<Maintenance>();
        usePhraseFile(file);
        state.ResumeTiming();
        Maintenance& w = implicitInstance<Maintenance>();
        w.CopyToListBox();
        if (w.Wordwell->ListCount() != Rows || implicitInstance<Window1>().Phrases->ListCount() != Rows)
            state.SkipWithError("rows missing");
    }
}
BENCHMARK_CAPTURE(LoadTableAndFlashList, saved_sorted, "sorted.txt")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(LoadTableAndFlashList, imported_unsorted, "shuffled.txt")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(LoadTableAndFlashList, unsorted_with_accents, "accents.txt")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void SaveTable(benchmark::State& state) {
    Maintenance& w = loadedWindow("sorted.txt");
    for (auto _ : state) {
        if (!w.savePlistDictionary())
            state.SkipWithError("not saved");
    }
}
BENCHMARK(SaveTable)->Unit(benchmark::kMillisecond)->Iterations(5);

// The close of the window: the save and the copy into the flash list.
void CloseWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Maintenance& w = loadedWindow("sorted.txt");
        state.ResumeTiming();
        w.close();
    }
}
BENCHMARK(CloseWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Add Phrase" in a table of a million rows: the new row is put in place.
void AddPhrase(benchmark::State& state) {
    Maintenance& w = loadedWindow("sorted.txt");
    int i = 0;
    for (auto _ : state) {
        w.NewWord->setText(QStringLiteral("new phrase %1").arg(i++));
        w.NewAnswer->setText(QStringLiteral("answer"));
        w.AddWord->click();
    }
}
BENCHMARK(AddPhrase)->Unit(benchmark::kMillisecond)->Iterations(20);

// A click on a row changes the selection, which sorts the table.
void SelectRow(benchmark::State& state) {
    Maintenance& w = loadedWindow("sorted.txt");
    std::mt19937 random(5);
    for (auto _ : state) {
        w.Wordwell->clearSelection();
        w.Wordwell->Selected(int(random() % Rows), true);
    }
}
BENCHMARK(SelectRow)->Unit(benchmark::kMillisecond)->Iterations(50);

// Scramble and Sort of the Control Panel: the flash list sorted on its
// random keys, then on the phrase.
void ScrambleAndSortFlashList(benchmark::State& state) {
    Maintenance& w = loadedWindow("sorted.txt");
    for (auto _ : state) {
        state.PauseTiming();
        w.CopyToListBox();
        state.ResumeTiming();
        ListBox* flash = implicitInstance<Window1>().Phrases;
        flash->SortedColumn(2);
        flash->Sort();
        flash->SortedColumn(0);
        flash->Sort();
    }
}
BENCHMARK(ScrambleAndSortFlashList)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of the list while scrolling: a jump to a random place and a
// repaint. The argument is the table's size; the 30-row default table is
// the floor of this one.
void ScrollFrame(benchmark::State& state) {
    discardInstance<Maintenance>();
    if (state.range(0) == Rows)
        usePhraseFile("sorted.txt");
    else
        QFile::remove(phraseFilePath());  // the 30 default rows
    Maintenance& w = implicitInstance<Maintenance>();
    w.Show();
    QCoreApplication::processEvents();
    QScrollBar* bar = w.Wordwell->verticalScrollBar();
    std::mt19937 random(9);
    for (auto _ : state) {
        bar->setValue(int(random() % unsigned(bar->maximum() + 1)));
        benchmark::DoNotOptimize(w.Wordwell->viewport()->grab());
    }
    w.hide();
}
BENCHMARK(ScrollFrame)->Arg(30)->Arg(Rows)->Unit(benchmark::kMicrosecond)->Iterations(200);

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
    writeFile(dataFile("sorted.txt"), makePhraseFile(true, false));
    writeFile(dataFile("shuffled.txt"), makePhraseFile(false, false));
    writeFile(dataFile("accents.txt"), makePhraseFile(false, true));
    implicitInstance<Window1>();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    discardInstance<Maintenance>();
    discardInstance<Window2>();
    discardInstance<Window1>();
    return 0;
}
