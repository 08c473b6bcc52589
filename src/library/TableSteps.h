#pragma once
// The steps of the phrase table's undo history. Each keeps only what it
// changed: the rows it added, removed or replaced, or one cell's texts.
// A row is found again by its texts when a sort has moved it since.
#include <QStringList>
#include <QUndoCommand>
#include <functional>
#include <vector>

#include "platform/ListBox.h"

// Replaces every row (Load File, Use Default List, Clear). It holds the
// rows it does not show: the replaced ones once, then the replacing ones.
class ReplaceRowsStep final : public QUndoCommand {
public:
    // `fill` makes the new rows the first time.
    ReplaceRowsStep(ListBoxModel* table, const QString& text, std::function<void()> fill);
    void redo() override;
    void undo() override;

private:
    void swap();
    ListBoxModel* table_;
    std::function<void()> fill_;
    ListBoxRows other_;
};

// Adds rows at the end (Add Phrase, Append Phrases).
class AddRowsStep final : public QUndoCommand {
public:
    // `add` appends the rows the first time.
    AddRowsStep(ListBoxModel* table, const QString& text, std::function<void()> add);
    void redo() override;
    void undo() override;

private:
    ListBoxModel* table_;
    std::function<void()> add_;
    ListBoxRows added_;
    int before_ = 0;            // rows before the step
    quint64 changesAfter_ = 0;  // the table's change count right after it
};

// Removes rows (Delete Phrase).
class RemoveRowsStep final : public QUndoCommand {
public:
    RemoveRowsStep(ListBoxModel* table, const QString& text, std::vector<int> rows);
    void redo() override;
    void undo() override;

private:
    struct Row {
        int row;
        QStringList cells;
    };
    ListBoxModel* table_;
    std::vector<Row> removed_;  // top to bottom, each where it was
};

// A cell edited in place.
class EditCellStep final : public QUndoCommand {
public:
    EditCellStep(ListBoxModel* table, const QString& text, int row, int column, const QString& value);
    void redo() override;
    void undo() override;

private:
    void set(const QString& from, const QString& to);
    ListBoxModel* table_;
    int row_;
    int column_;
    QStringList cells_;  // the row before the edit
    QString value_;
};

// The row whose cells are `cells`: `hint` when it is that row, else the
// first such row; -1 when there is none.
int findRow(const ListBoxModel& table, int hint, const QStringList& cells);
