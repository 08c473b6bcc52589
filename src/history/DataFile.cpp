#include "history/DataFile.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstdio>

namespace {

// "cards.tsv" and "damaged" give "cards-damaged-20261213-190512.tsv",
// beside the file; a number follows when that name is taken.
QString sideName(const QString& path, const QString& why) {
    const QFileInfo file(path);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString stem = file.completeBaseName() + u'-' + why + u'-' + stamp;
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    QString name = file.dir().filePath(stem + suffix);
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = file.dir().filePath(stem + u'-' + QString::number(n) + suffix);
    return name;
}

}  // namespace

DataText decodeDataText(QByteArrayView bytes, const std::atomic<bool>* cancel) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    DataText data;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // Almost always the whole file is good: one pass.
    data.text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        // Every line ends in "\n", as on the slow path below.
        if (data.text.contains(u'\r')) {
            data.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            data.text.replace(u'\r', u'\n');
        }
        if (!data.text.isEmpty() && !data.text.endsWith(u'\n'))
            data.text += u'\n';
        return data;
    }
    data.text.clear();
    data.text.reserve(bytes.size());
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= n; ++i) {
        if (i < n && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        if (i > start) {
            utf8.resetState();
            const QString line = utf8.decode(bytes.sliced(start, i - start));
            if (utf8.hasError()) {
                ++data.badLines;
            } else {
                data.text += line;
                data.text += u'\n';
            }
        }
        if (i + 1 < n && bytes[i] == '\r' && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
        if (cancel && (i & 0xFFFF) == 0 && cancel->load())
            return data;
    }
    return data;
}

DataFileRead readDataFile(const QString& path, qint64 maxBytes, const std::atomic<bool>* cancel) {
    DataFileRead read;
    // A dangling link is there too: refused when read, and moved aside.
    if (path.isEmpty() || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()))
        return read;
    const FileResult<QByteArray> bytes = readFileBytes(path, maxBytes);
    if (bytes) {
        read.text = decodeDataText(*bytes, cancel);
        return read;
    }
    read.unreadable = bytes.error();
    const QString aside = sideName(path, QStringLiteral("unreadable"));
    // Also a folder, a pipe or a dangling link, which QFile would not move.
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(aside).constData()) == 0)
        read.movedTo = aside;
    else
        read.writable = false;
    return read;
}

QString keepDataFileCopy(const QString& path, const QString& why) {
    // Started again before the file was next written: the copy is there.
    struct stat file = {};
    if (::stat(QFile::encodeName(path).constData(), &file) == 0) {
        const QFileInfo info(path);
        const QString pattern = info.completeBaseName() + u'-' + why + QStringLiteral("-*");
        for (const QFileInfo& kept : info.dir().entryInfoList({pattern}, QDir::Files)) {
            struct stat other = {};
            if (::stat(QFile::encodeName(kept.filePath()).constData(), &other) == 0 &&
                other.st_ino == file.st_ino && other.st_dev == file.st_dev)
                return kept.filePath();
        }
    }
    const QString copy = sideName(path, why);
    // A second link costs nothing and is exactly the file; a copy otherwise.
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(copy).constData()) == 0 ||
        QFile::copy(path, copy))
        return copy;
    return {};
}
