#pragma once
// Reading phrases from files of other programs: tab-separated phrase files,
// comma- or semicolon-separated files with quotes (RFC 4180), and the
// plain-text note export of flash-card programs ("#" header lines, HTML in
// the fields). The first two fields of a row are the phrase and the answer.
#include <QSet>
#include <QString>

#include "platform/ListBox.h"

struct ImportReport {
    enum class Format { Tabs, Commas, Semicolons, Notes };
    Format format = Format::Tabs;
    int read = 0;                        // rows found in the file
    int added = 0;                       // rows put into the table
    int cut = 0;                         // rows whose phrase or answer was cut to the length limits
    int skipped = 0;                     // rows with neither phrase nor answer
    int duplicates = 0;                  // rows already in the table or earlier in the file, left out
    int header = 0;                      // a first row of column titles ("Front", "Back"), left out
    int flattened = 0;                   // rows whose cells held line breaks or TABs, now blanks
    QString headerPhrase, headerAnswer;  // the titles left out
};

struct ImportedRows {
    TextCells cells;  // phrase, answer, phrase, answer, ...
    ImportReport report;
};

// The key by which rows are told apart: phrase and answer.
QString importKey(QStringView phrase, QStringView answer);

// The rows of decoded text. Rows whose key is in `existing` (the table an
// import adds to) are left out as duplicates. A tab-separated file without
// "#" headers is read by the phrase file's own rules (up to the first empty
// line, quotes are ordinary text).
ImportedRows parseImport(const QString& text, const QSet<QString>& existing = {});

// Whether a first row holding these two cells names the columns instead of
// being a card: "Front"/"Back", "Question"/"Answer" and the like, in English
// or German, letter case and blanks around them ignored.
bool isHeaderRow(QStringView phrase, QStringView answer);

// `cell` with each line break (CR LF, LF or CR) and TAB made one blank: in
// the phrase file they would split the row.
QString oneLineCell(QString cell);

// Plain text of a field of a note export: tags removed, line breaks and
// blocks as blanks, entities decoded, blanks collapsed.
QString plainTextOfHtml(QStringView html);

// The user-visible summary of an import from `path`.
QString importSummary(const QString& path, const ImportReport& report);
