#include "platform/ListBox.h"

#include <QHeaderView>
#include <algorithm>
#include <cstring>
#include <numeric>

namespace {
// Up to this many added or edited rows are put in place one by one; more
// are sorted with everything else.
constexpr size_t FewRows = 64;
}  // namespace

ListBoxModel::ListBoxModel(int columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), editable_(size_t(columns), false) {}

int ListBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }

int ListBoxModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cell(index.row(), index.column());
}

bool ListBoxModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    setCell(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && editable_[size_t(index.column())])
        f |= Qt::ItemIsEditable;
    return f;
}

void ListBoxModel::setCell(int row, int column, const QString& value) {
    cells_[size_t(row) * columns_ + column] = value;
    markEdited(row, column);
    const QModelIndex i = index(row, column);
    Q_EMIT dataChanged(i, i);
}

void ListBoxModel::markEdited(int row, int column) {
    if (column != sortColumn_ || row >= sortedRows_)
        return;
    if (std::find(editedRows_.begin(), editedRows_.end(), row) != editedRows_.end())
        return;
    editedRows_.push_back(row);
    if (editedRows_.size() > FewRows) {
        sortedRows_ = 0;
        editedRows_.clear();
    }
}

void ListBoxModel::appendRows(std::vector<QString>&& cells) {
    const int added = int(cells.size() / size_t(columns_));
    if (added == 0)
        return;
    beginInsertRows({}, rows(), rows() + added - 1);
    if (cells_.empty())
        cells_ = std::move(cells);
    else
        std::move(cells.begin(), cells.end(), std::back_inserter(cells_));
    endInsertRows();
}

void ListBoxModel::removeRowAt(int row) {
    beginRemoveRows({}, row, row);
    auto first = cells_.begin() + ptrdiff_t(row) * columns_;
    cells_.erase(first, first + columns_);
    endRemoveRows();
    if (row < sortedRows_)
        --sortedRows_;
    std::erase(editedRows_, row);
    for (int& r : editedRows_)
        r -= r > row;
}

void ListBoxModel::removeRows(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [this](int r) { return r < 0 || r >= this->rows(); });
    if (rows.empty())
        return;
    const auto removedBefore = [&rows](int r) {
        return int(std::lower_bound(rows.begin(), rows.end(), r) - rows.begin());
    };
    beginResetModel();
    size_t out = 0;
    size_t next = 0;
    const int n = this->rows();
    for (int r = 0; r < n; ++r) {
        if (next < rows.size() && rows[next] == r) {
            ++next;
            continue;
        }
        for (int c = 0; c < columns_; ++c)
            cells_[out++] = std::move(cells_[size_t(r) * columns_ + c]);
    }
    cells_.resize(out);
    endResetModel();
    std::vector<int> edited;
    for (int r : editedRows_) {
        if (!std::binary_search(rows.begin(), rows.end(), r))
            edited.push_back(r - removedBefore(r));
    }
    editedRows_ = std::move(edited);
    sortedRows_ -= removedBefore(sortedRows_);
}

void ListBoxModel::clear() {
    beginResetModel();
    cells_.clear();
    cells_.shrink_to_fit();
    endResetModel();
    sortedRows_ = 0;
    editedRows_.clear();
}

void ListBoxModel::sortRows(int column, bool ascending, const TextOrder& order) {
    const int n = rows();
    if (column < 0 || column >= columns_)
        return;
    if (&order == sortOrder_ && column == sortColumn_ && ascending == sortAscending_) {
        const size_t outOfPlace = editedRows_.size() + size_t(n - sortedRows_);
        if (outOfPlace == 0)
            return;
        if (outOfPlace <= FewRows) {
            std::vector<int> few = editedRows_;
            for (int r = sortedRows_; r < n; ++r)
                few.push_back(r);
            std::sort(few.begin(), few.end());
            placeFewRows(few, column, ascending, order);
        } else {
            sortAll(column, ascending, order);
        }
    } else {
        sortAll(column, ascending, order);
    }
    sortOrder_ = &order;
    sortColumn_ = column;
    sortAscending_ = ascending;
    sortedRows_ = n;
    editedRows_.clear();
}

void ListBoxModel::sortAll(int column, bool ascending, const TextOrder& order) {
    const int n = rows();
    std::vector<QStringView> texts;
    texts.reserve(size_t(n));
    for (int r = 0; r < n; ++r)
        texts.push_back(cell(r, column));
    const std::vector<int> sorted = order.stableSortOrder(texts, ascending);
    if (!sorted.empty())
        permuteRows(sorted);
}

// `rows` (ascending) are out of place; every other row is in order. Each is
// put where a stable sort would put it: among equal texts, by its row.
void ListBoxModel::placeFewRows(const std::vector<int>& rows, int column, bool ascending,
                                const TextOrder& order) {
    const int n = this->rows();
    std::vector<int> sorted;
    sorted.reserve(size_t(n));
    size_t next = 0;
    for (int r = 0; r < n; ++r) {
        if (next < rows.size() && rows[next] == r)
            ++next;
        else
            sorted.push_back(r);
    }
    const int dir = ascending ? 1 : -1;
    const auto before = [&](int a, int b) {
        const int c = dir * order.compare(cell(a, column), cell(b, column));
        return c != 0 ? c < 0 : a < b;
    };
    for (int r : rows)
        sorted.insert(std::lower_bound(sorted.begin(), sorted.end(), r, before), r);
    for (int i = 0; i < n; ++i) {
        if (sorted[size_t(i)] != i) {
            permuteRows(sorted);
            return;
        }
    }
}

void ListBoxModel::permuteRows(const std::vector<int>& order) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<QString> moved;
    moved.reserve(cells_.size());
    std::vector<int> newRow(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const size_t from = size_t(order[i]);
        newRow[from] = int(i);
        for (int c = 0; c < columns_; ++c)
            moved.push_back(std::move(cells_[from * columns_ + c]));
    }
    cells_ = std::move(moved);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from)
        to.append(index(newRow[size_t(i.row())], i.column()));
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ListBoxModel::setColumnEditable(int column, bool editable) {
    if (column >= 0 && column < columns_)
        editable_[size_t(column)] = editable;
}

ListBox::ListBox(int columns, QWidget* parent) : QTableView(parent), model_(new ListBoxModel(columns, this)) {
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Fixed row heights keep scrolling a million rows cheap.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setWordWrap(false);
    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& i) { Q_EMIT CellClick(i.row(), i.column()); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Q_EMIT Change(); });
}

QString ListBox::Cell(int row, int column) const {
    if (row < 0 || row >= model_->rows() || column < 0 || column >= model_->columns())
        return {};
    return model_->cell(row, column);
}

void ListBox::Cell(int row, int column, const QString& value) {
    if (row < 0 || row >= model_->rows() || column < 0 || column >= model_->columns())
        return;
    model_->setCell(row, column, value);
}

void ListBox::AddRow(const QString& first) { AddRow(QStringList{first}); }

void ListBox::AddRow(const QStringList& cells) {
    std::vector<QString> row(size_t(model_->columns()));
    for (int c = 0; c < model_->columns() && c < cells.size(); ++c)
        row[size_t(c)] = cells[c];
    model_->appendRows(std::move(row));
}

void ListBox::AddRows(std::vector<QString>&& cells) {
    cells.resize(cells.size() - cells.size() % size_t(model_->columns()));
    model_->appendRows(std::move(cells));
}

void ListBox::RemoveRow(int row) {
    if (row >= 0 && row < model_->rows())
        model_->removeRowAt(row);
}

void ListBox::RemoveRows(std::vector<int> rows) { model_->removeRows(std::move(rows)); }

void ListBox::DeleteAllRows() { model_->clear(); }

bool ListBox::Selected(int row) const { return selectionModel()->isRowSelected(row, {}); }

void ListBox::Selected(int row, bool selected) {
    if (row < 0 || row >= model_->rows())
        return;
    selectionModel()->select(
        model_->index(row, 0),
        (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) | QItemSelectionModel::Rows);
}

std::vector<int> ListBox::SelectedRows() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(r);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ListBox::Sort() { model_->sortRows(sortedColumn_, sortAscending_); }

void ListBox::MultipleSelection(bool multiple) {
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ListBox::ColumnWidths(const QList<double>& fractions) {
    widths_ = fractions;
    horizontalHeader()->setStretchLastSection(false);
    applyColumnWidths();
}

void ListBox::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    applyColumnWidths();
}

void ListBox::applyColumnWidths() {
    const int width = viewport()->width();
    for (int c = 0; c < widths_.size() && c < model_->columns(); ++c)
        setColumnWidth(c, int(width * widths_[c]));
}
