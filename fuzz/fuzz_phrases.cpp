// The phrase file reader on arbitrary file content: every row it reads
// is written back as one line and read again unchanged.
#include <cstdint>

#include "FuzzFile.h"
#include "library/PhraseFile.h"
#include "platform/ListBox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FileResult<DecodedText> text = readPhraseFile(writeFuzzInput(data, size));
    if (!text)
        __builtin_trap();  // a small regular file always reads
    std::vector<QString> cells = parsePhraseText(text->text);
    if (cells.size() % 2 != 0)
        __builtin_trap();
    for (const QString& cell : cells)
        if (cell.contains(u'\t') || cell.contains(u'\n') || cell.contains(u'\r'))
            __builtin_trap();  // separators never stay inside a cell
    ListBoxModel table(2);
    table.appendRows(std::vector<QString>(cells));
    QByteArray written = phraseFileBytes(table);
    // As the writer puts it on disk: text starting with U+FEFF gets a mark.
    if (written.startsWith("\xEF\xBB\xBF"))
        written.prepend("\xEF\xBB\xBF");
    const DecodedText again = decodeText(written);
    if (!again.convertedFrom.isEmpty())
        __builtin_trap();  // what the program writes is UTF-8
    // Cells that UTF-8 can hold (no lone surrogates) come back as they were.
    const bool encodable = std::all_of(cells.begin(), cells.end(), [](const QString& cell) {
        return QString::fromUtf8(cell.toUtf8()) == cell;
    });
    if (encodable && parsePhraseText(again.text) != cells)
        __builtin_trap();
    return 0;
}
