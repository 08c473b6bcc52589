#pragma once
// Reading and writing the text files the program keeps and exchanges.
//
// Every reader and writer answers with a FileResult: the value, or the
// reason there is none, as a short plain text for a message. Callers check
// it; nothing is thrown and nothing is reported behind the caller's back.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <utility>

template <class T>
class [[nodiscard]] FileResult {
public:
    FileResult(T value) : value_(std::move(value)) {}
    static FileResult failure(QString why) {
        FileResult result;
        result.error_ = std::move(why);
        return result;
    }
    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }
    T&& operator*() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    T value_or(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
    // Why there is no value; empty when there is one.
    const QString& error() const { return error_; }

private:
    FileResult() = default;
    std::optional<T> value_;
    QString error_;
};

// The outcome of a write: done, or why not.
struct Written {};
using FileStatus = FileResult<Written>;

// Text as it was decoded from a file's bytes.
struct DecodedText {
    QString text;
    // The encoding the bytes were read in when they were neither UTF-8 nor
    // UTF-16 with a byte-order mark (say "ISO-8859-1"); empty otherwise.
    QString convertedFrom;
};

// Files larger than this are refused unless the caller allows more.
constexpr qint64 DefaultMaxTextFileBytes = qint64(256) * 1024 * 1024;

// Decodes a text file's bytes: one UTF-8 byte-order mark is skipped, UTF-16
// with its mark (either byte order) is read as UTF-16, and bytes that are
// not valid UTF-8 are read in the locale's encoding, or as Latin-1 where the
// locale's is UTF-8 (or plain ASCII). `localeCodeset` overrides the
// locale's (tests and fuzzing).
DecodedText decodeText(QByteArrayView bytes, const QByteArray& localeCodeset = {});

// The whole of a regular file, decoded by decodeText. Pipes, devices,
// sockets and folders are refused without being read (a pipe would block
// forever, a device never ends), so are files over `maxBytes`.
FileResult<DecodedText> readTextFile(const QString& path, qint64 maxBytes = DefaultMaxTextFileBytes);

// The bytes of a regular file, by the same rules, not decoded.
FileResult<QByteArray> readFileBytes(const QString& path, qint64 maxBytes = DefaultMaxTextFileBytes);

// The file's lines by splitTextLines.
FileResult<QStringList> readTextLines(const QString& path);

// Splits decoded text into lines: LF, CR and CR LF end a line; a final line
// end does not make an extra empty line.
QStringList splitTextLines(QStringView text);

// Opens `file` (not yet open) for reading when it is a regular file, by
// the same rules as readTextFile; without ever blocking on a pipe.
FileStatus openRegularFile(class QFile& file, qint64 maxBytes = DefaultMaxTextFileBytes);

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

// Writes UTF-8 text to `path`. The old file stays whole until the new one
// is complete on disk; a failure at any stage (open, write, flush, commit)
// leaves it as it was and says why. Text that itself starts with U+FEFF
// gets a byte-order mark before it, so that reading it back keeps it.
FileStatus writeTextFile(const QString& path, const QByteArray& utf8);
// Writes each line followed by "\n", by writeTextFile.
FileStatus writeTextLines(const QString& path, const QStringList& lines);

// The stages of a write, where a test can make it fail.
enum class WriteStage { Open, Write, Flush, Commit };

// While it lives, every write fails at `stage` the way a full disk makes it
// fail there, so the failure paths are tested on any file system.
class WriteFaultForTesting {
public:
    explicit WriteFaultForTesting(WriteStage stage);
    ~WriteFaultForTesting();
    WriteFaultForTesting(const WriteFaultForTesting&) = delete;
    WriteFaultForTesting& operator=(const WriteFaultForTesting&) = delete;

private:
    std::optional<WriteStage> saved_;
};
