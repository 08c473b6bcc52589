// The preferences reader on arbitrary file content.
#include <cstdint>

#include "FuzzFile.h"
#include "app/Module1.h"
#include "prefs/prefModule.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    prefModule = {};
    Module1 = {};
    prefModule.extractDirectives(writeFuzzInput(data, size));
    // What loadPrefs does with each directive.
    for (const directiveClass& d : prefModule.gDirectives) {
        (void)leadingNumber(commaField(d.text, 1));
        (void)leadingNumber(commaField(d.text, 2));
    }
    return 0;
}
