// Names as in docs/GLOSSARY.md.
#include "help/MenuBars.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <utility>

#include "core/AppCommands.h"
#include "core/WaylandSession.h"

namespace {

// Runs an Edit item on the focused control, as its own key would.
void standardEdit(const QString& item) {
    // Acts on whichever widget has the keyboard focus. If no widget has the focus, nothing
    // happens.
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    // A widget without a readOnly property yields an invalid QVariant, whose toBool() is false, so
    // such a widget is treated as editable.
    const bool readOnly = target->property("readOnly").toBool();
    if (item == QLatin1String("EditCopy")) {
        // Invoked by name, the call is a no-op when the focused widget has no slot with that name.
        // This lets one handler serve line edits, text edits and other widgets.
        QMetaObject::invokeMethod(target, "copy");
    } else if (item == QLatin1String("EditSelectAll")) {
        QMetaObject::invokeMethod(target, "selectAll");
    } else if (readOnly) {
        // Copy and Select All are handled above this point, so read-only widgets still support
        // them. Every editing item stops here on a read-only widget.
        return;
    } else if (item == QLatin1String("EditUndo")) {
        QMetaObject::invokeMethod(target, "undo");
    } else if (item == QLatin1String("EditCut")) {
        QMetaObject::invokeMethod(target, "cut");
    } else if (item == QLatin1String("EditPaste")) {
        QMetaObject::invokeMethod(target, "paste");
    } else if (item == QLatin1String("EditClear")) {
        // Delete removes only the selection from a text edit, and does nothing when nothing is
        // selected. On a line edit, del() deletes the selection, or the character after the cursor
        // when nothing is selected.
        if (auto* line = qobject_cast<QLineEdit*>(target))
            line->del();
        else if (auto* text = qobject_cast<QTextEdit*>(target))
            text->textCursor().removeSelectedText();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
            plain->textCursor().removeSelectedText();
    }
}

// One menu entry. name is the object name and the key in sharedItems. An empty shortcut means the
// entry has no shortcut.
struct Item {
    const char* name;
    const char* text;  // "-": a separator
    const char* shortcut;
};

// One action per item name, shared by every bar that shows the item: each
// shortcut is registered once, so it works from every window without two
// bars claiming the same keys.
QHash<QString, QPointer<QAction>> sharedItems;

// Returns the single action for item.name, creating it on the first call. Later calls return the
// existing action and ignore their own text and shortcut. For example, makeMenuBar2 gets the
// FilePrintHelp action that makeMenuBar1 made, so Ctrl+P exists once. If the action has been
// deleted, the QPointer is null and a fresh action is built.
QAction* sharedItem(const Item& item) {
    QHash<QString, QPointer<QAction>>& items = sharedItems;
    const QString name = QString::fromLatin1(item.name);
    QPointer<QAction>& action = items[name];
    if (action)
        return action;
    // The action is parented to qApp, so it outlives any bar or window that shows it.
    action = new QAction(QCoreApplication::translate("MenuBars", item.text), qApp);
    action->setObjectName(name);
    action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
    action->setShortcutContext(Qt::ApplicationShortcut);
    // NoRole is the default for every item. Only Quit and About receive a menu role, further down.
    action->setMenuRole(QAction::NoRole);
    if (name.startsWith(QLatin1String("Edit"))) {
        QObject::connect(action, &QAction::triggered, qApp, [name] { standardEdit(name); });
    } else if (name == QLatin1String("FileQuit")) {
        action->setMenuRole(QAction::QuitRole);
        QObject::connect(action, &QAction::triggered, qApp, [] { appCommands::quitApplication(); });
    } else {
        if (name == QLatin1String("CheckforUpdateAbout"))
            action->setMenuRole(QAction::AboutRole);
        // The arrow keys need the desktop's help only on Wayland.
        if (name == QLatin1String("HelpKeyboardShortcuts"))
            action->setVisible(waylandSession());
        QObject::connect(action, &QAction::triggered, qApp, [name] { appCommands::menuCommand(name); });
    }
    return action;
}

// Separators are not shared. Each bar gets new separators, named after item.name.
void addMenu(QMenuBar* bar, const char* name, const char* text, std::initializer_list<Item> items) {
    QMenu* menu = bar->addMenu(QCoreApplication::translate("MenuBars", text));
    menu->setObjectName(QString::fromLatin1(name));
    for (const Item& item : items) {
        if (qstrcmp(item.text, "-") == 0)
            menu->addSeparator()->setObjectName(QString::fromLatin1(item.name));
        else
            menu->addAction(sharedItem(item));
    }
}

// The two separator names are passed in because the two bars give their separators different
// object names.
void addEditMenu(QMenuBar* bar, const char* firstSeparator, const char* secondSeparator) {
    addMenu(bar, "EditMenu", QT_TRANSLATE_NOOP("MenuBars", "&Edit"),
            {{"EditUndo", QT_TRANSLATE_NOOP("MenuBars", "&Undo"), "Ctrl+Z"},
             {firstSeparator, "-", ""},
             {"EditCut", QT_TRANSLATE_NOOP("MenuBars", "Cu&t"), "Ctrl+X"},
             {"EditCopy", QT_TRANSLATE_NOOP("MenuBars", "&Copy"), "Ctrl+C"},
             {"EditPaste", QT_TRANSLATE_NOOP("MenuBars", "&Paste"), "Ctrl+V"},
             {"EditClear", QT_TRANSLATE_NOOP("MenuBars", "&Delete"), ""},
             {secondSeparator, "-", ""},
             {"EditSelectAll", QT_TRANSLATE_NOOP("MenuBars", "Select &All"), "Ctrl+A"}});
}

QMenuBar* newBar(QWidget* parent, const char* name) {
    auto* bar = new QMenuBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    // The bar is drawn inside its window and not handed to a desktop-wide menu.
    bar->setNativeMenuBar(false);
    return bar;
}

}  // namespace

QMenuBar* makeMenuBar1(QWidget* parent) {
    QMenuBar* bar = newBar(parent, "MenuBar1");
    // Quit and F1 for Help, as on any Linux desktop.
    addMenu(bar, "FileMenu", QT_TRANSLATE_NOOP("MenuBars", "&File"),
            {{"FilePrintHelp", QT_TRANSLATE_NOOP("MenuBars", "Print Help"), "Ctrl+P"},
             {"FileQuit", QT_TRANSLATE_NOOP("MenuBars", "&Quit"), "Ctrl+Q"}});
    // Bar 1 has File, Edit, Phrases, Check for Update and Help, in that order.
    addEditMenu(bar, "UntitledMenu1", "UntitledMenu0");
    addMenu(bar, "PhrasesMenu", QT_TRANSLATE_NOOP("MenuBars", "&Phrases"),
            {{"PhrasesShow", QT_TRANSLATE_NOOP("MenuBars", "Show Phrases"), ""},
             {"PhrasesAppend", QT_TRANSLATE_NOOP("MenuBars", "Append Phrases..."), ""},
             {"PhrasesStatistics", QT_TRANSLATE_NOOP("MenuBars", "Statistics"), ""}});
    addMenu(bar, "CheckforUpdateMenu", QT_TRANSLATE_NOOP("MenuBars", "&Check for Update"),
            {{"CheckforUpdateCheckNow", QT_TRANSLATE_NOOP("MenuBars", "Check Now"), ""},
             {"CheckforUpdateAbout", QT_TRANSLATE_NOOP("MenuBars", "About..."), ""}});
    addMenu(bar, "HelpMenu", QT_TRANSLATE_NOOP("MenuBars", "Recallo &Help"),
            {{"HelpShow", QT_TRANSLATE_NOOP("MenuBars", "Show Help"), "F1"},
             {"HelpKeyboardShortcuts", QT_TRANSLATE_NOOP("MenuBars", "Keyboard Shortcuts…"), ""}});
    return bar;
}

QMenuBar* makeMenuBar2(QWidget* parent) {
    QMenuBar* bar = newBar(parent, "MenuBar2");
    addMenu(bar, "FileMenu", QT_TRANSLATE_NOOP("MenuBars", "&File"),
            {{"FilePrintHelp", QT_TRANSLATE_NOOP("MenuBars", "Print Help"), "Ctrl+P"},
             {"FileQuit", QT_TRANSLATE_NOOP("MenuBars", "&Quit"), "Ctrl+Q"}});
    // Bar 2 has only File and Edit. Their actions are the same objects as in bar 1, because
    // sharedItem returns them.
    addEditMenu(bar, "EditSeparator1", "EditSeparator2");
    return bar;
}

void forgetSharedMenuItems() {
    // std::exchange empties sharedItems before any deletion happens. Actions that were already
    // deleted give a null data(), and deleting null does nothing. The next sharedItem call then
    // builds each action anew.
    for (const QPointer<QAction>& action : std::exchange(sharedItems, {}))
        delete action.data();
}
