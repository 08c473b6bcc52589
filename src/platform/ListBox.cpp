/*
 * Keeps a table of strings compactly. Each cell is a Span (start, length) into one 32-bit text
 * space made of QString blocks, and each row is a run of columns_ consecutive spans. ListBoxModel
 * appends, edits, removes and sorts rows, and it tracks which rows are still in sort order so that
 * a later sort only places the few that moved. A sort reorders spans and announces itself through
 * rowsReordered between layout signals. ListBox shows the model either directly or through
 * FilteredRows, an ascending list of table rows, and hands a model to the view only when it is
 * first shown or asked for.
 */
#include "platform/ListBox.h"

#include <QEvent>
#include <QHeaderView>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

namespace {
// Up to this many added or edited rows are put in place one by one; more
// are sorted with everything else.
constexpr size_t FewRows = 64;
// Up to this many added rows (and no edited ones) are each moved into place
// by shifting the rows between, without a new row order for the table.
constexpr size_t AddedInPlace = 4;
}  // namespace

// The cell's offset is taken before its text is appended, so offsets run in order. An empty cell
// records length 0 at the current offset.
void TextCells::add(QStringView cell) {
    cells.push_back({quint32(text.size()), quint32(cell.size())});
    text.append(cell);
}

ListBoxModel::ListBoxModel(int columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(columns), editable_(size_t(columns), false) {
    // changes_ counts every structural or data change. This lets a sort order handed over through
    // setKnownSortOrder be used only if nothing has changed since.
    const auto changed = [this] { ++changes_; };
    connect(this, &QAbstractItemModel::rowsInserted, this, changed);
    connect(this, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(this, &QAbstractItemModel::rowsMoved, this, changed);
    connect(this, &QAbstractItemModel::dataChanged, this, changed);
    connect(this, &QAbstractItemModel::modelReset, this, changed);
    connect(this, &QAbstractItemModel::layoutChanged, this, changed);
}

int ListBoxModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }

int ListBoxModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListBoxModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // The display and edit roles both give the cell's text; every other role gives an empty
    // QVariant.
    return cell(index.row(), index.column());
}

bool ListBoxModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // Every edit goes through setCell, which stores the new text and may mark the row as out of
    // sort order.
    setCell(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags ListBoxModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // editable_ holds one flag per column, set by setColumnEditable.
    if (index.isValid() && editable_[size_t(index.column())])
        f |= Qt::ItemIsEditable;
    return f;
}

// ---- Text blocks ----

namespace {
// The text space is addressed with 32 bits.
constexpr quint64 TextSpace = quint64(1) << 32;
}  // namespace

// Blocks are ordered by base. upper_bound finds the first block that starts after start, and the
// block before it holds start. With bases 0 and 500, start 499 falls in the first block and start
// 500 in the second. Callers pass only the starts of non-empty spans.
const ListBoxRows::Block& ListBoxRows::blockOf(const std::vector<Block>& blocks, quint32 start) {
    // Few blocks: most often one or two.
    const auto it = std::upper_bound(blocks.begin(), blocks.end(), quint64(start),
                                     [](quint64 s, const Block& b) { return s < b.base; });
    return *(it - 1);
}

QStringView ListBoxRows::view(const std::vector<Block>& blocks, Span span) {
    // An empty span never looks up a block, because it may point at no text at all, as Span{} does
    // in an empty model.
    if (span.length == 0)
        return u"";
    const Block& b = blockOf(blocks, span.from);
    return QStringView(b.text.constData() + (span.from - b.base), qsizetype(span.length));
}

QStringView ListBoxRows::cellView(int row, int column) const {
    // Cells are stored row-major, so cell (row, column) is at row × columns_ + column.
    return view(blocks_, cells_[size_t(row) * size_t(columns_) + size_t(column)]);
}

QStringView ListBoxModel::view(Span span) const { return ListBoxRows::view(blocks_, span); }

const ListBoxModel::Block& ListBoxModel::blockOf(quint32 start) const {
    return ListBoxRows::blockOf(blocks_, start);
}

// Builds rows whose first firstColumns cells come from first and whose other cells come from rest.
// Rest's text is placed right after first's in the text space, so first's offsets stay valid and
// rest's offsets are shifted by the length of first's text. With a first text of 10 characters, a
// rest cell at 3 with length 4 becomes the span from 13 of length 4.
ListBoxRows ListBoxRows::joined(const TextCells& first, int firstColumns, const TextCells& rest,
                                int restColumns) {
    ListBoxRows out;
    // Bad column counts, too few rest cells, or texts too long for 32-bit offsets give an empty
    // result.
    if (firstColumns <= 0 || restColumns < 0)
        return out;
    // Rows are counted from first; any rest cells beyond rows × restColumns are ignored.
    const size_t rows = first.cells.size() / size_t(firstColumns);
    const quint64 restBase = quint64(first.text.size());
    if (rest.cells.size() < rows * size_t(restColumns) || restBase + quint64(rest.text.size()) >= TextSpace)
        return out;
    out.columns_ = firstColumns + restColumns;
    if (!first.text.isEmpty())
        out.blocks_.push_back({0, first.text});
    if (!rest.text.isEmpty())
        out.blocks_.push_back({restBase, rest.text});
    out.cells_.reserve(rows * size_t(out.columns_));
    for (size_t r = 0; r < rows; ++r) {
        for (int c = 0; c < firstColumns; ++c)
            out.cells_.push_back(first.cells[r * size_t(firstColumns) + size_t(c)]);
        for (int c = 0; c < restColumns; ++c) {
            const TextCells::Range x = rest.cells[r * size_t(restColumns) + size_t(c)];
            // Empty rest cells become Span{} rather than a shifted offset.
            out.cells_.push_back(x.length ? Span{quint32(restBase + x.from), x.length} : Span{});
        }
    }
    return out;
}

void ListBoxModel::setRows(ListBoxRows&& rows) {
    // Rows built for a different column count are ignored.
    if (rows.columns_ != columns_)
        return;
    beginResetModel();
    cells_ = std::move(rows.cells_);
    blocks_ = std::move(rows.blocks_);
    // Leaves the moved-from argument empty.
    rows = {};
    // The blocks taken may be shared with a snapshot, so none is appended to in place; the next
    // store starts a fresh block.
    lastBlockGrows_ = false;
    unusedText_ = 0;
    endResetModel();
    // The new rows carry no sorted prefix and no edited rows.
    sortedRows_ = 0;
    editedRows_.clear();
}

ListBoxRows ListBoxModel::snapshot() const {
    // The last block stops growing: appending to text the snapshot shares
    // would copy all of it.
    lastBlockGrows_ = false;
    ListBoxRows rows;
    rows.columns_ = columns_;
    rows.cells_ = cells_;
    // QString blocks are implicitly shared, so the copy shares their characters instead of
    // duplicating them.
    rows.blocks_ = blocks_;
    return rows;
}

// Adds text as one whole block at the end of the text space and returns its base. It returns -1
// when the 32-bit space cannot hold the text. Empty text adds no block but still returns the base
// where it would have started.
qint64 ListBoxModel::addBlock(const QString& text) {
    const quint64 base = blocks_.empty() ? 0 : blocks_.back().base + quint64(blocks_.back().text.size());
    if (base + quint64(text.size()) >= TextSpace)
        return -1;
    if (text.isEmpty())
        return qint64(base);
    blocks_.push_back({base, text});
    // A block added whole is never written into, so the next store opens a fresh block after it.
    lastBlockGrows_ = false;
    return qint64(base);
}

// Appends value to the growing last block and returns its span. When the space is full, pack
// compacts all live text into one block and the store is tried again.
ListBoxModel::Span ListBoxModel::store(QStringView value) {
    if (value.isEmpty())
        return {};
    const quint64 end = blocks_.empty() ? 0 : blocks_.back().base + quint64(blocks_.back().text.size());
    if (end + quint64(value.size()) >= TextSpace) {
        pack();
        if (blocks_.size() + quint64(value.size()) >= TextSpace)
            qFatal("list box text beyond 4 G characters");
        return store(value);
    }
    // A new growing block starts empty at end, so its base equals the space used so far.
    if (!lastBlockGrows_) {
        blocks_.push_back({end, QString()});
        lastBlockGrows_ = true;
    }
    // QString grows its capacity geometrically: appending is amortised.
    blocks_.back().text.append(value);
    return {quint32(end), quint32(value.size())};
}

// unusedText_ counts the characters of spans that were replaced or removed. It packs when more
// than 1 M characters are dead and they are over half of all block text, or when there are more
// than 64 blocks. For example, 3 M characters held with 2 M dead packs, but 1 M held with 900 K
// dead does not.
void ListBoxModel::packIfWasteful() {
    quint64 total = 0;
    for (const Block& b : blocks_)
        total += quint64(b.text.size());
    if ((unusedText_ > 1u << 20 && unusedText_ > total / 2) || blocks_.size() > 64)
        pack();
}

// Copies each cell's live text, in cell order, into one string reserved to the exact size, and
// renumbers the spans from 0. Dead text and all the old blocks are dropped. The new block is owned
// by this model alone, so it may keep growing.
void ListBoxModel::pack() {
    QString text;
    qsizetype room = 0;
    for (const Span& s : cells_)
        room += qsizetype(s.length);
    // Live text alone beyond the 32-bit space cannot be addressed, so the program stops.
    if (quint64(room) >= TextSpace)
        qFatal("list box text beyond 4 G characters");
    text.reserve(room);
    std::vector<Span> packed;
    packed.reserve(cells_.size());
    for (const Span& s : cells_) {
        packed.push_back(s.length ? Span{quint32(text.size()), s.length} : Span{});
        text.append(view(s));
    }
    cells_ = std::move(packed);
    blocks_.clear();
    if (!text.isEmpty())
        blocks_.push_back({0, std::move(text)});
    lastBlockGrows_ = true;
    unusedText_ = 0;
}
ListBoxRows ListBoxModel::snapshotRows(int first, int count) const {
    // first and count are clamped into the table, so a request out of range gives fewer rows or
    // none. Every block is shared, even when the chosen rows use only some of them.
    first = std::clamp(first, 0, rows());
    count = std::clamp(count, 0, rows() - first);
    // As in snapshot, the shared last block must stop growing.
    lastBlockGrows_ = false;
    ListBoxRows rows;
    rows.columns_ = columns_;
    const auto from = cells_.begin() + ptrdiff_t(first) * columns_;
    rows.cells_.assign(from, from + ptrdiff_t(count) * columns_);
    rows.blocks_ = blocks_;
    return rows;
}

void ListBoxModel::insertRow(int row, const QStringList& cells) {
    // Cells beyond the column count are dropped, and missing cells stay empty.
    row = std::clamp(row, 0, rows());
    std::vector<Span> spans(static_cast<size_t>(columns_));
    for (int c = 0; c < columns_ && c < cells.size(); ++c)
        spans[size_t(c)] = store(cells[c]);
    beginInsertRows({}, row, row);
    cells_.insert(cells_.begin() + ptrdiff_t(row) * columns_, spans.begin(), spans.end());
    endInsertRows();
    // Edited rows at or after the new row move down by one.
    for (int& r : editedRows_)
        r += r >= row;
    // Inside the sorted rows it may be out of place, like an edited row.
    if (row < sortedRows_) {
        ++sortedRows_;
        editedRows_.push_back(row);
        // With too many rows out of place, the tracking is dropped and the next sort redoes the
        // whole table.
        if (editedRows_.size() > FewRows) {
            sortedRows_ = 0;
            editedRows_.clear();
        }
    }
}

// Counts reserved capacity rather than sizes: the spans, the block records, and each block's
// characters at 2 bytes each. A block shared with a snapshot is counted in full here.
size_t ListBoxModel::memoryBytes() const {
    size_t bytes = cells_.capacity() * sizeof(Span) + blocks_.capacity() * sizeof(Block);
    for (const Block& b : blocks_)
        bytes += size_t(b.text.capacity()) * sizeof(QChar);
    return bytes;
}

// ---- Changes ----

void ListBoxModel::setCell(int row, int column, const QString& value) {
    // Bounds are not checked here; ListBox::Cell checks them before calling.
    Span& cell = cells_[size_t(row) * columns_ + column];
    // The old text stays in its block as dead text until a pack.
    unusedText_ += cell.length;
    cell = store(value);
    markEdited(row, column);
    const QModelIndex i = index(row, column);
    Q_EMIT dataChanged(i, i);
    packIfWasteful();
}

// Only an edit of the sort column inside the sorted prefix can break the order, because rows past
// sortedRows_ are already pending. Each row is listed once. Past FewRows the tracking is dropped,
// so the next sort redoes everything.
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

void ListBoxModel::makeRoom(size_t addedRows) {
    // Geometric growth: adding rows one at a time never copies the whole
    // table each time.
    const size_t needed = cells_.size() + addedRows * size_t(columns_);
    // With capacity 1000 and 3 rows of 4 columns needed (1012 spans), it reserves max(1012, 1500)
    // = 1500.
    if (needed > cells_.capacity())
        cells_.reserve(std::max(needed, cells_.capacity() + cells_.capacity() / 2));
}

void ListBoxModel::appendRows(std::vector<QString>&& cells) {
    // Only whole rows are taken; a trailing partial row is ignored.
    const int added = int(cells.size() / size_t(columns_));
    if (added == 0)
        return;
    // The rows are in place before the views hear of them; they only ask
    // for rows they were told about.
    beginInsertRows({}, rows(), rows() + added - 1);
    makeRoom(size_t(added));
    for (size_t i = 0; i < size_t(added) * columns_; ++i)
        cells_.push_back(store(cells[i]));
    endInsertRows();
}

void ListBoxModel::appendRows(TextCells&& cells) {
    const int added = int(cells.cells.size() / size_t(columns_));
    if (added == 0)
        return;
    // The batch's text becomes one new block, and each of its ranges is shifted by that block's
    // base.
    qint64 base = addBlock(cells.text);
    if (base < 0) {
        // When the space is full, compacting first may make room; if it still does not fit, the
        // program stops.
        pack();
        base = addBlock(cells.text);
        if (base < 0)
            qFatal("list box text beyond 4 G characters");
    }
    beginInsertRows({}, rows(), rows() + added - 1);
    if (cells_.empty() && base == 0) {
        // The ranges are the cells' spans: a million rows come without a copy.
        cells.cells.resize(size_t(added) * size_t(columns_));
        cells_ = std::move(cells.cells);
    } else {
        makeRoom(size_t(added));
        for (size_t i = 0; i < size_t(added) * columns_; ++i) {
            const TextCells::Range r = cells.cells[i];
            // Empty ranges become Span{}, whatever their offset.
            cells_.push_back(r.length ? Span{quint32(quint64(base) + r.from), r.length} : Span{});
        }
    }
    endInsertRows();
}

// Replaces all rows with rows the caller states are already sorted by column, direction and order,
// so the next sortRows with the same settings does nothing. The order is held by its address and
// compared only by address.
void ListBoxModel::setSortedRows(TextCells&& cells, int column, bool ascending, const TextOrder& order) {
    clear();
    appendRows(std::move(cells));
    sortOrder_ = &order;
    sortColumn_ = column;
    sortAscending_ = ascending;
    sortedRows_ = rows();
    editedRows_.clear();
}

// Appends every row of source, taking its first sourceColumns cells from source and the remaining
// columns from rest. Source's blocks are added here whole at new bases, so their text is shared
// rather than copied, and each span is rebased by its offset within its block. A source span at
// 120 in a block based at 100, re-added at base 5000, becomes 5020.
void ListBoxModel::appendRowsOf(const ListBoxModel& source, int sourceColumns, TextCells&& rest) {
    const int added = source.rows();
    const int restColumns = columns_ - sourceColumns;
    // Mismatched column counts, or too few rest cells, add nothing.
    if (added == 0 || sourceColumns > source.columns_ || restColumns < 0 ||
        rest.cells.size() < size_t(added) * size_t(restColumns))
        return;
    // The source's blocks join ours at new bases; its last block stops
    // growing, so that its next change does not copy a block we share.
    source.lastBlockGrows_ = false;
    std::vector<qint64> bases;
    for (const Block& b : source.blocks_) {
        const qint64 base = addBlock(b.text);
        if (base < 0) {
            // No room left in our text space: copy the texts instead.
            std::vector<QString> cells;
            cells.reserve(size_t(added) * columns_);
            for (int r = 0; r < added; ++r) {
                for (int c = 0; c < sourceColumns; ++c)
                    cells.push_back(source.cell(r, c));
                for (int c = 0; c < restColumns; ++c) {
                    const TextCells::Range x = rest.cells[size_t(r) * restColumns + c];
                    cells.push_back(rest.text.mid(x.from, x.length));
                }
            }
            // Removes the blocks this call already added before falling back to copying the texts.
            blocks_.resize(blocks_.size() - bases.size());
            appendRows(std::move(cells));
            return;
        }
        bases.push_back(base);
    }
    const qint64 restBase = addBlock(rest.text);
    beginInsertRows({}, rows(), rows() + added - 1);
    makeRoom(size_t(added));
    for (int r = 0; r < added; ++r) {
        for (int c = 0; c < sourceColumns; ++c) {
            const Span s = source.cells_[size_t(r) * source.columns_ + c];
            if (s.length == 0) {
                cells_.push_back({});
                continue;
            }
            const Block& b = source.blockOf(s.from);
            // The block's index in source selects its new base here.
            const qint64 base = bases[size_t(&b - source.blocks_.data())];
            cells_.push_back({quint32(quint64(base) + (s.from - b.base)), s.length});
        }
        for (int c = 0; c < restColumns; ++c) {
            const TextCells::Range x = rest.cells[size_t(r) * restColumns + c];
            cells_.push_back(x.length && restBase >= 0 ? Span{quint32(quint64(restBase) + x.from), x.length}
                                                       : Span{});
        }
    }
    endInsertRows();
    packIfWasteful();
}

// The caller checks the row, as ListBox::RemoveRow does. The row's text becomes dead text.
void ListBoxModel::removeRowAt(int row) {
    beginRemoveRows({}, row, row);
    auto first = cells_.begin() + ptrdiff_t(row) * columns_;
    for (auto it = first; it != first + columns_; ++it)
        unusedText_ += it->length;
    cells_.erase(first, first + columns_);
    endRemoveRows();
    // A removed row inside the sorted prefix shortens it by one.
    if (row < sortedRows_)
        --sortedRows_;
    // The removed row leaves the edited list, and later edited rows move up by one.
    std::erase(editedRows_, row);
    for (int& r : editedRows_)
        r -= r > row;
    packIfWasteful();
}

// Accepts any list of rows: it is sorted, and duplicates and out-of-range rows are dropped. One
// reset replaces a removal signal per row. rowsRemovedAt goes out first so that FilteredRows can
// keep its shown rows through the reset instead of losing them.
void ListBoxModel::removeRows(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [this](int r) { return r < 0 || r >= this->rows(); });
    if (rows.empty())
        return;
    // removedBefore(r) counts the removed rows below r. Removing rows 2 and 5 turns row 7 into 5
    // and row 4 into 3.
    const auto removedBefore = [&rows](int r) {
        return int(std::lower_bound(rows.begin(), rows.end(), r) - rows.begin());
    };
    Q_EMIT rowsRemovedAt(rows);
    beginResetModel();
    size_t out = 0;
    size_t next = 0;
    const int n = this->rows();
    // Compacts the kept rows in place, moving each row's spans down to out.
    for (int r = 0; r < n; ++r) {
        if (next < rows.size() && rows[next] == r) {
            ++next;
            for (int c = 0; c < columns_; ++c)
                unusedText_ += cells_[size_t(r) * columns_ + c].length;
            continue;
        }
        for (int c = 0; c < columns_; ++c)
            cells_[out++] = cells_[size_t(r) * columns_ + c];
    }
    cells_.resize(out);
    endResetModel();
    std::vector<int> edited;
    for (int r : editedRows_) {
        if (!std::binary_search(rows.begin(), rows.end(), r))
            edited.push_back(r - removedBefore(r));
    }
    editedRows_ = std::move(edited);
    // The sorted prefix shrinks by the removed rows inside it. With sortedRows_ 6 and rows 2 and 7
    // removed, it becomes 5.
    sortedRows_ -= removedBefore(sortedRows_);
    packIfWasteful();
}

void ListBoxModel::clear() {
    beginResetModel();
    cells_.clear();
    // Frees the span storage too, and afterwards nothing counts as sorted.
    cells_.shrink_to_fit();
    blocks_.clear();
    lastBlockGrows_ = false;
    unusedText_ = 0;
    endResetModel();
    sortedRows_ = 0;
    editedRows_.clear();
}

// When the settings match the last sort, only the rows out of place are redone. With no edits and
// at most AddedInPlace appended rows, each is rotated into place. Up to FewRows edited or appended
// rows are reinserted by binary search. More than that redoes the full stable sort, and so does
// any change of column, direction or order.
void ListBoxModel::sortRows(int column, bool ascending, const TextOrder& order) {
    const int n = rows();
    // A bad column does nothing and keeps the sort state.
    if (column < 0 || column >= columns_)
        return;
    if (&order == sortOrder_ && column == sortColumn_ && ascending == sortAscending_) {
        // Rows from sortedRows_ on were appended since the last sort. Two edited rows and three
        // appended ones make 5 out of place: too many to rotate in, so placeFewRows is used.
        const size_t outOfPlace = editedRows_.size() + size_t(n - sortedRows_);
        if (outOfPlace == 0)
            return;
        if (editedRows_.empty() && outOfPlace <= AddedInPlace) {
            placeAddedRows(column, ascending, order);
        } else if (outOfPlace <= FewRows) {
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
    // Afterwards every row counts as sorted with these settings.
    sortOrder_ = &order;
    sortColumn_ = column;
    sortAscending_ = ascending;
    sortedRows_ = n;
    editedRows_.clear();
}

// Records an order computed elsewhere together with the current change count. sortAll uses it
// once, and only if nothing changed in between.
void ListBoxModel::setKnownSortOrder(std::vector<int> sorted, int column, bool ascending,
                                     const TextOrder& order) {
    knownOrder_ = {true, changes_, column, ascending, &order, std::move(sorted)};
}

void ListBoxModel::sortAll(int column, bool ascending, const TextOrder& order) {
    const int n = rows();
    // The known order is taken and cleared, so it serves at most one sort.
    KnownOrder known = std::exchange(knownOrder_, {});
    std::vector<int> sorted;
    if (known.valid && known.changes == changes_ && known.column == column && known.ascending == ascending &&
        known.order == &order && (known.rows.empty() || known.rows.size() == size_t(n))) {
        sorted = std::move(known.rows);
    } else {
        std::vector<QStringView> texts;
        texts.reserve(size_t(n));
        for (int r = 0; r < n; ++r)
            texts.push_back(cellView(r, column));
        // The result lists, for each new position, the old row to put there, which is the form
        // permuteRows takes.
        sorted = order.stableSortOrder(texts, ascending);
    }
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
    // The rows not listed are still in order among themselves.
    for (int r = 0; r < n; ++r) {
        if (next < rows.size() && rows[next] == r)
            ++next;
        else
            sorted.push_back(r);
    }
    const int dir = ascending ? 1 : -1;
    // Ties go by row number, so a row lands among equal texts where its index puts it, as a stable
    // sort would place it.
    const auto before = [&](int a, int b) {
        const int c = dir * order.compare(cellView(a, column), cellView(b, column));
        return c != 0 ? c < 0 : a < b;
    };
    for (int r : rows)
        sorted.insert(std::lower_bound(sorted.begin(), sorted.end(), r, before), r);
    // Rows are permuted only when some row actually moved; otherwise no signal goes out.
    for (int i = 0; i < n; ++i) {
        if (sorted[size_t(i)] != i) {
            permuteRows(sorted);
            return;
        }
    }
}

// Rows [sortedRows_, rows()) were added after the sorted ones, and no row
// was edited: each is moved into its place (after the rows with the same
// text, as a stable sort puts it) by one shift of the rows between.
bool ListBoxModel::placeAddedRows(int column, bool ascending, const TextOrder& order) {
    const int n = rows();
    const int dir = ascending ? 1 : -1;
    std::vector<std::pair<int, int>> moves;  // row, where it goes
    // Each appended row is placed in turn; the rows before it, earlier moved ones included, are
    // already in order.
    for (int r = sortedRows_; r < n; ++r) {
        const QStringView text = cellView(r, column);
        int lo = 0;
        int hi = r;
        // Finds the first row whose text sorts after this one, so the row goes after any equal
        // texts.
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (dir * order.compare(text, cellView(mid, column)) < 0)
                hi = mid;
            else
                lo = mid + 1;
        }
        if (lo == r)
            continue;
        // layoutAboutToBeChanged goes out once, before the first move, and only if something
        // moves.
        if (moves.empty())
            Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const auto at = [this](int row) { return cells_.begin() + ptrdiff_t(row) * columns_; };
        // Rotating the row's columns_ spans down to lo shifts the rows between down by one place.
        // Row 7 going to 2 moves rows 2 to 6 to rows 3 to 7.
        std::rotate(at(lo), at(r), at(r + 1));
        moves.emplace_back(r, lo);
    }
    // When every row was already in place, no signal goes out at all.
    if (moves.empty())
        return false;
    // Replays the moves in order to map an old row to its new row. The moved row takes its place,
    // and rows from that place up to it shift down by one. With the move (7, 2), row 7 becomes 2
    // and row 4 becomes 5.
    const auto newRow = [&moves](int row) {
        for (const auto& [moved, place] : moves) {
            if (row == moved)
                row = place;
            else if (row >= place && row < moved)
                ++row;
        }
        return row;
    };
    Q_EMIT rowsReordered(newRow);
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from)
        to.append(index(newRow(i.row()), i.column()));
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}

// order[i] is the old row that goes to position i, and newRow inverts it, mapping old rows to new.
// For example, order {2, 0, 1} gives newRow {1, 2, 0}.
void ListBoxModel::permuteRows(const std::vector<int>& order) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<Span> moved;
    moved.reserve(cells_.size());
    std::vector<int> newRow(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const size_t from = size_t(order[i]);
        newRow[from] = int(i);
        for (int c = 0; c < columns_; ++c)
            moved.push_back(cells_[from * columns_ + c]);
    }
    cells_ = std::move(moved);
    // rowsReordered comes before layoutChanged, so FilteredRows can remap its rows while the
    // layout change is still open.
    Q_EMIT rowsReordered([&newRow](int r) { return newRow[size_t(r)]; });
    // Persistent indexes, such as the selection and the current cell, follow their rows.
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

namespace {
// The rows of a model as its list's vertical header needs them: their
// number only, and none until the list is first shown. The header is
// hidden and every row has the same fixed height, so a new order of the
// rows changes nothing there; told of one, the header would go through
// state it keeps for every row (a million for a large table) on each sort
// and each added phrase put in its place. Lists that are never shown (the
// flash list) keep no such state at all.
class RowCountOf final : public QAbstractTableModel {
public:
    // Forwards only inserts, removes and resets, and only once counting has started. Layout
    // changes such as sorts are never forwarded. Until counting starts, the header sees zero rows.
    RowCountOf(QAbstractItemModel* rows, QWidget* list, bool counting = false)
        : QAbstractTableModel(list), rows_(rows), counting_(counting) {
        connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    if (counting_)
                        beginInsertRows({}, first, last);
                });
        connect(rows, &QAbstractItemModel::rowsInserted, this, [this] {
            if (counting_)
                endInsertRows();
        });
        connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) {
                    if (counting_)
                        beginRemoveRows({}, first, last);
                });
        connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] {
            if (counting_)
                endRemoveRows();
        });
        connect(rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
            if (counting_)
                beginResetModel();
        });
        connect(rows, &QAbstractItemModel::modelReset, this, [this] {
            if (counting_)
                endResetModel();
        });
        // A list not yet shown waits for its first Show to start counting.
        if (!counting_)
            list->installEventFilter(this);
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !counting_ ? 0 : rows_->rowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // On the first Show, one reset makes the header count all the rows at once, and the filter
        // removes itself.
        if (event->type() == QEvent::Show && !counting_) {
            watched->removeEventFilter(this);
            beginResetModel();
            counting_ = true;
            endResetModel();
        }
        return false;
    }

private:
    QAbstractItemModel* rows_;
    bool counting_ = false;
};
}  // namespace

// Some rows of a model, in the model's order: 4 bytes a shown row. It
// follows the model's changes: rows added are shown, rows removed go, a sort
// moves them; when the model's rows are replaced it shows none and says so.
class ListBox::FilteredRows final : public QAbstractTableModel {
public:
    // Each source signal is matched by the same change to rows_, which stays ascending.
    FilteredRows(ListBoxModel* source, ListBox* list) : QAbstractTableModel(list), source_(source) {
        connect(source, &QAbstractItemModel::dataChanged, this, &FilteredRows::sourceDataChanged);
        connect(source, &QAbstractItemModel::rowsInserted, this, &FilteredRows::sourceRowsInserted);
        connect(source, &QAbstractItemModel::rowsRemoved, this, &FilteredRows::sourceRowsRemoved);
        // removeRows announces its sorted, unique rows just before its reset, so the reset that
        // follows can drop and renumber shown rows instead of losing them all.
        connect(source, &ListBoxModel::rowsRemovedAt, this, [this](const std::vector<int>& rows) {
            removing_ = rows;
            removingKnown_ = true;
        });
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
        connect(source, &QAbstractItemModel::modelReset, this, [this, list] {
            // Any other reset, such as clear or setRows, leaves no way to map rows. All shown rows
            // then go, and ShownRowsLost is emitted after the reset ends.
            const bool lost = !removingKnown_;
            if (lost) {
                rows_.clear();
            } else {
                std::vector<int> kept;
                kept.reserve(rows_.size());
                for (int r : rows_) {
                    // Kept rows shift down by the number of removed rows below them. Shown rows 1,
                    // 4, 8 with rows 4 and 6 removed become 1, 6.
                    const auto at = std::lower_bound(removing_.begin(), removing_.end(), r);
                    if (at == removing_.end() || *at != r)
                        kept.push_back(r - int(at - removing_.begin()));
                }
                rows_ = std::move(kept);
            }
            removing_ = {};
            removingKnown_ = false;
            endResetModel();
            if (lost)
                Q_EMIT list->ShownRowsLost();
        });
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, [this] {
            Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
            // Clearing newRowOf_ means a layout change without rowsReordered leaves the persistent
            // indexes alone.
            newRowOf_.clear();
        });
        connect(source, &ListBoxModel::rowsReordered, this, &FilteredRows::sourceReordered);
        connect(source, &QAbstractItemModel::layoutChanged, this, &FilteredRows::sourceLayoutChanged);
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : source_->columns();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        return index.isValid() ? source_->data(sourceIndex(index), role) : QVariant();
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        return index.isValid() && source_->setData(sourceIndex(index), value, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? source_->flags(sourceIndex(index)) : Qt::NoItemFlags;
    }

    // The rows must be ascending table rows, because viewRow and the source handlers search them
    // by binary search.
    void setRows(std::vector<int> rows) {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // Rows are added at the end, so they must all be greater than the rows shown to keep rows_
    // ascending.
    void addRows(const std::vector<int>& rows) {
        if (rows.empty())
            return;
        beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size()) - 1);
        rows_.insert(rows_.end(), rows.begin(), rows.end());
        endInsertRows();
    }
    // Returns -1 for a view row out of range.
    int tableRow(int row) const { return row >= 0 && size_t(row) < rows_.size() ? rows_[size_t(row)] : -1; }
    // Returns -1 when the table row is not shown.
    int viewRow(int tableRow) const {
        const auto at = std::lower_bound(rows_.begin(), rows_.end(), tableRow);
        return at != rows_.end() && *at == tableRow ? int(at - rows_.begin()) : -1;
    }

private:
    QModelIndex sourceIndex(const QModelIndex& index) const {
        return source_->index(rows_[size_t(index.row())], index.column());
    }
    // The shown rows of a changed source range sit together in the ascending rows_, so one
    // dataChanged covers them.
    void sourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
        const auto first = std::lower_bound(rows_.begin(), rows_.end(), topLeft.row());
        const auto last = std::upper_bound(first, rows_.end(), bottomRight.row());
        if (first == last)
            return;
        Q_EMIT dataChanged(index(int(first - rows_.begin()), topLeft.column()),
                           index(int(last - rows_.begin()) - 1, bottomRight.column()));
    }
    // Newly inserted source rows are shown. Later shown rows shift up by the count, and the new
    // rows go in at their place. Shown rows 2, 5 with 3 rows inserted at 4 become 2, 4, 5, 6, 8.
    void sourceRowsInserted(const QModelIndex&, int first, int last) {
        const int added = last - first + 1;
        const auto at = std::lower_bound(rows_.begin(), rows_.end(), first);
        const int row = int(at - rows_.begin());
        beginInsertRows({}, row, row + added - 1);
        for (auto it = at; it != rows_.end(); ++it)
            *it += added;
        std::vector<int> rows(static_cast<size_t>(added));
        std::iota(rows.begin(), rows.end(), first);
        rows_.insert(rows_.begin() + row, rows.begin(), rows.end());
        endInsertRows();
    }
    // Shown rows from first to last go, and the shown rows after them shift down by the number
    // removed.
    void sourceRowsRemoved(const QModelIndex&, int first, int last) {
        const int removed = last - first + 1;
        const int from = int(std::lower_bound(rows_.begin(), rows_.end(), first) - rows_.begin());
        const int to = int(std::upper_bound(rows_.begin(), rows_.end(), last) - rows_.begin());
        if (from < to) {
            beginRemoveRows({}, from, to - 1);
            rows_.erase(rows_.begin() + from, rows_.begin() + to);
            endRemoveRows();
        }
        for (auto it = rows_.begin() + from; it != rows_.end(); ++it)
            *it -= removed;
    }
    // Maps each shown row to its new table row and sorts the pairs to keep rows_ ascending. It
    // records where each old view row ends up, for the persistent indexes at layoutChanged.
    void sourceReordered(const std::function<int(int)>& newRow) {
        std::vector<std::pair<int, int>> moved;  // new table row, old view row
        moved.reserve(rows_.size());
        for (size_t i = 0; i < rows_.size(); ++i)
            moved.emplace_back(newRow(rows_[i]), int(i));
        std::sort(moved.begin(), moved.end());
        newRowOf_.assign(rows_.size(), 0);
        for (size_t i = 0; i < moved.size(); ++i) {
            rows_[i] = moved[i].first;
            newRowOf_[size_t(moved[i].second)] = int(i);
        }
    }
    void sourceLayoutChanged() {
        if (!newRowOf_.empty()) {
            const QModelIndexList from = persistentIndexList();
            QModelIndexList to;
            to.reserve(from.size());
            for (const QModelIndex& i : from)
                to.append(index(newRowOf_[size_t(i.row())], i.column()));
            changePersistentIndexList(from, to);
            newRowOf_ = {};
        }
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    ListBoxModel* source_;
    std::vector<int> rows_;      // the table rows shown, ascending
    std::vector<int> newRowOf_;  // while a sort moves rows: old view row -> new
    std::vector<int> removing_;  // rows removeRows is taking
    bool removingKnown_ = false;
};

ListBox::ListBox(int columns, QWidget* parent) : ListBox(new ListBoxModel(columns), parent) {
    // The model made here is owned by the list.
    model_->setParent(this);
}

ListBox::ListBox(ListBoxModel* model, QWidget* parent) : QTableView(parent), model_(model) {
    // Made before the view takes the model, so that the header hears of new
    // and removed rows before the view does, as it would from the model.
    rowCount_ = new RowCountOf(model_, this);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Fixed row heights keep scrolling a million rows cheap.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setWordWrap(false);
    // Tab and Shift+Tab go on to the next control; arrows move in the list.
    setTabKeyNavigation(false);
    // Presses report the table row rather than the view row, so they stay correct while a filter
    // shows only some rows.
    connect(this, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& i) { Q_EMIT CellClick(TableRow(i.row()), i.column()); });
}

// The view gets a model only on its first show, or on the first request for its model or
// selection. Filling a large table before that costs no view bookkeeping. Columns hidden
// beforehand are applied here.
void ListBox::takeModel() {
    if (viewHasModel_)
        return;
    viewHasModel_ = true;
    setModel(filter_ ? static_cast<QAbstractItemModel*>(filter_) : model_);
    verticalHeader()->setModel(filter_ ? filterRowCount_ : rowCount_);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    for (int column : std::as_const(hiddenColumns_))
        QTableView::setColumnHidden(column, true);
    connect(QTableView::selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Q_EMIT Change(); });
    applyColumnWidths();
}

// Asking for the model hands it to the view first, so callers always see the model shown and its
// own selection.
QAbstractItemModel* ListBox::model() const {
    const_cast<ListBox*>(this)->takeModel();
    return QTableView::model();
}

QItemSelectionModel* ListBox::selectionModel() const {
    const_cast<ListBox*>(this)->takeModel();
    return QTableView::selectionModel();
}

// Hidden columns are recorded even before the view has a model, so takeModel can apply them then.
void ListBox::setColumnHidden(int column, bool hide) {
    hiddenColumns_.removeAll(column);
    if (hide)
        hiddenColumns_.append(column);
    if (viewHasModel_)
        QTableView::setColumnHidden(column, hide);
}

bool ListBox::isColumnHidden(int column) const {
    return viewHasModel_ ? QTableView::isColumnHidden(column) : hiddenColumns_.contains(column);
}

void ListBox::showEvent(QShowEvent* event) {
    takeModel();
    QTableView::showEvent(event);
}

void ListBox::viewModel(QAbstractItemModel* model, QAbstractItemModel* rowCount) {
    if (!viewHasModel_)
        return;  // the view takes the rows shown then
    // setModel replaces the selection model without deleting it, so the old one is deleted here.
    // The Change connection is then made to the new one.
    QItemSelectionModel* old = QTableView::selectionModel();
    setModel(model);
    verticalHeader()->setModel(rowCount);
    delete old;
    connect(QTableView::selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { Q_EMIT Change(); });
    applyColumnWidths();
}

// The rows are ascending table rows. The filter and its header model are made once, and later
// calls only replace the rows. The header counts at once if the list is already visible; otherwise
// it waits for the list's first show.
void ListBox::ShowOnlyRows(std::vector<int> rows) {
    if (filter_) {
        filter_->setRows(std::move(rows));
        return;
    }
    filter_ = new FilteredRows(model_, this);
    filter_->setRows(std::move(rows));
    filterRowCount_ = new RowCountOf(filter_, this, isVisible());
    viewModel(filter_, filterRowCount_);
}

// Has an effect only while a filter is in use, and the rows must sort after those shown.
void ListBox::AddShownRows(const std::vector<int>& rows) {
    if (filter_)
        filter_->addRows(rows);
}

void ListBox::ShowAllRows() {
    if (!filter_)
        return;
    // The view switches back before the filter is deleted, so it never holds a deleted model.
    viewModel(model_, rowCount_);
    delete std::exchange(filterRowCount_, nullptr);
    delete std::exchange(filter_, nullptr);
}

int ListBox::ShownRowCount() const { return filter_ ? filter_->rowCount() : model_->rows(); }

int ListBox::TableRow(int viewRow) const { return filter_ ? filter_->tableRow(viewRow) : viewRow; }

QModelIndex ListBox::ViewIndex(int tableRow, int column) const {
    if (!filter_)
        return model_->index(tableRow, column);
    const int row = filter_->viewRow(tableRow);
    return row < 0 ? QModelIndex() : filter_->index(row, column);
}

// Rows here are table rows, not view rows; a read out of range gives an empty string.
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
    // Extra cells are dropped, and missing ones stay empty.
    std::vector<QString> row(size_t(model_->columns()));
    for (int c = 0; c < model_->columns() && c < cells.size(); ++c)
        row[size_t(c)] = cells[c];
    model_->appendRows(std::move(row));
}

void ListBox::AddRows(std::vector<QString>&& cells) {
    // A trailing partial row is dropped.
    cells.resize(cells.size() - cells.size() % size_t(model_->columns()));
    model_->appendRows(std::move(cells));
}

void ListBox::AddRows(TextCells&& cells) {
    cells.cells.resize(cells.cells.size() - cells.cells.size() % size_t(model_->columns()));
    model_->appendRows(std::move(cells));
}

// Uses the list's current sort column and direction with the standard order. It serves the next
// Sort only if the table does not change first.
void ListBox::SetKnownSortOrder(std::vector<int> sorted) {
    model_->setKnownSortOrder(std::move(sorted), sortedColumn_, sortAscending_, TextOrder::standard());
}

void ListBox::SetSortedRows(TextCells&& cells) {
    cells.cells.resize(cells.cells.size() - cells.cells.size() % size_t(model_->columns()));
    model_->setSortedRows(std::move(cells), sortedColumn_, sortAscending_, TextOrder::standard());
}

void ListBox::RemoveRow(int row) {
    if (row >= 0 && row < model_->rows())
        model_->removeRowAt(row);
}

void ListBox::RemoveRows(std::vector<int> rows) { model_->removeRows(std::move(rows)); }

void ListBox::DeleteAllRows() { model_->clear(); }

// Takes a table row; a row that is not shown is never selected.
bool ListBox::Selected(int row) const {
    const QModelIndex shown = ViewIndex(row);
    return shown.isValid() && selectionModel()->isRowSelected(shown.row(), {});
}

void ListBox::Selected(int row, bool selected) {
    if (row < 0 || row >= model_->rows())
        return;
    const QModelIndex shown = ViewIndex(row);
    if (!shown.isValid())
        return;
    selectionModel()->select(shown, (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                        QItemSelectionModel::Rows);
}

// Selection ranges are in view rows. They are mapped to table rows, then sorted and deduplicated.
std::vector<int> ListBox::SelectedRows() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        for (int r = range.top(); r <= range.bottom(); ++r)
            rows.push_back(TableRow(r));
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void ListBox::Sort() { model_->sortRows(sortedColumn_, sortAscending_); }

void ListBox::MultipleSelection(bool multiple) {
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// The fractions are of the viewport width, applied now and on every resize. The last column stops
// stretching so the fractions hold: {0.25, 0.75} in a 400-pixel viewport gives 100 and 300 pixels.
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
    // Columns beyond the given fractions keep their width.
    for (int c = 0; c < widths_.size() && c < model_->columns(); ++c)
        setColumnWidth(c, int(width * widths_[c]));
}
