#pragma once
// Makes src/platform/TextOrderTables.h from the installed ICU: the program
// text-order-tables writes it, the tests compare it with the checked-in one.
#include <QByteArray>

// The version of the ICU in use, as the tables name it ("72.1").
QByteArray runningIcuVersion();

// The whole text of TextOrderTables.h.
QByteArray textOrderTablesSource();
