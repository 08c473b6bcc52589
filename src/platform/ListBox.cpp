#include "platform/ListBox.h"

#include <QCollator>
#include <QHeaderView>
#include <algorithm>
#include <numeric>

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
    const QModelIndex i = index(row, column);
    Q_EMIT dataChanged(i, i);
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
}

void ListBoxModel::clear() {
    beginResetModel();
    cells_.clear();
    cells_.shrink_to_fit();
    endResetModel();
}

void ListBoxModel::sortRows(int column, bool ascending) {
    const int n = rows();
    if (n < 2 || column < 0 || column >= columns_)
        return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(n));
    for (int r = 0; r < n; ++r)
        keys.push_back(collator.sortKey(cell(r, column)));
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int c = keys[size_t(a)].compare(keys[size_t(b)]);
        return ascending ? c < 0 : c > 0;
    });
    Q_EMIT layoutAboutToBeChanged();
    std::vector<QString> sorted;
    sorted.reserve(cells_.size());
    for (int r : order)
        for (int c = 0; c < columns_; ++c)
            sorted.push_back(std::move(cells_[size_t(r) * columns_ + c]));
    cells_ = std::move(sorted);
    Q_EMIT layoutChanged();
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

void ListBox::DeleteAllRows() { model_->clear(); }

bool ListBox::Selected(int row) const { return selectionModel()->isRowSelected(row, {}); }

void ListBox::Selected(int row, bool selected) {
    if (row < 0 || row >= model_->rows())
        return;
    selectionModel()->select(model_->index(row, 0),
                             (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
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
