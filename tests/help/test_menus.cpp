/*
 * Tests the two menu bars and the commands behind their items. describe and shownTitle turn a bar
 * into lines of text that the data rows spell out. item finds an action by its object name in a
 * window's bar, and openInstances counts open top-level windows of one type. initTestCase
 * registers the menu handlers once, init gives each test a new FreshProgram, and cleanup drops it.
 * Most tests first show the Control Panel through controlPanel, so that triggered items and typed
 * keys reach an active window.
 */
#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

#include "control_panel/Window1.h"
#include "core/ImplicitInstance.h"
#include "core/Module1.h"
#include "help/AboutBox.h"
#include "help/Help.h"
#include "help/MenuBars.h"
#include "help/selfTest.h"
#include "library/Maintenance.h"
#include "prefs/prefModule.h"
#include "scheduler/Window2.h"
#include "shortcuts/KeyboardShortcuts.h"
#include "support/ProgramState.h"
#include "support/TestMain.h"

namespace {
// A title as it reads, without its mnemonic mark.
QString shownTitle(QString title) {
    // A doubled && stands for a literal ampersand, so it is parked as \x01 while the single marks
    // are removed, then put back as one &: "Save && E&xit" reads "Save & Exit".
    title.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    title.remove(QLatin1Char('&'));
    return title.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

// One line per menu ("name: title" as it reads) and per item ("  name: text [shortcut]").
QStringList describe(QMenuBar* bar) {
    // Menu titles are shown as they read, but item texts keep their & marks, which is why the rows
    // say "File" but "&Quit". A separator prints as "-" after its object name. A hidden item still
    // gets a line, ending in "(hidden)".
    QStringList lines;
    for (QAction* menuAction : bar->actions()) {
        QMenu* menu = menuAction->menu();
        lines << menu->objectName() + QStringLiteral(": ") + shownTitle(menu->title());
        for (QAction* item : menu->actions()) {
            QString line = QStringLiteral("  ") + item->objectName() + QStringLiteral(": ") +
                           (item->isSeparator() ? QStringLiteral("-") : item->text());
            if (!item->shortcut().isEmpty())
                line += QStringLiteral(" [") + item->shortcut().toString() + QLatin1Char(']');
            if (!item->isVisible())
                line += QStringLiteral(" (hidden)");
            lines << line;
        }
    }
    return lines;
}

// Searches every QMenu under the window's bar and returns the first action with that name.
QAction* item(RecalloWindow& window, const QString& name) {
    for (QMenu* menu : window.menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->objectName() == name)
                return action;
    // A name that is not found ends the whole test program, not only the current test.
    qFatal("no menu item %s", qPrintable(name));
}

template <class T>
int openInstances() {
    // A window that has been closed but not deleted is not counted, so a count of 1 after two
    // triggers shows that the second trigger reused the first window.
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<T*>(w); window && !window->isClosed())
            ++count;
    return count;
}
}  // namespace

class MenusTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FreshProgram> fake;

    Window1& controlPanel() {
        Window1& panel = implicitInstance<Window1>();
        panel.Show();
        // If the panel never becomes active, only a warning is logged and the test goes on.
        if (!QTest::qWaitForWindowActive(&panel))
            qWarning("Control Panel not active");
        return panel;
    }

private Q_SLOTS:
    void initTestCase() { App().registerMenuHandlers(); }

    void init() { fake = std::make_unique<FreshProgram>(); }
    void cleanup() { fake.reset(); }

    // MenuBar1 is the bar of the Control Panel and the Setup window; MenuBar2, the Help window's
    // bar, has only File and Edit, and its separators carry their own names.
    void menuBars_data() {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("MenuBar1") << "MenuBar1"
                                  << QStringList{"FileMenu: File",
                                                 "  FilePrintHelp: Print Help [Ctrl+P]",
                                                 "  FileQuit: &Quit [Ctrl+Q]",
                                                 "EditMenu: Edit",
                                                 "  EditUndo: &Undo [Ctrl+Z]",
                                                 "  UntitledMenu1: -",
                                                 "  EditCut: Cu&t [Ctrl+X]",
                                                 "  EditCopy: &Copy [Ctrl+C]",
                                                 "  EditPaste: &Paste [Ctrl+V]",
                                                 "  EditClear: &Delete",
                                                 "  UntitledMenu0: -",
                                                 "  EditSelectAll: Select &All [Ctrl+A]",
                                                 "PhrasesMenu: Phrases",
                                                 "  PhrasesShow: Show Phrases",
                                                 "  PhrasesAppend: Append Phrases...",
                                                 "  PhrasesStatistics: Statistics",
                                                 "CheckforUpdateMenu: Check for Update",
                                                 "  CheckforUpdateCheckNow: Check Now",
                                                 "  CheckforUpdateAbout: About...",
                                                 "HelpMenu: Recallo Help",
                                                 "  HelpShow: Show Help [F1]",
                                                 "  HelpKeyboardShortcuts: Keyboard Shortcuts… (hidden)"};
        QTest::newRow("MenuBar2") << "MenuBar2"
                                  << QStringList{"FileMenu: File",
                                                 "  FilePrintHelp: Print Help [Ctrl+P]",
                                                 "  FileQuit: &Quit [Ctrl+Q]",
                                                 "EditMenu: Edit",
                                                 "  EditUndo: &Undo [Ctrl+Z]",
                                                 "  EditSeparator1: -",
                                                 "  EditCut: Cu&t [Ctrl+X]",
                                                 "  EditCopy: &Copy [Ctrl+C]",
                                                 "  EditPaste: &Paste [Ctrl+V]",
                                                 "  EditClear: &Delete",
                                                 "  EditSeparator2: -",
                                                 "  EditSelectAll: Select &All [Ctrl+A]"};
    }
    void menuBars() {
        QFETCH(QString, bar);
        QFETCH(QStringList, expected);
        QWidget parent;
        // The plain QWidget owns the bar it is given and deletes it when the test returns.
        QMenuBar* made = bar == QLatin1String("MenuBar1") ? makeMenuBar1(&parent) : makeMenuBar2(&parent);
        QCOMPARE(describe(made), expected);
        // Every visible action must be enabled; a hidden one may be disabled.
        for (QMenu* menu : made->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                QVERIFY2(action->isEnabled() || !action->isVisible(), qPrintable(action->objectName()));
        // Alt and a letter opens each menu: one mark per title, no letter twice.
        QSet<QChar> letters;
        for (QAction* menuAction : made->actions()) {
            const QString title = menuAction->menu()->title();
            const QKeySequence mnemonic = QKeySequence::mnemonic(title);
            QVERIFY2(!mnemonic.isEmpty(), qPrintable(title));
            // The letter after a title's first & is compared in lower case, so "&File" and "&find"
            // would count as one letter used twice.
            const QChar letter = title.at(title.indexOf(QLatin1Char('&')) + 1).toLower();
            QVERIFY2(!letters.contains(letter), qPrintable(title));
            letters.insert(letter);
        }
    }

    // The Control Panel and the Setup window each carry a bar named MenuBar1, and the Help window
    // carries MenuBar2.
    void windowsCarryTheirBars() {
        Window1& panel = controlPanel();
        QCOMPARE(panel.menuBar()->objectName(), QStringLiteral("MenuBar1"));
        QCOMPARE(implicitInstance<Window2>().menuBar()->objectName(), QStringLiteral("MenuBar1"));
        App()._HelpShow_Action();
        Help* help = existingInstance<Help>();
        QVERIFY(help);
        QCOMPARE(help->menuBar()->objectName(), QStringLiteral("MenuBar2"));
        // The bar sits above the content, which keeps its size.
        QCOMPARE(help->content()->size(), QSize(350, 348));
        QVERIFY(help->content()->geometry().top() >= help->menuBar()->geometry().bottom());
    }

    void showPhrasesStopsAnAutomaticRunAndPlacesTheWindow() {
        Window1& panel = controlPanel();
        Window2& setup = implicitInstance<Window2>();
        // Both repeating flash timers are set running and the single-shot FlashTime is armed, so
        // the test can see which ones Show Phrases stops.
        setup.FlashTimer->setMode(Timer::ModeMultiple);
        setup.PictureFlashTimer->setMode(Timer::ModeMultiple);
        setup.FlashTime->setMode(Timer::ModeSingle);
        Maintenance& phrases = implicitInstance<Maintenance>();
        phrases.Show();
        phrases.Left(300);  // where the user left it
        phrases.Top(420);
        phrases.hide();

        // The Phrases window was left hidden at 300, 420; the item must show it again at 50, 110,
        // whatever place it was left at.
        item(panel, QStringLiteral("PhrasesShow"))->trigger();

        QCOMPARE(setup.FlashTimer->mode(), Timer::ModeOff);
        QCOMPARE(setup.PictureFlashTimer->mode(), Timer::ModeOff);
        QCOMPARE(setup.FlashTime->mode(), Timer::ModeSingle);  // the card on screen still goes away
        QVERIFY(phrases.isVisible());
        QCOMPARE(phrases.Left(), 50);
        QCOMPARE(phrases.Top(), 110);
    }

    void showHelpTwiceMakesOneWindow() {
        Window1& panel = controlPanel();
        item(panel, QStringLiteral("HelpShow"))->trigger();
        Help* first = existingInstance<Help>();
        QVERIFY(first);
        QVERIFY(QTest::qWaitForWindowActive(first));
        // The panel is made active again between the two triggers, so the second trigger has to
        // bring the existing Help window back to the front.
        panel.Show();
        QVERIFY(QTest::qWaitForWindowActive(&panel));
        item(panel, QStringLiteral("HelpShow"))->trigger();
        QCOMPARE(existingInstance<Help>(), first);
        QCOMPARE(openInstances<Help>(), 1);
        QVERIFY(QTest::qWaitForWindowActive(first));  // brought to the front
        // RCPictures is one of the literals that the help text keeps in every language, so it
        // shows that the help text is in the window.
        QVERIFY(first->TextArea1->toPlainText().contains(QStringLiteral("RCPictures")));
    }

    void printHelpInTheHelpWindowRunsOnce() {
        controlPanel();
        App()._HelpShow_Action();
        Help* help = existingInstance<Help>();
        QVERIFY(QTest::qWaitForWindowActive(help));
        // The print dialog and the print job are each counted once. Afterwards no Help instance is
        // left.
        item(*help, QStringLiteral("FilePrintHelp"))->trigger();
        QCOMPARE(fake->dialogs.printDialogs, 1);
        QCOMPARE(fake->printing.jobs, 1);
        QVERIFY(!existingInstance<Help>());
    }

    // One action per item: Ctrl+P works from a window without a bar, and the
    // bars of the Control Panel, the Setup window and the Help window do not
    // make it ambiguous.
    void shortcutWorksFromEveryWindow() {
        // The Control Panel, the Setup window and the Help window all exist, so their three bars
        // are in place together.
        controlPanel();
        implicitInstance<Window2>();
        App()._HelpShow_Action();
        App()._CheckforUpdateAbout_Action();
        AboutBox* about = existingInstance<AboutBox>();
        QVERIFY(QTest::qWaitForWindowActive(about));
        // Ctrl+P typed in the About box, which has no bar, must open exactly one print dialog.
        QTest::keyClick(about, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(fake->dialogs.printDialogs, 1);
        QVERIFY(!existingInstance<Help>());
    }

    void f1OpensTheHelpFromAnyWindow() {
        controlPanel();
        App()._CheckforUpdateAbout_Action();
        AboutBox* about = existingInstance<AboutBox>();
        QVERIFY(QTest::qWaitForWindowActive(about));
        QVERIFY(!existingInstance<Help>());
        // F1 typed in the About box must make a Help window where none existed, and show it.
        QTest::keyClick(about, Qt::Key_F1);
        QVERIFY(existingInstance<Help>() && existingInstance<Help>()->isVisible());
    }

    void editItemsActOnTheFocusedControl() {
        App()._HelpShow_Action();
        Help* help = existingInstance<Help>();
        QVERIFY(QTest::qWaitForWindowActive(help));
        // The Edit items act on the focused control, so the test waits until the focus has
        // actually arrived.
        help->TextArea1->setFocus();
        QTRY_VERIFY(help->TextArea1->hasFocus());
        const QString text = help->TextArea1->toPlainText();
        item(*help, QStringLiteral("EditSelectAll"))->trigger();
        // selectedText() turns line breaks into paragraph separators, so only the lengths are
        // compared, not the strings.
        QCOMPARE(help->TextArea1->textCursor().selectedText().size(), text.size());
        item(*help, QStringLiteral("EditCopy"))->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        // Read-only: neither the menu nor typing changes the help text.
        item(*help, QStringLiteral("EditCut"))->trigger();
        // Cut and Delete run on the whole selection, and keys are typed after them. The text must
        // still be unchanged.
        item(*help, QStringLiteral("EditClear"))->trigger();
        QTest::keyClicks(help->TextArea1, QStringLiteral("xyz"));
        QCOMPARE(help->TextArea1->toPlainText(), text);
    }

    void checkNowAndAboutShowOneWindowEach() {
        Window1& panel = controlPanel();
        item(panel, QStringLiteral("CheckforUpdateCheckNow"))->trigger();
        item(panel, QStringLiteral("CheckforUpdateCheckNow"))->trigger();
        // Each item is triggered twice and must leave one open window, and each window's label
        // must read the build's RECALLO_VERSION.
        QCOMPARE(openInstances<selfTest>(), 1);
        selfTest* test = existingInstance<selfTest>();
        QVERIFY(test->isVisible());
        QCOMPARE(test->StaticText2->text(), QStringLiteral(RECALLO_VERSION));  // the build's version
        QVERIFY(test->PushButton1->isDefault());

        item(panel, QStringLiteral("CheckforUpdateAbout"))->trigger();
        item(panel, QStringLiteral("CheckforUpdateAbout"))->trigger();
        QCOMPARE(openInstances<AboutBox>(), 1);
        AboutBox* about = existingInstance<AboutBox>();
        QVERIFY(about->isVisible());
        QCOMPARE(about->StaticText4->text(), QStringLiteral(RECALLO_VERSION));
    }

    // Through the dispatch a menu item goes through: the window it shows,
    // and whether the command counts as handled.
    void menuCommandsShowTheirWindowAndSayWhetherTheyHandled_data() {
        // handled is what App().menuCommand returns for the item's name; in these rows it is true
        // only for About and Print Help. An empty window means that only the return value is
        // checked.
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("handled");
        QTest::newRow("Check Now") << "CheckforUpdateCheckNow"
                                   << "selfTest" << false;
        QTest::newRow("Show Help") << "HelpShow"
                                   << "Help" << false;
        QTest::newRow("Show Phrases") << "PhrasesShow"
                                      << "Maintenance" << false;
        QTest::newRow("Statistics") << "PhrasesStatistics"
                                    << "StatisticsWindow" << false;
        QTest::newRow("About") << "CheckforUpdateAbout"
                               << "AboutBox" << true;
        QTest::newRow("Print Help") << "FilePrintHelp"
                                    << "" << true;
        QTest::newRow("Keyboard Shortcuts") << "HelpKeyboardShortcuts"
                                            << "KeyboardShortcuts" << false;
    }
    void menuCommandsShowTheirWindowAndSayWhetherTheyHandled() {
        QFETCH(QString, itemName);
        QFETCH(QString, window);
        // menuCommand is called with the Control Panel active, as it would be when the user picks
        // the item there.
        controlPanel().activateWindow();
        QTEST(App().menuCommand(itemName), "handled");
        if (window.isEmpty())
            return;
        bool shown = false;
        // The window is found by its class name among the top-level widgets, and it must be
        // visible.
        for (QWidget* w : QApplication::topLevelWidgets())
            shown = shown || (w->metaObject()->className() == window && w->isVisible());
        QVERIFY2(shown, qPrintable(window));
    }

    // On a Wayland session the Help menu offers the window of the keys the
    // desktop passes on; elsewhere the arrow keys work and it stays hidden.
    void keyboardShortcutsOpenFromTheHelpMenuOnWayland() {
        // XDG_SESSION_TYPE reads wayland only while the Control Panel is first shown, then gets
        // its earlier value back. The test relies on the item's visibility being settled by then.
        const QByteArray before = qgetenv("XDG_SESSION_TYPE");
        qputenv("XDG_SESSION_TYPE", "wayland");
        Window1& panel = controlPanel();
        qputenv("XDG_SESSION_TYPE", before);
        QAction* shortcuts = item(panel, QStringLiteral("HelpKeyboardShortcuts"));
        QVERIFY(shortcuts->isVisible());
        shortcuts->trigger();
        shortcuts->trigger();
        // Two triggers, one Keyboard Shortcuts window.
        QCOMPARE(openInstances<KeyboardShortcuts>(), 1);
        KeyboardShortcuts* window = existingInstance<KeyboardShortcuts>();
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Keyboard Shortcuts"));
    }

    void aboutBoxLinksLeaveItOpen() {
        App()._CheckforUpdateAbout_Action();
        AboutBox* about = existingInstance<AboutBox>();
        about->PushButton1->click();
        about->PushButton2->click();
        // The mail button opens a mailto: address and the site button an http or https address.
        // Both leave the same About box open and visible.
        QCOMPARE(fake->desktop.openedUrls.size(), 2);
        QVERIFY(fake->desktop.openedUrls[0].startsWith(QStringLiteral("mailto:")));
        QVERIFY(QUrl(fake->desktop.openedUrls[1]).scheme().startsWith(QStringLiteral("http")));
        QCOMPARE(existingInstance<AboutBox>(), about);
        QVERIFY(about->isVisible());
    }
};

RECALLO_TEST_MAIN(MenusTest)
#include "test_menus.moc"
