// The update document: the value extraction and the version comparison,
// on arbitrary answers from the server.
#include <cstdint>

#include "update/updateWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString document = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QString& name :
         {QStringLiteral("CurrentVersion"), QStringLiteral("Description"), QStringLiteral("Free")}) {
        const QString value = updateWindow::returnValue(document, name);
        if (!document.contains(value))
            __builtin_trap();  // the value is a piece of the document
        if (updateWindow::hasElement(document, name) !=
            document.contains(updateWindow::startTag(name) + value + updateWindow::endTag(name),
                              Qt::CaseInsensitive))
            __builtin_trap();
    }
    const QString version = updateWindow::returnValue(document, QStringLiteral("CurrentVersion"));
    const ProgramVersion running{3, 2, 0, QStringLiteral("3.2.0")};
    const bool current = updateWindow::isCurrent(version, running);
    // Text after the third field never matters.
    if (updateWindow::isCurrent(version + QStringLiteral(".9"), running) != current &&
        version.count(u'.') >= 2)
        __builtin_trap();
    if (updateWindow::isCurrent(QStringLiteral("3.2.0.") + version, running) != true)
        __builtin_trap();
    return 0;
}
