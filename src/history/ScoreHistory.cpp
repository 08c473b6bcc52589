#include "history/ScoreHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <unistd.h>

#include "platform/Platform.h"
#include "prefs/ModeWords.h"

namespace {

const QString TimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
constexpr int HistoryFields = 8;

QString dataFile(const QString& name) {
    const QString folder = platform().folders->dataFolder();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(name);
}

std::optional<int> count(QStringView text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0)
        return std::nullopt;
    return value;
}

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

QString dataFileTime(const QDateTime& time) { return time.toLocalTime().toString(TimeFormat); }

QDateTime parseDataFileTime(QStringView text) {
    QDateTime time = QDateTime::fromString(text.toString(), TimeFormat);
    return time.isValid() ? time : QDateTime();
}

QString historyHeader() {
    return QStringLiteral("end\tcards\trun\torder\tshown\tcorrect\tincorrect\tpercent");
}

QString historyLine(const RunRecord& run) {
    return QStringList{dataFileTime(run.end), wordOf(run.kind), wordOf(run.mode), wordOf(run.order),
                       QString::number(run.shown), QString::number(run.correct), QString::number(run.incorrect),
                       QString::number(run.percent)}
        .join(u'\t');
}

std::optional<RunRecord> parseHistoryLine(QStringView line) {
    const QList<QStringView> fields = line.split(u'\t');
    if (fields.size() != HistoryFields)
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
    if (!run.end.isValid() || run.kind == CardKind::None || run.mode == FlashMode::None || !shown || !correct ||
        !incorrect || !percent || *percent > 100)
        return std::nullopt;
    run.shown = *shown;
    run.correct = *correct;
    run.incorrect = *incorrect;
    run.percent = *percent;
    return run;
}

FileResult<DataRead<RunRecord>> readHistory(const QString& path) {
    using Result = FileResult<DataRead<RunRecord>>;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return DataRead<RunRecord>{};
    const FileResult<DecodedText> text = readTextFile(path);
    if (!text)
        return Result::failure(text.error());
    DataRead<RunRecord> read;
    const QString header = historyHeader();
    forEachTextLine(text->text, [&](QStringView line) {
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
        return FileStatus::failure(QCoreApplication::translate("ScoreHistory", "there is no folder for data"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return FileStatus::failure(file.errorString());
    QByteArray out;
    if (file.size() == 0) {
        appendUtf8(out, historyHeader());
        out += '\n';
    } else {
        // A line cut short by a crash keeps its own line.
        char last = 0;
        if (file.seek(file.size() - 1) && file.getChar(&last) && last != '\n' && last != '\r')
            out += '\n';
    }
    appendUtf8(out, historyLine(run));
    out += '\n';
    // One write of whole lines, then onto the disk: what was there stays.
    if (file.write(out) != out.size() || !file.flush() || ::fsync(file.handle()) != 0)
        return FileStatus::failure(file.errorString().isEmpty()
                                       ? QCoreApplication::translate("ScoreHistory", "the disk did not take it")
                                       : file.errorString());
    return Written{};
}

QByteArray historyCsv(const QList<RunRecord>& runs) {
    QByteArray out;
    appendUtf8(out, QString(historyHeader()).replace(u'\t', u','));
    out += "\r\n";
    for (const RunRecord& run : runs) {
        QStringList fields = historyLine(run).split(u'\t');
        for (QString& field : fields)
            field = csvField(field);
        appendUtf8(out, fields.join(u','));
        out += "\r\n";
    }
    return out;
}
