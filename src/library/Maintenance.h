#pragma once
// Names as in docs/GLOSSARY.md.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QUndoStack>
#include <memory>

#include "library/PhraseLoad.h"
#include "platform/Layouts.h"
#include "platform/ListBox.h"
#include "platform/RecalloWindow.h"
#include "platform/TextFiles.h"

// The Phrase Maintenance window. Its list Wordwell is the phrase table of
// the whole program; closing the window saves the table to the phrase file
// and hands it to the Control Panel's flash list.
class Maintenance : public RecalloWindow {
    Q_OBJECT
public:
    Maintenance();
    ~Maintenance() override;

    QLineEdit* NewWord;
    QLineEdit* NewAnswer;
    ListBox* Wordwell;
    QLabel* StaticText1;
    QLabel* NumWords;
    PushButton* DeleteWord;
    PushButton* AddWord;
    PushButton* AddFile;
    QLabel* Count;
    QFrame* Separator1;
    PushButton* SaveFile;
    PushButton* ClearTable;
    PushButton* SortTable;
    PushButton* UseDefaultList;
    ListBox* Wordwell2;  // the default phrase list, never shown
    PushButton* Fixit;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;
    // Shows only the rows whose phrase or answer holds the text typed here.
    QLineEdit* SearchField = nullptr;
    QLabel* SearchCount = nullptr;  // "N of M" while searching
    // Whether the search has looked at every row.
    bool searchDone() const { return !searchTimer_.isActive(); }

    // Loads the table from the phrase file, or from the default list (and
    // writes the file at once) when there is none; then sorts it. A large
    // file is read on a worker thread: the table is ready when tableLoaded
    // comes.
    void getPlistDictionary();
    // Whether the table's rows are all there (not while its file loads).
    bool tableReady() const { return !(load_ && loadingTable_); }
    // Runs `then` once the table is ready: at once when it is. Nothing runs
    // when `context` is gone by then.
    template <class F>
    void whenTableReady(QObject* context, F then) {
        if (tableReady())
            then();
        else
            connect(this, &Maintenance::tableLoaded, context, std::move(then), Qt::SingleShotConnection);
    }
    // Whether a file is being read (the table or an import); the window's
    // controls wait meanwhile.
    bool loading() const { return load_ != nullptr; }
    // Writes the table to the phrase file. False when it could not be
    // written; the previous file is then still whole.
    bool savePlistDictionary();
    // "Load File": replaces the table with the rows of a file the user picks.
    void getNewFileData();
    // "Append Phrases...": adds the rows of a file the user picks to the table.
    void AppendPhrases_Action();
    // "Save File": writes the table to a file the user names. False when
    // cancelled or not written (the user has been told).
    bool saveFileData();
    // Rebuilds the Control Panel's flash list from the table.
    void CopyToListBox();
    // Whether the flash list holds the table's rows in the table's order,
    // as CopyToListBox left it (neither has changed since).
    bool flashListHoldsTable() const;
    // Whether the rows changed since they were loaded or last saved (a sort
    // alone is no change).
    bool tableChanged() const { return tableChanged_; }

    // Saves the table as the program quits (the flash list is not rebuilt:
    // nothing flashes any more). A table that cannot be written to the
    // phrase file goes into a recovery file that the next start tells the
    // user about, and is offered another file once. When not even the
    // recovery file can be written, the question says the changes will be
    // lost; lost, the next start says so.
    void saveAtQuit();

    void UseDefaultList_Action();
    void SortTable_Action();
    // Every change made in the window, one step each, until it closes.
    QUndoStack* undoStack() const { return undoStack_; }
    QAction* undoAction() const { return undoAction_; }
    QAction* redoAction() const { return redoAction_; }
    void Fixit_Action();

Q_SIGNALS:
    // How far the phrase file's load has come, in percent.
    void tableLoading(int percent);
    void tableLoaded();

protected:
    void controlsOpen() override;
    void showEvent(QShowEvent* event) override;
    void Event_Open() override;
    void Event_Close() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void setDesignValues();
    void connectHandlers();
    // Edit > Undo and Redo over the window's steps.
    void addEditMenu();
    void connectUndo();
    // Makes `step`'s change and keeps it in the undo history.
    void pushStep(QUndoCommand* step);
    // Undo or Redo (`step`), unless a file is loading.
    void runSteps(void (QUndoStack::*step)());
    void updateUndoActions();
    // Whether a question before replacing the rows is needed: they are
    // neither none nor the sample list.
    bool tableIsOwnPhrases() const;
    // Asks `question` when the rows are the user's own; true to go on.
    bool askBeforeReplacing(const QString& question);
    void fillFromDefaultList();
    // The search field and its count, above the table.
    Box searchRow();
    void connectSearch();
    void searchChanged();
    // Looks for the rows again after rows came in a group (a file, the
    // sample list, an Undo), which would otherwise all show.
    void searchAgain();
    // Looks at the next rows for a while; called again until all are seen.
    void searchSlice();
    void showSearchCount();
    void editCell(int row, int column, const QString& value);
    void Wordwell_Open();
    void Wordwell_CellClick(int row, int column);
    void Wordwell_Change();
    void NewAnswer_TextChange();
    void AddWord_Action();
    void DeleteWord_Action();
    void AddFile_Action();
    void SaveFile_Action();
    void ClearTable_Action();

    // Closing steps 1 and 2: the default list for an empty table, then the
    // save. False when the table could not be saved anywhere.
    bool saveTableForClose();
    // The default list for an empty table, then the write. False when the
    // phrase file could not be written; `error` says why.
    // Reads a file the user picks into the table, after the rows there
    // (`append`) or in their place, and tells what was read.
    void importFile(bool append);
    void importRead(const QString& path, bool append, PhraseRowsResult rows);
    // The rows read from the phrase file; false when it could not be read.
    bool tableRead(const QString& path, PhraseRowsResult rows);
    // Runs `work` on a worker thread, then `done` with its rows.
    void startLoad(bool table, PhraseLoad::Work work, std::function<void(PhraseRowsResult)> done);
    void showLoading(int percent);
    void loadEnded();
    // The controls that change the table; they wait while a file loads.
    void setEditingEnabled(bool enabled);
    bool writeForClose(QString* error);
    FileStatus writePhraseFile();
    // The rows in a recovery file; its path, or empty when none could be written.
    QString keepInRecoveryFile();
    void keepSize();        // into the preferences
    QSize ownSize() const;  // as the layout has it
    void showCount();       // "###,###,###"
    void showPlainCount();  // plain digits

    // The phrase file exists but could not be read: it is never written
    // over, so the phrases in it are not lost.
    bool phraseFileUnreadable_ = false;
    bool tableChanged_ = false;
    // The rows are as read or last saved: unchanged, also after undoing back to them.
    void markUnchanged();
    QUndoStack* undoStack_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    bool applyingStep_ = false;  // a change made by a step, not around the history
    std::unique_ptr<TextSearch> search_;
    int searchNext_ = 0;         // the next table row to look at
    quint64 searchChanges_ = 0;  // the table's change count when the search began
    QTimer searchTimer_;
    // A recovery file this run wrote, dropped again once the phrase file is written.
    QString recoveryFile_;
    // The phrase file now holds exactly the table's rows (read or written).
    void tableMatchesFile();
    // Closed with its table saved: the next window may take the rows over.
    bool closedWithTable_ = false;
    PhraseLoad* load_ = nullptr;  // a file being read on a worker thread
    bool loadingTable_ = false;   // that file is the phrase file
    // Closed while its table loads: it goes once the rows are there.
    bool closeWhenLoaded_ = false;
    QSize resizedTo_;  // while shown; invalid: never
};

// Where the phrase table is kept between runs.
QString phraseFilePath();

// Recovery files left by earlier quits that could not write the phrase
// file. Each is renamed so that it is reported only once; the new paths.
QStringList recoveredPhraseFiles();
// Whether an earlier quit lost changes to the phrases that could be saved
// nowhere; told once.
bool phraseChangesWereLost();

// Whether the phrase table holds the sample phrases, in any order, and nothing else.
bool phraseTableIsSample();

// The phrase table outlives its window: closed and shown again, the window
// finds the rows it had, and reads the phrase file again only when the file
// changed on disk since it was read or written. This forgets the rows and
// the files already reported converted, so that the next window reads the
// file as at start-up.
void forgetKeptPhraseTable();
