<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über …</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Program and help text
The Recallo developers

Icons
The Recallo artwork team</source>
        <translation>Programm und Hilfetext
Die Recallo-Entwickler

Symbole
Das Recallo-Grafikteam</translation>
    </message>
    <message>
        <source>&amp;Email Author</source>
        <translation>&amp;E-Mail an den Autor</translation>
    </message>
    <message>
        <source>&amp;Visit Web Site</source>
        <translation>&amp;Website besuchen</translation>
    </message>
</context>
<context>
    <name>App</name>
    <message>
        <source>Can&apos;t create overlay window!</source>
        <translation>Das Overlay-Fenster kann nicht erstellt werden!</translation>
    </message>
    <message>
        <source>When Recallo last quit, your phrases could not be saved in “%1”. They were kept in “%2”. To use them, choose “Load File” in the Phrase Maintenance window.</source>
        <translation>Beim letzten Beenden von Recallo konnten Ihre Phrasen nicht in „%1“ gespeichert werden. Sie wurden in „%2“ aufbewahrt. Um sie zu verwenden, wählen Sie „Datei laden“ in der Phrasenverwaltung.</translation>
    </message>
    <message>
        <source>Your settings could not be saved in “%1”: %2</source>
        <translation>Ihre Einstellungen konnten nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>When Recallo last quit, your changes to the phrases could not be saved, neither in “%1” nor in a recovery file, and were lost.</source>
        <translation>Als Recallo zuletzt beendet wurde, konnten Ihre Änderungen an den Phrasen weder in „%1“ noch in einer Wiederherstellungsdatei gespeichert werden und sind verloren gegangen.</translation>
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
        <translation>Übt mit Ihnen Lernkarten, die über Ihrem Desktop eingeblendet werden.
Ohne Optionen gestartet, öffnet es das Bedienfeld.
Die Optionen --next bis --show wirken auf das laufende Recallo wie
dessen Pfeiltasten und Knöpfe; legen Sie sie in den Tastenkürzel-
Einstellungen Ihres Desktops auf Tasten, zum Beispiel: recallo --next</translation>
    </message>
    <message>
        <source>Shows this help.</source>
        <translation>Zeigt diese Hilfe.</translation>
    </message>
    <message>
        <source>Shows this help and Qt&apos;s own options.</source>
        <translation>Zeigt diese Hilfe und die Optionen von Qt selbst.</translation>
    </message>
    <message>
        <source>Shows the version.</source>
        <translation>Zeigt die Version.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>„%1 --help“ zeigt mehr dazu.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;.</source>
        <translation>unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Recallo is not running.</source>
        <translation>Recallo läuft nicht.</translation>
    </message>
    <message>
        <source>the running Recallo does not know --%1.</source>
        <translation>das laufende Recallo kennt --%1 nicht.</translation>
    </message>
    <message>
        <source>the running Recallo did not answer.</source>
        <translation>das laufende Recallo hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>one action at a time, not %1.</source>
        <translation>nur eine Aktion auf einmal, nicht %1.</translation>
    </message>
    <message>
        <source>Shows the next card of a manual run, as the up arrow key.</source>
        <translation>Zeigt die nächste Karte eines manuellen Durchgangs, wie die Pfeiltaste nach oben.</translation>
    </message>
    <message>
        <source>Shows the answer to the card, as the left arrow key.</source>
        <translation>Zeigt die Antwort zur Karte, wie die Pfeiltaste nach links.</translation>
    </message>
    <message>
        <source>Marks the card incorrect, as the right arrow key.</source>
        <translation>Markiert die Karte als falsch, wie die Pfeiltaste nach rechts.</translation>
    </message>
    <message>
        <source>Pauses or continues an automatic run, as the down arrow key.</source>
        <translation>Hält einen automatischen Durchgang an oder setzt ihn fort, wie die Pfeiltaste nach unten.</translation>
    </message>
    <message>
        <source>Starts a run, as the Start button.</source>
        <translation>Startet einen Durchgang, wie der Knopf „Starten“.</translation>
    </message>
    <message>
        <source>Stops the run, as the Stop button.</source>
        <translation>Stoppt den Durchgang, wie der Knopf „Stoppen“.</translation>
    </message>
    <message>
        <source>Brings the Control Panel to the front.</source>
        <translation>Holt das Bedienfeld nach vorn.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Recallo Help</source>
        <translation>Recallo-Hilfe</translation>
    </message>
    <message>
        <source>page </source>
        <translation>Seite </translation>
    </message>
    <message>
        <source>The help text could not be printed.</source>
        <translation>Der Hilfetext konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Welcome to Recallo</source>
        <translation>Willkommen bei Recallo</translation>
    </message>
    <message>
        <source>Recallo helps you practise any subject you like, from vocabulary and place names to faces and flags. It flashes study cards in the middle of your screen for a moment: text cards (a phrase with its expected answer) or picture cards (a JPEG picture whose file name is the answer).</source>
        <translation>Recallo hilft Ihnen, jedes beliebige Thema zu üben, von Vokabeln und Ortsnamen bis zu Gesichtern und Flaggen. Es blendet Lernkarten für einen Augenblick in der Mitte Ihres Bildschirms ein: Textkarten (eine Phrase mit der erwarteten Antwort) oder Bildkarten (ein JPEG-Bild, dessen Dateiname die Antwort ist).</translation>
    </message>
    <message>
        <source>Recallo can show Latin, Japanese, Spanish, French, German, Greek, Korean, Cyrillic, Hebrew, Russian, Afrikaans, Polish and many other characters, as long as your system has a font installed that contains them.</source>
        <translation>Recallo kann lateinische, japanische, spanische, französische, deutsche, griechische, koreanische, kyrillische, hebräische, russische, afrikaanse, polnische und viele andere Zeichen zeigen, sofern auf Ihrem System eine Schrift installiert ist, die sie enthält.</translation>
    </message>
    <message>
        <source>Text mode:
Each phrase is flashed in the middle of the screen, above your other windows. A phrase may be up to 50 characters long and an answer up to 36. When a phrase is too wide for the screen, only the words that fit are shown.</source>
        <translation>Textmodus:
Jede Phrase wird in der Mitte des Bildschirms über Ihren anderen Fenstern eingeblendet. Eine Phrase darf bis zu 50 Zeichen lang sein, eine Antwort bis zu 36. Ist eine Phrase zu breit für den Bildschirm, werden nur die Wörter gezeigt, die hineinpassen.</translation>
    </message>
    <message>
        <source>Text phrases preparation:
Choose Phrases &gt; Show Phrases to open the Phrase Maintenance window. The first time, the list holds the default phrases: baseball teams with their home towns. You can add, change and delete phrases right there. You can also prepare a list in any text editor: write one phrase per line, then a tab, then the expected answer. Use as many lines as you like and save the file as plain UTF-8 text, then load it in the Phrase Maintenance window. &quot;Load File&quot; replaces the list with the rows of a file; Phrases &gt; Append Phrases... adds them to the list. Both read tab-separated files, comma- or semicolon-separated files (CSV, with quotes) and the plain-text notes export of other flash-card programs; a phrase longer than 50 characters or an answer longer than 36 is cut, and rows the list already holds are left out. Recallo tells you what it read. When you are done, close the window with its close button; your list is kept for next time.</source>
        <translation>Textphrasen vorbereiten:
Wählen Sie Phrasen &gt; Phrasen anzeigen, um das Fenster „Phrasenverwaltung“ zu öffnen. Beim ersten Mal enthält die Liste die Standardphrasen: Baseballmannschaften mit ihren Heimatstädten. Sie können dort Phrasen hinzufügen, ändern und löschen. Sie können eine Liste auch in einem beliebigen Texteditor vorbereiten: Schreiben Sie eine Phrase pro Zeile, dann einen Tabulator, dann die erwartete Antwort. Verwenden Sie so viele Zeilen, wie Sie möchten, speichern Sie die Datei als reinen UTF-8-Text und laden Sie sie dann im Fenster „Phrasenverwaltung“. „Datei laden“ ersetzt die Liste durch die Zeilen einer Datei; Phrasen &gt; Phrasen anhängen... fügt sie der Liste hinzu. Beide lesen tabulatorgetrennte Dateien, komma- oder semikolongetrennte Dateien (CSV, mit Anführungszeichen) und den Klartext-Notizexport anderer Lernkartenprogramme; eine Phrase über 50 Zeichen oder eine Antwort über 36 Zeichen wird gekürzt, und Zeilen, die die Liste schon enthält, werden weggelassen. Recallo sagt Ihnen, was es gelesen hat. Wenn Sie fertig sind, schließen Sie das Fenster mit seinem Schließknopf; Ihre Liste bleibt für das nächste Mal erhalten.</translation>
    </message>
    <message>
        <source>Picture mode:
Pictures are flashed in the middle of the screen, above all other windows.</source>
        <translation>Bildmodus:
Bilder werden in der Mitte des Bildschirms über allen anderen Fenstern eingeblendet.</translation>
    </message>
    <message>
        <source>Picture preparation:
The first time you choose Picture mode in the Setup window, Recallo makes a folder named &quot;RCPictures&quot; in your Documents folder (when there is none yet). Copy or drag your JPEG pictures into it with your file manager. Name each file after what it shows, for example &quot;Any File.jpg&quot; (spaces are fine): the file name without &quot;.jpg&quot; is the expected answer.</source>
        <translation>Bilder vorbereiten:
Wenn Sie im Einstellungsfenster zum ersten Mal den Modus „Bild“ wählen, legt Recallo in Ihrem Dokumente-Ordner einen Ordner namens „RCPictures“ an (falls es noch keinen gibt). Kopieren oder ziehen Sie Ihre JPEG-Bilder mit Ihrem Dateimanager hinein. Benennen Sie jede Datei nach dem, was sie zeigt, zum Beispiel „Beliebige Datei.jpg“ (Leerzeichen sind erlaubt): Der Dateiname ohne „.jpg“ ist die erwartete Antwort.</translation>
    </message>
    <message>
        <source>The Control Panel and Setup
The Control Panel is the first window you see. Click &quot;Setup&quot; to open the Setup window, where you choose the mode (Text or Picture), the time a card stays on screen (1 - 10 seconds), the period between cards in automatic mode (3 - 30 seconds), the text colour, bold text, the font size, and whether cards come in random order, in step-through order, or weak cards first (the cards you are most likely to have forgotten come first, judged from all your earlier answers and how long ago they were; one card you have never seen comes after every three you know, and a card you miss comes first again in the next round). Click &quot;Done&quot; to return to the Control Panel.</source>
        <translation>Das Bedienfeld und die Einstellungen
Das Bedienfeld ist das erste Fenster, das Sie sehen. Klicken Sie auf „Einstellungen“, um das Einstellungsfenster zu öffnen. Dort wählen Sie den Modus (Text oder Bild), wie lange eine Karte zu sehen ist (1 - 10 Sekunden), die Zeit zwischen den Karten im automatischen Modus (3 - 30 Sekunden), die Textfarbe, fetten Text, die Schriftgröße und ob die Karten in zufälliger Reihenfolge, der Reihe nach oder mit den schwachen Karten zuerst kommen (die Karten, die Sie am ehesten vergessen haben, kommen zuerst, beurteilt nach all Ihren früheren Antworten und danach, wie lange sie zurückliegen; nach je drei bekannten Karten kommt eine, die Sie noch nie gesehen haben, und eine Karte, die Sie nicht wussten, kommt in der nächsten Runde wieder zuerst). Mit „Fertig“ kehren Sie zum Bedienfeld zurück.</translation>
    </message>
    <message>
        <source>Running
Click &quot;Start&quot; to begin. In Automatic mode a card is flashed at every period; in Manual mode the next card comes when you click &quot;Next&quot;. Click &quot;Show Answer&quot; to see the expected answer of the card just flashed. In step-through order, &quot;Scramble&quot; puts the list in a random order and &quot;Sort&quot; brings back the alphabetical order (by phrase, or by picture name); the button you used last shows its caption in italics.</source>
        <translation>Ein Durchgang
Klicken Sie auf „Starten“, um zu beginnen. Im automatischen Modus wird nach jeder Wartezeit eine Karte eingeblendet; im manuellen Modus kommt die nächste Karte, wenn Sie auf „Weiter“ klicken. Klicken Sie auf „Antwort zeigen“, um die erwartete Antwort der gerade gezeigten Karte zu sehen. Bei der Reihenfolge „Der Reihe nach“ bringt „Mischen“ die Liste in eine zufällige Reihenfolge, und „Sortieren“ stellt die alphabetische Reihenfolge wieder her (nach Phrase oder nach Bildname); der zuletzt benutzte Knopf zeigt seine Beschriftung kursiv.</translation>
    </message>
    <message>
        <source>Keeping score
With &quot;Keep Score&quot; on, every card counts as answered correctly unless you click &quot;Incorrect&quot; while it is the current card. The Control Panel shows how many answers were correct and incorrect and the percentage correct. In step-through order the cards you missed are shown again at the end of the list; that list of missed cards is emptied each time you click &quot;Start&quot;.</source>
        <translation>Punkte zählen
Ist „Punkte zählen“ eingeschaltet, zählt jede Karte als richtig beantwortet, außer Sie klicken auf „Falsch“, solange sie die aktuelle Karte ist. Das Bedienfeld zeigt, wie viele Antworten richtig und falsch waren, und den Anteil richtiger Antworten in Prozent. Bei der Reihenfolge „Der Reihe nach“ werden die Karten, die Sie nicht wussten, am Ende der Liste noch einmal gezeigt; diese Liste wird bei jedem Klick auf „Starten“ geleert.</translation>
    </message>
    <message>
        <source>Your progress
Every run that scored a card is kept in a history, and Recallo remembers how often you saw and missed each card. Choose Phrases &gt; Statistics to see the percentage correct of each run, the cards shown per day and the cards you missed most often; &quot;Export CSV...&quot; saves the history for a spreadsheet. Both files live in the folder &quot;recallo&quot; of your data folder (usually ~/.local/share/recallo).</source>
        <translation>Ihr Fortschritt
Jeder Durchgang, der eine Karte gezählt hat, wird in einem Verlauf festgehalten, und Recallo merkt sich, wie oft Sie jede Karte gesehen und nicht gewusst haben. Wählen Sie Phrasen &gt; Statistik, um den Anteil richtiger Antworten jedes Durchgangs, die gezeigten Karten pro Tag und die am häufigsten nicht gewussten Karten zu sehen; „CSV exportieren...“ speichert den Verlauf für eine Tabellenkalkulation. Beide Dateien liegen im Ordner „recallo“ Ihres Datenordners (meist ~/.local/share/recallo).</translation>
    </message>
    <message>
        <source>Pause and continue
In automatic mode you can pause the flashes at any time with &quot;Pause&quot; and go on with &quot;Continue&quot;.</source>
        <translation>Pause und Fortsetzen
Im automatischen Modus können Sie die Einblendungen jederzeit mit „Pause“ anhalten und mit „Fortsetzen“ weitermachen.</translation>
    </message>
    <message>
        <source>Runs that wait for you
In automatic mode Recallo also pauses by itself while nobody can see the cards: when you have not used the keyboard or the mouse for the time set in Setup (&quot;Pause when I am away for&quot;, 3 minutes at first), when the screen is locked, and while a full-screen window such as a presentation or a video is active (&quot;Hold cards while a full-screen window is active&quot;). The Control Panel says why it paused, and the run goes on when you are back. When you continue, Recallo asks whether the cards shown while you seemed away count as correct: if you were there and knew them, count them; if you were not, leave them out. Stopping the run without answering leaves them out. &quot;Continue&quot; always goes on at once after that question. The Statistics window shows, besides your runs, how likely you are to remember each card now, how many cards you will likely have forgotten by tomorrow, and, once you have answered enough cards, how well these predictions matched your answers.</source>
        <translation>Durchgänge, die auf Sie warten
Im automatischen Modus hält Recallo auch von selbst an, solange niemand die Karten sehen kann: wenn Sie Tastatur und Maus so lange nicht benutzt haben, wie in den Einstellungen festgelegt („Pause, wenn ich weg bin, nach“, anfangs 3 Minuten), wenn der Bildschirm gesperrt ist und solange ein Vollbildfenster wie eine Präsentation oder ein Video aktiv ist („Keine Karten, solange ein Vollbildfenster aktiv ist“). Das Bedienfeld sagt, warum es angehalten hat, und der Durchgang geht weiter, wenn Sie zurück sind. Wenn Sie fortsetzen, fragt Recallo, ob die Karten, die gezeigt wurden, während Sie weg zu sein schienen, als richtig zählen: Waren Sie da und wussten sie, zählen Sie sie; waren Sie nicht da, lassen Sie sie weg. Wer den Durchgang stoppt, ohne zu antworten, lässt sie weg. „Fortsetzen“ geht nach dieser Frage immer sofort weiter. Das Statistikfenster zeigt neben Ihren Durchgängen, wie wahrscheinlich Sie sich jetzt an jede Karte erinnern, wie viele Karten Sie bis morgen wahrscheinlich vergessen haben und, sobald Sie genug Karten beantwortet haben, wie gut diese Vorhersagen zu Ihren Antworten gepasst haben.</translation>
    </message>
    <message>
        <source>Tray icon
Where the desktop has a system tray, Recallo shows an icon there. Its menu starts, stops, pauses and continues a run as the Control Panel&apos;s buttons do, shows the Control Panel and quits Recallo; its tooltip shows the state of the run and the score. Turn it off with &quot;Show tray icon&quot; in Setup.</source>
        <translation>Symbol im Infobereich
Wo der Desktop einen Infobereich hat, zeigt Recallo dort ein Symbol. Sein Menü startet, stoppt, pausiert und setzt einen Durchgang fort wie die Knöpfe des Bedienfelds, zeigt das Bedienfeld und beendet Recallo; sein Tooltip zeigt den Stand des Durchgangs und das Ergebnis. Schalten Sie es mit „Symbol im Infobereich zeigen“ in den Einstellungen aus.</translation>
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
        <translation>Tastenkürzel:
Während eines Durchgangs stehen die Pfeiltasten für die Knöpfe:
Pfeil nach oben -&gt;	Weiter
Pfeil nach links -&gt;	Antwort zeigen
Pfeil nach rechts -&gt;	Falsch
Pfeil nach unten -&gt;	Pause/Fortsetzen
Dieselben Aktionen kann man dem laufenden Recallo auch über die Befehlszeile geben, damit der Desktop sie auf Tasten legen kann:
recallo --next -&gt;	Weiter
recallo --show-answer -&gt;	Antwort zeigen
recallo --incorrect -&gt;	Falsch
recallo --pause -&gt;	Pause/Fortsetzen
recallo --start, recallo --stop -&gt;	Starten, Stoppen
recallo --show -&gt;	holt das Bedienfeld nach vorn
Sie tun genau das, was die Taste oder der Knopf tut, und nichts, wenn der Knopf gesperrt ist.</translation>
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
        <translation>Tasten auf einem Wayland-Desktop
Auf einem Wayland-Desktop sieht Recallo die Pfeiltasten nicht, solange ein Fenster eines anderen Wayland-Programms den Fokus hat. Stattdessen gibt der Desktop selbst Tasten an Recallo weiter; Recallo-Hilfe &gt; Tastenkürzel … zeigt sie und wie Ihr Desktop sie bekommt. Sie wirken, welches Fenster auch immer den Fokus hat:
Strg+Alt+Super+Pfeil nach oben -&gt;	Weiter
Strg+Alt+Super+Pfeil nach links -&gt;	Antwort zeigen
Strg+Alt+Super+Pfeil nach rechts -&gt;	Falsch
Strg+Alt+Super+Pfeil nach unten -&gt;	Pause/Fortsetzen
Kein Desktop belegt diese Tasten selbst. Super ist die Taste mit dem Windows-Logo.
KDE Plasma: Recallo meldet die Tasten selbst an, solange es läuft, und gibt sie beim Beenden frei. Systemeinstellungen &gt; Kurzbefehle &gt; Recallo ändert sie.
GNOME: Die Schaltfläche „Zu GNOME hinzufügen“ im Fenster Tastenkürzel fügt je Befehl eine eigene Tastenkombination hinzu („recallo --next“ und so weiter); „Aus GNOME entfernen“ nimmt sie wieder weg. Ihre anderen Tastenkombinationen bleiben, wie sie sind. Ändern können Sie sie auch unter Einstellungen &gt; Tastatur &gt; Tastenkombinationen &gt; Tastenkombinationen anzeigen und anpassen &gt; Eigene Tastenkombinationen.
sway: die Zeilen, die das Fenster zeigt, etwa „bindsym Ctrl+Alt+Mod4+Up exec recallo --next“, in ~/.config/sway/config eintragen (seine Schaltfläche Kopieren kopiert sie) und neu laden (Super+Umschalt+C).
Andere Desktops: die Befehle oben in deren Tastatur- oder Tastenkürzel-Einstellungen auf die Tasten legen.
F1 öffnet diese Hilfe; Datei &gt; Beenden (Strg+Q) beendet Recallo.</translation>
    </message>
    <message>
        <source>Printing
To print this help, choose File &gt; Print Help (Ctrl+P).</source>
        <translation>Drucken
Um diese Hilfe zu drucken, wählen Sie Datei &gt; Hilfe drucken (Strg+P).</translation>
    </message>
    <message>
        <source>Settings are saved between sessions.</source>
        <translation>Die Einstellungen bleiben zwischen den Sitzungen erhalten.</translation>
    </message>
    <message>
        <source>Icons drawn for Recallo by its own artwork team.</source>
        <translation>Die Symbole hat Recallos eigenes Grafikteam gezeichnet.</translation>
    </message>
</context>
<context>
    <name>KeyboardShortcuts</name>
    <message>
        <source>The program “gsettings” could not be started: %1</source>
        <translation>Das Programm „gsettings“ konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The program “gsettings” did not answer.</source>
        <translation>Das Programm „gsettings“ hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>GNOME&apos;s settings could not be changed: %1</source>
        <translation>Die Einstellungen von GNOME konnten nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>Recallo: %1</source>
        <translation>Recallo: %1</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>On a Wayland desktop Recallo cannot see the arrow keys while a window of another program has the focus. These keys do what the arrow keys do, whatever window has the focus:</source>
        <translation>Auf einem Wayland-Desktop sieht Recallo die Pfeiltasten nicht, solange ein Fenster eines anderen Programms den Fokus hat. Diese Tasten tun, was die Pfeiltasten tun, gleich welches Fenster den Fokus hat:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>On KDE Plasma Recallo registers these keys itself while it runs and frees them when it quits. To choose other keys, open System Settings &gt; Shortcuts &gt; Recallo.</source>
        <translation>Unter KDE Plasma meldet Recallo diese Tasten selbst an, solange es läuft, und gibt sie beim Beenden wieder frei. Andere Tasten wählen Sie in den Systemeinstellungen &gt; Kurzbefehle &gt; Recallo.</translation>
    </message>
    <message>
        <source>GNOME can run these commands when you press the keys. Recallo can add them to your custom shortcuts for you (Settings &gt; Keyboard &gt; Keyboard Shortcuts &gt; Custom Shortcuts, where you can change or delete them); your other shortcuts stay as they are.</source>
        <translation>GNOME kann diese Befehle ausführen, wenn Sie die Tasten drücken. Recallo kann sie für Sie zu Ihren eigenen Tastenkürzeln hinzufügen (Einstellungen &gt; Tastatur &gt; Tastaturkürzel &gt; Eigene Tastenkürzel, wo Sie sie ändern oder löschen können); Ihre anderen Tastenkürzel bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Add to GNOME</source>
        <translation>Zu GNOME hinzufügen</translation>
    </message>
    <message>
        <source>Remove from GNOME</source>
        <translation>Aus GNOME entfernen</translation>
    </message>
    <message>
        <source>Add these lines to sway&apos;s configuration file, ~/.config/sway/config, then reload it (Super+Shift+C):</source>
        <translation>Fügen Sie diese Zeilen in die Konfigurationsdatei von sway, ~/.config/sway/config, ein und laden Sie sie neu (Super+Umschalt+C):</translation>
    </message>
    <message>
        <source>Bind these commands to the keys in your desktop&apos;s keyboard shortcut settings:</source>
        <translation>Legen Sie diese Befehle in den Tastenkürzel-Einstellungen Ihres Desktops auf die Tasten:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>none: the keys are taken by another program</source>
        <translation>keine: Die Tasten sind von einem anderen Programm belegt</translation>
    </message>
    <message>
        <source>The keys are registered with KDE Plasma.</source>
        <translation>Die Tasten sind bei KDE Plasma angemeldet.</translation>
    </message>
    <message>
        <source>Registering the keys with KDE Plasma…</source>
        <translation>Die Tasten werden bei KDE Plasma angemeldet …</translation>
    </message>
    <message>
        <source>KDE&apos;s global shortcut service did not answer (%1). In System Settings &gt; Shortcuts, add a command such as “recallo --next” instead.</source>
        <translation>Der Dienst für globale Kurzbefehle von KDE hat nicht geantwortet (%1). Fügen Sie stattdessen in den Systemeinstellungen &gt; Kurzbefehle einen Befehl wie „recallo --next“ hinzu.</translation>
    </message>
    <message>
        <source>The keys are not registered with KDE Plasma. In System Settings &gt; Shortcuts, add a command such as “recallo --next” instead.</source>
        <translation>Die Tasten sind nicht bei KDE Plasma angemeldet. Fügen Sie stattdessen in den Systemeinstellungen &gt; Kurzbefehle einen Befehl wie „recallo --next“ hinzu.</translation>
    </message>
    <message>
        <source>The keys are set up in GNOME.</source>
        <translation>Die Tasten sind in GNOME eingerichtet.</translation>
    </message>
    <message>
        <source>The keys are not set up in GNOME yet.</source>
        <translation>Die Tasten sind in GNOME noch nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Super+Up</source>
        <translation>Strg+Alt+Super+Pfeil nach oben</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Antwort zeigen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Super+Left</source>
        <translation>Strg+Alt+Super+Pfeil nach links</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Super+Right</source>
        <translation>Strg+Alt+Super+Pfeil nach rechts</translation>
    </message>
    <message>
        <source>Pause/Continue</source>
        <translation>Pause/Fortsetzen</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Super+Down</source>
        <translation>Strg+Alt+Super+Pfeil nach unten</translation>
    </message>
</context>
<context>
    <name>Links</name>
    <message>
        <source>Recallo could not start a mail program to write to this address. You can copy the address and write from the mail program you use:

%1</source>
        <translation>Recallo konnte kein E-Mail-Programm starten, um an diese Adresse zu schreiben. Sie können die Adresse kopieren und mit Ihrem E-Mail-Programm schreiben:

%1</translation>
    </message>
    <message>
        <source>Recallo could not open this page, because no web browser is set up to open it. You can copy its address and open it in a browser yourself:

%1</source>
        <translation>Recallo konnte diese Seite nicht öffnen, weil kein Webbrowser dafür eingerichtet ist. Sie können die Adresse kopieren und selbst in einem Browser öffnen:

%1</translation>
    </message>
</context>
<context>
    <name>Maintenance</name>
    <message>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>Use Default List</source>
        <translation>Standardliste verwenden</translation>
    </message>
    <message>
        <source>Add Phrase</source>
        <translation>Phrase hinzufügen</translation>
    </message>
    <message>
        <source>Delete Phrase</source>
        <translation>Phrase löschen</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Tabelle leeren</translation>
    </message>
    <message>
        <source>Phrase Maintenance</source>
        <translation>Phrasenverwaltung</translation>
    </message>
    <message>
        <source>Number of Phrases:</source>
        <translation>Anzahl der Phrasen:</translation>
    </message>
    <message>
        <source>&amp;Delete Phrase</source>
        <translation>Phrase &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Add Phrase</source>
        <translation>Phrase &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Load File</source>
        <translation>Datei l&amp;aden</translation>
    </message>
    <message>
        <source>&amp;Save File</source>
        <translation>Datei &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Clear Table</source>
        <translation>&amp;Tabelle leeren</translation>
    </message>
    <message>
        <source>Sort Table</source>
        <translation>Tabelle sortieren</translation>
    </message>
    <message>
        <source>&amp;Use Default List</source>
        <translation>Standardliste &amp;verwenden</translation>
    </message>
    <message>
        <source>Fixit</source>
        <translation>Reparieren</translation>
    </message>
    <message>
        <source>New Flash Phrase and Answer</source>
        <translation>Neue Lernphrase und Antwort</translation>
    </message>
    <message>
        <source>Flash Phrase</source>
        <translation>Lernphrase</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Phrases</source>
        <translation>Phrasen</translation>
    </message>
    <message>
        <source>Your phrases could not be read from “%1”: %2

That file is left as it is: changes made to the phrases now are not saved in it. Use “Save File” to keep them in another file.</source>
        <translation>Ihre Phrasen konnten nicht aus „%1“ gelesen werden: %2

Die Datei bleibt unverändert: Änderungen an den Phrasen werden jetzt nicht darin gespeichert. Mit „Datei speichern“ können Sie sie in einer anderen Datei sichern.</translation>
    </message>
    <message>
        <source>Select a Text file</source>
        <translation>Textdatei auswählen</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2

The phrase table is left as it was.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2

Die Phrasentabelle bleibt, wie sie war.</translation>
    </message>
    <message>
        <source>The phrases could not be saved in “%1”: %2</source>
        <translation>Die Phrasen konnten nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Do you really want to delete %1?</source>
        <translation>Möchten Sie „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the table!</source>
        <translation>Letzte Gelegenheit – die Tabelle wird jetzt geleert!</translation>
    </message>
    <message>
        <source>There are no phrases loaded.  I will use the default phrases.</source>
        <translation>Es sind keine Phrasen geladen. Es werden die Standardphrasen verwendet.</translation>
    </message>
    <message>
        <source>Your phrases could not be saved in “%1”: %2

Do you want to save them in another file? Otherwise the Phrase Maintenance window stays open with your phrases.</source>
        <translation>Ihre Phrasen konnten nicht in „%1“ gespeichert werden: %2

Möchten Sie sie in einer anderen Datei speichern? Andernfalls bleibt die Phrasenverwaltung mit Ihren Phrasen geöffnet.</translation>
    </message>
    <message>
        <source>“%1” is not UTF-8 text; it was read as %2. The phrases are saved as UTF-8 once they change.</source>
        <translation>„%1“ ist kein UTF-8-Text; die Datei wurde als %2 gelesen. Sobald sich die Phrasen ändern, werden sie als UTF-8 gespeichert.</translation>
    </message>
    <message>
        <source>Loading phrases… %1%</source>
        <translation>Phrasen werden geladen … %1 %</translation>
    </message>
    <message>
        <source>Your phrases could not be saved in “%1”: %2

They could not be kept in a recovery file either. Do you want to save them in another file? Otherwise your changes to them are lost.</source>
        <translation>Ihre Phrasen konnten nicht in „%1“ gespeichert werden: %2

Auch eine Wiederherstellungsdatei konnte nicht geschrieben werden. Möchten Sie sie in einer anderen Datei speichern? Andernfalls gehen Ihre Änderungen verloren.</translation>
    </message>
    <message>
        <source>Your phrases could not be saved in “%1”: %2

Do you want to save them in another file? Otherwise they are kept in “%3”, and Recallo tells you where when it next starts.</source>
        <translation>Ihre Phrasen konnten nicht in „%1“ gespeichert werden: %2

Möchten Sie sie in einer anderen Datei speichern? Andernfalls werden sie in „%3“ aufbewahrt, und Recallo sagt Ihnen beim nächsten Start, wo sie liegen.</translation>
    </message>
    <message>
        <source>Row %1 (“%2”) holds a TAB or a line break.</source>
        <translation>Zeile %1 („%2“) enthält einen Tabulator oder Zeilenumbruch.</translation>
    </message>
    <message>
        <source>Replace your %1 phrases with the %2 sample phrases? You can undo this until you close the window.</source>
        <translation>Ihre %1 Phrasen durch die %2 Beispielphrasen ersetzen? Sie können das rückgängig machen, bis Sie das Fenster schließen.</translation>
    </message>
    <message>
        <source>Remove your %1 phrases from the table? You can undo this until you close the window.</source>
        <translation>Ihre %1 Phrasen aus der Tabelle entfernen? Sie können das rückgängig machen, bis Sie das Fenster schließen.</translation>
    </message>
    <message>
        <source>Replace your %1 phrases with the phrases in “%2”? You can undo this until you close the window.</source>
        <translation>Ihre %1 Phrasen durch die Phrasen in „%2“ ersetzen? Sie können das rückgängig machen, bis Sie das Fenster schließen.</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Append Phrases</source>
        <translation>Phrasen anhängen</translation>
    </message>
    <message>
        <source>Search phrases and answers</source>
        <translation>Phrasen und Antworten durchsuchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>MenuBars</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print Help</source>
        <translation>Hilfe drucken</translation>
    </message>
    <message>
        <source>&amp;Phrases</source>
        <translation>&amp;Phrasen</translation>
    </message>
    <message>
        <source>Show Phrases</source>
        <translation>Phrasen anzeigen</translation>
    </message>
    <message>
        <source>&amp;Check for Update</source>
        <translation>Na&amp;ch Aktualisierung suchen</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über …</translation>
    </message>
    <message>
        <source>Recallo &amp;Help</source>
        <translation>Recallo-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts…</source>
        <translation>Tastenkürzel …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Append Phrases...</source>
        <translation>Phrasen anhängen...</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>MyOverlay</name>
    <message>
        <source>This jpg does not exist!</source>
        <translation>Dieses JPG gibt es nicht!</translation>
    </message>
    <message>
        <source>JPG titled %1 is damaged! I will skip this file.</source>
        <translation>Das JPG „%1“ ist beschädigt! Diese Datei wird übersprungen.</translation>
    </message>
</context>
<context>
    <name>PhraseImport</name>
    <message>
        <source>Rows read from “%1”: %2. Added to the phrase table: %3.</source>
        <translation>Aus „%1“ gelesene Zeilen: %2. Zur Phrasentabelle hinzugefügt: %3.</translation>
    </message>
    <message>
        <source>Cut to 50 characters for the phrase and 36 for the answer: %1.</source>
        <translation>Auf 50 Zeichen für die Phrase und 36 für die Antwort gekürzt: %1.</translation>
    </message>
    <message>
        <source>Skipped, because they were empty: %1.</source>
        <translation>Übersprungen, weil sie leer waren: %1.</translation>
    </message>
    <message>
        <source>Left out, because the table already had them: %1.</source>
        <translation>Weggelassen, weil die Tabelle sie schon enthielt: %1.</translation>
    </message>
    <message>
        <source>Left out, because it names the columns: the first row (“%1”, “%2”).</source>
        <translation>Weggelassen, weil sie die Spalten benennt: die erste Zeile („%1“, „%2“).</translation>
    </message>
    <message>
        <source>Line breaks and TABs inside a cell made blanks, in rows: %1.</source>
        <translation>Zeilenumbrüche und Tabulatoren in Zellen durch Leerzeichen ersetzt, in Zeilen: %1.</translation>
    </message>
</context>
<context>
    <name>PictureFolder</name>
    <message>
        <source>There are no jpg pictures in the %1 folder.  To use the Pictures mode, you must add jpg pictures to this folder.</source>
        <translation>Im Ordner %1 gibt es keine JPG-Bilder. Für den Bildmodus müssen Sie JPG-Bilder in diesen Ordner legen.</translation>
    </message>
</context>
<context>
    <name>RunTray</name>
    <message>
        <source>Recallo: stopped</source>
        <translation>Recallo: angehalten</translation>
    </message>
    <message>
        <source>Recallo: %1</source>
        <translation>Recallo: %1</translation>
    </message>
    <message>
        <source>Recallo: paused</source>
        <translation>Recallo: pausiert</translation>
    </message>
    <message>
        <source>Recallo: running</source>
        <translation>Recallo: läuft</translation>
    </message>
    <message>
        <source>Score %1 (%2 correct, %3 incorrect)</source>
        <translation>Ergebnis %1 (%2 richtig, %3 falsch)</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Bedienfeld zeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>ScoreHistory</name>
    <message>
        <source>there is no folder for data</source>
        <translation>es gibt keinen Ordner für Daten</translation>
    </message>
    <message>
        <source>the disk did not take it</source>
        <translation>der Datenträger hat es nicht angenommen</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Recallo Statistics</source>
        <translation>Recallo-Statistik</translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1</source>
        <translation>Die Statistik kann nicht angezeigt werden: %1</translation>
    </message>
    <message>
        <source>No runs yet</source>
        <translation>Noch keine Durchgänge</translation>
    </message>
    <message>
        <source>Percentage correct per run</source>
        <translation>Prozent richtig je Durchgang</translation>
    </message>
    <message>
        <source>Cards per day</source>
        <translation>Karten pro Tag</translation>
    </message>
    <message>
        <source>Cards missed most often</source>
        <translation>Am häufigsten verfehlte Karten</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verfehlt</translation>
    </message>
    <message>
        <source>Shown</source>
        <translation>Gezeigt</translation>
    </message>
    <message>
        <source>Last seen</source>
        <translation>Zuletzt gesehen</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Export the Score History</source>
        <translation>Lernverlauf exportieren</translation>
    </message>
    <message>
        <source>The history could not be exported to “%1”: %2</source>
        <translation>Der Verlauf konnte nicht nach „%1“ exportiert werden: %2</translation>
    </message>
    <message>
        <source>Chance of recalling each card now</source>
        <translation>Wahrscheinlichkeit, jede Karte jetzt zu wissen</translation>
    </message>
    <message>
        <source>Predicted and actual recall</source>
        <translation>Vorhergesagtes und tatsächliches Wissen</translation>
    </message>
    <message>
        <source>Recall now</source>
        <translation>Jetzt gewusst</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Durchgänge</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Gedächtnis</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Durchgang</translation>
    </message>
    <message>
        <source>No card has been scored yet.</source>
        <translation>Noch keine Karte wurde bewertet.</translation>
    </message>
    <message>
        <source>Cards likely forgotten by tomorrow: %1 of %2</source>
        <translation>Bis morgen wahrscheinlich vergessene Karten: %1 von %2</translation>
    </message>
    <message>
        <source>Predicted</source>
        <translation>Vorhergesagt</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
</context>
<context>
    <name>StudyLog</name>
    <message>
        <source>This run could not be added to your score history in “%1”: %2</source>
        <translation>Dieser Durchgang konnte nicht in Ihren Lernverlauf „%1“ aufgenommen werden: %2</translation>
    </message>
    <message>
        <source>What Recallo learnt of your cards could not be saved in “%1”: %2</source>
        <translation>Was Recallo über Ihre Karten gelernt hat, konnte nicht in „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Your card statistics in “%1” have damaged lines; Recallo skipped them and kept the rest (lines skipped: %2).</source>
        <translation>Ihre Kartenstatistik in „%1“ enthält beschädigte Zeilen; Recallo hat sie übersprungen und den Rest behalten (übersprungene Zeilen: %2).</translation>
    </message>
    <message>
        <source>Your score history in “%1” has damaged lines; Recallo skipped them and kept the other runs (lines skipped: %2).</source>
        <translation>Ihr Lernverlauf in „%1“ enthält beschädigte Zeilen; Recallo hat sie übersprungen und die übrigen Durchgänge behalten (übersprungene Zeilen: %2).</translation>
    </message>
    <message>
        <source>Recallo moved it to “%1”, where it stays as it was, and starts a new file.</source>
        <translation>Recallo hat die Datei nach „%1“ verschoben, wo sie unverändert bleibt, und beginnt eine neue.</translation>
    </message>
    <message>
        <source>Recallo leaves it as it is and writes nothing to it until it can be read.</source>
        <translation>Recallo lässt die Datei, wie sie ist, und schreibt nichts hinein, bis sie gelesen werden kann.</translation>
    </message>
    <message>
        <source>Your card statistics in “%1” could not be read: %2.</source>
        <translation>Ihre Kartenstatistik in „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The file as it was is kept in “%1”.</source>
        <translation>Die Datei, wie sie war, wird in „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Your score history in “%1” could not be read: %2.</source>
        <translation>Ihr Lernverlauf in „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>the file is too large (over %1 MB)</source>
        <translation>die Datei ist zu groß (über %1 MB)</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not an ordinary file (a device, a pipe or a socket)</source>
        <translation>es ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>WaylandNotice</name>
    <message>
        <source>Recallo is running without an X server (XWayland): the arrow keys work only while a Recallo window has the focus. Choose Recallo Help &gt; Keyboard Shortcuts… for keys that work whatever window has the focus (the commands “recallo --next”, “recallo --show-answer”, “recallo --incorrect” and “recallo --pause” for your desktop&apos;s shortcut settings).</source>
        <translation>Recallo läuft ohne X-Server (XWayland): Die Pfeiltasten wirken nur, solange ein Recallo-Fenster den Fokus hat. Unter Recallo-Hilfe &gt; Tastenkürzel … finden Sie Tasten, die wirken, gleich welches Fenster den Fokus hat (die Befehle „recallo --next“, „recallo --show-answer“, „recallo --incorrect“ und „recallo --pause“ für die Tastenkürzel-Einstellungen Ihres Desktops).</translation>
    </message>
    <message>
        <source>Recallo is running without an X server (XWayland), on a desktop that has no layer above all windows for its cards: cards are shown in windows of their own, which the desktop places, which may not stay above other windows and may take the keyboard focus. The arrow keys work only while a Recallo window has the focus. Choose Recallo Help &gt; Keyboard Shortcuts… for keys that work whatever window has the focus (the commands “recallo --next”, “recallo --show-answer”, “recallo --incorrect” and “recallo --pause” for your desktop&apos;s shortcut settings).</source>
        <translation>Recallo läuft ohne X-Server (XWayland) auf einem Desktop, der seinen Karten keine Ebene über allen Fenstern bietet: Karten erscheinen in eigenen Fenstern, die der Desktop platziert, die womöglich nicht über anderen Fenstern bleiben und den Tastaturfokus an sich ziehen können. Die Pfeiltasten wirken nur, solange ein Recallo-Fenster den Fokus hat. Unter Recallo-Hilfe &gt; Tastenkürzel … finden Sie Tasten, die wirken, gleich welches Fenster den Fokus hat (die Befehle „recallo --next“, „recallo --show-answer“, „recallo --incorrect“ und „recallo --pause“ für die Tastenkürzel-Einstellungen Ihres Desktops).</translation>
    </message>
    <message>
        <source>You are using a Wayland desktop, where Recallo cannot see the arrow keys while another program&apos;s window has the focus. Choose Recallo Help &gt; Keyboard Shortcuts… for keys that do what the arrow keys do whatever window has the focus, and how to set them up on your desktop (the commands “recallo --next”, “recallo --show-answer”, “recallo --incorrect” and “recallo --pause” for its shortcut settings).</source>
        <translation>Sie verwenden einen Wayland-Desktop, auf dem Recallo die Pfeiltasten nicht sieht, solange ein Fenster eines anderen Programms den Fokus hat. Unter Recallo-Hilfe &gt; Tastenkürzel … finden Sie Tasten, die tun, was die Pfeiltasten tun, gleich welches Fenster den Fokus hat, und wie Sie sie auf Ihrem Desktop einrichten (die Befehle „recallo --next“, „recallo --show-answer“, „recallo --incorrect“ und „recallo --pause“ für seine Tastenkürzel-Einstellungen).</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>Se&amp;tup</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Auto/Manual</source>
        <translation>Auto/Manuell</translation>
    </message>
    <message>
        <source>&amp;Automatic</source>
        <translation>&amp;Automatisch</translation>
    </message>
    <message>
        <source>Ma&amp;nual</source>
        <translation>&amp;Manuell</translation>
    </message>
    <message>
        <source>Ne&amp;xt</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>Sho&amp;w Answer</source>
        <translation>A&amp;ntwort zeigen</translation>
    </message>
    <message>
        <source>Scra&amp;mble</source>
        <translation>M&amp;ischen</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>Sor&amp;tieren</translation>
    </message>
    <message>
        <source>&amp;Keep Score</source>
        <translation>Pun&amp;kte zählen</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>Contin&amp;ue</source>
        <translation>F&amp;ortsetzen</translation>
    </message>
    <message>
        <source>Scra&amp;mbled</source>
        <translation>Gem&amp;ischt</translation>
    </message>
    <message>
        <source>S&amp;orted</source>
        <translation>Sor&amp;tiert</translation>
    </message>
    <message>
        <source>Paused: away</source>
        <translation>Pause: abwesend</translation>
    </message>
    <message>
        <source>Paused: locked</source>
        <translation>Pause: gesperrt</translation>
    </message>
    <message>
        <source>Paused: full screen</source>
        <translation>Pause: Vollbild</translation>
    </message>
    <message>
        <source>Loading phrases… %1%</source>
        <translation>Phrasen werden geladen … %1 %</translation>
    </message>
    <message>
        <source>Cards Shown While Away</source>
        <translation>Karten während Ihrer Abwesenheit</translation>
    </message>
    <message>
        <source>Count the card shown while you were away as correct?</source>
        <translation>Die Karte, die gezeigt wurde, während Sie weg waren, als richtig zählen?</translation>
    </message>
    <message>
        <source>Count the %1 cards shown while you were away as correct?</source>
        <translation>Die %1 Karten, die gezeigt wurden, während Sie weg waren, als richtig zählen?</translation>
    </message>
    <message>
        <source>Count them</source>
        <translation>Zählen</translation>
    </message>
    <message>
        <source>Leave them out</source>
        <translation>Weglassen</translation>
    </message>
    <message>
        <source>&amp;Incorrect</source>
        <translation>&amp;Falsch</translation>
    </message>
    <message>
        <source>Sample cards: Phrases &gt; Show Phrases to edit or import your own</source>
        <translation>Beispielkarten: Phrasen &gt; Phrasen anzeigen, um eigene zu bearbeiten oder zu importieren</translation>
    </message>
    <message>
        <source>1 card</source>
        <translation>1 Karte</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>1 picture</source>
        <translation>1 Bild</translation>
    </message>
    <message>
        <source>%1 pictures</source>
        <translation>%1 Bilder</translation>
    </message>
</context>
<context>
    <name>Window2</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Up One</source>
        <translation>Eine Stufe größer</translation>
    </message>
    <message>
        <source>Down One</source>
        <translation>Eine Stufe kleiner</translation>
    </message>
    <message>
        <source>There are no phrases loaded.  I will open the Phrase Maintenance window so that you can add phrases.</source>
        <translation>Es sind keine Phrasen geladen. Die Phrasenverwaltung wird geöffnet, damit Sie Phrasen hinzufügen können.</translation>
    </message>
    <message>
        <source>Recallo Setup</source>
        <translation>Recallo-Einstellungen</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>On-Screen Time</source>
        <translation>Anzeigedauer</translation>
    </message>
    <message>
        <source>Support &amp;Wrenfield</source>
        <translation>&amp;Wrenfield unterstützen</translation>
    </message>
    <message>
        <source>Period Between Displays</source>
        <translation>Zeit zwischen den Anzeigen</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>30 sec</source>
        <translation>30 s</translation>
    </message>
    <message>
        <source>20 sec</source>
        <translation>20 s</translation>
    </message>
    <message>
        <source>Choose Mode:</source>
        <translation>Modus wählen:</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modi</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>P&amp;icture</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <source>Set Text C&amp;olor</source>
        <translation>Te&amp;xtfarbe wählen</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Selection Mode</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Use &amp;Random</source>
        <translation>&amp;Zufällig</translation>
    </message>
    <message>
        <source>&amp;Step Through</source>
        <translation>Der &amp;Reihe nach</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>F&amp;ertig</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Select a Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>Wea&amp;k Cards First</source>
        <translation>Schwache &amp;Karten zuerst</translation>
    </message>
    <message>
        <source>Pause when I am &amp;away for</source>
        <translation>Pa&amp;use, wenn ich weg bin, nach</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Ho&amp;ld cards while a full-screen window is active</source>
        <translation>Keine Karten, solange ein &amp;Vollbildfenster aktiv ist</translation>
    </message>
    <message>
        <source>Show tra&amp;y icon</source>
        <translation>Sy&amp;mbol im Infobereich zeigen</translation>
    </message>
</context>
<context>
    <name>prefModule</name>
    <message>
        <source>there is no folder for preferences</source>
        <translation>es gibt keinen Ordner für Einstellungen</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>&amp;Check for Updates</source>
        <translation>&amp;Nach Aktualisierungen suchen</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Aktualisierungen …</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Diese Version ist aktuell.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Sie verwenden die aktuelle Version. Es gibt keine Aktualisierung.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Neue Version verfügbar!</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) </source>
        <translation>Version %1 ist jetzt verfügbar. (Sie verwenden Version %2.) </translation>
    </message>
    <message>
        <source>This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <translation>Diese Aktualisierung ist kostenlos. Möchten Sie sie automatisch (mit Ihrem Webbrowser) herunterladen?</translation>
    </message>
    <message>
        <source>This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <translation>Diese Aktualisierung ist kostenpflichtig. Möchten Sie die Testversion automatisch (mit Ihrem Webbrowser) herunterladen?</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <translation>Bei der Verbindung mit der Website ist ein Fehler aufgetreten. Bitte versuchen Sie es später erneut. (Code: %1)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
