// Line splitting and UTF-8 decoding of every text file the program reads.
#include <cstdint>

#include "FuzzFile.h"
#include "platform/TextFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<QStringList> lines = readTextLines(writeFuzzInput(data, size));
    if (!lines)
        __builtin_trap();  // a file that exists always opens
    for (const QString& line : *lines)
        if (line.contains(u'\n') || line.contains(u'\r'))
            __builtin_trap();  // line ends never stay inside a line
    return 0;
}
