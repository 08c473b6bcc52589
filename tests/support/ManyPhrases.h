#pragma once
// Phrase files large enough to be read on a worker thread.
#include <QByteArray>

#include "library/PhraseLoad.h"

// `rows` rows in no order, a third of the phrases accented; each answer
// carries its phrase's number, so a row torn apart shows.
inline QByteArray manyPhrases(int rows) {
    QByteArray out;
    for (int i = 0; i < rows; ++i) {
        const int n = int((qint64(i) * 7919) % rows);  // 7919 is prime: every number once
        const QByteArray number = QByteArray::number(n).rightJustified(6, '0');
        out += (n % 3 == 0 ? QByteArray("\xC3\xA9t\xC3\xA9 ") : QByteArray("ete ")) + number + "\tanswer " +
               number + '\n';
    }
    Q_ASSERT(out.size() > BackgroundLoadBytes);
    return out;
}
