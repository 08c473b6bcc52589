// The import reader (tab-, comma- and semicolon-separated files, note
// exports with headers and HTML) on arbitrary file content: the counts add
// up and no row is longer than the table takes.
#include <cstdint>

#include "FuzzFile.h"
#include "core/RunState.h"
#include "library/PhraseFile.h"
#include "library/PhraseImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FileResult<DecodedText> text = readPhraseFile(writeFuzzInput(data, size));
    if (!text)
        __builtin_trap();  // a small regular file always reads
    const ImportedRows imported = parseImport(text->text, {QStringLiteral("a\tb")});
    const ImportReport& r = imported.report;
    if (imported.cells.cells.size() != size_t(2 * r.added))
        __builtin_trap();
    if (r.read != r.added + r.skipped + r.duplicates || r.cut > r.read)
        __builtin_trap();
    for (size_t i = 0; i < imported.cells.cells.size(); ++i) {
        const TextCells::Range cell = imported.cells.cells[i];
        if (qsizetype(cell.from) + cell.length > imported.cells.text.size())
            __builtin_trap();
        if (cell.length > quint32(i % 2 == 0 ? PhraseLengthLimit : AnswerLengthLimit))
            __builtin_trap();
    }
    return 0;
}
