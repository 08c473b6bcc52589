#pragma once
// The phrase file format: one row per line, the phrase, one TAB, the
// answer. Import and export files use it too.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

class ListBox;

// The rows of decoded phrase-file text, two cells (phrase, answer) per row.
// Reading ends at the first empty line; a line without TAB is a phrase with
// an empty answer; text after a second TAB is dropped; nothing is trimmed.
std::vector<QString> parsePhraseText(QStringView text);

// The file content for the first two columns of `table`: each row's
// phrase, TAB, answer and a line end, as UTF-8.
QByteArray phraseFileBytes(const ListBox& table);
