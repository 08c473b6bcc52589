#include "platform/ListBox.h"

#include <QHeaderView>
#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// Up to this many added or edited rows are put in place one by one; more
// are sorted with everything else.
constexpr size_t FewRows = 64;
// Below this size a sort does not pay for checking the ASCII keys.
constexpr size_t AsciiKeysFrom = 2000;

int sign(int x) { return (x > 0) - (x < 0); }

QLocale collationLocale(const QLocale& locale) {
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

}  // namespace

TextOrder::TextOrder(const QLocale& locale) : collator_(collationLocale(locale)) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    collator_.setNumericMode(false);
    collator_.setIgnorePunctuation(false);

    // Rank the ASCII characters as the collator orders them on their own.
    // A character that the collator ignores leaves a text equal to itself
    // without it (an empty text cannot show that: it sorts before all).
    std::vector<char16_t> ranked;
    for (char16_t c = 0; c < 128; ++c) {
        const char16_t withIt[] = {u'a', c};
        if (collator_.compare(QStringView(withIt, 2), u"a") != 0)
            ranked.push_back(c);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [this](char16_t a, char16_t b) {
        return collator_.compare(QStringView(&a, 1), QStringView(&b, 1)) < 0;
    });
    std::uint8_t rank = 0;
    for (size_t i = 0; i < ranked.size(); ++i) {
        if (i == 0 || collator_.compare(QStringView(&ranked[i - 1], 1), QStringView(&ranked[i], 1)) != 0)
            ++rank;
        rank_[ranked[i]] = rank;
    }
}

const TextOrder& TextOrder::standard() {
    static const TextOrder order;
    return order;
}

int TextOrder::compare(QStringView a, QStringView b) const {
    if (asciiKeys_ == AsciiCheck::Usable && asciiKeysAllowed_ && QtPrivate::isAscii(a) && QtPrivate::isAscii(b))
        return compareAscii(a, b);
    return collatorCompare(a, b);
}

int TextOrder::collatorCompare(QStringView a, QStringView b) const {
    // The collator puts an empty text before every other, even one of only
    // ignored characters, which its sort keys call equal; the keys decide.
    if (a.isEmpty() || b.isEmpty())
        return sign(collator_.sortKey(a.toString()).compare(collator_.sortKey(b.toString())));
    return sign(collator_.compare(a, b));
}

int TextOrder::compareAscii(QStringView a, QStringView b) const {
    const qsizetype na = a.size();
    const qsizetype nb = b.size();
    // Neighbours in a sorted table often share a long start.
    qsizetype i = 0;
    while (i < na && i < nb && a[i] == b[i])
        ++i;
    qsizetype j = i;
    for (;;) {
        while (i < na && rank_[a[i].unicode()] == 0)
            ++i;
        while (j < nb && rank_[b[j].unicode()] == 0)
            ++j;
        if (i == na || j == nb)
            return (i < na) - (j < nb);
        const int d = int(rank_[a[i].unicode()]) - int(rank_[b[j].unicode()]);
        if (d != 0)
            return sign(d);
        ++i;
        ++j;
    }
}

bool TextOrder::asciiKeysUsable() const {
    if (!asciiKeysAllowed_)
        return false;
    if (asciiKeys_ == AsciiCheck::Unchecked)
        asciiKeys_ = checkAsciiKeys() ? AsciiCheck::Usable : AsciiCheck::Unusable;
    return asciiKeys_ == AsciiCheck::Usable;
}

// The ranks give the collator's order as long as the locale has no rules
// for runs of ASCII characters (contractions such as Danish "aa" or Czech
// "ch"). Every such rule shows on texts of two or three characters, so the
// ranks are used only when they order all of these exactly as the collator.
bool TextOrder::checkAsciiKeys() const {
    std::vector<QString> probes;
    probes.reserve(128 + 127 * 127 + 26 * 26 * 26);
    for (char16_t c = 0; c < 128; ++c)
        probes.emplace_back(QChar(c));
    for (char16_t a = 1; a < 128; ++a)
        for (char16_t b = 1; b < 128; ++b)
            probes.push_back(QString(QChar(a)) + QChar(b));
    for (char16_t a = u'a'; a <= u'z'; ++a)
        for (char16_t b = u'a'; b <= u'z'; ++b)
            for (char16_t c = u'a'; c <= u'z'; ++c)
                probes.push_back(QString(QChar(a)) + QChar(b) + QChar(c));
    std::stable_sort(probes.begin(), probes.end(),
                     [this](const QString& a, const QString& b) { return compareAscii(a, b) < 0; });
    for (size_t i = 1; i < probes.size(); ++i) {
        if (collatorCompare(probes[i - 1], probes[i]) != compareAscii(probes[i - 1], probes[i]))
            return false;
    }
    return true;
}

namespace {

// A text's place in an ASCII sort: the ranks of its first sixteen counting
// characters packed into two numbers (zeros after the end, below every
// rank, so a shorter text comes first), and where the rest of its ranks are.
struct AsciiSortEntry {
    std::uint64_t head[2];
    std::uint32_t row;
    std::uint32_t length;  // ranks in all
    size_t rest;           // start of its ranks in the buffer
};

}  // namespace

std::vector<int> TextOrder::stableSortOrder(const std::vector<QStringView>& texts, bool ascending) const {
    const size_t n = texts.size();
    if (n < 2)
        return {};
    const int dir = ascending ? 1 : -1;
    const bool asciiKeys = n >= AsciiKeysFrom && asciiKeysUsable();
    // Tables are mostly saved sorted: look before sorting.
    bool sorted = true;
    for (size_t i = 1; i < n && sorted; ++i)
        sorted = dir * (asciiKeys ? compare(texts[i - 1], texts[i]) : collatorCompare(texts[i - 1], texts[i])) <= 0;
    if (sorted)
        return {};

    // ASCII texts sort on their cheap keys, the others on the collator's;
    // the two runs are then merged.
    std::vector<int> ascii;
    std::vector<int> other;
    for (size_t i = 0; i < n; ++i)
        (asciiKeys && QtPrivate::isAscii(texts[i]) ? ascii : other).push_back(int(i));
    sortAscii(texts, ascii, dir);
    sortWithCollatorKeys(texts, other, dir);
    if (other.empty())
        return ascii;
    if (ascii.empty())
        return other;
    std::vector<int> order;
    order.reserve(n);
    std::merge(ascii.begin(), ascii.end(), other.begin(), other.end(), std::back_inserter(order), [&](int a, int b) {
        const int c = dir * collatorCompare(texts[size_t(a)], texts[size_t(b)]);
        return c != 0 ? c < 0 : a < b;
    });
    return order;
}

// Sorts `rows` (ascending) of plain-ASCII texts by their ranks; equal texts
// keep the order of their rows.
void TextOrder::sortAscii(const std::vector<QStringView>& texts, std::vector<int>& rows, int dir) const {
    size_t total = 0;
    for (int r : rows)
        total += size_t(texts[size_t(r)].size());
    std::vector<std::uint8_t> ranks(total);
    std::vector<AsciiSortEntry> entries(rows.size());
    size_t used = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        AsciiSortEntry& e = entries[i];
        e.row = std::uint32_t(rows[i]);
        e.rest = used;
        e.head[0] = e.head[1] = 0;
        std::uint32_t length = 0;
        for (QChar c : texts[size_t(rows[i])]) {
            const std::uint8_t r = rank_[c.unicode()];
            if (r == 0)
                continue;
            if (length < 16)
                e.head[length / 8] |= std::uint64_t(r) << (8 * (7 - length % 8));
            ranks[used++] = r;
            ++length;
        }
        e.length = length;
    }
    const auto compare = [&ranks](const AsciiSortEntry& a, const AsciiSortEntry& b) {
        if (a.head[0] != b.head[0])
            return a.head[0] < b.head[0] ? -1 : 1;
        if (a.head[1] != b.head[1])
            return a.head[1] < b.head[1] ? -1 : 1;
        if (a.length > 16 && b.length > 16) {
            const size_t common = std::min(a.length, b.length) - 16;
            if (const int c = std::memcmp(&ranks[a.rest + 16], &ranks[b.rest + 16], common))
                return sign(c);
        }
        return (a.length > b.length) - (a.length < b.length);
    };
    std::sort(entries.begin(), entries.end(), [&](const AsciiSortEntry& a, const AsciiSortEntry& b) {
        const int c = dir * compare(a, b);
        return c != 0 ? c < 0 : a.row < b.row;
    });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = int(entries[i].row);
}

void TextOrder::sortWithCollatorKeys(const std::vector<QStringView>& texts, std::vector<int>& rows, int dir) const {
    if (rows.size() < 2)
        return;
    std::vector<QCollatorSortKey> keys;
    keys.reserve(rows.size());
    for (int r : rows)
        keys.push_back(collator_.sortKey(texts[size_t(r)].toString()));
    std::vector<int> slots(rows.size());
    std::iota(slots.begin(), slots.end(), 0);
    std::sort(slots.begin(), slots.end(), [&](int a, int b) {
        const int c = dir * keys[size_t(a)].compare(keys[size_t(b)]);
        return c != 0 ? c < 0 : a < b;
    });
    std::vector<int> sorted(rows.size());
    for (size_t i = 0; i < slots.size(); ++i)
        sorted[i] = rows[size_t(slots[i])];
    rows = std::move(sorted);
}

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
    const auto removedBefore = [&rows](int r) { return int(std::lower_bound(rows.begin(), rows.end(), r) - rows.begin()); };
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
void ListBoxModel::placeFewRows(const std::vector<int>& rows, int column, bool ascending, const TextOrder& order) {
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
    selectionModel()->select(model_->index(row, 0),
                             (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                 QItemSelectionModel::Rows);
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
