#pragma once
// The phrase file format: one row per line, the phrase, one TAB, the
// answer. Import and export files use it too.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

#include "platform/TextFiles.h"

class ListBoxModel;

// About eight million rows of ordinary phrases.
constexpr qint64 MaxPhraseFileBytes = 256 * 1024 * 1024;

// The decoded text of a phrase or import file (see readTextFile). Only
// regular files are read; files far larger than any phrase table (a video
// picked by mistake) are refused instead of filling the memory.
FileResult<DecodedText> readPhraseFile(const QString& path);

// The rows of decoded phrase-file text, two cells (phrase, answer) per row.
// Empty lines are skipped; a line without TAB is a phrase with
// an empty answer; text after a second TAB is dropped; nothing is trimmed.
std::vector<QString> parsePhraseText(QStringView text);
// The same rows as ranges of `text`, which the result keeps: no string per cell.
struct TextCells;
TextCells parsePhraseCells(QString text);

// The first row whose phrase or answer holds a TAB or a line break, which
// would split it in the file; -1 when there is none. Nothing should put one
// there: imports and typing turn them into blanks.
int rowHoldingSeparator(const ListBoxModel& rows);

// The file content for the first two columns of `rows`: each row's
// phrase, TAB, answer and a line end, as UTF-8.
QByteArray phraseFileBytes(const ListBoxModel& rows);
