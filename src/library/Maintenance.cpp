// Names as in docs/GLOSSARY.md.
#include "library/Maintenance.h"

#include <sys/stat.h>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QResizeEvent>
#include <QSet>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QValidator>
#include <algorithm>
#include <iterator>
#include <utility>

#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "library/PhraseFile.h"
#include "library/PhraseImport.h"
#include "library/TableSteps.h"
#include "platform/Controls.h"
#include "platform/Layouts.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/TextFiles.h"
#include "prefs/prefModule.h"

namespace {

constexpr int Confirm = MsgBox::OkCancel + MsgBox::CautionIcon + MsgBox::CancelDefault;

// The default phrase list, in its own order.
// clang-format off
constexpr const char16_t* DefaultPhrases[][2] = {
    {u"Angels", u"Los Angeles"},
    {u"Astros", u"Houston"},
    {u"Athletics", u"Oakland"},
    {u"Blue Jays", u"Toronto"},
    {u"Braves", u"Atlanta"},
    {u"Brewers", u"Milwaukee"},
    {u"Cardinals", u"St. Louis"},
    {u"Cubs", u"Chicago"},
    {u"Diamondbacks", u"Phoenix"},
    {u"Dodgers", u"Los Angeles"},
    {u"Giants", u"San Francisco"},
    {u"Indians", u"Cleveland"},
    {u"Mariners", u"Seattle"},
    {u"Marlins", u"Miami"},
    {u"Mets", u"New York"},
    {u"Minnesota Twins", u"Minneapolis"},
    {u"Nationals", u"Washington"},
    {u"Orioles", u"Baltimore"},
    {u"Padres", u"San Diego"},
    {u"Phillies", u"Philadelphia"},
    {u"Pirates", u"Pittsburgh"},
    {u"Rangers", u"Texas"},
    {u"Rays", u"Tampa Bay"},
    {u"Red Sox", u"Boston"},
    {u"Reds", u"Cincinnati"},
    {u"Rockies", u"Denver"},
    {u"Royals", u"Kansas City"},
    {u"Tigers", u"Detroit"},
    {u"White Sox", u"Chicago"},
    {u"Yankees", u"New York"},
};
// clang-format on

// Keeps TAB and line breaks out of typed and pasted text: in the phrase
// file they would split the row.
class OneLineValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        for (QChar& c : input) {
            if (c == u'\t' || c == u'\n' || c == u'\r')
                c = u' ';
        }
        return Acceptable;
    }
};

// Edits in place go through `edited` (a step of the undo history), not
// straight into the model.
class CellEditorDelegate final : public QStyledItemDelegate {
public:
    using Edited = std::function<void(const QModelIndex&, const QString&)>;
    CellEditorDelegate(QObject* parent, Edited edited)
        : QStyledItemDelegate(parent), edited_(std::move(edited)) {}
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        if (line->text() != index.data(Qt::EditRole).toString())
            edited_(index, line->text());
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setValidator(new OneLineValidator(line));
        return editor;
    }

private:
    Edited edited_;
};

QLabel* boldLabel(const QString& text, QWidget* parent,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = bold(new QLabel(text, parent));
    label->setAlignment(alignment);
    return label;
}

QLineEdit* entryField(int maxLength, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setMaxLength(maxLength);
    field->setValidator(new OneLineValidator(field));
    return field;
}

// The count with thousands grouping, as the user's locale writes it.
QString groupedCount(int count) {
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(count);
}

// Writes the table's rows to `path`; the previous file stays whole until
// the new one is complete.
FileStatus writeTable(const ListBox& table, const QString& path) {
    // A cell that would split its row is not written: the file would read
    // back as other rows.
    if (const int row = rowHoldingSeparator(*table.listModel()); row >= 0)
        return FileStatus::failure(Maintenance::tr("Row %1 (“%2”) holds a TAB or a line break.")
                                       .arg(row + 1)
                                       .arg(table.Cell(row, 0).simplified()));
    return writeTextFile(path, phraseFileBytes(*table.listModel()));
}

QString encodingName(const QString& encoding) {
    return encoding == u"ISO-8859-1" ? QStringLiteral("Latin-1") : encoding;
}

QString convertedMessage(const QString& path, const QString& encoding) {
    return Maintenance::tr(
               "“%1” is not UTF-8 text; it was read as %2. The phrases are saved as UTF-8 once they change.")
        .arg(QDir::toNativeSeparators(path), encodingName(encoding));
}

// What tells one version of a file from another without reading it.
struct FileStamp {
    QString path;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;

    static FileStamp of(const QString& path) {
        struct stat st = {};
        if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
            return {};
        return {path,
                qint64(st.st_size),
                qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec,
                quint64(st.st_ino),
                quint64(st.st_dev)};
    }
    bool valid() const { return size >= 0; }
    bool operator==(const FileStamp&) const = default;
};

struct KeptTable {
    ListBoxModel rows{2};
    FileStamp file;  // the phrase file when it last matched the rows; invalid: unknown
    bool loaded = false;
    // The flash list the rows were last copied to, and both lists' change
    // counts just after: while neither changed, the flash list holds the rows.
    QPointer<ListBoxModel> flashList;
    quint64 rowsCopied = 0;
    quint64 flashListCopied = 0;
    // A flash list made with the rows on the worker thread that read them,
    // for the rows as they were after `madeFor` changes.
    ListBoxRows madeFlashList;
    quint64 madeFor = 0;
    // Files the user was told were converted: told once per run, the file
    // stays as it is until the phrases change.
    QSet<QString> toldConverted;
};

KeptTable& keptTable() {
    // Held for the life of the program; its rows are only ever used on the GUI thread.
    static KeptTable* kept = new KeptTable;
    return *kept;
}

}  // namespace

void forgetKeptPhraseTable() {
    keptTable().rows.clear();
    keptTable().file = {};
    keptTable().loaded = false;
    keptTable().flashList = nullptr;
    keptTable().madeFlashList = {};
    keptTable().toldConverted.clear();
}

bool phraseTableIsSample() {
    const ListBoxModel& rows = keptTable().rows;
    if (rows.rows() != int(std::size(DefaultPhrases)))
        return false;
    QSet<QPair<QString, QString>> samples;
    for (const auto& row : DefaultPhrases)
        samples.insert({QString::fromUtf16(row[0]), QString::fromUtf16(row[1])});
    for (int r = 0; r < rows.rows(); ++r)
        if (!samples.remove({rows.cell(r, 0), rows.cell(r, 1)}))
            return false;
    return true;
}

void Maintenance::tableMatchesFile() { keptTable().file = FileStamp::of(phraseFilePath()); }

QString phraseFilePath() {
    return QDir(platform().folders->preferencesFolder()).filePath(QStringLiteral("recallophrases.txt"));
}

namespace {
constexpr auto RecoveryName = "recallophrases-recovered.txt";

// Beside the phrase file first; when that folder cannot be written, in the
// user's data folder.
QStringList recoveryFolders() {
    return {platform().folders->preferencesFolder(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}
}  // namespace

namespace {
constexpr auto LostMarkName = "recallophrases-lost";

// Where a quit that lost the phrases leaves word of it: a full disk may
// still take an empty file, and the runtime folder is in memory.
QStringList lostMarkFolders() {
    return recoveryFolders() << QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

void markPhraseChangesLost() {
    for (const QString& folder : lostMarkFolders()) {
        QFile mark(QDir(folder).filePath(QString::fromLatin1(LostMarkName)));
        if (!folder.isEmpty() && mark.open(QIODevice::WriteOnly))
            return;
    }
}
}  // namespace

bool phraseChangesWereLost() {
    bool lost = false;
    for (const QString& folder : lostMarkFolders())
        lost =
            (!folder.isEmpty() && QFile::remove(QDir(folder).filePath(QString::fromLatin1(LostMarkName)))) ||
            lost;
    return lost;
}

QStringList recoveredPhraseFiles() {
    QStringList told;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (const QString& folder : recoveryFolders()) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(RecoveryName));
        if (folder.isEmpty() || !QFileInfo(path).isFile())
            continue;
        const QString kept =
            QDir(folder).filePath(QStringLiteral("recallophrases-recovered-%1.txt").arg(stamp));
        told.append(QFile::rename(path, kept) ? kept : path);
    }
    return told;
}

Maintenance::Maintenance()
    : RecalloWindow(tr("Phrase Maintenance"), QSize(478, 430)),
      NewWord(entryField(PhraseLengthLimit, content())),
      NewAnswer(entryField(AnswerLengthLimit, content())),
      Wordwell(new ListBox(&keptTable().rows, content())),
      StaticText1(boldLabel(tr("Number of Phrases:"), content())),
      NumWords(boldLabel(QString(), content())),
      DeleteWord(new PushButton(tr("&Delete Phrase"), content())),
      AddWord(new PushButton(tr("&Add Phrase"), content())),
      AddFile(new PushButton(tr("&Load File"), content())),
      Count(new QLabel(content())),
      Separator1(new QFrame(content())),
      SaveFile(new PushButton(tr("&Save File"), content())),
      ClearTable(new PushButton(tr("&Clear Table"), content())),
      SortTable(new PushButton(tr("Sort Table"), content())),
      UseDefaultList(new PushButton(tr("&Use Default List"), content())),
      Wordwell2(new ListBox(2, content())),
      Fixit(new PushButton(tr("Fixit"), content())),
      StaticText2(boldLabel(tr("New Flash Phrase and Answer"), content(), Qt::AlignCenter)),
      StaticText3(boldLabel(tr("Flash Phrase"), content(), Qt::AlignCenter)),
      StaticText4(boldLabel(tr("Answer"), content(), Qt::AlignCenter)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setClosedByEscape(true);
    setResizable();  // the list grows with the window
    layOut();
    setDesignValues();
    connectHandlers();
    connectUndo();
    connectSearch();
    // Its own size until the user gives it another; a size given before
    // the first show (as the placing does) would stick otherwise.
    layout()->activate();
    resize(ownSize());
    layout()->invalidate();
    layout()->activate();
}

// The controls' designed arrangement and their Tab order.
void Maintenance::layOut() {
    // The designed arrangement, in pixels at the desktop's default font.
    // Column titles and entry fields line up with the list's 67% and 33%
    // columns.
    atLeast(StaticText3, 305, 18);
    atLeast(StaticText4, 153, 18);
    // The search row above takes its height from the list: the window keeps its size.
    atLeast(Wordwell, 458, 192);
    atLeast(StaticText1, 150, 20);
    atLeast(NumWords, 140, 20);
    atLeast(Count, 168, 20);
    atLeast(StaticText2, 458, 18);
    atLeast(NewWord, 302, 26);
    atLeast(NewAnswer, 150, 26);
    for (QPushButton* button : {AddWord, DeleteWord, AddFile, SaveFile, ClearTable, UseDefaultList})
        atLeast(button, 160, 28);
    atLeast(Separator1, 458, 4);
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    auto titles = row().gap(10);
    titles.layout()->addWidget(StaticText3, 67);
    titles.layout()->addWidget(StaticText4, 33);
    titles.gap(10);
    auto entries = row().gap(10);
    entries.layout()->addWidget(NewWord, 67);
    entries.gap(6);
    entries.layout()->addWidget(NewAnswer, 33);
    entries.gap(10);
    auto buttons = [](QWidget* left, QWidget* right) {
        return row().stretch().add(left).gap(10).add(right).stretch();
    };
    addEditMenu();
    setLayoutOf(content(), column()
                               .gap(4)
                               .add(searchRow())
                               .add(titles)
                               .gap(2)
                               .grow(row().gap(10).grow(Wordwell).gap(10))
                               .gap(6)
                               .add(row().gap(10).add(StaticText1).add(NumWords).grow(Count).gap(10))
                               .gap(4)
                               .add(row().gap(10).grow(StaticText2).gap(10))
                               .gap(2)
                               .add(entries)
                               .gap(6)
                               .add(buttons(AddWord, DeleteWord))
                               .gap(8)
                               .add(row().gap(10).grow(Separator1).gap(10))
                               .gap(4)
                               .add(buttons(AddFile, SaveFile))
                               .gap(4)
                               .add(buttons(ClearTable, UseDefaultList))
                               .gap(6));
    StaticText3->setBuddy(NewWord);
    StaticText4->setBuddy(NewAnswer);
    NewWord->setAccessibleName(tr("Flash Phrase"));
    NewAnswer->setAccessibleName(tr("Answer"));
    Wordwell->setAccessibleName(tr("Phrases"));
    // Outside the layout, beyond the right edge and hidden, so a wider
    // window never shows them: pressed by code only.
    SortTable->setGeometry(507, 100, 100, 28);
    Wordwell2->setGeometry(518, 140, 200, 100);
    Fixit->setGeometry(518, 250, 100, 28);
    for (QWidget* hidden :
         {static_cast<QWidget*>(SortTable), static_cast<QWidget*>(Wordwell2), static_cast<QWidget*>(Fixit)})
        hidden->setFocusPolicy(Qt::NoFocus), hidden->hide();

    // The user may make the window smaller than its layout would: never so
    // small that a text no longer fits.
    for (QWidget* control : content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setMinimumSize(control->minimumSize().expandedTo(control->minimumSizeHint()));

    // As they are seen: the search, the list, the entry fields, then the
    // buttons row by row.
    tabChain({SearchField, Wordwell, NewWord, NewAnswer, AddWord, DeleteWord, AddFile, SaveFile, ClearTable,
              UseDefaultList});
}

// The list's columns and the hidden list of sample phrases.
void Maintenance::setDesignValues() {
    Wordwell->setItemDelegate(new CellEditorDelegate(
        Wordwell, [this](const QModelIndex& i, const QString& v) { editCell(i.row(), i.column(), v); }));
    Wordwell->ColumnWidths({0.67, 0.33});
    Wordwell->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Wordwell->setShowGrid(true);
    Wordwell2->ColumnWidths({0.67, 0.33});
    std::vector<QString> defaults;
    for (const auto& row : DefaultPhrases) {
        defaults.emplace_back(QString::fromUtf16(row[0]));
        defaults.emplace_back(QString::fromUtf16(row[1]));
    }
    Wordwell2->AddRows(std::move(defaults));
}

void Maintenance::connectHandlers() {
    connect(Wordwell, &ListBox::CellClick, this, &Maintenance::Wordwell_CellClick);
    connect(Wordwell, &ListBox::Change, this, &Maintenance::Wordwell_Change);
    connect(NewAnswer, &QLineEdit::textChanged, this, &Maintenance::NewAnswer_TextChange);
    connect(AddWord, &QPushButton::clicked, this, &Maintenance::AddWord_Action);
    connect(DeleteWord, &QPushButton::clicked, this, &Maintenance::DeleteWord_Action);
    connect(AddFile, &QPushButton::clicked, this, &Maintenance::AddFile_Action);
    connect(SaveFile, &QPushButton::clicked, this, &Maintenance::SaveFile_Action);
    connect(ClearTable, &QPushButton::clicked, this, &Maintenance::ClearTable_Action);
    connect(SortTable, &QPushButton::clicked, this, &Maintenance::SortTable_Action);
    connect(UseDefaultList, &QPushButton::clicked, this, &Maintenance::UseDefaultList_Action);
    connect(Fixit, &QPushButton::clicked, this, &Maintenance::Fixit_Action);

    // Any change of the rows' content; sorting only moves them.
    const ListBoxModel* table = Wordwell->listModel();
    const auto changed = [this] {
        tableChanged_ = true;
        // Changed around the history: undoing the steps no longer brings back the saved rows.
        if (!applyingStep_)
            undoStack_->resetClean();
    };
    connect(table, &QAbstractItemModel::rowsInserted, this, changed);
    connect(table, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(table, &QAbstractItemModel::dataChanged, this, changed);
    connect(table, &QAbstractItemModel::modelReset, this, changed);
}

// A window that goes without closing (it never saved) leaves rows that
// the next window must not take for the file's.
Maintenance::~Maintenance() {
    if (!closedWithTable_)
        keptTable().file = {};
    // The stack clears itself on the way out and signals this window: it
    // must go while the window is still whole.
    delete undoStack_;
}

void Maintenance::controlsOpen() { Wordwell_Open(); }

void Maintenance::Wordwell_Open() {
    Wordwell->ColumnEditable(0, true);
    Wordwell->ColumnEditable(1, true);
    Wordwell->MultipleSelection(true);
}

void Maintenance::Event_Open() {
    // As large as the user left it, never smaller than its content needs.
    if (prefModule.PhraseWindowWidth > 0 && prefModule.PhraseWindowHeight > 0)
        resize(QSize(prefModule.PhraseWindowWidth, prefModule.PhraseWindowHeight).expandedTo(ownSize()));
    getPlistDictionary();
    // Not counted before the rows are there.
    if (tableReady() || Wordwell->ListCount() > 0)
        showCount();
    Wordwell->SortedColumn(0);
    Wordwell->SortAscending(true);
}

void Maintenance::showCount() {
    NumWords->setText(groupedCount(Wordwell->ListCount()));
    showSearchCount();
}

void Maintenance::showPlainCount() {
    NumWords->setText(QString::number(Wordwell->ListCount()));
    showSearchCount();
}

Box Maintenance::searchRow() {
    SearchField = new QLineEdit(content());
    SearchField->setPlaceholderText(tr("Search phrases and answers"));
    SearchField->setAccessibleName(tr("Search"));
    SearchCount = new QLabel(content());
    SearchCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    atLeast(SearchCount, 120, 20);
    return row().gap(10).grow(SearchField).gap(6).add(SearchCount).gap(10);
}

void Maintenance::connectSearch() {
    searchTimer_.setSingleShot(true);
    connect(&searchTimer_, &QTimer::timeout, this, &Maintenance::searchSlice);
    connect(SearchField, &QLineEdit::textChanged, this, &Maintenance::searchChanged);
    // Rows replaced while searching: looked for again once the new rows are in.
    connect(Wordwell, &ListBox::ShownRowsLost, this, [this] {
        if (!search_)
            return;
        searchChanges_ = ~quint64(0);
        searchTimer_.start(0);
    });
    // Esc empties the field first; on an empty field it goes on to the window.
    SearchField->installEventFilter(this);
}

bool Maintenance::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SearchField && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !SearchField->text().isEmpty()) {
        SearchField->clear();
        return true;
    }
    return RecalloWindow::eventFilter(watched, event);
}

void Maintenance::searchChanged() {
    searchTimer_.stop();
    const QString text = SearchField->text();
    if (text.isEmpty()) {
        search_.reset();
        Wordwell->ShowAllRows();
        showSearchCount();
        return;
    }
    if (!search_ || search_->text() != text)
        search_ = std::make_unique<TextSearch>(TextOrder::standard(), text);
    searchNext_ = 0;
    searchChanges_ = Wordwell->listModel()->changes();
    Wordwell->ShowOnlyRows({});
    // The first rows come at once; the rest in slices between the user's keys.
    searchSlice();
}

void Maintenance::searchAgain() {
    if (search_)
        searchChanged();
}

void Maintenance::searchSlice() {
    const ListBoxModel& table = *Wordwell->listModel();
    if (!search_)
        return;
    // Rows changed under the search: it starts again.
    if (table.changes() != searchChanges_) {
        searchNext_ = 0;
        searchChanges_ = table.changes();
        Wordwell->ShowOnlyRows({});
    }
    constexpr qint64 SliceMs = 15;
    QElapsedTimer clock;
    clock.start();
    std::vector<int> found;
    const int rows = table.rows();
    while (searchNext_ < rows) {
        const int r = searchNext_++;
        if (search_->foundIn(table.cellView(r, 0)) || search_->foundIn(table.cellView(r, 1)))
            found.push_back(r);
        if ((searchNext_ & 1023) == 0 && clock.elapsed() >= SliceMs)
            break;
    }
    Wordwell->AddShownRows(found);
    showSearchCount();
    if (searchNext_ < rows)
        searchTimer_.start(0);
}

void Maintenance::showSearchCount() {
    if (!search_) {
        SearchCount->clear();
        return;
    }
    SearchCount->setText(
        tr("%1 of %2").arg(groupedCount(Wordwell->ShownRowCount()), groupedCount(Wordwell->ListCount())));
}

namespace {
static_assert(RandomKeyMin == 0 && RandomKeyMax > 0);

// The decimal texts of every scramble key from 0 up, one after another.
const QString& everyKeyText() {
    static const QString text = [] {
        QString all;
        for (int key = 0; key <= RandomKeyMax; ++key)
            all += QString::number(key);
        return all;
    }();
    return text;
}

// Where the text of `key` starts in everyKeyText(), and its length.
TextCells::Range keyTextRange(unsigned key) {
    quint32 from = 0;
    quint32 digits = 1;
    unsigned first = 0;  // the first key with that many digits
    for (unsigned next = 10; key >= next; next *= 10) {
        from += (next - first) * digits;
        first = next;
        ++digits;
    }
    return {from + (key - first) * digits, digits};
}

// A random scramble key for each of `rows` rows: the flash list's third
// column. The phrases and answers share the table's text; only the keys are
// new. A list with more rows than there are keys refers to one text of
// every key (under a megabyte) instead of a text per row.
TextCells scrambleKeys(int rows, Random& random) {
    const bool sharedKeys = rows > RandomKeyMax;
    TextCells keys;
    if (sharedKeys)
        keys.text = everyKeyText();
    else
        keys.text.reserve(qsizetype(rows) * 6);
    keys.cells.reserve(size_t(std::max(rows, 0)));
    for (int i = 0; i < rows; ++i) {
        // Keys are not negative; their decimal digits are as QString::number writes them.
        unsigned key = unsigned(std::max(0, random.InRange(RandomKeyMin, RandomKeyMax)));
        if (sharedKeys) {
            keys.cells.push_back(keyTextRange(key));
            continue;
        }
        char16_t digits[12];
        char16_t* end = std::end(digits);
        char16_t* first = end;
        do {
            *--first = char16_t(u'0' + key % 10);
            key /= 10;
        } while (key != 0);
        keys.add(QStringView(first, end - first));
    }
    return keys;
}
}  // namespace

void Maintenance::getPlistDictionary() {
    const QString path = phraseFilePath();
    KeptTable& kept = keptTable();
    // The rows from before the window was last closed are still what the
    // file holds: nothing to read, only the sort that every load ends with.
    if (kept.loaded && kept.file.valid() && kept.file == FileStamp::of(path)) {
        SortTable_Action();
        markUnchanged();
        return;
    }
    kept.loaded = true;
    kept.file = {};
    phraseFileUnreadable_ = false;
    // A dangling link counts as a file: it is refused when read, not replaced.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        // Stamped before reading: a file that changes meanwhile is read
        // again next time.
        const FileStamp stamp = FileStamp::of(path);
        auto read = [this, path, stamp](PhraseRowsResult rows) {
            if (tableRead(path, std::move(rows)))
                keptTable().file = stamp;
        };
        if (loadsInBackground(path)) {
            // The flash list's keys come from the program's generator, by
            // way of a seed: the worker thread has its own.
            const unsigned seed = unsigned(Module1.R.engine()());
            // Rows the table still holds stay until the new ones are there.
            startLoad(
                true,
                [path, seed](LoadProgress& progress) {
                    const TextOrder order;
                    PhraseRowsResult rows = readPhraseTable(path, order, &progress);
                    if (rows) {
                        Random random(seed);
                        const TextCells keys = scrambleKeys(int(rows->cells.cells.size() / 2), random);
                        rows->flashList = ListBoxRows::joined(rows->cells, 2, keys, 1);
                    }
                    return rows;
                },
                std::move(read));
            return;
        }
        read(readPhraseTable(path, TextOrder::standard()));
    } else {
        fillFromDefaultList();
        (void)savePlistDictionary();  // a first run that cannot write tries again at close
        SortTable_Action();
        markUnchanged();
    }
}

bool Maintenance::tableRead(const QString& path, PhraseRowsResult rows) {
    if (!rows) {
        Wordwell->DeleteAllRows();
        markUnchanged();
        phraseFileUnreadable_ = true;
        platform().dialogs->msgBox(
            tr("Your phrases could not be read from “%1”: %2\n\n"
               "That file is left as it is: changes made to the phrases now are not saved "
               "in it. Use “Save File” to keep them in another file.")
                .arg(QDir::toNativeSeparators(path), rows.error()));
        return false;
    }
    Wordwell->SetSortedRows(std::move(rows->cells));
    keptTable().madeFlashList = std::move(rows->flashList);
    keptTable().madeFor = Wordwell->listModel()->changes();
    markUnchanged();
    QSet<QString>& toldConverted = keptTable().toldConverted;
    if (!rows->convertedFrom.isEmpty() && !toldConverted.contains(path)) {
        toldConverted.insert(path);
        platform().dialogs->msgBox(convertedMessage(path, rows->convertedFrom));
    }
    return true;
}

void Maintenance::startLoad(bool table, PhraseLoad::Work work, std::function<void(PhraseRowsResult)> done) {
    load_ = new PhraseLoad(std::move(work), this);
    loadingTable_ = table;
    showLoading(0);
    connect(load_, &PhraseLoad::progressed, this, &Maintenance::showLoading);
    connect(load_, &PhraseLoad::finished, this, [this, done = std::move(done)] {
        done(load_->takeResult());
        showCount();
        // The flash list is filled in the next turn of the event loop: the
        // windows answer in between.
        QMetaObject::invokeMethod(
            this,
            [this] {
                const bool tableLoadEnded = loadingTable_;
                load_->deleteLater();
                load_ = nullptr;
                loadEnded();
                if (!tableLoadEnded)
                    return;
                Q_EMIT tableLoaded();
                if (closeWhenLoaded_) {
                    closeWhenLoaded_ = false;
                    close();
                }
            },
            Qt::QueuedConnection);
    });
}

void Maintenance::setEditingEnabled(bool enabled) {
    for (QWidget* control : std::initializer_list<QWidget*>{NewWord, NewAnswer, Wordwell, DeleteWord, AddWord,
                                                            AddFile, SaveFile, ClearTable, UseDefaultList})
        control->setEnabled(enabled);
    updateUndoActions();
}

void Maintenance::showLoading(int percent) {
    setEditingEnabled(false);
    Count->setText(tr("Loading phrases… %1%").arg(percent));
    if (loadingTable_)
        Q_EMIT tableLoading(percent);
}

void Maintenance::loadEnded() {
    setEditingEnabled(true);
    Count->clear();
    loadingTable_ = false;
}

void Maintenance::showEvent(QShowEvent* event) {
    // Shown again before its table came: it stays.
    closeWhenLoaded_ = false;
    // The clear button's icon is looked up in the desktop's icon theme,
    // which takes longer than all the rest of the window: not before the
    // window is first shown (start-up makes it hidden).
    SearchField->setClearButtonEnabled(true);
    RecalloWindow::showEvent(event);
}

bool Maintenance::savePlistDictionary() { return !phraseFileUnreadable_ && writePhraseFile(); }

FileStatus Maintenance::writePhraseFile() {
    const QString path = phraseFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    FileStatus written = writeTable(*Wordwell, path);
    if (written) {
        markUnchanged();
        tableMatchesFile();
    } else {
        keptTable().file = {};
    }
    return written;
}

void Maintenance::getNewFileData() { importFile(false); }

void Maintenance::AppendPhrases_Action() { importFile(true); }

void Maintenance::importFile(bool append) {
    if (loading())
        return;  // one file at a time
    const QString path =
        platform().dialogs->getOpenFile(platform().folders->fileDialogFolder(), tr("Select a Text file"));
    if (path.isEmpty())
        return;
    if (!append &&
        !askBeforeReplacing(tr("Replace your %1 phrases with the phrases in “%2”? You can undo "
                               "this until you close the window.")
                                .arg(groupedCount(Wordwell->ListCount()), QFileInfo(path).fileName())))
        return;
    auto read = [this, path, append](PhraseRowsResult rows) { importRead(path, append, std::move(rows)); };
    // Rows appended are compared with the table's, a large one included.
    if (loadsInBackground(path) || (append && Wordwell->ListCount() > BackgroundAppendRows)) {
        std::shared_ptr<const ListBoxRows> existing;
        if (append)
            existing = std::make_shared<const ListBoxRows>(Wordwell->listModel()->snapshot());
        startLoad(
            false,
            [path, existing](LoadProgress& progress) {
                const TextOrder order;
                return readImportRows(path, existing.get(), &progress, &order);
            },
            std::move(read));
        return;
    }
    const ListBoxRows existing = append ? Wordwell->listModel()->snapshot() : ListBoxRows();
    read(readImportRows(path, append ? &existing : nullptr));
}

void Maintenance::importRead(const QString& path, bool append, PhraseRowsResult rows) {
    if (!rows) {
        platform().dialogs->msgBox(tr("“%1” could not be read: %2\n\nThe phrase table is left as it was.")
                                       .arg(QDir::toNativeSeparators(path), rows.error()));
        return;
    }
    const auto add = [this, &rows] {
        Wordwell->AddRows(std::move(rows->cells));
        if (rows->sortOrder)
            Wordwell->SetKnownSortOrder(std::move(*rows->sortOrder));
    };
    if (append) {
        pushStep(new AddRowsStep(Wordwell->listModel(), tr("Append Phrases"), add));
    } else {
        pushStep(new ReplaceRowsStep(Wordwell->listModel(), tr("Load File"), [this, &add] {
            Wordwell->DeleteAllRows();
            add();
        }));
    }
    searchAgain();
    Count->clear();
    showCount();
    Wordwell->viewport()->update();
    if (!rows->convertedFrom.isEmpty())
        platform().dialogs->msgBox(convertedMessage(path, rows->convertedFrom));
    platform().dialogs->msgBox(importSummary(path, rows->report));
}

bool Maintenance::saveFileData() {
    const QString path = platform().dialogs->getSaveFile(platform().folders->fileDialogFolder(), QString());
    if (path.isEmpty())
        return false;
    const FileStatus written = writeTable(*Wordwell, path);
    if (!written) {
        platform().dialogs->msgBox(tr("The phrases could not be saved in “%1”: %2")
                                       .arg(QDir::toNativeSeparators(path), written.error()));
        return false;
    }
    return true;
}

void Maintenance::CopyToListBox() {
    ListBox* phrases = implicitInstance<Window1>().Phrases;
    const int rows = Wordwell->ListCount();
    KeptTable& kept = keptTable();
    ListBoxRows made = std::exchange(kept.madeFlashList, {});
    if (made.rows() == rows && rows > 0 && kept.madeFor == Wordwell->listModel()->changes()) {
        phrases->listModel()->setRows(std::move(made));
    } else {
        phrases->DeleteAllRows();
        phrases->listModel()->appendRowsOf(*Wordwell->listModel(), 2, scrambleKeys(rows, Module1.R));
    }
    Module1.flashListRefilled(rows);
    kept.flashList = phrases->listModel();
    kept.rowsCopied = Wordwell->listModel()->changes();
    kept.flashListCopied = phrases->listModel()->changes();
}

bool Maintenance::flashListHoldsTable() const {
    const KeptTable& kept = keptTable();
    const Window1* panel = existingInstance<Window1>();
    return panel && kept.flashList == panel->Phrases->listModel() && kept.rows.changes() == kept.rowsCopied &&
           kept.flashList->changes() == kept.flashListCopied;
}

void Maintenance::fillFromDefaultList() {
    Wordwell->DeleteAllRows();
    std::vector<QString> cells;
    for (int r = 0; r < Wordwell2->ListCount(); ++r) {
        cells.push_back(Wordwell2->Cell(r, 0));
        cells.push_back(Wordwell2->Cell(r, 1));
    }
    Wordwell->AddRows(std::move(cells));
}

void Maintenance::UseDefaultList_Action() {
    // One click would otherwise throw away the user's own phrases.
    if (!askBeforeReplacing(tr("Replace your %1 phrases with the %2 sample phrases? You can undo this until "
                               "you close the window.")
                                .arg(groupedCount(Wordwell->ListCount()))
                                .arg(Wordwell2->ListCount())))
        return;
    pushStep(new ReplaceRowsStep(Wordwell->listModel(), tr("Use Default List"),
                                 [this] { fillFromDefaultList(); }));
    searchAgain();
    showPlainCount();
}

bool Maintenance::tableIsOwnPhrases() const {
    const ListBoxModel& table = *Wordwell->listModel();
    if (table.rows() == 0)
        return false;
    if (table.rows() != Wordwell2->ListCount())
        return true;
    // The sample list, in its own order or sorted.
    QSet<QString> sample;
    for (int r = 0; r < Wordwell2->ListCount(); ++r)
        sample.insert(importKey(Wordwell2->Cell(r, 0), Wordwell2->Cell(r, 1)));
    for (int r = 0; r < table.rows(); ++r)
        if (!sample.remove(importKey(table.cellView(r, 0), table.cellView(r, 1))))
            return true;
    return false;
}

bool Maintenance::askBeforeReplacing(const QString& question) {
    return !tableIsOwnPhrases() ||
           platform().dialogs->msgBoxButtons(question, Confirm, QString()) == MsgBox::Ok;
}

void Maintenance::markUnchanged() {
    tableChanged_ = false;
    undoStack_->setClean();
}

void Maintenance::addEditMenu() {
    undoStack_ = new QUndoStack(this);
    auto* bar = new QMenuBar(this);
    bar->setNativeMenuBar(false);
    QMenu* edit = bar->addMenu(tr("&Edit"));
    undoAction_ = edit->addAction(tr("&Undo"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = edit->addAction(tr("&Redo"));
    redoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    setMenuBar(bar);
    // The content fills the window's width, as without a menu bar.
    layout()->setAlignment(content(), Qt::Alignment());
}

void Maintenance::connectUndo() {
    connect(undoAction_, &QAction::triggered, this, [this] { runSteps(&QUndoStack::undo); });
    connect(redoAction_, &QAction::triggered, this, [this] { runSteps(&QUndoStack::redo); });
    connect(undoStack_, &QUndoStack::indexChanged, this, &Maintenance::updateUndoActions);
    connect(undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) {
        // Undone back to the rows as read or saved: nothing to write.
        if (clean)
            tableChanged_ = false;
    });
    updateUndoActions();
}

void Maintenance::pushStep(QUndoCommand* step) {
    applyingStep_ = true;
    undoStack_->push(step);
    applyingStep_ = false;
}

void Maintenance::runSteps(void (QUndoStack::*step)()) {
    if (loading())
        return;
    applyingStep_ = true;
    (undoStack_->*step)();
    applyingStep_ = false;
    searchAgain();
    showCount();
    Wordwell->viewport()->update();
}

void Maintenance::updateUndoActions() {
    const bool editing = !loading();
    undoAction_->setEnabled(editing && undoStack_->canUndo());
    redoAction_->setEnabled(editing && undoStack_->canRedo());
}

void Maintenance::editCell(int row, int column, const QString& value) {
    if (row < 0 || row >= Wordwell->ListCount())
        return;
    pushStep(new EditCellStep(Wordwell->listModel(), tr("Edit"), row, column, value));
}

void Maintenance::SortTable_Action() {
    Wordwell->SortedColumn(0);
    Wordwell->Sort();
}

void Maintenance::Fixit_Action() {
    const ListBoxModel& table = *Wordwell->listModel();
    std::vector<int> rows;
    for (int r = Wordwell->LastIndex(); r >= 0; --r) {
        if (table.cellView(r, 0).contains(u'\''))
            rows.push_back(r);
    }
    Wordwell->RemoveRows(std::move(rows));
    showPlainCount();
}

void Maintenance::Wordwell_CellClick(int, int) {
    AddWord->setDefault(false);
    DeleteWord->setDefault(true);
}

void Maintenance::Wordwell_Change() { SortTable->click(); }

void Maintenance::NewAnswer_TextChange() {
    if (!NewWord->text().isEmpty() && !NewAnswer->text().isEmpty()) {
        DeleteWord->setDefault(false);
        AddWord->setDefault(true);
    }
}

void Maintenance::AddWord_Action() {
    if (!NewWord->text().isEmpty() && !NewAnswer->text().isEmpty()) {
        const QStringList row{NewWord->text(), NewAnswer->text()};
        pushStep(
            new AddRowsStep(Wordwell->listModel(), tr("Add Phrase"), [this, row] { Wordwell->AddRow(row); }));
        const QPersistentModelIndex added = Wordwell->ViewIndex(Wordwell->LastIndex());
        Wordwell->viewport()->update();
        showCount();
        NewWord->clear();
        NewAnswer->clear();
        SortTable->click();
        // Show the new row where the sort put it.
        Wordwell->scrollTo(added);
    }
    NewWord->setFocus();
}

void Maintenance::DeleteWord_Action() {
    // Persistent indexes follow their rows whatever happens to the table
    // while a question is open.
    std::vector<QPersistentModelIndex> selected;
    for (int row : Wordwell->SelectedRows())
        selected.emplace_back(Wordwell->listModel()->index(row, 0));
    std::vector<QPersistentModelIndex> confirmed;
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        if (!it->isValid())
            continue;
        const QString question = tr("Do you really want to delete %1?").arg(Wordwell->Cell(it->row(), 0));
        if (platform().dialogs->msgBoxButtons(question, Confirm, QString()) == MsgBox::Ok)
            confirmed.push_back(*it);
    }
    // The rows confirmed go in one step: one Undo brings them all back.
    std::vector<int> rows;
    for (const QPersistentModelIndex& index : confirmed)
        if (index.isValid())
            rows.push_back(index.row());
    if (rows.empty())
        return;
    pushStep(new RemoveRowsStep(Wordwell->listModel(), tr("Delete Phrase"), std::move(rows)));
    showCount();
}

void Maintenance::AddFile_Action() { getNewFileData(); }

void Maintenance::SaveFile_Action() { saveFileData(); }

void Maintenance::ClearTable_Action() {
    if (!askBeforeReplacing(tr("Remove your %1 phrases from the table? You can undo this until you close "
                               "the window.")
                                .arg(groupedCount(Wordwell->ListCount()))))
        return;
    pushStep(
        new ReplaceRowsStep(Wordwell->listModel(), tr("Clear Table"), [this] { Wordwell->DeleteAllRows(); }));
    NumWords->setText(QStringLiteral("0"));
    update();
}

bool Maintenance::writeForClose(QString* error) {
    if (Wordwell->ListCount() == 0) {
        UseDefaultList->click();
        platform().dialogs->msgBox(tr("There are no phrases loaded.  I will use the default phrases."));
    }
    // A phrase file that could not be read is not written over; the user
    // was told when it was read.
    if (phraseFileUnreadable_)
        return true;
    // An unchanged table is not written again: the file already holds it,
    // in whatever encoding it came.
    if (!tableChanged_ && QFileInfo::exists(phraseFilePath()))
        return true;
    if (const FileStatus written = writePhraseFile(); !written) {
        if (error)
            *error = written.error();
        return false;
    }
    if (!recoveryFile_.isEmpty() && QFile::remove(recoveryFile_))
        recoveryFile_.clear();
    return true;
}

QSize Maintenance::ownSize() const { return sizeHint().expandedTo(minimumSize()); }

void Maintenance::resizeEvent(QResizeEvent* event) {
    RecalloWindow::resizeEvent(event);
    // Sizes given before the window shows are its own, not the user's.
    if (isVisible())
        resizedTo_ = event->size();
}

// A size the user gave; none when it is the window's own, so that the
// preferences name a size only while it differs.
void Maintenance::keepSize() {
    if (!resizedTo_.isValid())
        return;
    const bool own = resizedTo_ == ownSize();
    prefModule.PhraseWindowWidth = own ? 0 : resizedTo_.width();
    prefModule.PhraseWindowHeight = own ? 0 : resizedTo_.height();
}

void Maintenance::saveAtQuit() {
    keepSize();
    if (load_) {
        const bool table = loadingTable_;
        delete load_;
        load_ = nullptr;
        // The phrase file still holds the rows that were loading.
        if (table)
            return;
    }
    QString error;
    if (writeForClose(&error))
        return;
    // The question promises a recovery file only once there is one.
    const QString recovery = keepInRecoveryFile();
    const QString question =
        recovery.isEmpty()
            ? tr("Your phrases could not be saved in “%1”: %2\n\n"
                 "They could not be kept in a recovery file either. Do you want to save them in another "
                 "file? Otherwise your changes to them are lost.")
                  .arg(QDir::toNativeSeparators(phraseFilePath()), error)
            : tr("Your phrases could not be saved in “%1”: %2\n\n"
                 "Do you want to save them in another file? Otherwise they are kept in “%3”, "
                 "and Recallo tells you where when it next starts.")
                  .arg(QDir::toNativeSeparators(phraseFilePath()), error, QDir::toNativeSeparators(recovery));
    if (platform().dialogs->msgBoxButtons(question, Confirm, QString()) == MsgBox::Ok && saveFileData()) {
        if (!recovery.isEmpty() && QFile::remove(recovery))
            recoveryFile_.clear();
        return;
    }
    if (recovery.isEmpty()) {
        qWarning(
            "Recallo: your changes to the phrases were lost: they could be saved neither in %s (%s) "
            "nor in a recovery file",
            qPrintable(phraseFilePath()), qPrintable(error));
        markPhraseChangesLost();
    }
}

QString Maintenance::keepInRecoveryFile() {
    for (const QString& folder : recoveryFolders()) {
        if (folder.isEmpty() || !QDir().mkpath(folder))
            continue;
        const QString path = QDir(folder).filePath(QString::fromLatin1(RecoveryName));
        if (writeTable(*Wordwell, path)) {
            recoveryFile_ = path;
            return path;
        }
    }
    return {};
}

bool Maintenance::saveTableForClose() {
    QString error;
    if (writeForClose(&error))
        return true;
    const QString question =
        tr("Your phrases could not be saved in “%1”: %2\n\n"
           "Do you want to save them in another file? Otherwise the Phrase Maintenance window "
           "stays open with your phrases.")
            .arg(QDir::toNativeSeparators(phraseFilePath()), error);
    return platform().dialogs->msgBoxButtons(question, Confirm, QString()) == MsgBox::Ok && saveFileData();
}

// Closing saves the table first; when it cannot be saved anywhere the
// window stays open, so the user's phrases are not lost.
void Maintenance::closeEvent(QCloseEvent* event) {
    keepSize();
    if (load_ && loadingTable_) {
        // Nothing to save before the rows are there.
        closeWhenLoaded_ = true;
        hide();
        event->ignore();
        return;
    }
    if (load_) {
        // An import that is not wanted any more.
        delete load_;
        load_ = nullptr;
        loadEnded();
    }
    if (!saveTableForClose()) {
        event->ignore();
        Show();
        return;
    }
    closedWithTable_ = true;
    // Saved: the steps cannot be undone once the window is gone.
    undoStack_->clear();
    RecalloWindow::closeEvent(event);
}

void Maintenance::Event_Close() {
    // A flash list that still holds the table in its order keeps its
    // scramble keys: a million new ones would only cost time.
    if (flashListHoldsTable())
        Module1.flashListRefilled(Wordwell->ListCount());
    else
        CopyToListBox();
}
