#include "library/PhraseFile.h"

#include "platform/ListBox.h"
#include "platform/TextFiles.h"

namespace {
// About eight million rows of ordinary phrases.
constexpr qint64 MaxPhraseFileBytes = 256 * 1024 * 1024;
}  // namespace

FileResult<DecodedText> readPhraseFile(const QString& path) { return readTextFile(path, MaxPhraseFileBytes); }

std::vector<QString> parsePhraseText(QStringView text) {
    // Room for the rows that are read: up to the first empty line, which a
    // count of line ends alone would not see (a file of line ends).
    size_t rows = 0;
    forEachTextLine(text, [&rows](QStringView line) { return !line.isEmpty() && ++rows; });
    std::vector<QString> cells;
    cells.reserve(2 * rows);
    forEachTextLine(text, [&cells](QStringView line) {
        if (line.isEmpty())
            return false;
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) {
            cells.emplace_back(line.toString());
            cells.emplace_back();
            return true;
        }
        const QStringView rest = line.sliced(tab + 1);
        const qsizetype secondTab = rest.indexOf(u'\t');
        cells.emplace_back(line.first(tab).toString());
        cells.emplace_back((secondTab < 0 ? rest : rest.first(secondTab)).toString());
        return true;
    });
    return cells;
}

QByteArray phraseFileBytes(const ListBoxModel& rows) {
    const int n = rows.rows();
    qsizetype room = 0;
    for (int r = 0; r < n; ++r)
        room += utf8Room(rows.cell(r, 0)) + utf8Room(rows.cell(r, 1)) + 2;
    QByteArray out(room, Qt::Uninitialized);
    char* to = out.data();
    for (int r = 0; r < n; ++r) {
        to = writeUtf8(to, rows.cell(r, 0));
        *to++ = '\t';
        to = writeUtf8(to, rows.cell(r, 1));
        *to++ = '\n';
    }
    out.truncate(to - out.constData());
    return out;
}
