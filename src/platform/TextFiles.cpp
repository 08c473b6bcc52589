#include "platform/TextFiles.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

std::optional<QString> readTextFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    QByteArrayView utf8(bytes);
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8 = utf8.sliced(3);
    // Invalid sequences become U+FFFD.
    return QString::fromUtf8(utf8);
}

std::optional<QStringList> readTextLines(const QString& path) {
    std::optional<QString> text = readTextFile(path);
    if (!text)
        return std::nullopt;
    return splitTextLines(*text);
}

QStringList splitTextLines(const QString& text) {
    QStringList lines;
    forEachTextLine(text, [&](QStringView line) { lines.append(line.toString()); });
    return lines;
}

void appendUtf8(QByteArray& out, QStringView text) {
    // Stateless: a lone surrogate at the end of one text is replaced here
    // instead of being held back for the next.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const qsizetype used = out.size();
    const qsizetype room = encoder.requiredSpace(text.size());
    if (out.capacity() < used + room)
        out.reserve(std::max(used + room, out.capacity() * 2));
    out.resize(used + room);
    char* end = encoder.appendToBuffer(out.data() + used, text);
    out.truncate(end - out.constData());
}

bool writeTextFile(const QString& path, const QByteArray& utf8, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(utf8) != utf8.size()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool writeTextLines(const QString& path, const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        appendUtf8(out, line);
        out += '\n';
    }
    return writeTextFile(path, out);
}
