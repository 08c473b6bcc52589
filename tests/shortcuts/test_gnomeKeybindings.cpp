/*
 * Tests how GNOME custom keybindings are added and removed using a shell script named gsettings
 * that init writes into a temporary directory placed first on PATH. The script appends each call's
 * arguments to "calls" and keeps each key as a file under keys/. If a "broken" file exists, every
 * call fails with a message on stderr. The helpers read and write those key files directly, so a
 * test can set what gsettings holds beforehand and inspect it afterwards. The tests cover variant
 * quoting and list parsing, installing and removing while the user's own entries are kept, error
 * texts, and the KeyboardShortcuts window buttons.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/ImplicitInstance.h"
#include "shortcuts/GnomeKeybindings.h"
#include "shortcuts/KeyboardShortcuts.h"
#include "support/ProgramState.h"
#include "support/TestMain.h"

namespace {

// A stand-in for gsettings, first on PATH: each key is a file, each call a
// line of its arguments (separated by a unit separator) in "calls".
const char fakeGsettings[] = R"sh(#!/bin/sh
dir=$(dirname "$0")
{ for a in "$@"; do printf '%s\037' "$a"; done; printf '\n'; } >> "$dir/calls"
if [ -e "$dir/broken" ]; then
  echo 'No such schema “org.gnome.settings-daemon.plugins.media-keys”' >&2
  exit 1
fi
key="$dir/keys/$(printf '%s %s' "$2" "$3" | tr '/: ' '___')"
case "$1" in
  get) if [ -e "$key" ]; then cat "$key"; else echo '@as []'; fi ;;
  set) printf '%s\n' "$4" > "$key" ;;
  reset) rm -f "$key" ;;
  *) exit 1 ;;
esac
)sh";

// The schema whose custom-keybindings key holds the list of entry paths.
const QString mediaKeys = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys");
// Prefix of the per-entry schema; an entry's name, command and binding are read as entrySchema
// plus the entry's path.
const QString entrySchema = QStringLiteral("org.gnome.settings-daemon.plugins.media-keys.custom-keybinding:");
// The user's own entry path, which has to survive every install and remove.
const QString otherEntry =
    QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/");

}  // namespace

// GNOME's custom keybindings through a fake gsettings: ours are added and
// taken away again, the user's own stay as they were.
class GnomeKeybindingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshProgram> fake;
    // Holds the script, keys/ and calls; it is deleted in cleanup only after PATH has been
    // restored.
    std::unique_ptr<QTemporaryDir> bin;
    QByteArray path;

    // The name must match the script's own: schema and key joined by a space, with '/', ':' and '
    // ' each turned into '_'. For example, schema "a/b:" and key "c" give "keys/a_b__c".
    QString keyFile(const QString& schema, const QString& key) const {
        QString name = schema + u' ' + key;
        name.replace(u'/', u'_').replace(u':', u'_').replace(u' ', u'_');
        return bin->filePath(QStringLiteral("keys/") + name);
    }
    // The value gsettings holds, as it was written; null when unset.
    QString value(const QString& schema, const QString& key) const {
        QFile file(keyFile(schema, key));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // chopped(1) removes the newline the script adds on set. A missing file, which is what
        // reset leaves, returns a null string, and removeTakesOnlyOurs tests for that with isNull.
        return QString::fromUtf8(file.readAll()).chopped(1);
    }
    void setValue(const QString& schema, const QString& key, const QString& text) {
        QFile file(keyFile(schema, key));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The trailing newline matches what the script's set writes, so value() reads back what
        // was set.
        file.write(text.toUtf8() + '\n');
    }
    QStringList listed() const {
        return gnomeKeybindings::parseStringList(value(mediaKeys, QStringLiteral("custom-keybindings")));
    }
    // The entry path of each arrow-key action, in arrowKeyActions order, which is the order
    // install is expected to append them.
    static QStringList ours() {
        QStringList paths;
        for (PanelAction action : arrowKeyActions())
            paths << gnomeKeybindings::entryPath(action);
        return paths;
    }
    // The user's own shortcut, listed before ours.
    void userHasAShortcut() {
        // The user's entry is listed alone before any install, so the tests can check it stays
        // first.
        setValue(mediaKeys, QStringLiteral("custom-keybindings"),
                 gnomeKeybindings::variantStringList({otherEntry}));
        // The binding is stored already quoted as a GVariant string, as gsettings would print it.
        setValue(entrySchema + otherEntry, QStringLiteral("binding"), QStringLiteral("'<Super>t'"));
    }

private Q_SLOTS:
    void init() {
        fake = std::make_unique<FreshProgram>();
        bin = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(bin->path()).mkdir(QStringLiteral("keys")));
        QFile script(bin->filePath(QStringLiteral("gsettings")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(fakeGsettings);
        script.close();
        // The script is made executable only after close() has written it out.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        path = qgetenv("PATH");
        // The temporary directory comes first so that looking up "gsettings" finds the script; the
        // old PATH is kept for cleanup.
        qputenv("PATH", bin->path().toUtf8() + ':' + path);
    }
    void cleanup() {
        fake.reset();
        // PATH is restored before the directory is removed, and the desktop variable set by
        // windowButtonsAddAndRemove is cleared.
        qputenv("PATH", path);
        qunsetenv("XDG_CURRENT_DESKTOP");
        bin.reset();
    }

    void variantTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("variant");
        // Values are single-quoted GVariant strings with quotes and backslashes escaped by a
        // backslash: it's becomes 'it\'s' and a\b becomes 'a\\b'.
        QTest::newRow("plain") << "recallo --next"
                               << "'recallo --next'";
        QTest::newRow("quote") << "it's"
                               << "'it\\'s'";
        QTest::newRow("backslash") << "a\\b"
                                   << "'a\\\\b'";
    }
    void variantTexts() {
        QFETCH(QString, text);
        QTEST(gnomeKeybindings::variantString(text), "variant");
    }

    void listsReadAndWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        // "@as []" is what the script prints for an unset list. Each text must parse, and writing
        // the items with variantStringList and parsing them again must give the same items.
        QTest::newRow("empty, typed") << "@as []" << QStringList{};
        QTest::newRow("empty") << "[]" << QStringList{};
        QTest::newRow("one") << "['/a/']" << QStringList{"/a/"};
        QTest::newRow("two") << "['/a/', '/b/']" << QStringList{"/a/", "/b/"};
        QTest::newRow("double quotes") << "[\"/a/\", '/b/']" << QStringList{"/a/", "/b/"};
    }
    void listsReadAndWritten() {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(gnomeKeybindings::parseStringList(text), items);
        QCOMPARE(gnomeKeybindings::parseStringList(gnomeKeybindings::variantStringList(items)), items);
    }

    // Set up keeps the user's entry first and untouched, adds ours once,
    // and gives each the action's name, command and keys.
    void installKeepsOtherEntries() {
        userHasAShortcut();
        QVERIFY(!gnomeKeybindings::installed());
        // An empty string means success; the second install must not add the entries a second
        // time.
        QCOMPARE(gnomeKeybindings::install(QStringLiteral("recallo")), QString());
        QCOMPARE(gnomeKeybindings::install(QStringLiteral("recallo")), QString());  // twice: no double
        QCOMPARE(listed(), QStringList{otherEntry} + ours());
        QVERIFY(gnomeKeybindings::installed());
        QCOMPARE(value(entrySchema + otherEntry, QStringLiteral("binding")), QStringLiteral("'<Super>t'"));
        const QString next = entrySchema + gnomeKeybindings::entryPath(PanelAction::Next);
        QCOMPARE(value(next, QStringLiteral("command")), QStringLiteral("'recallo --next'"));
        // Next is bound to Ctrl+Alt+Super+Up and Pause to Ctrl+Alt+Super+Down.
        QCOMPARE(value(next, QStringLiteral("binding")), QStringLiteral("'<Control><Alt><Super>Up'"));
        QCOMPARE(value(next, QStringLiteral("name")), QStringLiteral("'Recallo: Next'"));
        const QString pause = entrySchema + gnomeKeybindings::entryPath(PanelAction::Pause);
        QCOMPARE(value(pause, QStringLiteral("binding")), QStringLiteral("'<Control><Alt><Super>Down'"));
    }

    // Arguments reach gsettings as they are: no shell splits a command
    // with a space in its path.
    void argumentsAreNotSplit() {
        // The command contains quotes and a space; it comes back whole and escaped inside a single
        // variant string, which shows it reached the script as one argument.
        QCOMPARE(gnomeKeybindings::install(QStringLiteral("'/opt/my apps/recallo'")), QString());
        QCOMPARE(value(entrySchema + gnomeKeybindings::entryPath(PanelAction::Incorrect),
                       QStringLiteral("command")),
                 QStringLiteral("'\\'/opt/my apps/recallo\\' --incorrect'"));
    }

    void removeTakesOnlyOurs_data() {
        QTest::addColumn<bool>("userEntry");
        QTest::newRow("with the user's own") << true;
        QTest::newRow("ours alone") << false;
    }
    void removeTakesOnlyOurs() {
        QFETCH(bool, userEntry);
        if (userEntry)
            userHasAShortcut();
        QCOMPARE(gnomeKeybindings::install(QStringLiteral("recallo")), QString());
        QCOMPARE(gnomeKeybindings::remove(), QString());
        QCOMPARE(listed(), userEntry ? QStringList{otherEntry} : QStringList{});
        // With no user entry left, the list is written back as the empty typed array and not
        // reset.
        if (!userEntry)
            QCOMPARE(value(mediaKeys, QStringLiteral("custom-keybindings")), QStringLiteral("@as []"));
        else
            QCOMPARE(value(entrySchema + otherEntry, QStringLiteral("binding")),
                     QStringLiteral("'<Super>t'"));
        // Each of our entries has its name, command and binding reset, so their key files are
        // gone.
        for (const QString& entry : ours())
            for (const char* key : {"name", "command", "binding"})
                QVERIFY2(value(entrySchema + entry, QLatin1String(key)).isNull(), key);
        QVERIFY(!gnomeKeybindings::installed());
    }

    // What gsettings says when it fails reaches the user; nothing is listed.
    void failuresAreTold() {
        // From now on every script call exits 1 with the schema message, and install must return
        // that text.
        QFile(bin->filePath(QStringLiteral("broken"))).open(QIODevice::WriteOnly);
        const QString error = gnomeKeybindings::install(QStringLiteral("recallo"));
        QVERIFY2(error.contains(QStringLiteral("No such schema")), qPrintable(error));
        QVERIFY(listed().isEmpty());
        // The temporary QTemporaryDir is destroyed at the end of this statement, so PATH names a
        // directory that no longer exists and no gsettings can be found; remove's error must then
        // name gsettings.
        qputenv("PATH", QTemporaryDir().path().toUtf8());
        QVERIFY(gnomeKeybindings::remove().contains(QStringLiteral("gsettings")));
    }

    // The window sets them up only when asked, and takes them away again.
    void windowButtonsAddAndRemove() {
        // A colon-separated desktop list that contains GNOME; with it the window offers the GNOME
        // buttons in place of the Lines view.
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        userHasAShortcut();
        showKeyboardShortcuts();
        KeyboardShortcuts* window = existingInstance<KeyboardShortcuts>();
        QVERIFY(window && window->AddToGnome && !window->Lines);
        // Opening the window alone changes nothing in gsettings.
        QCOMPARE(listed(), QStringList{otherEntry});
        QVERIFY(window->AddToGnome->isEnabled());
        QVERIFY(!window->RemoveFromGnome->isEnabled());
        window->AddToGnome->click();
        QCOMPARE(listed(), QStringList{otherEntry} + ours());
        QVERIFY(!window->AddToGnome->isEnabled());
        QVERIFY(window->RemoveFromGnome->isEnabled());
        // The status text and the enabled state of each button follow whether our entries are
        // listed.
        QCOMPARE(window->Status->text(), QStringLiteral("The keys are set up in GNOME."));
        window->RemoveFromGnome->click();
        QCOMPARE(listed(), QStringList{otherEntry});
        QVERIFY(window->AddToGnome->isEnabled());
        QCOMPARE(window->Status->text(), QStringLiteral("The keys are not set up in GNOME yet."));
    }
};

RECALLO_TEST_MAIN(GnomeKeybindingsTest)
#include "test_gnomeKeybindings.moc"
