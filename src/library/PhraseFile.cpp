#include "library/PhraseFile.h"

#include "platform/ListBox.h"
#include "platform/TextFiles.h"

std::vector<QString> parsePhraseText(QStringView text) {
    std::vector<QString> cells;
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

QByteArray phraseFileBytes(const ListBox& table) {
    const ListBoxModel& rows = *table.listModel();
    const int n = rows.rows();
    qsizetype estimate = 0;
    for (int r = 0; r < n; ++r)
        estimate += rows.cell(r, 0).size() + rows.cell(r, 1).size() + 2;
    QByteArray out;
    out.reserve(estimate + estimate / 8);
    for (int r = 0; r < n; ++r) {
        appendUtf8(out, rows.cell(r, 0));
        out += '\t';
        appendUtf8(out, rows.cell(r, 1));
        out += '\n';
    }
    return out;
}
