// The program's preferences reader (loadPrefs) on arbitrary file content.
#include <QDir>
#include <QTemporaryDir>
#include <cstdint>

#include "FuzzFile.h"
#include "core/Module1.h"
#include "platform/Platform.h"
#include "prefs/prefModule.h"

namespace {
// The preferences folder is a scratch folder holding the input.
class ScratchFolders final : public Folders {
public:
    QString preferencesFolder() override { return dir.path(); }
    QString documentsFolder() override { return dir.path(); }
    QString startupDocumentsFolder() override { return dir.path(); }
    QTemporaryDir dir;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFolders folders;
    platform().folders = &folders;
    {
        QFile file(preferencesFilePath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            __builtin_trap();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    prefModule = {};
    Module1 = {};
    prefModule.loadPrefs();
    // The file was read: every directive has a lower-case key without a blank.
    for (const directiveClass& d : prefModule.gDirectives)
        if (d.name != d.name.toLower() || d.name.contains(u' '))
            __builtin_trap();
    return 0;
}
