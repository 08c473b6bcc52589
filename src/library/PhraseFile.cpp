#include "library/PhraseFile.h"

#include <QFileInfo>

#include "platform/ListBox.h"
#include "platform/TextFiles.h"

namespace {
// About eight million rows of ordinary phrases.
constexpr qint64 MaxPhraseFileBytes = 256 * 1024 * 1024;
}  // namespace

std::optional<QString> readPhraseFile(const QString& path, QString* error) {
    if (QFileInfo(path).size() > MaxPhraseFileBytes) {
        *error = QStringLiteral("the file is larger than 256 MB, too large for a phrase file");
        return std::nullopt;
    }
    return readTextFile(path, error);
}

std::vector<QString> parsePhraseText(QStringView text) {
    std::vector<QString> cells;
    cells.reserve(2 * size_t(text.count(u'\n') + 1));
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
