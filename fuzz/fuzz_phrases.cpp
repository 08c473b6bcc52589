// The phrase file reader on arbitrary file content: every row it reads
// is written back as one line and read again unchanged.
#include <cstdint>

#include "FuzzFile.h"
#include "library/PhraseFile.h"
#include "platform/ListBox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QString error;
    const std::optional<QString> text = readPhraseFile(writeFuzzInput(data, size), &error);
    if (!text)
        __builtin_trap();  // a small file that exists always reads
    std::vector<QString> cells = parsePhraseText(*text);
    if (cells.size() % 2 != 0)
        __builtin_trap();
    for (const QString& cell : cells)
        if (cell.contains(u'\t') || cell.contains(u'\n') || cell.contains(u'\r'))
            __builtin_trap();  // separators never stay inside a cell
    ListBoxModel table(2);
    table.appendRows(std::vector<QString>(cells));
    const QByteArray written = phraseFileBytes(table);
    if (parsePhraseText(QString::fromUtf8(written)) != cells)
        __builtin_trap();
    return 0;
}
