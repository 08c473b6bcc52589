/*
 * Forwards printer creation and page opening to the separately loaded printing module, giving null
 * whenever that module's table is unavailable.
 */
#include "platform/Printer.h"

#include "platform/Platform.h"

std::shared_ptr<QPrinter> newPrinter(const QString& docName) {
    // The table is looked up at each call; a null table means no printer.
    const auto* printing = moduleTable<PrintingModuleTable>();
    return printing ? printing->newPrinter(docName) : nullptr;
}

namespace {
// Hands the pages over to the printing module.
class ModulePrinting final : public Printing {
public:
    std::unique_ptr<PageGraphics> openPages(QPrinter& printer) override {
        const auto* printing = moduleTable<PrintingModuleTable>();
        return printing ? printing->printing->openPages(printer) : nullptr;
    }
};
}  // namespace

Printing& qtPrinting() {
    static ModulePrinting printing;
    return printing;
}
