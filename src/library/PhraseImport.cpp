/*
 * Turns the text of a file from another program into phrase and answer cells for the phrase table,
 * with counts for a summary. parseImport picks the reader: "#" header lines mean a note export
 * read by readNotes, otherwise guessFormat chooses between the RFC 4180 record reader for comma
 * and semicolon files and a line reader for tab files. Every reader passes its rows to one
 * RowSink. The sink drops a title row, flattens, skips, cuts and removes duplicates, and fills the
 * ImportReport counters that importSummary turns into one line per non-zero counter.
 */
#include "library/PhraseImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <utility>

#include "core/RunState.h"
#include "platform/TextFiles.h"

namespace {

// RFC 4180 records: fields split at `separator`, quoted fields may hold
// separators, quotes (doubled) and line ends. Calls `record` with the fields
// of each record that is not an empty line.
template <class Record>
void forEachRecord(QStringView text, QChar separator, Record&& record) {
    QStringList fields;
    QString field;
    // While true, separators and line ends are kept as text and a doubled quote gives one quote.
    bool quoted = false;     // inside quotes
    // A quote opens quoting only at the start of a field that has not been quoted yet, so in
    // `ab"c` and in `"x"y"` the later quotes are ordinary characters.
    bool wasQuoted = false;  // this field began with a quote
    // Stays false on an empty line, so that line gives no record, while a line of separators only,
    // or a lone `""`, still gives one.
    bool any = false;        // the record has a character
    const qsizetype n = text.size();
    // Adds the last field and hands the record on. It is called at each line end and once after
    // the loop, so a file without a final line end still gives its last record.
    const auto endRecord = [&] {
        if (any) {
            fields << field;
            record(fields);
        }
        fields.clear();
        field.clear();
        any = wasQuoted = false;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // For example `"a,""b"""` gives the single field `a,"b"`, and `"ab"cd` gives `abcd`.
        if (c == u'"' && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = any = true;
        } else if (c == separator) {
            fields << field;
            field.clear();
            wasQuoted = false;
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            // CR LF ends one record, not two.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            endRecord();
        } else {
            field += c;
            any = true;
        }
    }
    endRecord();
}

// The separator of a file without headers, from its first record (a quoted
// cell may hold line breaks): TAB when it has one outside quotes, else the
// more frequent of comma and semicolon outside quotes.
ImportReport::Format guessFormat(QStringView text) {
    // Only the first record is scanned, because the loop stops at the first line end outside
    // quotes. For example `a;b,c` counts one semicolon and one comma, and the tie gives
    // Semicolons.
    int tabs = 0, commas = 0, semicolons = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u'\n' || c == u'\r')
            break;
        else if (c == u'\t')
            ++tabs;
        else if (c == u',')
            ++commas;
        else if (c == u';')
            ++semicolons;
    }
    // A file with none of the three separators, such as a single column, falls through to Tabs at
    // the end.
    if (tabs > 0)
        return ImportReport::Format::Tabs;
    // A lone quote (5" screen) hides the rest: a TAB on the first line still counts.
    if (commas == 0 && semicolons == 0) {
        // Scans the raw first line and ignores quotes, which the loop above could not do once a
        // lone quote had turned quoting on.
        qsizetype end = 0;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        if (text.first(end).contains(u'\t'))
            return ImportReport::Format::Tabs;
    }
    // Text in semicolon files often holds commas: a tie goes to the semicolon.
    if (semicolons > 0 && semicolons >= commas)
        return ImportReport::Format::Semicolons;
    if (commas > 0)
        return ImportReport::Format::Commas;
    return ImportReport::Format::Tabs;
}

// Resolves the value of a "#separator:" header. Names are matched after trimming and lower-casing,
// so " Pipe " gives '|'. Any other single character stands for itself, so ";" gives ';'. An empty
// or unknown value gives TAB.
QChar separatorNamed(const QString& name) {
    // clang-format off
    static const QHash<QString, QChar> names{{"tab", u'\t'},   {"comma", u','}, {"semicolon", u';'},
                                             {"pipe", u'|'},   {"space", u' '}, {"colon", u':'}};
    // clang-format on
    const QString key = name.trimmed().toLower();
    if (const auto it = names.constFind(key); it != names.constEnd())
        return *it;
    return key.size() == 1 ? key[0] : QChar(u'\t');
}

// These are the characters that would split a row of the phrase file.
bool holdsSeparator(QStringView cell) {
    for (QChar c : cell)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            return true;
    return false;
}

// Collects rows: cuts them to the limits, leaves out empty rows and duplicates.
struct RowSink {
    // The rows that were taken, and the counters of the report, are written here.
    ImportedRows& out;
    // Keys of the rows already in the table. Read only.
    const QSet<QString>& existing;
    // Keys of the rows taken from this file so far, so that a repeat within the file counts as a
    // duplicate too.
    QSet<QString> seen;

    // Only the first row given to add() is tested as a title row. std::exchange clears the flag on
    // that first call, whatever the row holds.
    bool first = true;

    void add(QString phrase, QString answer) {
        // Every row given to add() counts as read, the title row included.
        ++out.report.read;
        if (std::exchange(first, false) && isHeaderRow(phrase, answer)) {
            out.report.header = 1;
            out.report.headerPhrase = phrase;
            out.report.headerAnswer = answer;
            return;
        }
        // Flattening comes before the empty test, so a cell holding only a line break becomes a
        // blank rather than an empty cell.
        if (holdsSeparator(phrase) || holdsSeparator(answer)) {
            ++out.report.flattened;
            phrase = oneLineCell(std::move(phrase));
            answer = oneLineCell(std::move(answer));
        }
        if (phrase.isEmpty() && answer.isEmpty()) {
            ++out.report.skipped;
            return;
        }
        // The row is cut before its key is made, so two long rows that differ only past the limits
        // count as duplicates.
        if (phrase.size() > PhraseLengthLimit || answer.size() > AnswerLengthLimit) {
            ++out.report.cut;
            phrase.truncate(PhraseLengthLimit);
            answer.truncate(AnswerLengthLimit);
        }
        const QString key = importKey(phrase, answer);
        if (existing.contains(key) || seen.contains(key)) {
            ++out.report.duplicates;
            return;
        }
        seen.insert(key);
        out.cells.add(phrase);
        out.cells.add(answer);
        ++out.report.added;
    }
};

// Reads a note export. The leading "#key:value" lines set the separator, whether fields are HTML,
// and which columns to leave out. The records after them become cards from their first two fields
// not left out.
void readNotes(const QString& text, RowSink& sink) {
    // Header lines at the top: "#key:value".
    QChar separator = u'\t';
    // Fields are HTML unless a header says "html:false". Plain fields are only simplified.
    bool html = true;
    // Filled from any header key ending in " column" with a positive number. For example "#tags
    // column:3" leaves out the third field of every record.
    QSet<int> metaColumns;  // 1-based columns that hold no card text
    qsizetype bodyStart = 0;
    forEachTextLine(text, [&](QStringView line) {
        if (!line.startsWith(u'#'))
            return false;
        // The offset in `text` of the end of this header line. This relies on `line` being a view
        // into `text`. For "#separator:comma\nx" it gives 16, and the loop below then moves it to
        // 17.
        bodyStart = line.data() + line.size() - text.constData();
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0) {
            const QString key = line.sliced(1, colon - 1).trimmed().toString().toLower();
            const QString value = line.sliced(colon + 1).toString();
            if (key == u"separator")
                separator = separatorNamed(value);
            else if (key == u"html")
                html = value.trimmed().compare(u"false", Qt::CaseInsensitive) != 0;
            else if (key.endsWith(u" column") && value.trimmed().toInt() > 0)
                metaColumns.insert(value.trimmed().toInt());
        }
        // The callback returns false at the first line that does not start with '#', and true for
        // header lines.
        return true;
    });
    // The line end after the headers.
    while (bodyStart < text.size() && (text[bodyStart] == u'\n' || text[bodyStart] == u'\r'))
        ++bodyStart;
    forEachRecord(QStringView(text).sliced(bodyStart), separator, [&](const QStringList& fields) {
        QStringList card;
        // Takes the first two fields that are not meta columns. Missing ones are filled with empty
        // cells below, so a record of one field gives an empty answer.
        for (int i = 0; i < fields.size() && card.size() < 2; ++i)
            if (!metaColumns.contains(i + 1))
                card << (html ? plainTextOfHtml(fields[i]) : fields[i].simplified());
        while (card.size() < 2)
            card << QString();
        sink.add(card[0], card[1]);
    });
}

}  // namespace

// The folded cells must match exactly a word of the same pair, side by side. "Front " and "BACK"
// match; "Back" and "Front" do not.
bool isHeaderRow(QStringView phrase, QStringView answer) {
    // clang-format off
    static const QStringList pairs[][2] = {
        {{"front"}, {"back"}},
        {{"question"}, {"answer"}},
        {{"phrase", "flash phrase"}, {"answer"}},
        {{"term"}, {"definition"}},
        {{"word"}, {"meaning"}},
        {{"vorderseite"}, {"rückseite", "rueckseite"}},
        {{"frage"}, {"antwort"}},
        {{"phrase", "ausdruck"}, {"antwort"}},
        {{"begriff"}, {"definition", "erklärung"}},
        {{"wort"}, {"bedeutung"}},
    };
    // clang-format on
    const QString p = phrase.trimmed().toString().toCaseFolded();
    const QString a = answer.trimmed().toString().toCaseFolded();
    for (const auto& pair : pairs)
        if (pair[0].contains(p) && pair[1].contains(a))
            return true;
    return false;
}

QString oneLineCell(QString cell) {
    // CR LF is replaced first, so it becomes one blank instead of two.
    cell.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : cell)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return cell;
}

QString importKey(QStringView phrase, QStringView answer) {
    // Cells that went through oneLineCell hold no TAB, so for them the joined text stands for just
    // one phrase and answer pair.
    return phrase.toString() + u'\t' + answer.toString();
}

QString plainTextOfHtml(QStringView html) {
    // Block tags and `<br>` become blanks before the remaining tags are removed, so "a<br>b" gives
    // "a b" rather than "ab".
    static const QRegularExpression breaks(QStringLiteral("<\\s*(br|/?div|/?p|/?li|/?tr|/?h\\d)\\b[^>]*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(
        QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[a-zA-Z][a-zA-Z0-9]*);"));
    // clang-format off
    static const QHash<QString, QChar> named{
        {"amp", u'&'},       {"lt", u'<'},        {"gt", u'>'},        {"quot", u'"'},      {"apos", u'\''},
        {"nbsp", QChar(0xA0)}, {"ndash", QChar(0x2013)}, {"mdash", QChar(0x2014)}, {"hellip", QChar(0x2026)},
        {"lsquo", QChar(0x2018)}, {"rsquo", QChar(0x2019)}, {"ldquo", QChar(0x201C)}, {"rdquo", QChar(0x201D)},
        {"copy", QChar(0xA9)}, {"eacute", QChar(0xE9)}, {"auml", QChar(0xE4)}, {"ouml", QChar(0xF6)},
        {"uuml", QChar(0xFC)}, {"Auml", QChar(0xC4)}, {"Ouml", QChar(0xD6)}, {"Uuml", QChar(0xDC)},
        {"szlig", QChar(0xDF)}};
    // clang-format on
    QString text = html.toString();
    text.replace(breaks, QStringLiteral(" "));
    text.replace(tags, QString());
    // Entities last, so that a decoded "<" is not taken for a tag.
    QString out;
    qsizetype from = 0;
    // Copies the text between matches as it is and puts the decoded entity in place of each match.
    // "x&amp;&#233;" gives "x&é".
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).sliced(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString name = m.captured(1);
        if (name.startsWith(u'#')) {
            bool ok = false;
            const uint code = name.startsWith(u"#x", Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                          : name.mid(1).toUInt(&ok, 10);
            // Code 0, code points past U+10FFFF and UTF-16 surrogates become U+FFFD. Other code
            // points become one character or a surrogate pair.
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF))
                out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
            else
                out += QChar(QChar::ReplacementCharacter);
        } else if (const auto n = named.constFind(name); n != named.constEnd()) {
            out += *n;
        } else {
            out += m.captured(0);  // not one we know: left as it was
        }
    }
    out += QStringView(text).sliced(from);
    // After decoding, no-break spaces become blanks so that simplified() collapses them with the
    // other blanks.
    out.replace(QChar(0xA0), u' ');
    return out.simplified();
}

ImportedRows parseImport(const QString& text, const QSet<QString>& existing) {
    ImportedRows out;
    RowSink sink{out, existing, {}};
    // Only a '#' as the very first character selects the note format. Leading blanks or a BOM
    // before it do not.
    if (text.startsWith(u'#')) {
        out.report.format = ImportReport::Format::Notes;
        readNotes(text, sink);
        return out;
    }
    out.report.format = guessFormat(text);
    switch (out.report.format) {
        case ImportReport::Format::Commas:
        case ImportReport::Format::Semicolons: {
            // Only the first two fields are used. fields.value() gives an empty string for a
            // record of one field.
            const QChar separator = out.report.format == ImportReport::Format::Commas ? u',' : u';';
            forEachRecord(text, separator,
                          [&](const QStringList& fields) { sink.add(fields.value(0), fields.value(1)); });
            break;
        }
        default:
            // The phrase file's own rules: empty lines skipped, cut at TABs.
            forEachTextLine(text, [&](QStringView line) {
                // An empty line neither counts as read nor reaches the sink.
                if (line.isEmpty())
                    return true;
                const qsizetype tab = line.indexOf(u'\t');
                const QStringView phrase = tab < 0 ? line : line.first(tab);
                QStringView answer = tab < 0 ? QStringView() : line.sliced(tab + 1);
                // Text after a second TAB is dropped, so "a\tb\tc" gives the phrase "a" and the
                // answer "b".
                if (const qsizetype second = answer.indexOf(u'\t'); second >= 0)
                    answer = answer.first(second);
                // A line that holds only a TAB is a row, as in a phrase file.
                if (phrase.isEmpty() && answer.isEmpty()) {
                    // This goes around the sink, so the empty row is neither skipped nor checked
                    // for duplicates. Clearing `first` stops a later row from being taken for a
                    // title row.
                    ++out.report.read;
                    sink.first = false;
                    out.cells.add(QString());
                    out.cells.add(QString());
                    ++out.report.added;
                    return true;
                }
                sink.add(phrase.toString(), answer.toString());
                return true;
            });
    }
    return out;
}

QString importSummary(const QString& path, const ImportReport& report) {
    QStringList parts;
    parts << QCoreApplication::translate("PhraseImport",
                                         "Rows read from “%1”: %2. Added to the phrase table: %3.")
                 .arg(QDir::toNativeSeparators(path))
                 .arg(report.read)
                 .arg(report.added);
    // Each further line appears only when its counter is non-zero, and the lines are joined with
    // line breaks.
    if (report.cut > 0)
        parts << QCoreApplication::translate("PhraseImport",
                                             "Cut to 50 characters for the phrase and 36 for the answer: %1.")
                     .arg(report.cut);
    if (report.skipped > 0)
        parts << QCoreApplication::translate("PhraseImport", "Skipped, because they were empty: %1.")
                     .arg(report.skipped);
    if (report.header > 0)
        parts << QCoreApplication::translate("PhraseImport",
                                             "Left out, because it names the columns: the first row "
                                             "(“%1”, “%2”).")
                     .arg(report.headerPhrase, report.headerAnswer);
    if (report.flattened > 0)
        parts << QCoreApplication::translate("PhraseImport",
                                             "Line breaks and TABs inside a cell made blanks, in rows: %1.")
                     .arg(report.flattened);
    if (report.duplicates > 0)
        parts << QCoreApplication::translate("PhraseImport",
                                             "Left out, because the table already had them: %1.")
                     .arg(report.duplicates);
    return parts.join(u'\n');
}
