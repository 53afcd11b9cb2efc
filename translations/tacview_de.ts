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
        <source>&amp;Export Picture...</source>
        <translation>Bild &amp;exportieren...</translation>
    </message>
    <message>
        <source>Export S&amp;heet of All Areas...</source>
        <translation>Ü&amp;bersicht aller Ballzonen exportieren...</translation>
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
        <source>Move Player %1</source>
        <translation>Spieler %1 versetzen</translation>
    </message>
    <message>
        <source>The clipboard holds no formation; nothing was changed.

%1</source>
        <translation>Die Zwischenablage enthält keine Formation; es wurde nichts geändert.

%1</translation>
    </message>
    <message>
        <source>Paste Formation</source>
        <translation>Formation einfügen</translation>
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
        <source>Mirror Formation</source>
        <translation>Formation spiegeln</translation>
    </message>
    <message>
        <source>Mirror to the Opposite Area</source>
        <translation>Auf die gegenüberliegende Zone spiegeln</translation>
    </message>
    <message>
        <source>Make the tactic symmetric: every area of one half is mirrored onto the other half. Which half do you keep?</source>
        <translation>Die Taktik symmetrisch machen: Jede Zone der einen Hälfte wird auf die andere Hälfte gespiegelt. Welche Hälfte behalten Sie?</translation>
    </message>
    <message>
        <source>Make Symmetric</source>
        <translation>Symmetrisch machen</translation>
    </message>
</context>
<context>
    <name>Modcdl32</name>
    <message>
        <source>The path is too long: at most %1 bytes.</source>
        <translation>Der Pfad ist zu lang: höchstens %1 Bytes.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Area %1</source>
        <translation>Ballzone %1</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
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
</context>
<context>
    <name>PitchAccessible</name>
    <message>
        <source>Pitch, showing %1</source>
        <translation>Spielfeld, gezeigt: %1</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Ball area %1, centre</source>
        <translation>Ballzone %1, Mitte</translation>
    </message>
    <message>
        <source>Ball area %1, column %2, row %3</source>
        <translation>Ballzone %1, Spalte %2, Reihe %3</translation>
    </message>
    <message>
        <source>Player %1, no place</source>
        <translation>Spieler %1, keine Position</translation>
    </message>
    <message>
        <source>Player %1, column %2, row %3</source>
        <translation>Spieler %1, Spalte %2, Reihe %3</translation>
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
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Players sharing a cell: %1.</source>
        <translation>Spieler auf demselben Feld: %1.</translation>
    </message>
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
        <source>Ball area 18, the centre</source>
        <translation>Ballzone 18, die Mitte</translation>
    </message>
    <message>
        <source>Ball area %1</source>
        <translation>Ballzone %1</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>keine Position</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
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
