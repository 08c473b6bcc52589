// The help text, one translatable paragraph at a time.
#include <QCoreApplication>
#include <QStringList>

#include "help/Help.h"

namespace {

// Each entry is the source text of one paragraph. QT_TRANSLATE_NOOP only marks the literal for
// extraction under the context "Help" and leaves the pointer unchanged. The actual translation
// happens in helpText(), which must use that same context, or the lookup finds nothing and the
// untranslated text is shown. The order of the entries is the order in which the paragraphs appear
// in the Help window and on paper. A line break inside an entry separates a heading from its body.
// Lines of the form "key ->\tbutton" rely on the Help window's tab stop of 120 to line up their
// second column.
const char* const Paragraphs[] = {
    QT_TRANSLATE_NOOP("Help", "Welcome to Recallo"),
    QT_TRANSLATE_NOOP(
        "Help",
        "Recallo helps you practise any subject you like, from vocabulary and place names to faces "
        "and flags. It flashes study cards in the middle of your screen for a moment: text cards (a "
        "phrase with its expected answer) or picture cards (a JPEG picture whose file name is the "
        "answer)."),
    QT_TRANSLATE_NOOP(
        "Help",
        "Recallo can show Latin, Japanese, Spanish, French, German, Greek, Korean, Cyrillic, Hebrew, "
        "Russian, Afrikaans, Polish and many other characters, as long as your system has a font "
        "installed that contains them."),
    QT_TRANSLATE_NOOP(
        "Help",
        "Text mode:\n"
        "Each phrase is flashed in the middle of the screen, above your other windows. A phrase may "
        "be up to 50 characters long and an answer up to 36. When a phrase is too wide for the "
        "screen, only the words that fit are shown."),
    QT_TRANSLATE_NOOP(
        "Help",
        "Text phrases preparation:\n"
        "Choose Phrases > Show Phrases to open the Phrase Maintenance window. The first time, the "
        "list holds the default phrases: baseball teams with their home towns. You can add, change "
        "and delete phrases right there. You can also prepare a list in any text editor: write one "
        "phrase per line, then a tab, then the expected answer. Use as many lines as you like and "
        "save the file as plain UTF-8 text, then load it in the Phrase Maintenance window. \"Load "
        "File\" replaces the list with the rows of a file; Phrases > Append Phrases... adds them to "
        "the list. Both read tab-separated files, comma- or semicolon-separated files (CSV, with "
        "quotes) and the plain-text notes export of other flash-card programs; a phrase longer than "
        "50 characters or an answer longer than 36 is cut, and rows the list already holds are left "
        "out. Recallo tells you what it read. When you are done, close the window with its close "
        "button; your list is kept for next time."),
    QT_TRANSLATE_NOOP("Help",
                      "Picture mode:\n"
                      "Pictures are flashed in the middle of the screen, above all other windows."),
    QT_TRANSLATE_NOOP(
        "Help",
        "Picture preparation:\n"
        "The first time you choose Picture mode in the Setup window, Recallo makes a folder named "
        "\"RCPictures\" in your Documents folder (when there is none yet). Copy or drag your JPEG "
        "pictures into it with your file manager. Name each file after what it shows, for example "
        "\"Any File.jpg\" (spaces are fine): the file name without \".jpg\" is the expected answer."),
    QT_TRANSLATE_NOOP(
        "Help",
        "The Control Panel and Setup\n"
        "The Control Panel is the first window you see. Click \"Setup\" to open the Setup window, "
        "where you choose the mode (Text or Picture), the time a card stays on screen (1 - 10 "
        "seconds), the period between cards in automatic mode (3 - 30 seconds), the text colour, "
        "bold text, the font size, and whether cards come in random order, in step-through order, or "
        "weak cards first (the cards you are most likely to have forgotten come first, judged from "
        "all your earlier answers and how long ago they were; one card you have never seen comes "
        "after every three you know, and a card you miss comes first again in the next round). Click "
        "\"Done\" to return to the Control Panel."),
    QT_TRANSLATE_NOOP(
        "Help",
        "Running\n"
        "Click \"Start\" to begin. In Automatic mode a card is flashed at every period; in Manual "
        "mode the next card comes when you click \"Next\". Click \"Show Answer\" to see the expected "
        "answer of the card just flashed. In step-through order, \"Scramble\" puts the list in a "
        "random order and \"Sort\" brings back the alphabetical order (by phrase, or by picture "
        "name); the button you used last shows its caption in italics."),
    QT_TRANSLATE_NOOP(
        "Help",
        "Keeping score\n"
        "With \"Keep Score\" on, every card counts as answered correctly unless you click "
        "\"Incorrect\" while it is the current card. The Control Panel shows how many answers were "
        "correct and incorrect and the percentage correct. In step-through order the cards you "
        "missed are shown again at the end of the list; that list of missed cards is emptied each "
        "time you click \"Start\"."),
    QT_TRANSLATE_NOOP(
        "Help",
        "Your progress\n"
        "Every run that scored a card is kept in a history, and Recallo remembers how often you saw "
        "and missed each card. Choose Phrases > Statistics to see the percentage correct of each "
        "run, the cards shown per day and the cards you missed most often; \"Export CSV...\" saves "
        "the history for a spreadsheet. Both files live in the folder \"recallo\" of your data "
        "folder (usually ~/.local/share/recallo)."),
    QT_TRANSLATE_NOOP("Help",
                      "Pause and continue\n"
                      "In automatic mode you can pause the flashes at any time with \"Pause\" and go on with "
                      "\"Continue\"."),
    QT_TRANSLATE_NOOP(
        "Help",
        "Runs that wait for you\n"
        "In automatic mode Recallo also pauses by itself while nobody can see the cards: when you "
        "have not used the keyboard or the mouse for the time set in Setup (\"Pause when I am away "
        "for\", 3 minutes at first), when the screen is locked, and while a full-screen window such "
        "as a presentation or a video is active (\"Hold cards while a full-screen window is "
        "active\"). The Control Panel says why it paused, and the run goes on when you are back. "
        "When you continue, Recallo asks whether the cards shown while you seemed away count as "
        "correct: if you were there and knew them, count them; if you were not, leave them out. "
        "Stopping the run without answering leaves them out. \"Continue\" always goes on at once "
        "after that question. The Statistics window shows, besides your runs, how likely you are to "
        "remember each card now, how many cards you will likely have forgotten by tomorrow, and, "
        "once you have answered enough cards, how well these predictions matched your answers."),
    QT_TRANSLATE_NOOP(
        "Help",
        "Tray icon\n"
        "Where the desktop has a system tray, Recallo shows an icon there. Its menu starts, stops, "
        "pauses and continues a run as the Control Panel's buttons do, shows the Control Panel and "
        "quits Recallo; its tooltip shows the state of the run and the score. Turn it off with "
        "\"Show tray icon\" in Setup."),
    QT_TRANSLATE_NOOP(
        "Help",
        "Keyboard shortcuts:\n"
        "While a run is in progress, the arrow keys stand for the buttons:\n"
        "Up arrow ->\tNext\n"
        "Left arrow ->\tShow Answer\n"
        "Right arrow ->\tIncorrect\n"
        "Down arrow ->\tPause/Continue\n"
        "The same actions can be given from the command line to the Recallo that is running, so that "
        "the desktop can bind them to keys:\n"
        "recallo --next ->\tNext\n"
        "recallo --show-answer ->\tShow Answer\n"
        "recallo --incorrect ->\tIncorrect\n"
        "recallo --pause ->\tPause/Continue\n"
        "recallo --start, recallo --stop ->\tStart, Stop\n"
        "recallo --show ->\tbrings the Control Panel to the front\n"
        "They do exactly what the key or button does, and nothing when the button is disabled."),
    QT_TRANSLATE_NOOP(
        "Help",
        "Keys on a Wayland desktop\n"
        "On a Wayland desktop Recallo cannot see the arrow keys while a window of another Wayland "
        "program has the focus. Instead the desktop itself passes keys on to Recallo; Recallo Help > "
        "Keyboard Shortcuts… shows them and how your desktop gets them. They work whatever window has "
        "the focus:\n"
        "Ctrl+Alt+Super+Up ->\tNext\n"
        "Ctrl+Alt+Super+Left ->\tShow Answer\n"
        "Ctrl+Alt+Super+Right ->\tIncorrect\n"
        "Ctrl+Alt+Super+Down ->\tPause/Continue\n"
        "No desktop uses these keys for itself. Super is the key with the Windows logo.\n"
        "KDE Plasma: Recallo registers the keys itself while it runs and frees them when it quits. "
        "System Settings > Shortcuts > Recallo changes them.\n"
        "GNOME: the button \"Add to GNOME\" in the Keyboard Shortcuts window adds one custom shortcut "
        "per command (\"recallo --next\" and so on); \"Remove from GNOME\" takes them away again. "
        "Your other shortcuts stay as they are. You can also change them in Settings > Keyboard > "
        "Keyboard Shortcuts > View and Customize Shortcuts > Custom Shortcuts.\n"
        "sway: add the lines the window shows, such as \"bindsym Ctrl+Alt+Mod4+Up exec recallo "
        "--next\", to ~/.config/sway/config (its Copy button copies them) and reload it "
        "(Super+Shift+C).\n"
        "Other desktops: bind the commands above to the keys in their keyboard or shortcut settings.\n"
        "F1 opens this help; File > Quit (Ctrl+Q) quits Recallo."),
    QT_TRANSLATE_NOOP("Help",
                      "Printing\n"
                      "To print this help, choose File > Print Help (Ctrl+P)."),
    QT_TRANSLATE_NOOP("Help", "Settings are saved between sessions."),
    QT_TRANSLATE_NOOP("Help", "Icons drawn for Recallo by its own artwork team."),
};

}  // namespace

// Translates every paragraph at run time and joins them into the single text that the Help window
// shows and prints. Because translation happens on each call rather than when the array is
// initialised, a translator installed before the call takes effect. When no translation is loaded
// for a paragraph, QCoreApplication::translate returns the source text, so the help always shows
// something in some language.
QString helpText() {
    // Collects one translated string per entry of Paragraphs, keeping the order of the array.
    QStringList paragraphs;
    // The context must be "Help", the same one QT_TRANSLATE_NOOP marked above. A different context
    // would find no translation and fall back to the source text.
    for (const char* paragraph : Paragraphs)
        paragraphs << QCoreApplication::translate("Help", paragraph);
    // The paragraphs are separated by one blank line, and the text ends with a single line end.
    // For example, three paragraphs A, B and C give "A\n\nB\n\nC\n". No separator is added before
    // the first paragraph, and there is no trailing blank line.
    return paragraphs.join(QStringLiteral("\n\n")) + u'\n';
}
