#pragma once
// Printing lives in the printing module, loaded at the first print.
#include <QString>
#include <memory>

#include "platform/Modules.h"

class QPrinter;
class Printing;

// A printer at high resolution for a job named `docName`; null when the
// printing module cannot be loaded.
std::shared_ptr<QPrinter> newPrinter(const QString& docName);

struct PrintingModuleTable {
    static constexpr Module module = Module::Printing;
    std::shared_ptr<QPrinter> (*newPrinter)(const QString& docName);
    // The print dialog, modal; whether the user confirmed.
    bool (*printDialog)(QPrinter& printer);
    Printing* printing;
};
