#pragma once
#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <vector>

#include "platform/TextOrder.h"

// Rows of text cells kept in one flat vector: fast with a million rows.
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
    const QString& cell(int row, int column) const { return cells_[size_t(row) * columns_ + column]; }
    void setCell(int row, int column, const QString& value);
    void appendRows(std::vector<QString>&& cells);
    void removeRowAt(int row);
    // Removes the given rows (any order, no duplicates needed) in one pass.
    void removeRows(std::vector<int> rows);
    void clear();
    void sortRows(int column, bool ascending, const TextOrder& order = TextOrder::standard());
    void setColumnEditable(int column, bool editable);

private:
    void markEdited(int row, int column);
    void sortAll(int column, bool ascending, const TextOrder& order);
    void placeFewRows(const std::vector<int>& rows, int column, bool ascending, const TextOrder& order);
    // Puts old row order[i] at row i; selection and current row follow their rows.
    void permuteRows(const std::vector<int>& order);

    int columns_;
    std::vector<QString> cells_;
    std::vector<bool> editable_;

    // Rows [0, sortedRows_) are sorted on sortColumn_ in the sortAscending_
    // direction by sortOrder_, except the rows listed in editedRows_ (changed since).
    const TextOrder* sortOrder_ = nullptr;
    int sortColumn_ = -1;
    bool sortAscending_ = true;
    int sortedRows_ = 0;
    std::vector<int> editedRows_;
};

// The program's list box: a table view over ListBoxModel with the list
// operations the windows use.
class ListBox : public QTableView {
    Q_OBJECT
public:
    explicit ListBox(int columns, QWidget* parent = nullptr);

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

Q_SIGNALS:
    void CellClick(int row, int column);
    void Change();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColumnWidths();

    ListBoxModel* model_;
    int sortedColumn_ = 0;
    bool sortAscending_ = true;
    QList<double> widths_;
};
