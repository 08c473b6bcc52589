#pragma once
// The program's own data files (the score history, the card memory): read
// as UTF-8 only, a line at a time, and never written over when they could
// not be read.
#include <QByteArrayView>
#include <QString>
#include <atomic>

#include "platform/TextFiles.h"

// The lines of a data file that are valid UTF-8, each ended by "\n". A line
// that is not (a bad byte, a line cut inside a character) is left out and
// counted: it spoils no other line, and the file is never read another way.
struct DataText {
    QString text;
    int badLines = 0;
};
// `cancel`, when given, is asked now and then; once it is set the text
// stops short (the caller throws it away).
DataText decodeDataText(QByteArrayView bytes, const std::atomic<bool>* cancel = nullptr);

// What reading a data file found.
struct DataFileRead {
    DataText text;       // nothing when the file is missing or could not be read
    QString unreadable;  // why the file could not be read; empty when it was, or is missing
    QString movedTo;     // where the unreadable file was moved; empty when it stays where it was
    // False when an unreadable file could not be moved aside either: the
    // program leaves it alone and writes nothing there.
    bool writable = true;
};

// Reads the data file at `path`. One that is there but cannot be read (no
// permission, too large, a folder or a pipe) is moved aside under a name
// with the time in it, so that the next write starts a new file and the old
// one stays whole for the user.
DataFileRead readDataFile(const QString& path, qint64 maxBytes = DefaultMaxTextFileBytes,
                          const std::atomic<bool>* cancel = nullptr);

// A second name, with `why` and the time in it, for the file at `path` as it
// is now, so that it outlives the file being written anew. The name, or
// empty when none could be made.
QString keepDataFileCopy(const QString& path, const QString& why);
