/*
 * Drives GNOME's custom keybindings by running gsettings as a child process for every read and
 * write. listedPaths reads the media-keys list. install writes each entry's name, command and
 * binding before it adds any missing path to that list, and remove takes our paths off the list
 * before it resets the entries' keys. A failing step returns the message at once, and the steps
 * after it are not run. The list travels as GVariant text, built by variantStringList and read
 * back by parseStringList.
 */
#include "shortcuts/GnomeKeybindings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>

#include "shortcuts/ShortcutKeys.h"

namespace gnomeKeybindings {

namespace {

const QString mediaKeys = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
const QString listKey = QStringLiteral("custom-keybindings");
// The relocatable schema of one entry: gsettings reaches an entry as this schema, a colon and the
// entry's path, which entry() builds.
const QString entrySchema = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys.custom-keybinding");

// Runs gsettings with `arguments` (no shell between); its output, or
// nothing with `error` set.
std::optional<QString> gsettings(const QStringList& arguments, QString* error) {
    QProcess process;
    // The program is started directly with its argument list, so paths and quoted values need no
    // shell escaping.
    process.start(QStringLiteral("gsettings"), arguments);
    if (!process.waitForStarted(5000)) {
        if (error)
            *error = QCoreApplication::translate("KeyboardShortcuts",
                                                 "The program “gsettings” could not be started: %1")
                         .arg(process.errorString());
        return std::nullopt;
    }
    // Closing stdin gives the child an end of input at once, so it cannot sit waiting for input.
    process.closeWriteChannel();
    // After ten seconds the child is killed and given up to one more second to end before the call
    // reports that it did not answer.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        if (error)
            *error =
                QCoreApplication::translate("KeyboardShortcuts", "The program “gsettings” did not answer.");
        return std::nullopt;
    }
    // A crash counts as a failure, as does a non-zero exit code. The message prefers what
    // gsettings wrote to stderr; with no stderr text, it names the command line that was run.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error) {
            const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
            *error =
                QCoreApplication::translate("KeyboardShortcuts", "GNOME's settings could not be changed: %1")
                    .arg(said.isEmpty() ? QStringLiteral("gsettings %1").arg(arguments.join(QLatin1Char(' ')))
                                        : said);
        }
        return std::nullopt;
    }
    // Trimmed, so the trailing newline of a `get` does not reach the parser.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// For example, the schema name, ':' and "/org/gnome/…/custom-keybindings/recallo-<name>/".
QString entry(PanelAction action) { return entrySchema + QLatin1Char(':') + entryPath(action); }

// One path per arrow-key action, in the order arrowKeyActions gives.
QStringList ourPaths() {
    QStringList paths;
    for (PanelAction action : arrowKeyActions())
        paths << entryPath(action);
    return paths;
}

// Replaces the whole list, so callers pass the full list, including other programs' entries.
bool setList(const QStringList& paths, QString* error) {
    return gsettings({QStringLiteral("set"), mediaKeys, listKey, variantStringList(paths)}, error)
        .has_value();
}

}  // namespace

// The path ends in '/', as gsettings requires of a relocatable schema's path.
QString entryPath(PanelAction action) {
    return QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/recallo-%1/")
        .arg(panelActionName(action));
}

std::optional<QStringList> listedPaths(QString* error) {
    const std::optional<QString> text = gsettings({QStringLiteral("get"), mediaKeys, listKey}, error);
    if (!text)
        return std::nullopt;
    // An empty list read back as "@as []" holds no quotes, so it parses to an empty list.
    return parseStringList(*text);
}

bool installed() {
    // A gsettings failure reads as not installed; its message is dropped.
    const std::optional<QStringList> paths = listedPaths();
    if (!paths)
        return false;
    for (const QString& path : ourPaths())
        if (!paths->contains(path))
            return false;
    return true;
}

QString install(const QString& program) {
    QString error;
    std::optional<QStringList> paths = listedPaths(&error);
    if (!paths)
        return error;
    // The entries first: GNOME never sees a listed entry without its key.
    for (PanelAction action : arrowKeyActions()) {
        const QString name =
            QCoreApplication::translate("KeyboardShortcuts", "Recallo: %1").arg(actionLabel(action));
        const QList<std::pair<QString, QString>> values{
            {QStringLiteral("name"), name},
            {QStringLiteral("command"), actionCommand(program, action)},
            {QStringLiteral("binding"), gnomeBinding(action)},
        };
        for (const auto& [key, value] : values)
            if (!gsettings({QStringLiteral("set"), entry(action), key, variantString(value)}, &error))
                return error;
    }
    // Only missing paths are appended. A second install rewrites the entries but adds nothing
    // twice, and the list is written only when something was added.
    bool added = false;
    for (const QString& path : ourPaths())
        if (!paths->contains(path)) {
            paths->append(path);
            added = true;
        }
    if (added && !setList(*paths, &error))
        return error;
    return {};
}

QString remove() {
    QString error;
    std::optional<QStringList> paths = listedPaths(&error);
    if (!paths)
        return error;
    const QStringList ours = ourPaths();
    const qsizetype before = paths->size();
    paths->removeIf([&ours](const QString& path) { return ours.contains(path); });
    // The list is written only when at least one of our paths was on it.
    if (paths->size() != before && !setList(*paths, &error))
        return error;
    // Each entry's three keys are reset even when its path was not listed, so leftovers from a
    // partial install are cleared too.
    for (PanelAction action : arrowKeyActions())
        for (const char* key : {"name", "command", "binding"})
            if (!gsettings({QStringLiteral("reset"), entry(action), QLatin1String(key)}, &error))
                return error;
    return {};
}

QString variantString(const QString& text) {
    QString quoted = text;
    // Backslashes are doubled first; done after the quotes, the backslashes added for quotes would
    // be doubled again. For example, it's becomes 'it\'s'.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString variantStringList(const QStringList& items) {
    if (items.isEmpty())
        return QStringLiteral("@as []");
    QStringList quoted;
    for (const QString& item : items)
        quoted << variantString(item);
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QStringList parseStringList(const QString& text) {
    // Paths in dconf hold neither quotes nor backslashes.
    static const QRegularExpression item(QStringLiteral("'([^'\\\\]*)'|\"([^\"\\\\]*)\""));
    QStringList items;
    for (const QRegularExpressionMatch& match : item.globalMatch(text))
        items << (match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2));
    return items;
}

}  // namespace gnomeKeybindings
