/*
 * Reads and writes the score history, one tab-separated line per finished run, and the fixed time
 * text that the data files share. historyLine turns a run into a line with the columns that
 * historyHeader names, and parseHistoryLine reads one back. parseHistory skips blank lines and
 * header lines and counts every other line it cannot read as damaged. readHistory decodes the
 * bytes first, adding the lines that were not UTF-8 to that count. appendRun adds one line to the
 * end of the file, with the header first when the file is empty, and historyCsv turns runs into
 * comma-separated text.
 */
#include "history/ScoreHistory.h"

#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "history/DataFile.h"
#include "platform/Platform.h"
#include "prefs/ModeWords.h"

namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");  // as parseDataFileTime reads it
// The number of fields historyLine writes; a line with fewer is damaged.
constexpr int HistoryFields = 8;

// A file of this name in the platform's data folder, or empty when there is no folder; appendRun
// then refuses to write and readHistory returns no runs.
QString dataFile(const QString& name) {
    const QString folder = platform().folders->dataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

// Only a whole number of zero or more counts: "-1", "x" or an empty field give nothing, and the
// line is then damaged.
std::optional<int> count(QStringView text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

// Fields with a comma, a quote or a line break are quoted, with their quotes doubled: a"b becomes
// "a""b". Other fields stay as they are.
QString csvField(const QString& text) {
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

QString historyFilePath() { return dataFile(QStringLiteral("history.tsv")); }
QString cardMemoryFilePath() { return dataFile(QStringLiteral("cards.tsv")); }

QString dataFileTime(const QDateTime& time) {
    // Written by hand, like parseDataFileTime reads it: a format string per
    // card costs seconds when a run ends with a million cards remembered.
    const QDateTime local = time.timeSpec() == Qt::LocalTime ? time : time.toLocalTime();
    const QDate date = local.date();
    const QTime clock = local.time();
    // A year outside four digits, or an invalid time, would not fit the 19 fixed characters, so it
    // goes through the format string instead.
    if (date.year() < 1000 || date.year() > 9999 || !clock.isValid())
        return local.toString(TimeFormat);
    char16_t text[19];
    // Writes `value` right to left in `digits` places, padded with zeros: month 7 in two places
    // gives "07".
    const auto put = [&text](int at, int value, int digits) {
        for (int i = at + digits - 1; i >= at; --i, value /= 10)
            text[i] = char16_t(u'0' + value % 10);
    };
    put(0, date.year(), 4);
    text[4] = u'-';
    put(5, date.month(), 2);
    text[7] = u'-';
    put(8, date.day(), 2);
    text[10] = u' ';
    put(11, clock.hour(), 2);
    text[13] = u':';
    put(14, clock.minute(), 2);
    text[16] = u':';
    put(17, clock.second(), 2);
    return QString(reinterpret_cast<const QChar*>(text), 19);
}

QDateTime parseDataFileTime(QStringView text) {
    // Exactly "yyyy-MM-dd HH:mm:ss": read by hand, since a format parse per
    // line costs seconds in a file of a million cards.
    if (text.size() != 19 || text[4] != u'-' || text[7] != u'-' || text[10] != u' ' || text[13] != u':' ||
        text[16] != u':')
        return {};
    bool digits = true;
    // Adds up every character, even one that is not a digit; `digits` then turns false, and the
    // whole time is refused below.
    const auto field = [&](qsizetype from, qsizetype length) {
        int value = 0;
        for (qsizetype i = from; i < from + length; ++i) {
            const char16_t c = text[i].unicode();
            digits = digits && c >= u'0' && c <= u'9';
            value = value * 10 + int(c - u'0');
        }
        return value;
    };
    const QDate date(field(0, 4), field(5, 2), field(8, 2));
    const QTime time(field(11, 2), field(14, 2), field(17, 2));
    // Digits alone are not enough: "2026-02-30 10:00:00" names no real day, so it gives an invalid
    // time.
    if (!digits || !date.isValid() || !time.isValid())
        return {};
    // Read as local time, the way dataFileTime writes it.
    return QDateTime(date, time);
}

QString historyHeader() {
    return QStringLiteral("end\tcards\trun\torder\tshown\tcorrect\tincorrect\tpercent");
}

QString historyLine(const RunRecord& run) {
    return QStringList{dataFileTime(run.end),
                       wordOf(run.kind),
                       wordOf(run.mode),
                       wordOf(run.order),
                       QString::number(run.shown),
                       QString::number(run.correct),
                       QString::number(run.incorrect),
                       QString::number(run.percent)}
        .join(u'\t');
}

std::optional<RunRecord> parseHistoryLine(QStringView line) {
    const QList<QStringView> fields = line.split(u'\t');
    // Columns a later version adds after these are left to it.
    if (fields.size() < HistoryFields)
        return std::nullopt;
    RunRecord run;
    run.end = parseDataFileTime(fields[0]);
    run.kind = cardKindFromWord(fields[1].toString());
    run.mode = flashModeFromWord(fields[2].toString());
    // An order this version does not know is still a run.
    run.order = cardOrderFromWord(fields[3].toString());
    const auto shown = count(fields[4]);
    const auto correct = count(fields[5]);
    const auto incorrect = count(fields[6]);
    const auto percent = count(fields[7]);
    // A run needs a valid end, a known kind and mode, four counts, and a percent of no more than
    // 100. Only the order may be unknown.
    if (!run.end.isValid() || run.kind == CardKind::None || run.mode == FlashMode::None || !shown ||
        !correct || !incorrect || !percent || *percent > 100)
        return std::nullopt;
    run.shown = *shown;
    run.correct = *correct;
    run.incorrect = *incorrect;
    run.percent = *percent;
    return run;
}

FileResult<DataRead<RunRecord>> readHistory(const QString& path) {
    using Result = FileResult<DataRead<RunRecord>>;
    // A missing file is an empty history, not a failure. A dangling link counts as there, so the
    // read fails instead.
    if (path.isEmpty() || (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()))
        return DataRead<RunRecord>{};
    const FileResult<QByteArray> bytes = readFileBytes(path);
    if (!bytes)
        return Result::failure(bytes.error());
    const DataText text = decodeDataText(*bytes);
    DataRead<RunRecord> read = parseHistory(text.text);
    read.damagedLines += text.badLines;
    return read;
}

DataRead<RunRecord> parseHistory(QStringView text) {
    DataRead<RunRecord> read;
    const QString header = historyHeader();
    forEachTextLine(text, [&](QStringView line) {
        // Blank lines and the header, wherever it appears, count neither as runs nor as damage.
        if (line.isEmpty() || line == header)
            return;
        if (const std::optional<RunRecord> run = parseHistoryLine(line))
            read.entries.append(*run);
        else
            ++read.damagedLines;
    });
    return read;
}

FileStatus appendRun(const QString& path, const RunRecord& run) {
    if (path.isEmpty())
        return FileStatus::failure(
            QCoreApplication::translate("ScoreHistory", "there is no folder for data"));
    // If the folder cannot be made, the open below fails and gives the reason.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Append puts every write at the end. ReadWrite is needed so that the last byte can be read
    // below.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return FileStatus::failure(file.errorString());
    // A pipe would swallow the line.
    struct stat info = {};
    if (::fstat(file.handle(), &info) != 0 || !S_ISREG(info.st_mode))
        return FileStatus::failure(QCoreApplication::translate(
            "TextFiles", "it is not an ordinary file (a device, a pipe or a socket)"));
    QByteArray out;
    // A new or empty file gets the header before its first run, as parseHistory expects.
    if (file.size() == 0) {
        appendUtf8(out, historyHeader());
        out += '\n';
    } else {
        // A line cut short by a crash keeps its own line.
        char last = 0;
        // A file ending "...\t85" with no line end gets one first, so that the old run and the new
        // one do not merge into one damaged line.
        if (file.seek(file.size() - 1) && file.getChar(&last) && last != '\n' && last != '\r')
            out += '\n';
    }
    appendUtf8(out, historyLine(run));
    out += '\n';
    // One write of whole lines, then onto the disk: what was there stays.
    if (file.write(out) != out.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return FileStatus::failure(
            file.errorString().isEmpty()
                ? QCoreApplication::translate("ScoreHistory", "the disk did not take it")
                : file.errorString());
    return Written{};
}

QByteArray historyCsv(const QList<RunRecord>& runs) {
    QByteArray out;
    // The header's column names are joined by commas, the same way the fields are.
    appendUtf8(out, QString(historyHeader()).replace(u'\t', u','));
    out += "\r\n";
    for (const RunRecord& run : runs) {
        // Each field of the tab line is quoted on its own before the fields are joined. Lines end
        // in "\r\n", as is usual for CSV.
        QStringList fields = historyLine(run).split(u'\t');
        for (QString& field : fields)
            field = csvField(field);
        appendUtf8(out, fields.join(u','));
        out += "\r\n";
    }
    return out;
}
