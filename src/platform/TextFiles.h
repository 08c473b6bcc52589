#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Reads a UTF-8 text file into lines. Accepts LF, CR and CR LF, skips a
// byte-order mark, and decodes invalid UTF-8 with replacement characters.
// A final line end does not make an extra empty line.
// Empty result: the file could not be opened.
std::optional<QStringList> readTextLines(const QString& path);

// The whole file decoded as readTextLines does, before it is cut into lines.
// Empty result: the file could not be read; `error` then says why.
std::optional<QString> readTextFile(const QString& path, QString* error = nullptr);

// Splits decoded text into lines by the same rules.
QStringList splitTextLines(const QString& text);

// Calls `line(QStringView)` for each line of `text`, by the same rules, in
// order, while it returns true (a visitor returning void sees every line).
template <class LineVisitor>
void forEachTextLine(QStringView text, LineVisitor&& line) {
    const QChar* data = text.data();
    const qsizetype n = text.size();
    qsizetype start = 0;
    auto visit = [&](qsizetype from, qsizetype to) {
        if constexpr (std::is_void_v<decltype(line(QStringView()))>) {
            line(QStringView(data + from, to - from));
            return true;
        } else {
            return bool(line(QStringView(data + from, to - from)));
        }
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = data[i].unicode();
        // Most characters are neither; one compare keeps the loop tight.
        if (c > u'\r' || (c != u'\n' && c != u'\r'))
            continue;
        if (!visit(start, i))
            return;
        if (c == u'\r' && i + 1 < n && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        visit(start, n);
}

// Appends `text` to `out` as UTF-8.
void appendUtf8(QByteArray& out, QStringView text);
// For many texts into one buffer: writeUtf8 puts `text` at `to` as UTF-8
// and returns its end; it needs at most utf8Room(text) bytes.
qsizetype utf8Room(QStringView text);
char* writeUtf8(char* to, QStringView text);

// Writes each line followed by "\n", as UTF-8. The old file stays whole
// until the new one is complete. False when anything failed; `error` then
// says why.
bool writeTextLines(const QString& path, const QStringList& lines);
bool writeTextFile(const QString& path, const QByteArray& utf8, QString* error = nullptr);
