/*
 * Keeps, for each module, the table of entry points it provides and the last reason it failed to
 * load. provideModule fills a module's slot. moduleTable returns a filled slot at once; otherwise
 * it loads the module's file, and loading is expected to fill the slot through
 * RECALLO_PROVIDE_MODULE. Failures are stored for moduleError and logged.
 */
#include "platform/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <array>

namespace {
struct Slot {
    const void* table = nullptr;
    QString error;
};

// Made on first use, so provideModule, called while other files' static objects are made, always
// finds it built.
std::array<Slot, 3>& slots() {
    static std::array<Slot, 3> all;
    return all;
}

Slot& slotOf(Module module) { return slots()[size_t(module)]; }

QString fileName(Module module) {
    switch (module) {
        case Module::Charts:
            return QStringLiteral("recallo-charts.so");
        case Module::Printing:
            return QStringLiteral("recallo-printing.so");
        case Module::Network:
            return QStringLiteral("recallo-network.so");
    }
    return {};
}

// Installed: the program's library folder; in the build tree: beside the program.
QStringList folders() {
    const QString bin = QCoreApplication::applicationDirPath();
    return {QDir(bin).filePath(QStringLiteral(RECALLO_MODULES_FROM_BINDIR)), bin};
}
}  // namespace

void provideModule(Module module, const void* table) { slotOf(module).table = table; }

const void* moduleTable(Module module) {
    Slot& slot = slotOf(module);
    if (slot.table)
        return slot.table;
    QStringList tried;
    // The library folder comes first; the first file that exists is the only one tried.
    for (const QString& folder : folders()) {
        const QString path = QDir(folder).filePath(fileName(module));
        if (!QFileInfo::exists(path)) {
            tried << QDir::toNativeSeparators(path);
            continue;
        }
        // Never unloaded: its windows and objects live on. Loading it
        // hands its table over.
        QLibrary library(path);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        // Loaded but with the slot still null: the library handed no table over.
        if (library.load() && slot.table)
            return slot.table;
        slot.error =
            library.isLoaded() ? QStringLiteral("%1 provides nothing").arg(path) : library.errorString();
        qWarning("Recallo: %s", qPrintable(slot.error));
        // The slot stays null, so a later call tries to load again.
        return nullptr;
    }
    slot.error = QStringLiteral("%1 is missing (looked for %2)").arg(fileName(module), tried.join(u", "));
    qWarning("Recallo: %s", qPrintable(slot.error));
    return nullptr;
}

QString moduleError(Module module) { return slotOf(module).error; }
