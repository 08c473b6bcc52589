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

qsizetype utf8Room(QStringView text) { return QtPrivate::isAscii(text) ? text.size() : 3 * text.size(); }

char* writeUtf8(char* to, QStringView text) {
    if (QtPrivate::isAscii(text)) {
        for (QChar c : text)
            *to++ = char(c.unicode());
        return to;
    }
    // Stateless: a lone surrogate at the end of one text is replaced here
    // instead of being held back for the next.
    static QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    return encoder.appendToBuffer(to, text);
}

void appendUtf8(QByteArray& out, QStringView text) {
    const qsizetype used = out.size();
    out.resize(used + utf8Room(text));
    out.truncate(writeUtf8(out.data() + used, text) - out.constData());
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
