#pragma once
// The score history: one line per run that scored a card, appended to a
// tab-separated file with a header line that a spreadsheet opens as it is.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

#include "core/Modes.h"
#include "platform/TextFiles.h"

// One run as the history keeps it.
struct RunRecord {
    QDateTime end;  // local time, to the second
    CardKind kind = CardKind::None;
    FlashMode mode = FlashMode::None;
    CardOrder order = CardOrder::None;
    int shown = 0;
    int correct = 0;
    int incorrect = 0;
    int percent = 0;
    bool operator==(const RunRecord&) const = default;
};

// What a read of a data file found: the good lines, and how many lines
// could not be read (damaged by hand or cut short by a crash) and were skipped.
template <class T>
struct DataRead {
    QList<T> entries;
    int damagedLines = 0;
};

// The folder the history and the card memory live in, and the two files.
QString historyFilePath();
QString cardMemoryFilePath();

// The header line of the history file.
QString historyHeader();
// A run as one line of the history file, and back (nothing for a damaged line).
QString historyLine(const RunRecord& run);
std::optional<RunRecord> parseHistoryLine(QStringView line);

// The runs of the history file at `path`; a missing file is an empty
// history. Lines that are not UTF-8 count as damaged, like lines that do not
// parse.
FileResult<DataRead<RunRecord>> readHistory(const QString& path);
// The runs of the history file's text.
DataRead<RunRecord> parseHistory(QStringView text);

// Appends `run` to the history file at `path` (made, with its header, when
// missing) and puts it on the disk before returning. Earlier lines are never
// rewritten; a line cut short by an earlier crash stays a damaged line of
// its own and does not spoil the new one.
FileStatus appendRun(const QString& path, const RunRecord& run);

// The history as comma-separated text (RFC 4180), for export.
QByteArray historyCsv(const QList<RunRecord>& runs);

// The date and time as the data files write them, and back.
QString dataFileTime(const QDateTime& time);
QDateTime parseDataFileTime(QStringView text);
