// Writes the ASCII ranks of the installed ICU's collation rules, and the
// languages that share them, to the file given (src/platform/TextOrderTables.h).
#include <QSaveFile>
#include <cstdio>

#include "TextOrderTablesSource.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TextOrderTables.h\n", argv[0]);
        return 2;
    }
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(textOrderTablesSource()) < 0 ||
        !file.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
