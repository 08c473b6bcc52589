#include "library/PhraseFile.h"

#include "platform/ListBox.h"
#include "platform/TextFiles.h"

FileResult<DecodedText> readPhraseFile(const QString& path) { return readTextFile(path, MaxPhraseFileBytes); }

TextCells parsePhraseCells(QString text) {
    TextCells cells;
    const QChar* base = text.constData();
    // Room for the rows: empty lines make none, which a count of line ends
    // alone would not see (a file of line ends).
    size_t rows = 0;
    forEachTextLine(text, [&rows](QStringView line) { rows += !line.isEmpty(); });
    cells.cells.reserve(2 * rows);
    qsizetype used = 0;
    const auto range = [base](QStringView part) {
        return TextCells::Range{quint32(part.data() - base), quint32(part.size())};
    };
    // An empty line is skipped, not an end: rows a hand or another program
    // put after one are the user's too, and the table is written back whole.
    forEachTextLine(text, [&](QStringView line) {
        if (line.isEmpty())
            return;
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) {
            cells.cells.push_back(range(line));
            cells.cells.push_back({0, 0});
            used = line.data() + line.size() - base;
            return;
        }
        const QStringView rest = line.sliced(tab + 1);
        const qsizetype secondTab = rest.indexOf(u'\t');
        cells.cells.push_back(range(line.first(tab)));
        cells.cells.push_back(range(secondTab < 0 ? rest : rest.first(secondTab)));
        used = line.data() + line.size() - base;
    });
    // The cells point into the text: it is kept, not copied, unless most of
    // it lies after the rows (a file of line ends).
    if (used < text.size() / 2) {
        text.truncate(used);
        text.squeeze();
    }
    cells.text = std::move(text);
    return cells;
}

std::vector<QString> parsePhraseText(QStringView text) {
    const TextCells parsed = parsePhraseCells(text.toString());
    std::vector<QString> cells;
    cells.reserve(parsed.cells.size());
    for (const TextCells::Range& r : parsed.cells)
        cells.push_back(r.length ? parsed.text.mid(r.from, r.length) : QString());
    return cells;
}

int rowHoldingSeparator(const ListBoxModel& rows) {
    const auto holds = [](QStringView cell) {
        for (QChar c : cell) {
            const char16_t u = c.unicode();
            if (u <= u'\r' && (u == u'\t' || u == u'\n' || u == u'\r'))
                return true;
        }
        return false;
    };
    for (int r = 0, n = rows.rows(); r < n; ++r)
        if (holds(rows.cellView(r, 0)) || holds(rows.cellView(r, 1)))
            return r;
    return -1;
}

QByteArray phraseFileBytes(const ListBoxModel& rows) {
    const int n = rows.rows();
    qsizetype room = 0;
    for (int r = 0; r < n; ++r)
        room += utf8Room(rows.cellView(r, 0)) + utf8Room(rows.cellView(r, 1)) + 2;
    QByteArray out(room, Qt::Uninitialized);
    char* to = out.data();
    for (int r = 0; r < n; ++r) {
        to = writeUtf8(to, rows.cellView(r, 0));
        *to++ = '\t';
        to = writeUtf8(to, rows.cellView(r, 1));
        *to++ = '\n';
    }
    out.truncate(to - out.constData());
    return out;
}
