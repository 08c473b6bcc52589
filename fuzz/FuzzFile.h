#pragma once
// Writes a fuzz input to a scratch file, for readers that take a path.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

inline QString writeFuzzInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}
