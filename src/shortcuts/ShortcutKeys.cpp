/*
 * Maps each arrow-key action to one row of a fixed table and builds from that row what each
 * desktop needs: the key combination Qt registers, the translated label and shortcut text, GNOME's
 * and sway's binding strings, and the shell command that runs the action. shortcutDesktop reads
 * the environment to choose which of these applies. programCommand supplies the program word that
 * actionCommand, swayLines and otherDesktopLines put before each action's option. swayLines and
 * otherDesktopLines both write one line per action, in arrowKeyActions()'s order: Next, Show
 * Answer, Incorrect, Pause.
 */
#include "shortcuts/ShortcutKeys.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

ShortcutDesktop shortcutDesktop(const QProcessEnvironment& environment) {
    // Empty entries, as from "ubuntu::GNOME", are dropped. The first entry that names KDE, GNOME
    // or sway decides, compared without case: "ubuntu:GNOME" gives Gnome because "ubuntu" matches
    // none of them.
    const QStringList desktops =
        environment.value(QStringLiteral("XDG_CURRENT_DESKTOP")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& desktop : desktops) {
        if (desktop.compare(QLatin1String("KDE"), Qt::CaseInsensitive) == 0)
            return ShortcutDesktop::Kde;
        // Budgie, Unity and GNOME Classic run GNOME's settings daemon and
        // name GNOME after their own name.
        if (desktop.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0)
            return ShortcutDesktop::Gnome;
        if (desktop.compare(QLatin1String("sway"), Qt::CaseInsensitive) == 0)
            return ShortcutDesktop::Sway;
    }
    // SWAYSOCK counts only when XDG_CURRENT_DESKTOP names nothing at all: a list of unknown
    // desktops gives Other even when a sway socket is set.
    if (desktops.isEmpty() && !environment.value(QStringLiteral("SWAYSOCK")).isEmpty())
        return ShortcutDesktop::Sway;
    return ShortcutDesktop::Other;
}

const QList<PanelAction>& arrowKeyActions() {
    static const QList<PanelAction> actions{PanelAction::Next, PanelAction::ShowAnswer,
                                            PanelAction::Incorrect, PanelAction::Pause};
    return actions;
}

namespace {

// One row per arrow-key action. QT_TRANSLATE_NOOP only marks label and shortcut for the
// translation tools, so the table holds the English text and actionLabel and shortcutText
// translate it when they are called.
struct ArrowKey {
    PanelAction action;
    Qt::Key key;
    const char* keyName;  // the keysym, as GNOME and sway spell it
    const char* label;
    const char* shortcut;
};

// clang-format off
const ArrowKey arrowKeys[] = {
    {PanelAction::Next,       Qt::Key_Up,    "Up",    QT_TRANSLATE_NOOP("KeyboardShortcuts", "Next"),           QT_TRANSLATE_NOOP("KeyboardShortcuts", "Ctrl+Alt+Super+Up")},
    {PanelAction::ShowAnswer, Qt::Key_Left,  "Left",  QT_TRANSLATE_NOOP("KeyboardShortcuts", "Show Answer"),    QT_TRANSLATE_NOOP("KeyboardShortcuts", "Ctrl+Alt+Super+Left")},
    {PanelAction::Incorrect,  Qt::Key_Right, "Right", QT_TRANSLATE_NOOP("KeyboardShortcuts", "Incorrect"),      QT_TRANSLATE_NOOP("KeyboardShortcuts", "Ctrl+Alt+Super+Right")},
    {PanelAction::Pause,      Qt::Key_Down,  "Down",  QT_TRANSLATE_NOOP("KeyboardShortcuts", "Pause/Continue"), QT_TRANSLATE_NOOP("KeyboardShortcuts", "Ctrl+Alt+Super+Down")},
};
// clang-format on

const ArrowKey& arrowKey(PanelAction action) {
    for (const ArrowKey& key : arrowKeys)
        if (key.action == action)
            return key;
    // An action missing from the table falls back to the first row, Up for Next.
    return arrowKeys[0];
}

QString shellQuoted(const QString& word) {
    // A word made only of these characters passes unquoted. Anything else, such as a path with a
    // space, is wrapped in single quotes, and each quote inside becomes '\'' (close, escaped
    // quote, reopen): /opt/it's becomes '/opt/it'\''s'.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+:@%-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace

QKeyCombination defaultShortcut(PanelAction action) {
    // Qt's Meta modifier is the Super key on these desktops, so Up gives Ctrl+Alt+Super+Up.
    return QKeyCombination(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier, arrowKey(action).key);
}

QString actionLabel(PanelAction action) {
    return QCoreApplication::translate("KeyboardShortcuts", arrowKey(action).label);
}

QString shortcutText(PanelAction action) {
    return QCoreApplication::translate("KeyboardShortcuts", arrowKey(action).shortcut);
}

QString gnomeBinding(PanelAction action) {
    return QStringLiteral("<Control><Alt><Super>") + QLatin1String(arrowKey(action).keyName);
}

QString swayBinding(PanelAction action) {
    return QStringLiteral("Ctrl+Alt+Mod4+") + QLatin1String(arrowKey(action).keyName);
}

QString programCommand() {
    // Both paths are resolved through symlinks, so a PATH entry that links to the running
    // executable counts as the same program and the short name is used.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("recallo"));
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == self)
        return QStringLiteral("recallo");
    return shellQuoted(self);
}

QString actionCommand(const QString& program, PanelAction action) {
    // "recallo" with Next gives "recallo --next".
    return program + QStringLiteral(" --") + panelActionName(action);
}

QString swayLines(const QString& program) {
    QString lines;
    for (PanelAction action : arrowKeyActions())
        lines +=
            QStringLiteral("bindsym %1 exec %2\n").arg(swayBinding(action), actionCommand(program, action));
    return lines;
}

QString otherDesktopLines(const QString& program) {
    QString lines;
    for (PanelAction action : arrowKeyActions())
        lines += QStringLiteral("%1: %2\n").arg(shortcutText(action), actionCommand(program, action));
    return lines;
}
