#pragma once
// Parts of the program whose libraries are large and seldom needed (the
// charts, printing, the network) are modules of their own, loaded the first
// time they are used: the start loads only what the first window needs.
#include <QString>

enum class Module { Charts, Printing, Network };

// The table of entry points `module` provides, loading it the first time;
// null when it cannot be loaded (moduleError() says why).
const void* moduleTable(Module module);
template <class Table>
const Table* moduleTable() {
    return static_cast<const Table*>(moduleTable(Table::module));
}
QString moduleError(Module module);

// A module hands its table over as it is loaded; a program that links the
// module in has it handed over at start.
void provideModule(Module module, const void* table);

// Hands `table` over while the program's static objects are made.
#define RECALLO_PROVIDE_MODULE(module, table) \
    [[maybe_unused]] static const bool recalloModuleProvided = (provideModule(module, &(table)), true)
