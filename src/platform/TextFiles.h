#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// Reads a UTF-8 text file into lines. Accepts LF, CR and CR LF, skips a
// byte-order mark, and decodes invalid UTF-8 with replacement characters.
// A final line end does not make an extra empty line.
// Empty result: the file could not be opened.
std::optional<QStringList> readTextLines(const QString& path);

// Splits decoded text into lines by the same rules.
QStringList splitTextLines(const QString& text);

// Writes each line followed by "\n", as UTF-8. The old file stays whole
// until the new one is complete. False when anything failed.
bool writeTextLines(const QString& path, const QStringList& lines);
bool writeTextFile(const QString& path, const QByteArray& utf8);
