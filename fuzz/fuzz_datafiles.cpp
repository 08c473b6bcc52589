// The readers of the program's own data files (score history, card memory)
// on arbitrary file content: they never read a line another way than as
// UTF-8, and what they read is written back and read again unchanged.
#include <QStringDecoder>
#include <cstdint>

#include "history/CardMemory.h"
#include "history/DataFile.h"
#include "history/ScoreHistory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DataText text = decodeDataText(bytes);
    if (text.badLines == 0) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        (void)utf8.decode(bytes);
        if (utf8.hasError())
            __builtin_trap();  // a bad line was not counted
    }
    for (qsizetype i = 0; i < text.text.size(); ++i)
        if (text.text[i] == u'\r')
            __builtin_trap();  // every line end became one "\n"

    const DataRead<RunRecord> runs = parseHistory(text.text);
    for (const RunRecord& run : runs.entries) {
        const std::optional<RunRecord> back = parseHistoryLine(historyLine(run));
        if (!back || historyLine(*back) != historyLine(run))
            __builtin_trap();
    }

    const DataRead<CardEntry> cards = CardMemory::parse(text.text);
    CardMemory memory;
    for (const CardEntry& entry : cards.entries)
        memory.add(entry);
    const QByteArray written = memory.fileBytes();
    const DataText again = decodeDataText(written);
    if (again.badLines != 0)
        __builtin_trap();  // what the program writes is UTF-8
    const DataRead<CardEntry> back = CardMemory::parse(again.text);
    if (back.damagedLines != 0 || back.entries.size() != memory.size())
        __builtin_trap();
    return 0;
}
