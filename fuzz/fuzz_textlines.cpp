// Decoding and line splitting of every text file the program reads.
#include <cstdint>

#include "FuzzFile.h"
#include "platform/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FileResult<QStringList> lines = readTextLines(writeFuzzInput(data, size));
    if (!lines)
        __builtin_trap();  // a small regular file always reads
    for (const QString& line : *lines)
        if (line.contains(u'\n') || line.contains(u'\r'))
            __builtin_trap();  // line ends never stay inside a line

    // Decoded text written as UTF-8 (a leading U+FEFF protected by a mark,
    // as the writer does) decodes to the same text.
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodedText decoded = decodeText(bytes, "UTF-8");
    QByteArray utf8;
    appendUtf8(utf8, decoded.text);
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8.prepend("\xEF\xBB\xBF");
    if (QString::fromUtf8(decoded.text.toUtf8()) == decoded.text) {
        const DecodedText again = decodeText(utf8, "UTF-8");
        if (again.text != decoded.text || !again.convertedFrom.isEmpty())
            __builtin_trap();
    }
    // Valid UTF-8 is never converted; anything else never fails to decode.
    if (decoded.convertedFrom.isEmpty() !=
        (QString::fromUtf8(bytes).toUtf8() == bytes || bytes.startsWith("\xEF\xBB\xBF") ||
         bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")))
        __builtin_trap();
    return 0;
}
