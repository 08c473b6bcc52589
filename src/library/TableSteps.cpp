/*
 * Undo steps for a ListBoxModel table: replacing all rows, adding rows, removing rows and editing
 * one cell. Each step keeps the texts of the rows it touched and finds them again by those texts,
 * because a sort between redo and undo may have moved them. findRow tries the remembered row first
 * and then scans from the top. The first redo of the replace and add steps runs a given function
 * once. Every later redo and undo works from the snapshot that this first run took.
 */
#include "library/TableSteps.h"

#include <QHash>
#include <algorithm>
#include <utility>

namespace {

bool rowIs(const ListBoxModel& table, int row, const QStringList& cells) {
    if (row < 0 || row >= table.rows())
        return false;
    // cells.value() gives an empty string past the end of the list, so missing cells match only
    // empty cells.
    for (int c = 0; c < table.columns(); ++c)
        if (table.cellView(row, c) != QStringView(cells.value(c)))
            return false;
    return true;
}

QStringList rowOf(const ListBoxModel& table, int row) {
    QStringList cells;
    for (int c = 0; c < table.columns(); ++c)
        cells << table.cell(row, c);
    return cells;
}

// One text for a row's cells, to count rows by.
template <class Rows>
QString rowKey(const Rows& rows, int row, int columns) {
    QString key;
    for (int c = 0; c < columns; ++c) {
        key += rows.cellView(row, c);
        // A NUL after each cell keeps ("ab", "c") and ("a", "bc") apart.
        key += QChar(0);
    }
    return key;
}

}  // namespace

int findRow(const ListBoxModel& table, int hint, const QStringList& cells) {
    if (rowIs(table, hint, cells))
        return hint;
    for (int r = 0, n = table.rows(); r < n; ++r)
        if (rowIs(table, r, cells))
            return r;
    return -1;
}

ReplaceRowsStep::ReplaceRowsStep(ListBoxModel* table, const QString& text, std::function<void()> fill)
    : QUndoCommand(text), table_(table), fill_(std::move(fill)) {}

void ReplaceRowsStep::redo() {
    if (fill_) {
        // The first redo keeps the old rows and runs `fill` once. std::exchange clears it, so
        // every later redo swaps instead.
        other_ = table_->snapshot();
        std::exchange(fill_, {})();
        return;
    }
    swap();
}

void ReplaceRowsStep::undo() { swap(); }

void ReplaceRowsStep::swap() {
    ListBoxRows shown = table_->snapshot();
    table_->setRows(std::exchange(other_, {}));
    other_ = std::move(shown);
}

AddRowsStep::AddRowsStep(ListBoxModel* table, const QString& text, std::function<void()> add)
    : QUndoCommand(text), table_(table), add_(std::move(add)) {}

void AddRowsStep::redo() {
    before_ = table_->rows();
    if (add_) {
        std::exchange(add_, {})();
        // The added rows are taken to be those appended after the old row count.
        added_ = table_->snapshotRows(before_, table_->rows() - before_);
    } else {
        std::vector<QString> cells;
        cells.reserve(size_t(added_.rows()) * size_t(table_->columns()));
        for (int r = 0; r < added_.rows(); ++r)
            for (int c = 0; c < table_->columns(); ++c)
                cells.push_back(added_.cellView(r, c).toString());
        table_->appendRows(std::move(cells));
    }
    // Records the table's change count, so that undo can tell whether anything, such as a sort,
    // happened since.
    changesAfter_ = table_->changes();
}

void AddRowsStep::undo() {
    const int added = added_.rows();
    std::vector<int> rows;
    rows.reserve(size_t(added));
    // The last rows are used only when the change count and the row count are both as redo left
    // them.
    if (table_->changes() == changesAfter_ && table_->rows() == before_ + added) {
        // Still where they were put: the last rows.
        for (int r = before_; r < before_ + added; ++r)
            rows.push_back(r);
    } else {
        // A sort moved them: found by their texts, the last such rows first.
        QHash<QString, int> wanted;
        wanted.reserve(added);
        for (int r = 0; r < added; ++r)
            ++wanted[rowKey(added_, r, table_->columns())];
        // Each key is matched as many times as it was added, scanning from the bottom. If two "x"
        // rows were added and the table holds three, the two lowest are removed.
        for (int r = table_->rows() - 1; r >= 0 && int(rows.size()) < added; --r) {
            const auto it = wanted.find(rowKey(*table_, r, table_->columns()));
            if (it != wanted.end() && *it > 0) {
                --*it;
                rows.push_back(r);
            }
        }
    }
    table_->removeRows(std::move(rows));
}

RemoveRowsStep::RemoveRowsStep(ListBoxModel* table, const QString& text, std::vector<int> rows)
    : QUndoCommand(text), table_(table) {
    // Sorting and removing repeats makes each row appear once and in ascending order, which undo
    // relies on. Out-of-range rows are dropped.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int r : rows)
        if (r >= 0 && r < table->rows())
            removed_.push_back({r, rowOf(*table, r)});
}

void RemoveRowsStep::redo() {
    std::vector<int> rows;
    rows.reserve(removed_.size());
    for (const Row& row : removed_) {
        int at = row.row;
        const auto taken = [&rows](int r) { return std::find(rows.begin(), rows.end(), r) != rows.end(); };
        // Falls back to the first row with the same texts that is not yet chosen. A row that is
        // found nowhere is left alone.
        if (!rowIs(*table_, at, row.cells) || taken(at)) {
            at = -1;
            for (int r = 0, n = table_->rows(); r < n && at < 0; ++r)
                if (rowIs(*table_, r, row.cells) && !taken(r))
                    at = r;
        }
        if (at >= 0)
            rows.push_back(at);
    }
    if (rows.size() == 1)
        table_->removeRowAt(rows.front());
    else
        table_->removeRows(std::move(rows));
}

// Removing rows 1 and 3 of a,b,c,d,e and then inserting b at 1 and d at 3 gives a,b,c,d,e again.
void RemoveRowsStep::undo() {
    // Top to bottom, each back at its row: the rows between are as they were.
    for (const Row& row : removed_)
        table_->insertRow(row.row, row.cells);
}

EditCellStep::EditCellStep(ListBoxModel* table, const QString& text, int row, int column,
                           const QString& value)
    : QUndoCommand(text),
      table_(table),
      row_(row),
      column_(column),
      cells_(rowOf(*table, row)),
      value_(value) {}

// Finds the row whose cells are those kept at construction, with `from` in the edited column, and
// writes `to` there. If no such row is found, nothing changes. The row found becomes the next
// hint.
void EditCellStep::set(const QString& from, const QString& to) {
    QStringList cells = cells_;
    cells[column_] = from;
    const int row = findRow(*table_, row_, cells);
    if (row < 0)
        return;
    row_ = row;
    table_->setCell(row, column_, to);
}

void EditCellStep::redo() { set(cells_[column_], value_); }

void EditCellStep::undo() { set(value_, cells_[column_]); }
