/*
 * Reads phrase files and import files into PhraseRows, reporting progress at fixed percentages and
 * checking for cancellation between steps. Both readers can also work out the table's sort order
 * from views into the decoded text. PhraseLoad runs one such Work on its own std::thread through a
 * Progress object the two share: the thread writes the percentage and reads the cancel flag, and
 * it queues each progress report and the final result to the object's thread. The destructor sets
 * the cancel flag and joins, so the work stops at its next check.
 */
#include "library/PhraseLoad.h"

#include <malloc.h>

#include <QFileInfo>

#include "library/PhraseFile.h"

namespace {

// A null progress is allowed and means a load with no reports and no cancellation.
void reach(LoadProgress* progress, int percent) {
    if (progress)
        progress->reached(percent);
}

bool cancelled(const LoadProgress* progress) { return progress && progress->cancelled(); }

// Nobody reads it: the load's owner has gone.
PhraseRowsResult cancelledLoad() { return PhraseRowsResult::failure(QStringLiteral("cancelled")); }

// The phrase of each row of `rows` (phrase, answer, phrase, answer, ...).
void addPhrases(const TextCells& rows, std::vector<QStringView>& phrases) {
    // Phrases are the even cells. `i + 1 < size` leaves out a trailing cell that has no answer.
    // The views point into rows.text, so they hold only while that text is unchanged.
    for (size_t i = 0; i + 1 < rows.cells.size(); i += 2)
        phrases.emplace_back(rows.text.constData() + rows.cells[i].from, qsizetype(rows.cells[i].length));
}

}  // namespace

bool loadsInBackground(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && file.size() > BackgroundLoadBytes && file.size() <= MaxPhraseFileBytes;
}

PhraseRowsResult readPhraseTable(const QString& path, const TextOrder& order, LoadProgress* progress) {
    FileResult<DecodedText> text = readPhraseFile(path);
    if (!text)
        return PhraseRowsResult::failure(text.error());
    reach(progress, 40);
    if (cancelled(progress))
        return cancelledLoad();
    // Progress goes from 40 after reading to 55 after splitting into cells, then to 100 once the
    // rows are sorted.
    PhraseRows rows{parsePhraseCells(std::move(text->text)), text->convertedFrom, {}, {}, {}};
    reach(progress, 55);
    if (cancelled(progress))
        return cancelledLoad();

    // Sorted here, the rows cost the table nothing to sort again.
    std::vector<TextCells::Range>& cells = rows.cells.cells;
    std::vector<QStringView> phrases;
    phrases.reserve(cells.size() / 2);
    addPhrases(rows.cells, phrases);
    const std::vector<int> sorted =
        order.stableSortOrder(phrases, true, [progress] { return cancelled(progress); });
    // Frees the views before the reordered copy of the cell ranges is built.
    phrases = {};
    if (cancelled(progress))
        return cancelledLoad();
    // An empty order leaves the cells as they are.
    if (!sorted.empty()) {
        std::vector<TextCells::Range> inOrder;
        inOrder.reserve(cells.size());
        // Row r's phrase range is at 2r and its answer at 2r+1. Only the ranges move, not the
        // text. With the order {2, 0, 1}, row 2 comes first.
        for (int r : sorted) {
            inOrder.push_back(cells[2 * size_t(r)]);
            inOrder.push_back(cells[2 * size_t(r) + 1]);
        }
        cells = std::move(inOrder);
    }
    reach(progress, 100);
    return rows;
}

PhraseRowsResult readImportRows(const QString& path, const ListBoxRows* existing, LoadProgress* progress,
                                const TextOrder* sortBy) {
    FileResult<DecodedText> text = readPhraseFile(path);
    if (!text)
        return PhraseRowsResult::failure(text.error());
    reach(progress, 40);
    QSet<QString> keys;
    if (existing) {
        keys.reserve(existing->rows());
        for (int r = 0; r < existing->rows(); ++r) {
            keys.insert(importKey(existing->cellView(r, 0), existing->cellView(r, 1)));
            // Checks for cancellation at rows 0, 65536, 131072 and so on, so that a very large
            // table is not checked once per row.
            if (r % 65536 == 0 && cancelled(progress))
                return cancelledLoad();
        }
    }
    reach(progress, 60);
    if (cancelled(progress))
        return cancelledLoad();
    ImportedRows imported = parseImport(text->text, keys);
    PhraseRows rows{std::move(imported.cells), text->convertedFrom, imported.report, {}, {}};
    if (sortBy) {
        // The sort that the next click in the table makes would otherwise
        // keep the GUI thread for seconds.
        reach(progress, 70);
        if (cancelled(progress))
            return cancelledLoad();
        // The existing rows' phrases come first, so indices in the order from `before` up stand
        // for the imported rows.
        const int before = existing ? existing->rows() : 0;
        std::vector<QStringView> phrases;
        phrases.reserve(size_t(before) + rows.cells.cells.size() / 2);
        for (int r = 0; r < before; ++r)
            phrases.push_back(existing->cellView(r, 0));
        addPhrases(rows.cells, phrases);
        rows.sortOrder = sortBy->stableSortOrder(phrases, true, [progress] { return cancelled(progress); });
        if (cancelled(progress))
            return cancelledLoad();
    }
    reach(progress, 100);
    return rows;
}

// Shared by the thread and the object: the thread posts its news to the
// object, which waits for the thread before it goes.
class PhraseLoad::Progress final : public LoadProgress {
public:
    explicit Progress(PhraseLoad* load) : load_(load) {}
    void reached(int percent) override {
        // Only a change of the percentage is posted, so reaching 40 twice sends one progressed().
        if (load_->percent_.exchange(percent) == percent)
            return;
        // The queued call runs on the thread that owns the PhraseLoad, not on the worker.
        QMetaObject::invokeMethod(
            load_, [load = load_, percent] { Q_EMIT load->progressed(percent); }, Qt::QueuedConnection);
    }
    bool cancelled() const override { return cancel.load(); }
    std::atomic<bool> cancel{false};

private:
    PhraseLoad* load_;
};

PhraseLoad::PhraseLoad(Work work, QObject* parent)
    : QObject(parent), progress_(std::make_unique<Progress>(this)) {
    thread_ = std::thread([this, work = std::move(work)] {
        auto result = std::make_unique<PhraseRowsResult>(work(*progress_));
        // What the load needed only while it ran goes back to the system
        // here, not on the GUI thread.
        malloc_trim(0);
        QMetaObject::invokeMethod(
            this,
            [this, done = std::shared_ptr<PhraseRowsResult>(std::move(result))]() mutable {
                // The result is moved onto the object's thread before finished() is emitted, so
                // takeResult() called from that signal finds it.
                result_ = std::make_unique<PhraseRowsResult>(std::move(*done));
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    });
}

PhraseLoad::~PhraseLoad() {
    // The work sees this at its next cancelled() check. The join then waits, so that the thread
    // never touches a destroyed object.
    progress_->cancel = true;
    if (thread_.joinable())
        thread_.join();
}

// The result can be taken once. Later calls, and calls before finished(), give the failure "not
// finished".
PhraseRowsResult PhraseLoad::takeResult() {
    if (!result_)
        return PhraseRowsResult::failure(QStringLiteral("not finished"));
    PhraseRowsResult result = std::move(*result_);
    result_.reset();
    return result;
}
