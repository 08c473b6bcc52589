<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program and help text
The Recallo developers

Icons
The Recallo artwork team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>When Recallo last quit, your phrases could not be saved in “%1”. They were kept in “%2”. To use them, choose “Load File” in the Phrase Maintenance window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t create overlay window!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved in “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Recallo last quit, your changes to the phrases could not be saved, neither in “%1” nor in a recovery file, and were lost.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Drills you with study cards flashed over your desktop.
Started without options, it opens the Control Panel.
The options --next to --show act on the Recallo that is running, as
its arrow keys and buttons do; bind them to keys in your desktop&apos;s
shortcut settings, for example: recallo --next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this help and Qt&apos;s own options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo is not running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running Recallo does not know --%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the running Recallo did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one action at a time, not %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the next card of a manual run, as the up arrow key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the answer to the card, as the left arrow key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marks the card incorrect, as the right arrow key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pauses or continues an automatic run, as the down arrow key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts a run, as the Start button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stops the run, as the Stop button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brings the Control Panel to the front.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Recallo Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help text could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome to Recallo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo helps you practise any subject you like, from vocabulary and place names to faces and flags. It flashes study cards in the middle of your screen for a moment: text cards (a phrase with its expected answer) or picture cards (a JPEG picture whose file name is the answer).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo can show Latin, Japanese, Spanish, French, German, Greek, Korean, Cyrillic, Hebrew, Russian, Afrikaans, Polish and many other characters, as long as your system has a font installed that contains them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text mode:
Each phrase is flashed in the middle of the screen, above your other windows. A phrase may be up to 50 characters long and an answer up to 36. When a phrase is too wide for the screen, only the words that fit are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text phrases preparation:
Choose Phrases &gt; Show Phrases to open the Phrase Maintenance window. The first time, the list holds the default phrases: baseball teams with their home towns. You can add, change and delete phrases right there. You can also prepare a list in any text editor: write one phrase per line, then a tab, then the expected answer. Use as many lines as you like and save the file as plain UTF-8 text, then load it in the Phrase Maintenance window. &quot;Load File&quot; replaces the list with the rows of a file; Phrases &gt; Append Phrases... adds them to the list. Both read tab-separated files, comma- or semicolon-separated files (CSV, with quotes) and the plain-text notes export of other flash-card programs; a phrase longer than 50 characters or an answer longer than 36 is cut, and rows the list already holds are left out. Recallo tells you what it read. When you are done, close the window with its close button; your list is kept for next time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture mode:
Pictures are flashed in the middle of the screen, above all other windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture preparation:
The first time you choose Picture mode in the Setup window, Recallo makes a folder named &quot;RCPictures&quot; in your Documents folder (when there is none yet). Copy or drag your JPEG pictures into it with your file manager. Name each file after what it shows, for example &quot;Any File.jpg&quot; (spaces are fine): the file name without &quot;.jpg&quot; is the expected answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Control Panel and Setup
The Control Panel is the first window you see. Click &quot;Setup&quot; to open the Setup window, where you choose the mode (Text or Picture), the time a card stays on screen (1 - 10 seconds), the period between cards in automatic mode (3 - 30 seconds), the text colour, bold text, the font size, and whether cards come in random order, in step-through order, or weak cards first (the cards you are most likely to have forgotten come first, judged from all your earlier answers and how long ago they were; one card you have never seen comes after every three you know, and a card you miss comes first again in the next round). Click &quot;Done&quot; to return to the Control Panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running
Click &quot;Start&quot; to begin. In Automatic mode a card is flashed at every period; in Manual mode the next card comes when you click &quot;Next&quot;. Click &quot;Show Answer&quot; to see the expected answer of the card just flashed. In step-through order, &quot;Scramble&quot; puts the list in a random order and &quot;Sort&quot; brings back the alphabetical order (by phrase, or by picture name); the button you used last shows its caption in italics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping score
With &quot;Keep Score&quot; on, every card counts as answered correctly unless you click &quot;Incorrect&quot; while it is the current card. The Control Panel shows how many answers were correct and incorrect and the percentage correct. In step-through order the cards you missed are shown again at the end of the list; that list of missed cards is emptied each time you click &quot;Start&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your progress
Every run that scored a card is kept in a history, and Recallo remembers how often you saw and missed each card. Choose Phrases &gt; Statistics to see the percentage correct of each run, the cards shown per day and the cards you missed most often; &quot;Export CSV...&quot; saves the history for a spreadsheet. Both files live in the folder &quot;recallo&quot; of your data folder (usually ~/.local/share/recallo).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause and continue
In automatic mode you can pause the flashes at any time with &quot;Pause&quot; and go on with &quot;Continue&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs that wait for you
In automatic mode Recallo also pauses by itself while nobody can see the cards: when you have not used the keyboard or the mouse for the time set in Setup (&quot;Pause when I am away for&quot;, 3 minutes at first), when the screen is locked, and while a full-screen window such as a presentation or a video is active (&quot;Hold cards while a full-screen window is active&quot;). The Control Panel says why it paused, and the run goes on when you are back. When you continue, Recallo asks whether the cards shown while you seemed away count as correct: if you were there and knew them, count them; if you were not, leave them out. Stopping the run without answering leaves them out. &quot;Continue&quot; always goes on at once after that question. The Statistics window shows, besides your runs, how likely you are to remember each card now, how many cards you will likely have forgotten by tomorrow, and, once you have answered enough cards, how well these predictions matched your answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tray icon
Where the desktop has a system tray, Recallo shows an icon there. Its menu starts, stops, pauses and continues a run as the Control Panel&apos;s buttons do, shows the Control Panel and quits Recallo; its tooltip shows the state of the run and the score. Turn it off with &quot;Show tray icon&quot; in Setup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts:
While a run is in progress, the arrow keys stand for the buttons:
Up arrow -&gt;	Next
Left arrow -&gt;	Show Answer
Right arrow -&gt;	Incorrect
Down arrow -&gt;	Pause/Continue
The same actions can be given from the command line to the Recallo that is running, so that the desktop can bind them to keys:
recallo --next -&gt;	Next
recallo --show-answer -&gt;	Show Answer
recallo --incorrect -&gt;	Incorrect
recallo --pause -&gt;	Pause/Continue
recallo --start, recallo --stop -&gt;	Start, Stop
recallo --show -&gt;	brings the Control Panel to the front
They do exactly what the key or button does, and nothing when the button is disabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys on a Wayland desktop
On a Wayland desktop Recallo cannot see the arrow keys while a window of another Wayland program has the focus. Instead the desktop itself passes keys on to Recallo; Recallo Help &gt; Keyboard Shortcuts… shows them and how your desktop gets them. They work whatever window has the focus:
Ctrl+Alt+Super+Up -&gt;	Next
Ctrl+Alt+Super+Left -&gt;	Show Answer
Ctrl+Alt+Super+Right -&gt;	Incorrect
Ctrl+Alt+Super+Down -&gt;	Pause/Continue
No desktop uses these keys for itself. Super is the key with the Windows logo.
KDE Plasma: Recallo registers the keys itself while it runs and frees them when it quits. System Settings &gt; Shortcuts &gt; Recallo changes them.
GNOME: the button &quot;Add to GNOME&quot; in the Keyboard Shortcuts window adds one custom shortcut per command (&quot;recallo --next&quot; and so on); &quot;Remove from GNOME&quot; takes them away again. Your other shortcuts stay as they are. You can also change them in Settings &gt; Keyboard &gt; Keyboard Shortcuts &gt; View and Customize Shortcuts &gt; Custom Shortcuts.
sway: add the lines the window shows, such as &quot;bindsym Ctrl+Alt+Mod4+Up exec recallo --next&quot;, to ~/.config/sway/config (its Copy button copies them) and reload it (Super+Shift+C).
Other desktops: bind the commands above to the keys in their keyboard or shortcut settings.
F1 opens this help; File &gt; Quit (Ctrl+Q) quits Recallo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing
To print this help, choose File &gt; Print Help (Ctrl+P).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings are saved between sessions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons drawn for Recallo by its own artwork team.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>The program “gsettings” could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program “gsettings” did not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME&apos;s settings could not be changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a Wayland desktop Recallo cannot see the arrow keys while a window of another program has the focus. These keys do what the arrow keys do, whatever window has the focus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On KDE Plasma Recallo registers these keys itself while it runs and frees them when it quits. To choose other keys, open System Settings &gt; Shortcuts &gt; Recallo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME can run these commands when you press the keys. Recallo can add them to your custom shortcuts for you (Settings &gt; Keyboard &gt; Keyboard Shortcuts &gt; Custom Shortcuts, where you can change or delete them); your other shortcuts stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add these lines to sway&apos;s configuration file, ~/.config/sway/config, then reload it (Super+Shift+C):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bind these commands to the keys in your desktop&apos;s keyboard shortcut settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none: the keys are taken by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys are registered with KDE Plasma.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registering the keys with KDE Plasma…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcut service did not answer (%1). In System Settings &gt; Shortcuts, add a command such as “recallo --next” instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys are not registered with KDE Plasma. In System Settings &gt; Shortcuts, add a command such as “recallo --next” instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys are set up in GNOME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keys are not set up in GNOME yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+Super+Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+Super+Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+Super+Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause/Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+Super+Down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Recallo could not start a mail program to write to this address. You can copy the address and write from the mail program you use:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo could not open this page, because no web browser is set up to open it. You can copy its address and open it in a browser yourself:

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>“%1” is not UTF-8 text; it was read as %2. The phrases are saved as UTF-8 once they change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrase Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Phrases:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Default List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Flash Phrase and Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Phrase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your phrases could not be read from “%1”: %2

That file is left as it is: changes made to the phrases now are not saved in it. Use “Save File” to keep them in another file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be read: %2

The phrase table is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phrases could not be saved in “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no phrases loaded.  I will use the default phrases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your phrases could not be saved in “%1”: %2

Do you want to save them in another file? Otherwise the Phrase Maintenance window stays open with your phrases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading phrases… %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your phrases could not be saved in “%1”: %2

They could not be kept in a recovery file either. Do you want to save them in another file? Otherwise your changes to them are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your phrases could not be saved in “%1”: %2

Do you want to save them in another file? Otherwise they are kept in “%3”, and Recallo tells you where when it next starts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Phrases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append Phrases...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyOverlay</name>
    <message>
        <source>This jpg does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG titled %1 is damaged! I will skip this file.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhraseImport</name>
    <message>
        <source>Rows read from “%1”: %2. Added to the phrase table: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut to 50 characters for the phrase and 36 for the answer: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped, because they were empty: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out, because the table already had them: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureFolder</name>
    <message>
        <source>There are no jpg pictures in the %1 folder.  To use the Pictures mode, you must add jpg pictures to this folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunTray</name>
    <message>
        <source>Recallo: stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo: paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo: running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score %1 (%2 correct, %3 incorrect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScoreHistory</name>
    <message>
        <source>there is no folder for data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk did not take it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Recallo Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage correct per run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards missed most often</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Card</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the Score History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The history could not be exported to “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chance of recalling each card now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted and actual recall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No card has been scored yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards likely forgotten by tomorrow: %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predicted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StudyLog</name>
    <message>
        <source>This run could not be added to your score history in “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What Recallo learnt of your cards could not be saved in “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your card statistics in “%1” have damaged lines; Recallo skipped them and kept the rest (lines skipped: %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score history in “%1” has damaged lines; Recallo skipped them and kept the other runs (lines skipped: %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo moved it to “%1”, where it stays as it was, and starts a new file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo leaves it as it is and writes nothing to it until it can be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your card statistics in “%1” could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file as it was is kept in “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your score history in “%1” could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>the file is too large (over %1 MB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an ordinary file (a device, a pipe or a socket)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaylandNotice</name>
    <message>
        <source>Recallo is running without an X server (XWayland): the arrow keys work only while a Recallo window has the focus. Choose Recallo Help &gt; Keyboard Shortcuts… for keys that work whatever window has the focus (the commands “recallo --next”, “recallo --show-answer”, “recallo --incorrect” and “recallo --pause” for your desktop&apos;s shortcut settings).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo is running without an X server (XWayland), on a desktop that has no layer above all windows for its cards: cards are shown in windows of their own, which the desktop places, which may not stay above other windows and may take the keyboard focus. The arrow keys work only while a Recallo window has the focus. Choose Recallo Help &gt; Keyboard Shortcuts… for keys that work whatever window has the focus (the commands “recallo --next”, “recallo --show-answer”, “recallo --incorrect” and “recallo --pause” for your desktop&apos;s shortcut settings).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using a Wayland desktop, where Recallo cannot see the arrow keys while another program&apos;s window has the focus. Choose Recallo Help &gt; Keyboard Shortcuts… for keys that do what the arrow keys do whatever window has the focus, and how to set them up on your desktop (the commands “recallo --next”, “recallo --show-answer”, “recallo --incorrect” and “recallo --pause” for its shortcut settings).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto/Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused: away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused: locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused: full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading phrases… %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards Shown While Away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count the card shown while you were away as correct?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count the %1 cards shown while you were away as correct?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Window2</name>
    <message>
        <source>%1 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no phrases loaded.  I will open the Phrase Maintenance window so that you can add phrases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recallo Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-Screen Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Wrenfield</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period Between Displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step Through</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weak Cards First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause when I am away for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold cards while a full-screen window is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefModule</name>
    <message>
        <source>there is no folder for preferences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <source>Self Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
