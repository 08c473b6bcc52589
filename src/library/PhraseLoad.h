#pragma once
// Reading phrase and import files, on a worker thread when they are large,
// so that the windows keep answering while a million rows come in.
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "library/PhraseImport.h"
#include "platform/ListBox.h"
#include "platform/TextFiles.h"

// Files up to this size are read at once (tens of milliseconds at most);
// larger ones on a worker thread.
constexpr qint64 BackgroundLoadBytes = qint64(1) << 20;
// Tables with more rows than this are compared with an appended file on a
// worker thread, however small the file.
constexpr int BackgroundAppendRows = 40'000;

// Whether `path` is a regular file large enough to be read on a worker
// thread. Files that are refused (not regular, far too large) are not:
// they fail at once.
bool loadsInBackground(const QString& path);

// Rows read from a file: phrase, answer, phrase, answer, ...
struct PhraseRows {
    TextCells cells;
    QString convertedFrom;  // as in DecodedText
    ImportReport report;    // imports only
    // The flash list of a phrase file's rows, made on the worker thread
    // too; empty when the rows are to be copied on the GUI thread.
    ListBoxRows flashList;
    // For an import: the order in which the table's sort puts the table's
    // rows with these after them (empty when in order). None when not asked.
    std::optional<std::vector<int>> sortOrder;
};
using PhraseRowsResult = FileResult<PhraseRows>;

// What a load tells while it runs, and whether it is still wanted.
class LoadProgress {
public:
    virtual ~LoadProgress() = default;
    virtual void reached(int percent) = 0;
    virtual bool cancelled() const = 0;
};

// The phrase file's rows in the order the table's sort puts them, by
// `order` (each thread needs its own: a collator is not shared).
PhraseRowsResult readPhraseTable(const QString& path, const TextOrder& order,
                                 LoadProgress* progress = nullptr);
// The rows of a file to import; with `existing` (the table they are added
// to), rows already there are left out. With `sortBy`, the sort order of
// the table's rows and these is worked out too.
PhraseRowsResult readImportRows(const QString& path, const ListBoxRows* existing,
                                LoadProgress* progress = nullptr, const TextOrder* sortBy = nullptr);

// One load on a worker thread. It reports on the thread that made it.
// Deleting it cancels the load and waits for the thread.
class PhraseLoad final : public QObject {
    Q_OBJECT
public:
    using Work = std::function<PhraseRowsResult(LoadProgress&)>;
    explicit PhraseLoad(Work work, QObject* parent = nullptr);
    ~PhraseLoad() override;

    int percent() const { return percent_.load(); }
    // The outcome, once finished() was emitted.
    PhraseRowsResult takeResult();

Q_SIGNALS:
    void progressed(int percent);
    void finished();

private:
    class Progress;
    std::unique_ptr<Progress> progress_;
    std::atomic<int> percent_{0};
    std::unique_ptr<PhraseRowsResult> result_;
    std::thread thread_;
};
