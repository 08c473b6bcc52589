#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <vector>

#include "platform/TextOrder.h"

// Cell texts given as ranges of one text, so that many cells are made
// without a string each: cell i is text.mid(cells[i].from, cells[i].length).
struct TextCells {
    struct Range {
        quint32 from = 0;
        quint32 length = 0;
    };
    QString text;
    std::vector<Range> cells;

    void add(QStringView cell);  // appends the cell's text to `text`
};

class ListBoxModel;

// The cells of a model as they were at one moment. It shares the model's
// text, stays valid whatever the model does next, and may be read on any
// thread (a load on a worker thread compares with the rows it adds to).
class ListBoxRows {
public:
    int rows() const { return columns_ ? int(cells_.size() / size_t(columns_)) : 0; }
    QStringView cellView(int row, int column) const;

    // Rows made elsewhere for a model to take whole (ListBoxModel::setRows):
    // each row the cells of a row of `first`, then those of a row of `rest`.
    // The texts are shared, not copied. Empty if they do not fit a model.
    static ListBoxRows joined(const TextCells& first, int firstColumns, const TextCells& rest,
                              int restColumns);

private:
    friend class ListBoxModel;
    // A cell's text: `length` characters from `from` in the model's text
    // space, in which each block covers [base, base + size).
    using Span = TextCells::Range;
    struct Block {
        quint64 base;
        QString text;
    };
    static const Block& blockOf(const std::vector<Block>& blocks, quint32 start);
    static QStringView view(const std::vector<Block>& blocks, Span span);

    int columns_ = 0;
    std::vector<Span> cells_;
    std::vector<Block> blocks_;
};

// Rows of text cells, fast and compact with a million rows. Cell texts live
// in a few large blocks of text (a phrase file's decoded text is one) and
// each cell is a range of them: 8 bytes a cell instead of a string each.
// Blocks are shared, never copied, between models that hold the same texts
// (the flash list holds the phrase table's). A changed cell gets its new
// text appended; the old text stays until so much is unused that the
// texts are packed again.
//
// It remembers how far its rows are known to be sorted, so that a sort of
// rows that are already in order costs nothing, and a few added or edited
// rows are put in their places without sorting everything again.
class ListBoxModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListBoxModel(int columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int rows() const { return columns_ ? int(cells_.size() / size_t(columns_)) : 0; }
    int columns() const { return columns_; }
    // Valid until the model next changes.
    QStringView cellView(int row, int column) const { return view(cells_[size_t(row) * columns_ + column]); }
    QString cell(int row, int column) const { return cellView(row, column).toString(); }
    void setCell(int row, int column, const QString& value);
    void appendRows(std::vector<QString>&& cells);
    // Appends cells.cells.size() / columns() rows; the text is kept, not copied.
    void appendRows(TextCells&& cells);
    // Fills a model without rows with `cells`, which are already in the
    // order sortRows(column, ascending, order) gives them (sorted on
    // another thread): the next such sort has nothing to do.
    void setSortedRows(TextCells&& cells, int column, bool ascending, const TextOrder& order);
    // The order in which sortRows(column, ascending, order) puts the rows
    // as they are now, worked out elsewhere (empty: they are in order). The
    // next such sort takes it instead of comparing texts, unless the rows
    // change first.
    void setKnownSortOrder(std::vector<int> sorted, int column, bool ascending, const TextOrder& order);
    // The rows as they are now, to be read elsewhere.
    ListBoxRows snapshot() const;
    // `count` rows from `first` as they are now (their texts shared).
    ListBoxRows snapshotRows(int first, int count) const;
    // Puts a row with `cells` (one per column) before `row`.
    void insertRow(int row, const QStringList& cells);
    // Replaces the rows by `rows` (of as many columns), without a copy.
    void setRows(ListBoxRows&& rows);
    // Appends one row per row of `source`: its first `sourceColumns` cells,
    // sharing their text, then the cells of `rest` (the other columns).
    void appendRowsOf(const ListBoxModel& source, int sourceColumns, TextCells&& rest);
    void removeRowAt(int row);
    // Removes the given rows (any order, no duplicates needed) in one pass.
    // Sends rowsRemovedAt first.
    void removeRows(std::vector<int> rows);
    void clear();
    void sortRows(int column, bool ascending, const TextOrder& order = TextOrder::standard());
    void setColumnEditable(int column, bool editable);

    // Bytes held for the rows (cell ranges and text blocks), for measuring.
    size_t memoryBytes() const;
    // Counts the changes of the rows: of their number, content or order.
    quint64 changes() const { return changes_; }

Q_SIGNALS:
    // A sort moved rows: old row r is now row newRow(r). Sent between
    // layoutAboutToBeChanged and layoutChanged.
    void rowsReordered(const std::function<int(int)>& newRow);
    // removeRows is about to take these rows (ascending), with a model reset.
    void rowsRemovedAt(const std::vector<int>& rows);

private:
    using Span = ListBoxRows::Span;
    using Block = ListBoxRows::Block;

    QStringView view(Span span) const;
    const Block& blockOf(quint32 start) const;
    // The text `value` placed at the end of the text space.
    Span store(QStringView value);
    // Adds a fixed block holding `text`; its base, or -1 when the text space is full.
    qint64 addBlock(const QString& text);
    // Packs every cell's text into one block when too much text is unused.
    void packIfWasteful();
    void pack();

    // Room in cells_ for `addedRows` more rows.
    void makeRoom(size_t addedRows);
    void markEdited(int row, int column);
    void sortAll(int column, bool ascending, const TextOrder& order);
    void placeFewRows(const std::vector<int>& rows, int column, bool ascending, const TextOrder& order);
    bool placeAddedRows(int column, bool ascending, const TextOrder& order);
    // Puts old row order[i] at row i; selection and current row follow their rows.
    void permuteRows(const std::vector<int>& order);

    int columns_;
    quint64 changes_ = 0;
    std::vector<Span> cells_;
    std::vector<Block> blocks_;
    // Whether the last block takes appended text; false once it is shared
    // with another model or was given whole.
    mutable bool lastBlockGrows_ = false;
    quint64 unusedText_ = 0;  // characters no cell refers to any more
    std::vector<bool> editable_;

    // Rows [0, sortedRows_) are sorted on sortColumn_ in the sortAscending_
    // direction by sortOrder_, except the rows listed in editedRows_ (changed since).
    const TextOrder* sortOrder_ = nullptr;
    int sortColumn_ = -1;
    bool sortAscending_ = true;
    int sortedRows_ = 0;
    std::vector<int> editedRows_;

    struct KnownOrder {
        bool valid = false;
        quint64 changes = 0;  // the rows it is for: as they were after that many changes
        int column = -1;
        bool ascending = true;
        const TextOrder* order = nullptr;
        std::vector<int> rows;
    };
    KnownOrder knownOrder_;
};

// The program's list box: a table view over ListBoxModel with the list
// operations the windows use. The view takes its model only when it is first
// shown or asked for it (model(), selectionModel()): lists that are never
// shown, as the flash list, cost no view state.
class ListBox : public QTableView {
    Q_OBJECT
public:
    explicit ListBox(int columns, QWidget* parent = nullptr);
    // A list box over rows that outlive it (`model` is not taken over).
    explicit ListBox(ListBoxModel* model, QWidget* parent = nullptr);

    int ListCount() const { return model_->rows(); }
    int LastIndex() const { return model_->rows() - 1; }
    int ColumnCount() const { return model_->columns(); }
    // Empty text for a row or column that does not exist.
    QString Cell(int row, int column) const;
    void Cell(int row, int column, const QString& value);
    // Appends a row whose first cell is `first`; the other cells are empty.
    void AddRow(const QString& first);
    void AddRow(const QStringList& cells);
    // Appends many rows at once: `cells` holds ColumnCount() texts per row.
    void AddRows(std::vector<QString>&& cells);
    void AddRows(TextCells&& cells);
    // Replaces the rows by `cells`, already in the order Sort() puts them.
    void SetSortedRows(TextCells&& cells);
    // The order Sort() will put the rows in, worked out elsewhere.
    void SetKnownSortOrder(std::vector<int> sorted);
    void RemoveRow(int row);
    // Removes many rows at once (any order).
    void RemoveRows(std::vector<int> rows);
    void DeleteAllRows();

    bool Selected(int row) const;
    void Selected(int row, bool selected);
    // The selected rows, top to bottom.
    std::vector<int> SelectedRows() const;

    int SortedColumn() const { return sortedColumn_; }
    void SortedColumn(int column) { sortedColumn_ = column; }
    bool SortAscending() const { return sortAscending_; }
    void SortAscending(bool ascending) { sortAscending_ = ascending; }
    // Sorts on the sorted column in alphabetical order as a person expects:
    // letter case ignored, accented letters beside their base letters.
    // Rows that compare equal keep their order.
    void Sort();

    void ColumnEditable(int column, bool editable) { model_->setColumnEditable(column, editable); }
    void MultipleSelection(bool multiple);
    void ColumnWidths(const QList<double>& fractions);

    ListBoxModel* listModel() const { return model_; }
    // The model the view shows (the rows, or the rows shown while searching),
    // and its selection; the view takes them now if it has not yet.
    QAbstractItemModel* model() const;
    QItemSelectionModel* selectionModel() const;
    // Kept until the view takes its model.
    void setColumnHidden(int column, bool hide);
    bool isColumnHidden(int column) const;

    // Shows only some of the rows: `rows` (ascending), then the rows given to
    // AddShownRows, and rows added to the table meanwhile. The other
    // operations keep counting in the table's rows.
    void ShowOnlyRows(std::vector<int> rows);
    // More rows to show, all after those shown (ascending).
    void AddShownRows(const std::vector<int>& rows);
    void ShowAllRows();
    bool ShowsAllRows() const { return filter_ == nullptr; }
    int ShownRowCount() const;
    // The table row shown in row `viewRow` of the view.
    int TableRow(int viewRow) const;
    // The view's index of a table row's cell; invalid when it is not shown.
    QModelIndex ViewIndex(int tableRow, int column = 0) const;

Q_SIGNALS:
    void CellClick(int row, int column);
    void Change();
    // The rows were replaced while only some were shown: which to show
    // must be worked out again.
    void ShownRowsLost();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Gives the view its model, its row header's and the selection's signal.
    void takeModel();
    void applyColumnWidths();
    void viewModel(QAbstractItemModel* model, QAbstractItemModel* rowCount);

    ListBoxModel* model_;
    QAbstractItemModel* rowCount_ = nullptr;
    class FilteredRows;
    FilteredRows* filter_ = nullptr;
    QAbstractItemModel* filterRowCount_ = nullptr;
    int sortedColumn_ = 0;
    bool sortAscending_ = true;
    QList<double> widths_;
    bool viewHasModel_ = false;
    QList<int> hiddenColumns_;
};
