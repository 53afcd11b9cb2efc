<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CompareCommands</name>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>Compare with &amp;This Area</source>
        <translation>Mit &amp;dieser Ballzone vergleichen</translation>
    </message>
    <message>
        <source>Compare with Another T&amp;actic...</source>
        <translation>Mit einer anderen &amp;Taktik vergleichen...</translation>
    </message>
    <message>
        <source>&amp;Stop Comparing</source>
        <translation>Vergleich &amp;beenden</translation>
    </message>
    <message>
        <source>Compare with Another Tactic</source>
        <translation>Mit einer anderen Taktik vergleichen</translation>
    </message>
    <message>
        <source>The file could not be opened for comparison:
%1

%2</source>
        <translation>Die Datei konnte nicht zum Vergleich geöffnet werden:
%1

%2</translation>
    </message>
    <message>
        <source>Comparing with Ball Area %1: its formation is drawn faintly, with its numbers, in every other area.</source>
        <translation>Vergleich mit der Ballzone %1: Ihre Formation wird in jeder anderen Ballzone blass mit ihren Nummern gezeigt.</translation>
    </message>
    <message>
        <source>Comparing with %1: each area&apos;s formation in that file is drawn faintly, with its numbers.</source>
        <translation>Vergleich mit %1: Die Formation jeder Ballzone aus dieser Datei wird blass mit ihren Nummern gezeigt.</translation>
    </message>
    <message>
        <source>Comparing stopped.</source>
        <translation>Vergleich beendet.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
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
        <source>&amp;Copy Formation</source>
        <translation>Formation &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Formation</source>
        <translation>Formation &amp;einfügen</translation>
    </message>
    <message>
        <source>F&amp;ormation</source>
        <translation>F&amp;ormation</translation>
    </message>
    <message>
        <source>&amp;Mirror Formation</source>
        <translation>Formation &amp;spiegeln</translation>
    </message>
    <message>
        <source>Mirror to the &amp;Opposite Area</source>
        <translation>Auf die &amp;gegenüberliegende Zone spiegeln</translation>
    </message>
    <message>
        <source>Make &amp;Symmetric...</source>
        <translation>Symmetrisch &amp;machen …</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>%1[*] — tacedit</source>
        <translation>%1[*] — tacedit</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>The dropped file&apos;s name is not plain UTF-8 and may name another file: %1

Open it from the command line instead.</source>
        <translation>Der Name der abgelegten Datei ist nicht reines UTF-8 und kann eine andere Datei bezeichnen: %1

Öffnen Sie sie stattdessen über die Befehlszeile.</translation>
    </message>
    <message>
        <source>Export S&amp;heet of All Areas...</source>
        <translation>&amp;Übersicht aller Ballzonen exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reference</source>
        <translation>&amp;Tastaturübersicht</translation>
    </message>
    <message>
        <source>&amp;About tacedit</source>
        <translation>&amp;Über tacedit</translation>
    </message>
    <message>
        <source>On the pitch:
Arrow keys	select the next ball area
1 to 9, 0	select player 1 to 10
Shift+arrow key	move the selected player one cell; a player with no place is put in the middle of the area

Everywhere:
Ctrl+N	new tactic from the 4-4-2 sample
Ctrl+O	open a tactic
Ctrl+S	save
Ctrl+Shift+S	save as
Ctrl+W	close the window
Ctrl+Q	quit
Ctrl+Z	undo
Ctrl+Shift+Z	redo
Ctrl+C	copy the area&apos;s formation as ten hex codes
Ctrl+V	paste such a formation into the area
Ctrl+E	export the pitch as shown to a picture
Ctrl+Shift+E	export a sheet of all 35 areas
F5	play the selected area&apos;s column
Shift+F5	pick a path area by area; again to play it
F6	pause the play
F7	step to the next area
F8	stop the play
F9	compare with the selected area
Shift+F9	compare with another tactic
Ctrl+F9	stop comparing
F1	this list
Alt with an underlined letter	open that menu</source>
        <translation>Auf dem Spielfeld:
Pfeiltasten	die nächste Ballzone wählen
1 bis 9, 0	Spieler 1 bis 10 wählen
Umschalt+Pfeiltaste	den gewählten Spieler eine Zelle weiter setzen; ein Spieler ohne Position kommt in die Mitte der Zone

Überall:
Strg+N	neue Taktik aus dem Muster 4-4-2
Strg+O	eine Taktik öffnen
Strg+S	speichern
Strg+Umschalt+S	speichern unter
Strg+W	das Fenster schließen
Strg+Q	beenden
Strg+Z	rückgängig
Strg+Umschalt+Z	wiederholen
Strg+C	die Formation der Zone als zehn Hex-Codes kopieren
Strg+V	eine solche Formation in die Zone einfügen
Strg+E	das Spielfeld wie gezeigt als Bild exportieren
Strg+Umschalt+E	einen Bogen aller 35 Zonen exportieren
F5	die Spalte der gewählten Zone abspielen
Umschalt+F5	einen Weg Zone für Zone wählen; nochmals zum Abspielen
F6	das Abspielen anhalten
F7	zur nächsten Zone gehen
F8	das Abspielen beenden
F9	mit der gewählten Zone vergleichen
Umschalt+F9	mit einer anderen Taktik vergleichen
Strg+F9	den Vergleich beenden
F1	diese Liste
Alt mit einem unterstrichenen Buchstaben	dieses Menü öffnen</translation>
    </message>
    <message>
        <source>Keyboard Reference — tacedit</source>
        <translation>Tastaturübersicht — tacedit</translation>
    </message>
    <message>
        <source>About tacedit</source>
        <translation>Über tacedit</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;tacedit %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;An editor of football tactics files: where each of ten players stands for each of the 35 ball areas.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence. Copyright (c) 2026 the tacview developers.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;tacedit %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Ein Editor für Fußball-Taktikdateien: wo jeder der zehn Spieler in jeder der 35 Ballzonen steht.&lt;/p&gt;&lt;p&gt;Freie Software unter der MIT-Lizenz. Copyright (c) 2026 the tacview developers.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ball area %1</source>
        <translation>Ballzone %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source>&amp;Export Picture as Shown...</source>
        <translation>Bild wie angezeigt &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;Plain Picture...</source>
        <translation>Einf&amp;aches Bild exportieren...</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation...</source>
        <translation>Anima&amp;tion exportieren...</translation>
    </message>
    <message>
        <source>Caption on E&amp;xported Pictures</source>
        <translation>Bil&amp;dunterschrift in exportierten Bildern</translation>
    </message>
    <message>
        <source>Export &amp;Web Page...</source>
        <translation>&amp;Webseite exportieren...</translation>
    </message>
    <message>
        <source>player %1 is back at %2</source>
        <translation>Spieler %1 steht wieder auf %2</translation>
    </message>
    <message>
        <source>Undone: %1; %2.</source>
        <translation>Rückgängig gemacht: %1; %2.</translation>
    </message>
    <message>
        <source>&amp;Widen</source>
        <translation>&amp;Verbreitern</translation>
    </message>
    <message>
        <source>&amp;Narrow</source>
        <translation>Ver&amp;engen</translation>
    </message>
    <message>
        <source>Push &amp;Up</source>
        <translation>Auf&amp;rücken</translation>
    </message>
    <message>
        <source>&amp;Drop Back</source>
        <translation>&amp;Zurückfallen</translation>
    </message>
    <message>
        <source>Player %1 at %2 in Ball Area %3</source>
        <translation>Spieler %1 auf %2 in Ballzone %3</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>“%1”</source>
        <extracomment>How a file&apos;s name is quoted in a sentence.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1

%2</source>
        <translation>Die Datei konnte nicht geöffnet werden:
%1

%2</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or last saved. Overwrite it with this tactic?</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit es geöffnet oder zuletzt gespeichert wurde. Mit dieser Taktik überschreiben?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ist bereits vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>The file could not be saved:
%1

%2</source>
        <translation>Die Datei konnte nicht gespeichert werden:
%1

%2</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>The file has other names (hard links); they will keep the old contents.</source>
        <translation>Die Datei hat weitere Namen (harte Links); sie behalten den alten Inhalt.</translation>
    </message>
    <message>
        <source>Its owner cannot be kept: the file will belong to you.</source>
        <translation>Der Eigentümer kann nicht erhalten bleiben: Die Datei wird Ihnen gehören.</translation>
    </message>
    <message>
        <source>Its group cannot be kept.</source>
        <translation>Die Gruppe kann nicht erhalten bleiben.</translation>
    </message>
    <message>
        <source>Its permissions cannot be kept exactly.</source>
        <translation>Die Zugriffsrechte können nicht genau erhalten bleiben.</translation>
    </message>
    <message>
        <source>Some of its extended attributes or access control lists cannot be kept.</source>
        <translation>Einige erweiterte Attribute oder Zugriffssteuerungslisten können nicht erhalten bleiben.</translation>
    </message>
    <message>
        <source>Saving replaces %1 with a new file, which cannot keep everything the old one had.

%2

Save it all the same?</source>
        <translation>Beim Speichern wird %1 durch eine neue Datei ersetzt, die nicht alles behalten kann, was die alte hatte.

%2

Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>%1 is gone, and so is the folder it was in. Save the tactic elsewhere?</source>
        <translation>%1 ist nicht mehr da, ebenso wenig der Ordner, in dem die Datei lag. Die Taktik an anderer Stelle speichern?</translation>
    </message>
    <message>
        <source>Any extended attributes that only the administrator can read cannot be kept: you cannot see whether it has any.</source>
        <translation>Erweiterte Attribute, die nur der Administrator lesen kann, können nicht erhalten bleiben: Sie können nicht sehen, ob die Datei welche hat.</translation>
    </message>
    <message>
        <source>New tactic from the %1 sample.</source>
        <translation>Neue Taktik aus dem Muster %1.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 geöffnet.</translation>
    </message>
    <message>
        <source>Its name does not end in .tac.</source>
        <translation>Ihr Name endet nicht auf .tac.</translation>
    </message>
    <message>
        <source>It is %1 bytes long, shorter than a tactic&apos;s %2 bytes.</source>
        <translation>Sie ist %1 Bytes lang, kürzer als die %2 Bytes einer Taktik.</translation>
    </message>
    <message>
        <source>It is %1 bytes long, far longer than a tactic&apos;s %2 bytes.</source>
        <translation>Sie ist %1 Bytes lang, weit länger als die %2 Bytes einer Taktik.</translation>
    </message>
    <message>
        <source>%1 does not look like a tactics file.

%2

Open it all the same? Saving it changes only the players&apos; bytes.</source>
        <translation>%1 sieht nicht wie eine Taktikdatei aus.

%2

Trotzdem öffnen? Beim Speichern ändern sich nur die Bytes der Spieler.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 gespeichert.</translation>
    </message>
    <message>
        <source>4-4-2</source>
        <extracomment>A formation File, New starts from: defenders, midfielders, forwards.</extracomment>
        <translation>4-4-2</translation>
    </message>
    <message>
        <source>4-3-3</source>
        <translation>4-3-3</translation>
    </message>
    <message>
        <source>3-5-2</source>
        <translation>3-5-2</translation>
    </message>
    <message>
        <source>4-2-3-1</source>
        <translation>4-2-3-1</translation>
    </message>
    <message>
        <source>3-4-3</source>
        <translation>3-4-3</translation>
    </message>
    <message>
        <source>5-3-2</source>
        <translation>5-3-2</translation>
    </message>
    <message>
        <source>4-1-4-1</source>
        <translation>4-1-4-1</translation>
    </message>
</context>
<context>
    <name>FillInCommands</name>
    <message>
        <source>1 key formation</source>
        <translation>1 Schlüsselformation</translation>
    </message>
    <message>
        <source>%1 key formations</source>
        <translation>%1 Schlüsselformationen</translation>
    </message>
    <message>
        <source>1 area</source>
        <translation>1 Zone</translation>
    </message>
    <message>
        <source>%1 areas</source>
        <translation>%1 Zonen</translation>
    </message>
    <message>
        <source>&amp;Key Formation</source>
        <translation>Sc&amp;hlüsselformation</translation>
    </message>
    <message>
        <source>F&amp;ill In</source>
        <translation>&amp;Auffüllen</translation>
    </message>
    <message>
        <source>&amp;Whole Pitch</source>
        <translation>&amp;Ganzes Spielfeld</translation>
    </message>
    <message>
        <source>This &amp;Row</source>
        <translation>Diese &amp;Reihe</translation>
    </message>
    <message>
        <source>This &amp;Column</source>
        <translation>Diese &amp;Spalte</translation>
    </message>
    <message>
        <source>&amp;Selected Areas</source>
        <translation>Ge&amp;wählte Zonen</translation>
    </message>
    <message>
        <source>&amp;Apply Fill In</source>
        <translation>Auffüllen &amp;anwenden</translation>
    </message>
    <message>
        <source>Ca&amp;ncel Fill In</source>
        <translation>Auffüllen a&amp;bbrechen</translation>
    </message>
    <message>
        <source>Ball area %1 is a key formation (%2).</source>
        <translation>Ballzone %1 ist eine Schlüsselformation (%2).</translation>
    </message>
    <message>
        <source>Ball area %1 is no longer a key formation (%2).</source>
        <translation>Ballzone %1 ist keine Schlüsselformation mehr (%2).</translation>
    </message>
    <message>
        <source>No ball area is a key formation: mark some with Key Formation (Ctrl+K) first. Nothing was changed.</source>
        <translation>Keine Ballzone ist eine Schlüsselformation: Markieren Sie zuerst einige mit „Schlüsselformation“ (Strg+K). Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Nothing to fill in: every area asked for is a key formation. Nothing was changed.</source>
        <translation>Nichts aufzufüllen: Jede gewünschte Zone ist eine Schlüsselformation. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Nothing to do: %1 would leave the tactic as it is.</source>
        <translation>Nichts zu tun: %1 ließe die Taktik, wie sie ist.</translation>
    </message>
    <message>
        <source>%1: Enter applies, Escape cancels.</source>
        <translation>%1: Eingabe wendet an, Esc bricht ab.</translation>
    </message>
    <message>
        <source>1 player would land on a teammate&apos;s cell and go to the nearest free one.</source>
        <translation>1 Spieler käme auf die Zelle eines Mitspielers und geht auf die nächste freie.</translation>
    </message>
    <message>
        <source>%1 players would land on a teammate&apos;s cell and go to the nearest free one.</source>
        <translation>%1 Spieler kämen auf die Zelle eines Mitspielers und gehen auf die nächste freie.</translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>Erledigt: %1.</translation>
    </message>
    <message>
        <source>Fill In cancelled; nothing was changed.</source>
        <translation>Auffüllen abgebrochen; nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Fill In %1 from %2</source>
        <translation>%1 aus %2 auffüllen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>player %1 in ball area %2 to %3</source>
        <translation>Spieler %1 in Ballzone %2 auf %3</translation>
    </message>
    <message>
        <source>1 player moved off a teammate&apos;s cell: %1.</source>
        <translation>1 Spieler hat die Zelle eines Mitspielers verlassen: %1.</translation>
    </message>
    <message>
        <source>%1 players moved off a teammate&apos;s cell: %2.</source>
        <translation>%1 Spieler haben die Zelle eines Mitspielers verlassen: %2.</translation>
    </message>
    <message>
        <source>Ball areas %1 are key formations (%2).</source>
        <translation>Ballzonen %1 sind Schlüsselformationen (%2).</translation>
    </message>
    <message>
        <source>Ball areas %1 are no longer key formations (%2).</source>
        <translation>Ballzonen %1 sind keine Schlüsselformationen mehr (%2).</translation>
    </message>
    <message>
        <source>This is not kept for the next time: the editor&apos;s settings cannot be written (%1).</source>
        <translation>Das bleibt nicht bis zum nächsten Mal erhalten: Die Einstellungen des Editors lassen sich nicht schreiben (%1).</translation>
    </message>
    <message>
        <source>The key formations were not kept with the file.</source>
        <translation>Die Schlüsselformationen wurden für die Datei nicht gespeichert.</translation>
    </message>
    <message>
        <source>Key formations and Fill In:
Ctrl+K	mark the selected areas as key formations, or unmark them
Ctrl+Shift+K	preview Fill In of the whole pitch from the key formations; again to apply it
Enter	apply the Fill In previewed
Escape	cancel the Fill In previewed</source>
        <translation>Schlüsselformationen und Auffüllen:
Strg+K	die gewählten Zonen als Schlüsselformationen markieren oder die Markierung aufheben
Strg+Umschalt+K	das Auffüllen des ganzen Spielfelds aus den Schlüsselformationen vorab zeigen; nochmals zum Anwenden
Eingabe	das gezeigte Auffüllen anwenden
Esc	das gezeigte Auffüllen abbrechen</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>KLEBO Brelloc</source>
        <translation>KLEBO Brelloc</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Tactic</source>
        <translation>Taktik ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1

%2</source>
        <translation>Die Datei konnte nicht geöffnet werden:
%1

%2</translation>
    </message>
    <message>
        <source>The file could not be read:
%1

%2</source>
        <translation>Die Datei konnte nicht gelesen werden:
%1

%2</translation>
    </message>
</context>
<context>
    <name>FormationCommands</name>
    <message>
        <source>The clipboard holds no formation; nothing was changed.

%1</source>
        <translation>Die Zwischenablage enthält keine Formation; es wurde nichts geändert.

%1</translation>
    </message>
    <message>
        <source>Player %1 has no partner: nobody stands on his place in the centre area mirrored across the middle column.</source>
        <translation>Spieler %1 hat keinen Partner: Auf seiner an der mittleren Spalte gespiegelten Position in der Mittelzone steht niemand.</translation>
    </message>
    <message>
        <source>Player %1 has no partner: he has no place in the centre area.</source>
        <translation>Spieler %1 hat keinen Partner: Er hat in der Mittelzone keine Position.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Make the tactic symmetric: every area of one half is mirrored onto the other half. Which half do you keep?</source>
        <translation>Die Taktik symmetrisch machen: Jede Zone der einen Hälfte wird auf die andere Hälfte gespiegelt. Welche Hälfte behalten Sie?</translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>Erledigt: %1.</translation>
    </message>
    <message>
        <source>Nothing to do: %1 would leave the tactic as it is.</source>
        <translation>Nichts zu tun: %1 ließe die Taktik, wie sie ist.</translation>
    </message>
    <message>
        <source>Move Player %1 to %2 in Ball Area %3</source>
        <translation>Spieler %1 in Ballzone %3 auf %2 setzen</translation>
    </message>
    <message>
        <source>Select a player first: keys 1 to 9 and 0, or a click on his marker.</source>
        <translation>Wählen Sie zuerst einen Spieler: Tasten 1 bis 9 und 0 oder ein Klick auf seine Markierung.</translation>
    </message>
    <message>
        <source>Player %1 is at the edge of the pitch.</source>
        <translation>Spieler %1 steht am Rand des Spielfelds.</translation>
    </message>
    <message>
        <source>Paste Formation into Ball Area %1</source>
        <translation>Formation in Ballzone %1 einfügen</translation>
    </message>
    <message>
        <source>Mirror Formation of Ball Area %1</source>
        <translation>Formation der Ballzone %1 spiegeln</translation>
    </message>
    <message>
        <source>Mirror Ball Area %1 to the Opposite Area</source>
        <translation>Ballzone %1 auf die Gegenzone spiegeln</translation>
    </message>
    <message>
        <source>Make Symmetric, Keeping the Left Half</source>
        <translation>Symmetrisch machen, linke Hälfte behalten</translation>
    </message>
    <message>
        <source>Make Symmetric, Keeping the Right Half</source>
        <translation>Symmetrisch machen, rechte Hälfte behalten</translation>
    </message>
    <message>
        <source>Ball Area %1 is in the middle column: it is its own opposite area, so nothing was changed.
To swap the partners within it, use Mirror Formation.</source>
        <translation>Die Ballzone %1 liegt in der mittleren Spalte: Sie ist ihre eigene Gegenzone, daher wurde nichts geändert.
Um die Partner in ihr zu tauschen, verwenden Sie „Formation spiegeln“.</translation>
    </message>
    <message>
        <source>Copied the formation of Ball Area %1: %2.</source>
        <translation>Formation der Ballzone %1 kopiert: %2.</translation>
    </message>
</context>
<context>
    <name>FormationWords</name>
    <message>
        <source>Ball area 18, the centre</source>
        <translation>Ballzone 18, die Mitte</translation>
    </message>
    <message>
        <source>Ball area %1</source>
        <translation>Ballzone %1</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <translation>Spieler %1: %2</translation>
    </message>
    <message>
        <source>player %1 at %2</source>
        <translation>Spieler %1 auf %2</translation>
    </message>
    <message>
        <source>player %1 without a place</source>
        <translation>Spieler %1 ohne Position</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>GroupCommands</name>
    <message>
        <source>Move Players %1 up one cell in Ball Area %2</source>
        <translation>Spieler %1 in Ballzone %2 um eine Zelle nach oben setzen</translation>
    </message>
    <message>
        <source>Move Players %1 down one cell in Ball Area %2</source>
        <translation>Spieler %1 in Ballzone %2 um eine Zelle nach unten setzen</translation>
    </message>
    <message>
        <source>Move Players %1 left one cell in Ball Area %2</source>
        <translation>Spieler %1 in Ballzone %2 um eine Zelle nach links setzen</translation>
    </message>
    <message>
        <source>Move Players %1 right one cell in Ball Area %2</source>
        <translation>Spieler %1 in Ballzone %2 um eine Zelle nach rechts setzen</translation>
    </message>
    <message>
        <source>Move Players %1 up one cell in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen um eine Zelle nach oben setzen</translation>
    </message>
    <message>
        <source>Move Players %1 down one cell in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen um eine Zelle nach unten setzen</translation>
    </message>
    <message>
        <source>Move Players %1 left one cell in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen um eine Zelle nach links setzen</translation>
    </message>
    <message>
        <source>Move Players %1 right one cell in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen um eine Zelle nach rechts setzen</translation>
    </message>
    <message>
        <source>Move Player %1 up one cell in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen um eine Zelle nach oben setzen</translation>
    </message>
    <message>
        <source>Move Player %1 down one cell in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen um eine Zelle nach unten setzen</translation>
    </message>
    <message>
        <source>Move Player %1 left one cell in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen um eine Zelle nach links setzen</translation>
    </message>
    <message>
        <source>Move Player %1 right one cell in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen um eine Zelle nach rechts setzen</translation>
    </message>
    <message>
        <source>Paste Ball Area %1 into %2 areas</source>
        <translation>Ballzone %1 in %2 Zonen einfügen</translation>
    </message>
    <message>
        <source>Paste Formation into %1 areas</source>
        <translation>Formation in %1 Zonen einfügen</translation>
    </message>
    <message>
        <source>Mirror Formation of %1 areas</source>
        <translation>Formation von %1 Zonen spiegeln</translation>
    </message>
    <message>
        <source>Ball Areas %1 are in the middle column: each is its own opposite area, so nothing was changed.
To swap the partners within them, use Mirror Formation.</source>
        <translation>Die Ballzonen %1 liegen in der mittleren Spalte: Jede ist ihre eigene Gegenzone, daher wurde nichts geändert.
Um die Partner in ihnen zu tauschen, verwenden Sie „Formation spiegeln“.</translation>
    </message>
    <message>
        <source>Mirror %1 areas to their opposite areas</source>
        <translation>%1 Zonen auf ihre Gegenzonen spiegeln</translation>
    </message>
    <message>
        <source>Left out Ball Areas %1: in the middle column, each is its own opposite area.</source>
        <translation>Ausgelassen wurden die Ballzonen %1: In der mittleren Spalte ist jede ihre eigene Gegenzone.</translation>
    </message>
    <message>
        <source>Make the %1 selected areas symmetric: each is mirrored with its opposite area. Which half do you keep?</source>
        <translation>Die %1 ausgewählten Zonen symmetrisch machen: Jede wird mit ihrer Gegenzone gespiegelt. Welche Hälfte behalten Sie?</translation>
    </message>
    <message>
        <source>Make %1 areas symmetric, keeping the left half</source>
        <translation>%1 Zonen symmetrisch machen, linke Hälfte behalten</translation>
    </message>
    <message>
        <source>Make %1 areas symmetric, keeping the right half</source>
        <translation>%1 Zonen symmetrisch machen, rechte Hälfte behalten</translation>
    </message>
    <message>
        <source>Player %1 has no place in Ball Area %2, so nobody moved. Place him first.</source>
        <translation>Spieler %1 hat in Ballzone %2 keine Position, daher wurde niemand bewegt. Setzen Sie ihn zuerst.</translation>
    </message>
    <message>
        <source>Widen Players %1 in Ball Area %2</source>
        <translation>Spieler %1 in Ballzone %2 breiter stellen</translation>
    </message>
    <message>
        <source>Narrow Players %1 in Ball Area %2</source>
        <translation>Spieler %1 in Ballzone %2 enger stellen</translation>
    </message>
    <message>
        <source>Push Up Players %1 in Ball Area %2</source>
        <translation>Spieler %1 in Ballzone %2 aufrücken lassen</translation>
    </message>
    <message>
        <source>Drop Back Players %1 in Ball Area %2</source>
        <translation>Spieler %1 in Ballzone %2 zurückfallen lassen</translation>
    </message>
    <message>
        <source>Widen Players %1 in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen breiter stellen</translation>
    </message>
    <message>
        <source>Narrow Players %1 in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen enger stellen</translation>
    </message>
    <message>
        <source>Push Up Players %1 in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen aufrücken lassen</translation>
    </message>
    <message>
        <source>Drop Back Players %1 in %2 areas</source>
        <translation>Spieler %1 in %2 Zonen zurückfallen lassen</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Player %1 in Ball Area %2.</source>
        <translation>Am Rand des Spielfelds gehalten: Spieler %1 in Ballzone %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Players %1 in Ball Area %2.</source>
        <translation>Am Rand des Spielfelds gehalten: Spieler %1 in Ballzone %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Player %1 in Ball Areas %2.</source>
        <translation>Am Rand des Spielfelds gehalten: Spieler %1 in den Ballzonen %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Players %1 in Ball Areas %2.</source>
        <translation>Am Rand des Spielfelds gehalten: Spieler %1 in den Ballzonen %2.</translation>
    </message>
    <message>
        <source>Shaping the team:
Ctrl+Shift+P	select all ten players
Shift+arrow key	move the selected players one cell; those at the edge of the pitch stay, and are named
Ctrl+Shift+W	widen the selected players (the whole team when none is selected) about their centre, in every selected area
Ctrl+Shift+N	narrow them towards their centre
Ctrl+PgUp	push them up a row
Ctrl+PgDown	drop them back a row</source>
        <translation>Die Mannschaft formen:
Strg+Umschalt+P	alle zehn Spieler auswählen
Umschalt+Pfeiltaste	die ausgewählten Spieler um eine Zelle setzen; wer am Rand des Spielfelds steht, bleibt und wird genannt
Strg+Umschalt+W	die ausgewählten Spieler (die ganze Mannschaft, wenn keiner ausgewählt ist) um ihre Mitte breiter stellen, in jeder ausgewählten Zone
Strg+Umschalt+N	sie zu ihrer Mitte hin enger stellen
Strg+Bild auf	sie eine Reihe aufrücken lassen
Strg+Bild ab	sie eine Reihe zurückfallen lassen</translation>
    </message>
</context>
<context>
    <name>KeyAreas</name>
    <message>
        <source>%1 (key formation)</source>
        <translation>%1 (Schlüsselformation)</translation>
    </message>
</context>
<context>
    <name>Modcdl32</name>
    <message>
        <source>The path is too long: at most %1 bytes.</source>
        <translation>Der Pfad ist zu lang: höchstens %1 Bytes.</translation>
    </message>
    <message>
        <source>The path is too long: at most %1 characters.</source>
        <translation>Der Pfad ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Area %1</source>
        <translation>Ballzone %1</translation>
    </message>
    <message>
        <source>Export Sheet of All Areas</source>
        <translation>Übersicht aller Ballzonen exportieren</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>„%1“ ist schon vorhanden. Ersetzen?</translation>
    </message>
    <message>
        <source>The new picture cannot keep everything “%1” had, such as its owner or permissions. Replace it all the same?</source>
        <translation>Das neue Bild kann nicht alles behalten, was „%1“ hatte, etwa den Eigentümer oder die Berechtigungen. Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>The picture could not be written:
%1

%2</source>
        <translation>Das Bild konnte nicht geschrieben werden:
%1

%2</translation>
    </message>
    <message>
        <source>“%1” is the tactic open in this window. A picture is never written over it: choose another name.</source>
        <translation>„%1“ ist die in diesem Fenster geöffnete Taktik. Ein Bild wird nie darüber geschrieben: Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>“%1” is not a PNG picture. Replacing it with the picture loses everything it holds. Replace it all the same?</source>
        <translation>„%1“ ist kein PNG-Bild. Durch das Bild ersetzt, geht alles verloren, was die Datei enthält. Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>Exported Ball Area %1 to “%2”.</source>
        <translation>Ballzone %1 nach „%2“ exportiert.</translation>
    </message>
    <message>
        <source>Exported all the areas to “%1”.</source>
        <translation>Alle Zonen nach „%1“ exportiert.</translation>
    </message>
    <message>
        <source>%1 — Ball Area %2</source>
        <extracomment>The caption under an exported picture: the file&apos;s name and the ball area.</extracomment>
        <translation>%1 — Ballzone %2</translation>
    </message>
    <message>
        <source>Export Plain Picture</source>
        <translation>Einfaches Bild exportieren</translation>
    </message>
    <message>
        <source>Export Picture as Shown</source>
        <translation>Bild wie angezeigt exportieren</translation>
    </message>
    <message>
        <source>Exported Ball Area %1 as shown to “%2”.</source>
        <translation>Ballzone %1 wie angezeigt nach „%2“ exportiert.</translation>
    </message>
    <message>
        <source>A play needs at least two ball areas.</source>
        <translation>Ein Spielzug braucht mindestens zwei Ballzonen.</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Animation exportieren</translation>
    </message>
    <message>
        <source>Exported the play of Ball Areas %1 to “%2”.</source>
        <extracomment>%1 is the areas played, numbers joined by commas.</extracomment>
        <translation>Spielzug durch die Ballzonen %1 nach „%2“ exportiert.</translation>
    </message>
    <message>
        <source>Pictures exported as shown will carry a caption.</source>
        <translation>Wie angezeigt exportierte Bilder erhalten eine Bildunterschrift.</translation>
    </message>
    <message>
        <source>Pictures exported as shown will carry no caption.</source>
        <translation>Wie angezeigt exportierte Bilder erhalten keine Bildunterschrift.</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>GIF-Animationen (*.gif)</translation>
    </message>
    <message>
        <source>“%1” is not a GIF picture. Replacing it with the animation loses everything it holds. Replace it all the same?</source>
        <translation>„%1“ ist kein GIF-Bild. Durch die Animation ersetzt, geht alles verloren, was die Datei enthält. Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>The path goes through %1 ball areas: too long to animate. An animation goes through at most %2.</source>
        <extracomment>%1 is the areas of the path picked, %2 the most that an animation goes through.</extracomment>
        <translation>Der Weg führt durch %1 Ballzonen: zu lang für eine Animation. Eine Animation führt durch höchstens %2.</translation>
    </message>
    <message>
        <source>Drawing the animation…</source>
        <translation>Die Animation wird gezeichnet …</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export Web Page</source>
        <translation>Webseite exportieren</translation>
    </message>
    <message>
        <source>Exported the web page “%1”.</source>
        <translation>Die Webseite „%1“ exportiert.</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Webseiten (*.html)</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Es wurde nichts exportiert.</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written.</source>
        <translation>Export abgebrochen: nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>“%1” is not a web page. Replacing it with the page loses everything it holds. Replace it all the same?</source>
        <translation>„%1“ ist keine Webseite. Wird sie durch die Seite ersetzt, geht alles verloren, was sie enthält. Trotzdem ersetzen?</translation>
    </message>
</context>
<context>
    <name>PitchAccessibleInterface</name>
    <message>
        <source>Pitch, showing %1</source>
        <translation>Spielfeld, gezeigt: %1</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Spielfeld</translation>
    </message>
</context>
<context>
    <name>PlaceWords</name>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>keine Position</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>Spalte %1, Reihe %2</translation>
    </message>
    <message>
        <source>%1, %2, own half</source>
        <translation>%1, %2, eigene Hälfte</translation>
    </message>
    <message>
        <source>%1, %2, other half</source>
        <translation>%1, %2, gegnerische Hälfte</translation>
    </message>
</context>
<context>
    <name>PlayCommands</name>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Play the &amp;Column</source>
        <translation>&amp;Spalte abspielen</translation>
    </message>
    <message>
        <source>Pick a &amp;Path</source>
        <translation>&amp;Weg wählen</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Einzelschritt</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Anha&amp;lten</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Slow: Two Seconds an Area</source>
        <translation>&amp;Langsam: zwei Sekunden je Ballzone</translation>
    </message>
    <message>
        <source>&amp;Normal: One Second an Area</source>
        <translation>&amp;Normal: eine Sekunde je Ballzone</translation>
    </message>
    <message>
        <source>&amp;Fast: Half a Second an Area</source>
        <translation>&amp;Schnell: eine halbe Sekunde je Ballzone</translation>
    </message>
    <message>
        <source>The play ended in Ball Area %1.</source>
        <translation>Der Spielzug endete in Ballzone %1.</translation>
    </message>
    <message>
        <source>Playing Ball Areas %1.</source>
        <extracomment>The areas are numbers joined by commas.</extracomment>
        <translation>Spielzug durch die Ballzonen %1.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>Playing on.</source>
        <translation>Es geht weiter.</translation>
    </message>
    <message>
        <source>The path is cancelled.</source>
        <translation>Der Weg ist verworfen.</translation>
    </message>
    <message>
        <source>Path: ball areas %1 — click more areas, Shift+F5 plays, Escape cancels.</source>
        <extracomment>The areas are numbers joined by commas.</extracomment>
        <translation>Weg: Ballzonen %1 — weitere Zonen anklicken, Umschalt+F5 spielt ab, Esc verwirft.</translation>
    </message>
    <message>
        <source>Cance&amp;l the Path</source>
        <translation>Weg &amp;verwerfen</translation>
    </message>
    <message>
        <source>Arrow keys	while a path is picked, add the next area to it
Escape	cancel the path being picked</source>
        <translation>Pfeiltasten	während ein Weg gewählt wird, die nächste Zone hinzufügen
Esc	den gerade gewählten Weg verwerfen</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Player %1 has no place.</source>
        <translation>Spieler %1 hat keine Position.</translation>
    </message>
    <message>
        <source>Players without a place: %1.</source>
        <translation>Spieler ohne Position: %1.</translation>
    </message>
    <message>
        <source>The file is shorter than a full tactic (%1 of %2 bytes); saving fills in the rest.</source>
        <translation>Die Datei ist kürzer als eine vollständige Taktik (%1 von %2 Bytes); beim Speichern wird der Rest ergänzt.</translation>
    </message>
    <message>
        <source>Nothing to check here.</source>
        <translation>Hier gibt es nichts zu beanstanden.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Prüfungen</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Players sharing a cell at %1: %2.</source>
        <translation>Spieler auf derselben Zelle bei %1: %2.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Player %1: %2, code %3. Drag the row onto the pitch to place him.</source>
        <translation>Spieler %1: %2, Code %3. Ziehen Sie die Zeile auf das Spielfeld, um ihn zu setzen.</translation>
    </message>
    <message>
        <source>Players of ball area %1</source>
        <translation>Spieler der Ballzone %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>Keep the &amp;Left Half</source>
        <translation>&amp;Linke Hälfte behalten</translation>
    </message>
    <message>
        <source>Keep the &amp;Right Half</source>
        <translation>&amp;Rechte Hälfte behalten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
</context>
<context>
    <name>ReasonWords</name>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file ends before this byte</source>
        <translation>Die Datei endet vor diesem Byte</translation>
    </message>
    <message>
        <source>Too long for a tactics file (over 64 KiB)</source>
        <translation>Zu lang für eine Taktikdatei (über 64 KiB)</translation>
    </message>
    <message>
        <source>The symbolic link leads to no file</source>
        <translation>Der symbolische Link führt zu keiner Datei</translation>
    </message>
    <message>
        <source>The file is not writable</source>
        <translation>Die Datei ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>Not replaced: the new file could not keep everything the old one had</source>
        <translation>Nicht ersetzt: Die neue Datei könnte nicht alles behalten, was die alte hatte</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>Die Datei wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Vorgang nicht zulässig</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Datenträger ist kein Platz mehr frei</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Das ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Links</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Gerät oder Ressource belegt</translation>
    </message>
    <message>
        <source>The file is a program that is running</source>
        <translation>Die Datei ist ein laufendes Programm</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Die Datei existiert bereits</translation>
    </message>
    <message>
        <source>The file cannot be moved to another file system</source>
        <translation>Die Datei kann nicht in ein anderes Dateisystem verschoben werden</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele offene Dateien</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Gerät nicht vorhanden</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The name is not valid on this file system</source>
        <translation>Der Name ist in diesem Dateisystem nicht gültig</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherkontingent ist überschritten</translation>
    </message>
    <message>
        <source>Code %1, &quot;%2&quot;, is not a two-digit hex code such as 7A.</source>
        <translation>Code %1, „%2“, ist kein zweistelliger Hex-Code wie 7A.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has none.</source>
        <translation>Eine Formation besteht aus zehn zweistelligen Hex-Codes, durch Leerzeichen getrennt; dieser Text enthält keinen.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has more than ten.</source>
        <translation>Eine Formation besteht aus zehn zweistelligen Hex-Codes, durch Leerzeichen getrennt; dieser Text enthält mehr als zehn.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has %1.</source>
        <translation>Eine Formation besteht aus zehn zweistelligen Hex-Codes, durch Leerzeichen getrennt; dieser Text enthält %1.</translation>
    </message>
    <message>
        <source>The folder is append-only: files can be added to it, but not replaced</source>
        <translation>Der Ordner lässt nur Anhängen zu: Dateien können hinzugefügt, aber nicht ersetzt werden</translation>
    </message>
    <message>
        <source>Only the file&apos;s owner may replace it in this folder (the folder is sticky)</source>
        <translation>Nur der Eigentümer der Datei darf sie in diesem Ordner ersetzen (der Ordner hat das Sticky-Bit)</translation>
    </message>
</context>
<context>
    <name>SelectionCommands</name>
    <message>
        <source>&amp;Select</source>
        <translation>Aus&amp;wahl</translation>
    </message>
    <message>
        <source>Select &amp;Row</source>
        <translation>&amp;Reihe auswählen</translation>
    </message>
    <message>
        <source>Select &amp;Column</source>
        <translation>&amp;Spalte auswählen</translation>
    </message>
    <message>
        <source>Select &amp;All Areas</source>
        <translation>&amp;Alle Zonen auswählen</translation>
    </message>
    <message>
        <source>Select &amp;Only This Area</source>
        <translation>&amp;Nur diese Zone auswählen</translation>
    </message>
    <message>
        <source>No area that way: the selection is at the edge of the pitch.</source>
        <translation>Keine Zone in dieser Richtung: Die Auswahl ist am Rand des Spielfelds.</translation>
    </message>
    <message>
        <source>Only Ball Area %1 is selected.</source>
        <translation>Nur Ballzone %1 ist ausgewählt.</translation>
    </message>
    <message>
        <source>%1 areas selected: %2.</source>
        <translation>%1 Zonen ausgewählt: %2.</translation>
    </message>
    <message>
        <source>Ball Area %1 stays selected: it is the only area selected.</source>
        <translation>Ballzone %1 bleibt ausgewählt: Sie ist die einzige ausgewählte Zone.</translation>
    </message>
    <message>
        <source>No player is selected.</source>
        <translation>Kein Spieler ist ausgewählt.</translation>
    </message>
    <message>
        <source>Only Player %1 is selected.</source>
        <translation>Nur Spieler %1 ist ausgewählt.</translation>
    </message>
    <message>
        <source>Players %1 selected.</source>
        <translation>Spieler %1 ausgewählt.</translation>
    </message>
    <message>
        <source>Several areas and players:
Ctrl+click	add an area or a player to the selection, or take it out
Shift+click	select the rectangle of areas from the shown one to that one
Ctrl+arrow key	show the next area, adding it to the selection
Ctrl+Shift+arrow key	grow or shrink the rectangle of areas from the shown one
Ctrl+Space	take the shown area out of the selection and show the nearest selected one
Ctrl+1 to Ctrl+0	add player 1 to 10 to the selection, or take him out
Shift+arrow key	move every selected player one cell in every selected area
Ctrl+Shift+R	select the shown area&apos;s row
Ctrl+Shift+C	select the shown area&apos;s column
Ctrl+A	select all 35 areas
Ctrl+Shift+A	select only the shown area
Ctrl+V, Formation menu	paste, mirror or make symmetric every selected area as one step to undo</source>
        <translation>Mehrere Zonen und Spieler:
Strg+Klick	eine Zone oder einen Spieler zur Auswahl hinzufügen oder herausnehmen
Umschalt+Klick	das Rechteck der Zonen von der gezeigten bis zu dieser auswählen
Strg+Pfeiltaste	die nächste Zone zeigen und zur Auswahl hinzufügen
Strg+Umschalt+Pfeiltaste	das Rechteck der Zonen ab der gezeigten vergrößern oder verkleinern
Strg+Leertaste	die gezeigte Zone aus der Auswahl nehmen und die nächstgelegene ausgewählte zeigen
Strg+1 bis Strg+0	Spieler 1 bis 10 zur Auswahl hinzufügen oder herausnehmen
Umschalt+Pfeiltaste	jeden ausgewählten Spieler in jeder ausgewählten Zone um eine Zelle setzen
Strg+Umschalt+R	die Reihe der gezeigten Zone auswählen
Strg+Umschalt+C	die Spalte der gezeigten Zone auswählen
Strg+A	alle 35 Zonen auswählen
Strg+Umschalt+A	nur die gezeigte Zone auswählen
Strg+V, Menü Formation	jede ausgewählte Zone einfügen, spiegeln oder symmetrisch machen, als ein Schritt zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>Select All &amp;Players</source>
        <translation>Alle S&amp;pieler auswählen</translation>
    </message>
</context>
<context>
    <name>TacticDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>TacticsFilter</name>
    <message>
        <source>ZUNK Tsctics Files(*.tac)</source>
        <translation>ZUNK-Taktikdateien (*.tac)</translation>
    </message>
    <message>
        <source>Tactics files</source>
        <translation>Taktikdateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Playing Ball Areas %1.</source>
        <translation>Spielzug durch die Ballzonen %1.</translation>
    </message>
    <message>
        <source>The play ended in Ball Area %1.</source>
        <translation>Der Spielzug endete in Ballzone %1.</translation>
    </message>
    <message>
        <source>The play stopped in Ball Area %1.</source>
        <translation>Der Spielzug hielt in Ballzone %1 an.</translation>
    </message>
    <message>
        <source>Pick a path: click the ball areas in turn, or move to them with the arrow keys and press Enter.</source>
        <translation>Weg wählen: Klicken Sie die Ballzonen der Reihe nach an oder gehen Sie mit den Pfeiltasten zu ihnen und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Path: ball areas %1. Pick more, or press Play the Path.</source>
        <translation>Weg: Ballzonen %1. Wählen Sie weitere oder drücken Sie „Weg abspielen“.</translation>
    </message>
    <message>
        <source>A play needs at least two ball areas.</source>
        <translation>Ein Spielzug braucht mindestens zwei Ballzonen.</translation>
    </message>
    <message>
        <source>The path is cancelled.</source>
        <translation>Der Weg ist verworfen.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the numbers of a list of ball areas.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it: de, fr, es, it.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>%1 — a tactic</source>
        <translation>%1 — eine Taktik</translation>
    </message>
    <message>
        <source>Point at a ball area to outline it; click it to see where the team stands while the ball is there. On the pitch the arrow keys move between the areas and Enter shows one.</source>
        <translation>Zeigen Sie auf eine Ballzone, um sie zu umranden; klicken Sie sie an, um zu sehen, wo die Mannschaft steht, solange der Ball dort ist. Auf dem Spielfeld wechseln die Pfeiltasten zwischen den Zonen, und die Eingabetaste zeigt eine.</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Play the Column</source>
        <translation>Spalte abspielen</translation>
    </message>
    <message>
        <source>Pick a Path</source>
        <translation>Weg wählen</translation>
    </message>
    <message>
        <source>Play the Path</source>
        <translation>Weg abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Link to this formation</source>
        <translation>Link zu dieser Aufstellung</translation>
    </message>
    <message>
        <source>Every area’s places</source>
        <translation>Die Plätze aller Zonen</translation>
    </message>
    <message>
        <source>Ball area</source>
        <translation>Ballzone</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tacview: the display shows %1 bits per pixel; the viewer needs at least %2</source>
        <translation>tacview: Die Anzeige hat %1 Bit pro Pixel; der Betrachter braucht mindestens %2</translation>
    </message>
</context>
<context>
    <name>tacedit</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Versionsinformationen.</translation>
    </message>
    <message>
        <source>Make and change football tactics files.</source>
        <translation>Fußball-Taktikdateien erstellen und ändern.</translation>
    </message>
    <message>
        <source>A tactics file to open.</source>
        <translation>Eine zu öffnende Taktikdatei.</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>Standardausgabe: %1</translation>
    </message>
    <message>
        <source>One file at a time: %1 files were given. Start the editor once for each.</source>
        <translation>Eine Datei auf einmal: %1 Dateien wurden angegeben. Starten Sie den Editor für jede einzeln.</translation>
    </message>
    <message>
        <source>The display shows %1 bits per pixel; the editor needs at least %2.</source>
        <translation>Die Anzeige hat %1 Bit pro Pixel; der Editor braucht mindestens %2.</translation>
    </message>
</context>
</TS>
