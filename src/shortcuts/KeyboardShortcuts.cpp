/*
 * Builds the Keyboard Shortcuts window. It shows each arrow-key action's label and key and, except
 * on KDE, the command that does it, then instructions that depend on the desktop shortcutDesktop
 * reports. On KDE the keys come from this run's KdeGlobalShortcuts object, whose changed signal
 * drives refresh. On GNOME, buttons add or remove custom keybindings through gnomeKeybindings, and
 * refresh reads the list back. On sway and other desktops the lines to paste are shown with a Copy
 * button. startDesktopShortcuts and forgetDesktopShortcuts create and delete the one
 * KdeGlobalShortcuts object that kdeShortcutsOfThisRun holds.
 */
#include "shortcuts/KeyboardShortcuts.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QVBoxLayout>

#include "core/ImplicitInstance.h"
#include "core/WaylandSession.h"
#include "shortcuts/GnomeKeybindings.h"

namespace {

QLabel* wrapped(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Plain text, so translated text or an error message is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString keysText(const QList<QKeyCombination>& keys) {
    QStringList texts;
    // NativeText gives the platform's own key names; several keys are joined with ", ".
    for (QKeyCombination key : keys)
        texts << QKeySequence(key).toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

}  // namespace

KeyboardShortcuts::KeyboardShortcuts()
    : RecalloWindow(tr("Keyboard Shortcuts"), QSize(460, 320)),
      Intro(wrapped(
          tr("On a Wayland desktop Recallo cannot see the arrow keys while a window of another program "
             "has the focus. These keys do what the arrow keys do, whatever window has the focus:"),
          content())),
      HowTo(wrapped(QString(), content())),
      Status(wrapped(QString(), content())),
      CloseButton(new PushButton(tr("Close"), content())),
      desktop_(shortcutDesktop()),
      program_(programCommand()) {
    // The window is destroyed when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    CloseButton->setCancel(true);

    auto* layout = new QVBoxLayout(content());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(Intro);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    // Keys is filled in arrowKeyActions order; refresh relies on index i naming the same action in
    // both.
    for (PanelAction action : arrowKeyActions()) {
        const int row = grid->rowCount();
        auto* key = new QLabel(shortcutText(action), content());
        QFont bold = key->font();
        bold.setBold(true);
        key->setFont(bold);
        key->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Keys << key;
        grid->addWidget(new QLabel(actionLabel(action), content()), row, 0);
        grid->addWidget(key, row, 1);
        // On KDE the keys are registered directly, so there is no command column.
        if (desktop_ != ShortcutDesktop::Kde) {
            auto* command = new QLabel(actionCommand(program_, action), content());
            command->setTextInteractionFlags(Qt::TextSelectableByMouse);
            grid->addWidget(command, row, 2);
        }
    }
    // The empty fourth column takes the spare width, so the three used columns keep their natural
    // widths on the left.
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    layout->addWidget(HowTo);

    switch (desktop_) {
        case ShortcutDesktop::Kde:
            HowTo->setText(
                tr("On KDE Plasma Recallo registers these keys itself while it runs and frees them when it "
                   "quits. To choose other keys, open System Settings > Shortcuts > Recallo."));
            // Connected only when the object already exists; without one, refresh shows the keys
            // as not registered.
            if (KdeGlobalShortcuts* kde = kdeShortcutsOfThisRun())
                connect(kde, &KdeGlobalShortcuts::changed, this, &KeyboardShortcuts::refresh);
            break;
        case ShortcutDesktop::Gnome: {
            HowTo->setText(
                tr("GNOME can run these commands when you press the keys. Recallo can add them to your "
                   "custom shortcuts for you (Settings > Keyboard > Keyboard Shortcuts > Custom Shortcuts, "
                   "where you can change or delete them); your other shortcuts stay as they are."));
            // These buttons exist only on GNOME, and refresh touches them only in its GNOME case.
            AddToGnome = new PushButton(tr("Add to GNOME"), content(), false);
            RemoveFromGnome = new PushButton(tr("Remove from GNOME"), content(), false);
            auto* buttons = new QHBoxLayout;
            buttons->addWidget(AddToGnome);
            buttons->addWidget(RemoveFromGnome);
            buttons->addStretch(1);
            layout->addLayout(buttons);
            connect(AddToGnome, &QPushButton::clicked, this, &KeyboardShortcuts::AddToGnome_Action);
            connect(RemoveFromGnome, &QPushButton::clicked, this, &KeyboardShortcuts::RemoveFromGnome_Action);
            break;
        }
        case ShortcutDesktop::Sway:
        case ShortcutDesktop::Other:
            HowTo->setText(
                desktop_ == ShortcutDesktop::Sway
                    ? tr("Add these lines to sway's configuration file, ~/.config/sway/config, then "
                         "reload it (Super+Shift+C):")
                    : tr("Bind these commands to the keys in your desktop's keyboard shortcut settings:"));
            // Lines and CopyLines exist only for sway and other desktops.
            Lines = new QPlainTextEdit(content());
            Lines->setReadOnly(true);
            Lines->setLineWrapMode(QPlainTextEdit::NoWrap);
            Lines->setPlainText(desktop_ == ShortcutDesktop::Sway ? swayLines(program_)
                                                                  : otherDesktopLines(program_));
            // Tall enough for five lines of text plus 12 pixels.
            Lines->setMinimumHeight(Lines->fontMetrics().lineSpacing() * 5 + 12);
            // The box takes the instruction text as its accessible name.
            Lines->setAccessibleName(HowTo->text());
            CopyLines = new PushButton(tr("Copy"), content(), false);
            layout->addWidget(Lines);
            auto* copyRow = new QHBoxLayout;
            copyRow->addWidget(CopyLines);
            copyRow->addStretch(1);
            layout->addLayout(copyRow);
            connect(CopyLines, &QPushButton::clicked, this, &KeyboardShortcuts::CopyLines_Action);
            break;
    }
    layout->addWidget(Status);
    layout->addStretch(1);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(CloseButton);
    layout->addLayout(closeRow);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // The first refresh fills in the keys and the status before the window is shown.
    refresh();
}

void KeyboardShortcuts::refresh() {
    switch (desktop_) {
        case ShortcutDesktop::Kde: {
            KdeGlobalShortcuts* kde = kdeShortcutsOfThisRun();
            const KdeGlobalShortcuts::State state =
                kde ? kde->state() : KdeGlobalShortcuts::State::Unregistered;
            for (qsizetype i = 0; i < Keys.size(); ++i) {
                const PanelAction action = arrowKeyActions().at(i);
                QString text = shortcutText(action);
                if (state == KdeGlobalShortcuts::State::Registered) {
                    const QList<QKeyCombination> given = kde->keys(action);
                    // No keys means KDE granted none; a single key equal to the default keeps the
                    // usual text; any other list shows what KDE gave.
                    if (given.isEmpty())
                        text = tr("none: the keys are taken by another program");
                    else if (given != QList<QKeyCombination>{defaultShortcut(action)})
                        text = keysText(given);  // chosen in System Settings
                }
                Keys.at(i)->setText(text);
            }
            switch (state) {
                case KdeGlobalShortcuts::State::Registered:
                    Status->setText(tr("The keys are registered with KDE Plasma."));
                    break;
                case KdeGlobalShortcuts::State::Waiting:
                    Status->setText(tr("Registering the keys with KDE Plasma…"));
                    break;
                case KdeGlobalShortcuts::State::Failed:
                    // Failed is reachable only through a live object, so kde is not null here.
                    Status->setText(tr("KDE's global shortcut service did not answer (%1). In System "
                                       "Settings > Shortcuts, "
                                       "add a command such as “recallo --next” instead.")
                                        .arg(kde->error()));
                    break;
                case KdeGlobalShortcuts::State::Unregistered:
                    Status->setText(tr(
                        "The keys are not registered with KDE Plasma. In System Settings > Shortcuts, add a "
                        "command such as “recallo --next” instead."));
                    break;
            }
            break;
        }
        case ShortcutDesktop::Gnome: {
            QString error;
            // Each refresh runs gsettings and waits on it, for up to the timeouts it sets.
            const std::optional<QStringList> listed = gnomeKeybindings::listedPaths(&error);
            // all starts true only when the list could be read; any becomes true when at least one
            // of our paths is listed.
            bool all = listed.has_value();
            bool any = false;
            if (listed)
                for (PanelAction action : arrowKeyActions()) {
                    const bool there = listed->contains(gnomeKeybindings::entryPath(action));
                    all = all && there;
                    any = any || there;
                }
            if (!listed)
                Status->setText(error);
            else
                Status->setText(all ? tr("The keys are set up in GNOME.")
                                    : tr("The keys are not set up in GNOME yet."));
            // With only some entries listed, both buttons are enabled.
            AddToGnome->setEnabled(listed && !all);
            RemoveFromGnome->setEnabled(any);
            break;
        }
        case ShortcutDesktop::Sway:
        case ShortcutDesktop::Other:
            break;
    }
    // Hidden when empty, which it stays on sway and other desktops.
    Status->setVisible(!Status->text().isEmpty());
}

void KeyboardShortcuts::AddToGnome_Action() {
    // refresh runs before say, so the error replaces the status text that refresh wrote.
    const QString error = gnomeKeybindings::install(program_);
    refresh();
    say(error);
}

void KeyboardShortcuts::RemoveFromGnome_Action() {
    const QString error = gnomeKeybindings::remove();
    refresh();
    say(error);
}

void KeyboardShortcuts::say(const QString& error) {
    if (error.isEmpty())
        return;
    Status->setText(error);
    Status->setVisible(true);
}

// Copies all the lines, exactly as shown.
void KeyboardShortcuts::CopyLines_Action() { QGuiApplication::clipboard()->setText(Lines->toPlainText()); }

void showKeyboardShortcuts() {
    KeyboardShortcuts& window = implicitInstance<KeyboardShortcuts>();
    // Refreshed before showing, so a reused window shows the current state.
    window.refresh();
    window.Show();
}

QPointer<KdeGlobalShortcuts>& kdeShortcutsOfThisRun() {
    // The QPointer turns null once the object is deleted, so callers can test it.
    static QPointer<KdeGlobalShortcuts> shortcuts;
    return shortcuts;
}

void startDesktopShortcuts(std::function<void(PanelAction)> act) {
    // Created only in a Wayland session on KDE, and only when no object exists yet.
    if (!waylandSession() || shortcutDesktop() != ShortcutDesktop::Kde || kdeShortcutsOfThisRun())
        return;
    // The application is the parent, so the object lives until it is deleted or the application
    // goes.
    auto* kde = new KdeGlobalShortcuts(QDBusConnection::sessionBus(), qApp);
    QObject::connect(kde, &KdeGlobalShortcuts::pressed, qApp, std::move(act));
    // Release runs at aboutToQuit, while the event loop and the bus are still there.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, kde, &KdeGlobalShortcuts::release);
    // Stored before registerAll, so a window opened during registration finds the object.
    kdeShortcutsOfThisRun() = kde;
    kde->registerAll();
}

// The destructor releases the keys, and the pointer becomes null. Deleting when nothing is held is
// a no-op.
void forgetDesktopShortcuts() { delete kdeShortcutsOfThisRun().data(); }
