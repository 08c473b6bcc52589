#include "platform/TextFiles.h"

#include <fcntl.h>
#include <langinfo.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <cstring>

namespace {

std::optional<WriteStage> writeFault;

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool isAscii(QStringView text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// The encoding that bytes which are not UTF-8 are most likely in: the
// locale's, unless that is UTF-8 itself or ASCII, where Latin-1 (the
// encoding of old exports) is.
QByteArray fallbackEncoding(const QByteArray& codeset) {
    const QByteArray name = codeset.toUpper();
    if (name.isEmpty() || name == "UTF-8" || name == "UTF8" || name == "ANSI_X3.4-1968" || name == "ASCII" ||
        name == "US-ASCII")
        return QByteArrayLiteral("ISO-8859-1");
    return codeset;
}

QString decodeLatin1(QByteArrayView bytes) { return QString::fromLatin1(bytes.data(), bytes.size()); }

// Reads the open regular file `fd` to its end, at most `maxBytes`.
FileResult<QByteArray> readAll(int fd, qint64 size, qint64 maxBytes) {
    QByteArray bytes;
    // The size is only a hint (the file may grow or shrink meanwhile); it is
    // already known to be within the limit.
    bytes.reserve(qsizetype(size) + 1);
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return FileResult<QByteArray>::failure(systemError(errno));
        }
        if (got == 0)
            return bytes;
        if (bytes.size() + got > maxBytes)
            return FileResult<QByteArray>::failure(
                QCoreApplication::translate("TextFiles", "the file is too large (over %1 MB)")
                    .arg(maxBytes / (1024 * 1024)));
        bytes.append(chunk, got);
    }
}

// Opens `path` for reading without blocking (a pipe with no writer would
// block an ordinary open) and checks that it is a regular file within
// `maxBytes`. Returns the descriptor, in blocking mode again.
FileResult<int> openRegular(const QString& path, qint64 maxBytes, qint64* size) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return FileResult<int>::failure(systemError(errno));
    struct stat info = {};
    QString refused;
    if (::fstat(fd, &info) != 0)
        refused = systemError(errno);
    else if (S_ISDIR(info.st_mode))
        refused = QCoreApplication::translate("TextFiles", "it is a folder, not a file");
    else if (!S_ISREG(info.st_mode))
        refused = QCoreApplication::translate("TextFiles",
                                              "it is not an ordinary file (a device, a pipe or a socket)");
    else if (info.st_size > maxBytes)
        refused = QCoreApplication::translate("TextFiles", "the file is too large (over %1 MB)")
                      .arg(maxBytes / (1024 * 1024));
    if (!refused.isEmpty()) {
        ::close(fd);
        return FileResult<int>::failure(refused);
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    *size = info.st_size;
    return fd;
}

}  // namespace

DecodedText decodeText(QByteArrayView bytes, const QByteArray& localeCodeset) {
    // Only the first mark is taken off; a second one is text of the user's.
    using Flag = QStringConverter::Flag;
    const auto flags = Flag::Stateless | Flag::ConvertInitialBom;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const auto order =
            bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        QStringDecoder utf16(order, flags);
        return {utf16.decode(bytes.sliced(2)), {}};
    }
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    if (marked)
        bytes = bytes.sliced(3);
    QStringDecoder utf8(QStringConverter::Utf8, flags);
    QString text = utf8.decode(bytes);
    // With a UTF-8 mark the file says what it is: invalid bytes are damage,
    // shown as replacement characters.
    if (!utf8.hasError() || marked)
        return {std::move(text), {}};

    const QByteArray encoding =
        fallbackEncoding(localeCodeset.isEmpty() ? QByteArray(::nl_langinfo(CODESET)) : localeCodeset);
    if (encoding != "ISO-8859-1") {
        QStringDecoder local(encoding.constData(), flags);
        if (local.isValid()) {
            QString decoded = local.decode(bytes);
            if (!local.hasError())
                return {std::move(decoded), QString::fromLatin1(encoding)};
        }
    }
    return {decodeLatin1(bytes), QStringLiteral("ISO-8859-1")};
}

FileStatus openRegularFile(QFile& file, qint64 maxBytes) {
    qint64 size = 0;
    const FileResult<int> fd = openRegular(file.fileName(), maxBytes, &size);
    if (!fd)
        return FileStatus::failure(fd.error());
    if (!file.open(*fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(*fd);
        return FileStatus::failure(file.errorString());
    }
    return Written{};
}

FileResult<QByteArray> readFileBytes(const QString& path, qint64 maxBytes) {
    qint64 size = 0;
    const FileResult<int> fd = openRegular(path, maxBytes, &size);
    if (!fd)
        return FileResult<QByteArray>::failure(fd.error());
    FileResult<QByteArray> bytes = readAll(*fd, size, maxBytes);
    ::close(*fd);
    return bytes;
}

FileResult<DecodedText> readTextFile(const QString& path, qint64 maxBytes) {
    const FileResult<QByteArray> bytes = readFileBytes(path, maxBytes);
    if (!bytes)
        return FileResult<DecodedText>::failure(bytes.error());
    return decodeText(*bytes);
}

FileResult<QStringList> readTextLines(const QString& path) {
    const FileResult<DecodedText> text = readTextFile(path);
    if (!text)
        return FileResult<QStringList>::failure(text.error());
    return splitTextLines(text->text);
}

QStringList splitTextLines(QStringView text) {
    QStringList lines;
    forEachTextLine(text, [&](QStringView line) { lines.append(line.toString()); });
    return lines;
}

qsizetype utf8Room(QStringView text) { return isAscii(text) ? text.size() : 3 * text.size(); }

char* writeUtf8(char* to, QStringView text) {
    if (isAscii(text)) {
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

FileStatus writeTextFile(const QString& path, const QByteArray& utf8) {
    const QString full = systemError(ENOSPC);
    auto failed = [&](QSaveFile& file, WriteStage stage) {
        const QString why = writeFault == stage ? full : file.errorString();
        file.cancelWriting();
        return FileStatus::failure(why.isEmpty() ? QCoreApplication::translate("TextFiles", "unknown error")
                                                 : why);
    };
    QSaveFile file(path);
    // Writes on a full disk may succeed into a buffer and fail only when it
    // is flushed: every stage is checked before the new file replaces the old.
    if (writeFault == WriteStage::Open || !file.open(QIODevice::WriteOnly))
        return failed(file, WriteStage::Open);
    const QByteArrayView mark = "\xEF\xBB\xBF";
    const bool protectMark = QByteArrayView(utf8).startsWith(mark);
    if (writeFault == WriteStage::Write ||
        (protectMark && file.write(mark.data(), mark.size()) != mark.size()) ||
        file.write(utf8) != utf8.size())
        return failed(file, WriteStage::Write);
    if (writeFault == WriteStage::Flush || !file.flush() || file.error() != QFileDevice::NoError)
        return failed(file, WriteStage::Flush);
    if (writeFault == WriteStage::Commit)
        return failed(file, WriteStage::Commit);
    if (!file.commit())
        return FileStatus::failure(file.errorString());
    return Written{};
}

FileStatus writeTextLines(const QString& path, const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        appendUtf8(out, line);
        out += '\n';
    }
    return writeTextFile(path, out);
}

WriteFaultForTesting::WriteFaultForTesting(WriteStage stage) : saved_(writeFault) { writeFault = stage; }

WriteFaultForTesting::~WriteFaultForTesting() { writeFault = saved_; }
