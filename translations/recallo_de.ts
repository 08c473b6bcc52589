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
        <source>Email Author</source>
        <translation>E-Mail an den Autor</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Website besuchen</translation>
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
        <source>Phrase Maintenance</source>
        <translation>Phrasenverwaltung</translation>
    </message>
    <message>
        <source>Number of Phrases:</source>
        <translation>Anzahl der Phrasen:</translation>
    </message>
    <message>
        <source>Delete Phrase</source>
        <translation>Phrase löschen</translation>
    </message>
    <message>
        <source>Add Phrase</source>
        <translation>Phrase hinzufügen</translation>
    </message>
    <message>
        <source>Load File</source>
        <translation>Datei laden</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Clear Table</source>
        <translation>Tabelle leeren</translation>
    </message>
    <message>
        <source>Sort Table</source>
        <translation>Tabelle sortieren</translation>
    </message>
    <message>
        <source>Use Default List</source>
        <translation>Standardliste verwenden</translation>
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
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <source>Recallo is running without an X server (XWayland): cards may not stay above other windows, and the arrow keys work only while a Recallo window has the focus. Choose Recallo Help &gt; Keyboard Shortcuts… for keys that work whatever window has the focus (the commands “recallo --next”, “recallo --show-answer”, “recallo --incorrect” and “recallo --pause” for your desktop&apos;s shortcut settings).</source>
        <translation>Recallo läuft ohne X-Server (XWayland): Karten bleiben womöglich nicht über anderen Fenstern, und die Pfeiltasten wirken nur, solange ein Recallo-Fenster den Fokus hat. Unter Recallo-Hilfe &gt; Tastenkürzel … finden Sie Tasten, die wirken, gleich welches Fenster den Fokus hat (die Befehle „recallo --next“, „recallo --show-answer“, „recallo --incorrect“ und „recallo --pause“ für die Tastenkürzel-Einstellungen Ihres Desktops).</translation>
    </message>
    <message>
        <source>You are using a Wayland desktop, where Recallo cannot see the arrow keys while another program&apos;s window has the focus. Choose Recallo Help &gt; Keyboard Shortcuts… for keys that do what the arrow keys do whatever window has the focus, and how to set them up on your desktop (the commands “recallo --next”, “recallo --show-answer”, “recallo --incorrect” and “recallo --pause” for its shortcut settings).</source>
        <translation>Sie verwenden einen Wayland-Desktop, auf dem Recallo die Pfeiltasten nicht sieht, solange ein Fenster eines anderen Programms den Fokus hat. Unter Recallo-Hilfe &gt; Tastenkürzel … finden Sie Tasten, die tun, was die Pfeiltasten tun, gleich welches Fenster den Fokus hat, und wie Sie sie auf Ihrem Desktop einrichten (die Befehle „recallo --next“, „recallo --show-answer“, „recallo --incorrect“ und „recallo --pause“ für seine Tastenkürzel-Einstellungen).</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Auto/Manual</source>
        <translation>Auto/Manuell</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Show Answer</source>
        <translation>Antwort zeigen</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Keep Score</source>
        <translation>Punkte zählen</translation>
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
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Scrambled</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Sorted</source>
        <translation>Sortiert</translation>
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
        <source>Support Wrenfield</source>
        <translation>Wrenfield unterstützen</translation>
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
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Set Text Color</source>
        <translation>Textfarbe wählen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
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
        <source>Use Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Step Through</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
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
        <source>Weak Cards First</source>
        <translation>Schwache Karten zuerst</translation>
    </message>
    <message>
        <source>Pause when I am away for</source>
        <translation>Pause, wenn ich weg bin, nach</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Hold cards while a full-screen window is active</source>
        <translation>Keine Karten, solange ein Vollbildfenster aktiv ist</translation>
    </message>
    <message>
        <source>Show tray icon</source>
        <translation>Symbol im Infobereich zeigen</translation>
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
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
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
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
</context>
</TS>
