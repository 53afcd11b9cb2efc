<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CompareCommands</name>
    <message>
        <source>&amp;Compare</source>
        <translation>C&amp;onfronta</translation>
    </message>
    <message>
        <source>Compare with &amp;This Area</source>
        <translation>Confronta con questa &amp;zona</translation>
    </message>
    <message>
        <source>Compare with Another T&amp;actic...</source>
        <translation>Confronta con un’altra &amp;tattica...</translation>
    </message>
    <message>
        <source>&amp;Stop Comparing</source>
        <translation>&amp;Smetti di confrontare</translation>
    </message>
    <message>
        <source>Compare with Another Tactic</source>
        <translation>Confronta con un’altra tattica</translation>
    </message>
    <message>
        <source>The file could not be opened for comparison:
%1

%2</source>
        <translation>Non è stato possibile aprire il file per il confronto:
%1

%2</translation>
    </message>
    <message>
        <source>Comparing with Ball Area %1: its formation is drawn faintly, with its numbers, in every other area.</source>
        <translation>Confronto con la zona della palla %1: la sua formazione è disegnata sbiadita, con i numeri, in ogni altra zona.</translation>
    </message>
    <message>
        <source>Comparing with %1: each area&apos;s formation in that file is drawn faintly, with its numbers.</source>
        <translation>Confronto con %1: la formazione di ogni zona in quel file è disegnata sbiadita, con i numeri.</translation>
    </message>
    <message>
        <source>Comparing stopped.</source>
        <translation>Confronto terminato.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Apri &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva con no&amp;me…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Copy Formation</source>
        <translation>&amp;Copia schieramento</translation>
    </message>
    <message>
        <source>&amp;Paste Formation</source>
        <translation>&amp;Incolla schieramento</translation>
    </message>
    <message>
        <source>F&amp;ormation</source>
        <translation>S&amp;chieramento</translation>
    </message>
    <message>
        <source>&amp;Mirror Formation</source>
        <translation>S&amp;pecchia schieramento</translation>
    </message>
    <message>
        <source>Mirror to the &amp;Opposite Area</source>
        <translation>Specchia nella zona &amp;opposta</translation>
    </message>
    <message>
        <source>Make &amp;Symmetric...</source>
        <translation>Rendi &amp;simmetrica…</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nessun file recente</translation>
    </message>
    <message>
        <source>%1[*] — tacedit</source>
        <translation>%1[*] — tacedit</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>The dropped file&apos;s name is not plain UTF-8 and may name another file: %1

Open it from the command line instead.</source>
        <translation>Il nome del file rilasciato non è UTF-8 puro e può indicare un altro file: %1

Aprilo invece dalla riga di comando.</translation>
    </message>
    <message>
        <source>Export S&amp;heet of All Areas...</source>
        <translation>Esporta il &amp;foglio di tutte le zone...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reference</source>
        <translation>Riferimento della &amp;tastiera</translation>
    </message>
    <message>
        <source>&amp;About tacedit</source>
        <translation>&amp;Informazioni su tacedit</translation>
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
        <translation>Sul campo:
Frecce	scegliere la zona della palla vicina
Da 1 a 9, 0	scegliere il giocatore da 1 a 10
Maiusc+freccia	spostare il giocatore scelto di una cella; un giocatore senza posizione va al centro della zona

Ovunque:
Ctrl+N	nuova tattica dal modello 4-4-2
Ctrl+O	aprire una tattica
Ctrl+S	salvare
Ctrl+Maiusc+S	salvare con nome
Ctrl+W	chiudere la finestra
Ctrl+Q	uscire
Ctrl+Z	annullare
Ctrl+Maiusc+Z	ripetere
Ctrl+C	copiare la formazione della zona come dieci codici esadecimali
Ctrl+V	incollare tale formazione nella zona
Ctrl+E	esportare il campo come mostrato in un’immagine
Ctrl+Maiusc+E	esportare un foglio con tutte le 35 zone
F5	riprodurre la colonna della zona scelta
Maiusc+F5	scegliere un percorso zona per zona; di nuovo per riprodurlo
F6	mettere in pausa la riproduzione
F7	passare alla zona successiva
F8	fermare la riproduzione
F9	confrontare con la zona scelta
Maiusc+F9	confrontare con un’altra tattica
Ctrl+F9	smettere di confrontare
F1	questo elenco
Alt con una lettera sottolineata	aprire quel menu</translation>
    </message>
    <message>
        <source>Keyboard Reference — tacedit</source>
        <translation>Riferimento della tastiera — tacedit</translation>
    </message>
    <message>
        <source>About tacedit</source>
        <translation>Informazioni su tacedit</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;tacedit %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;An editor of football tactics files: where each of ten players stands for each of the 35 ball areas.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence. Copyright (c) 2026 the tacview developers.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;tacedit %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Un editor di file di tattiche di calcio: dove sta ciascuno dei dieci giocatori in ciascuna delle 35 zone della palla.&lt;/p&gt;&lt;p&gt;Software libero con licenza MIT. Copyright (c) 2026 the tacview developers.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ball area %1</source>
        <translation>Zona della palla %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Annullato: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Ripristinato: %1.</translation>
    </message>
    <message>
        <source>&amp;Export Picture as Shown...</source>
        <translation>Esporta &amp;immagine come mostrata...</translation>
    </message>
    <message>
        <source>Export &amp;Plain Picture...</source>
        <translation>Esporta immagine sem&amp;plice...</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation...</source>
        <translation>Esporta anima&amp;zione...</translation>
    </message>
    <message>
        <source>Caption on E&amp;xported Pictures</source>
        <translation>&amp;Didascalia nelle immagini esportate</translation>
    </message>
    <message>
        <source>Export &amp;Web Page...</source>
        <translation>Esporta pagina &amp;web...</translation>
    </message>
    <message>
        <source>player %1 is back at %2</source>
        <translation>il giocatore %1 è di nuovo in %2</translation>
    </message>
    <message>
        <source>Undone: %1; %2.</source>
        <translation>Annullato: %1; %2.</translation>
    </message>
    <message>
        <source>&amp;Widen</source>
        <translation>&amp;Allarga</translation>
    </message>
    <message>
        <source>&amp;Narrow</source>
        <translation>&amp;Restringi</translation>
    </message>
    <message>
        <source>Push &amp;Up</source>
        <translation>A&amp;vanza</translation>
    </message>
    <message>
        <source>&amp;Drop Back</source>
        <translation>Arre&amp;tra</translation>
    </message>
    <message>
        <source>Player %1 at %2 in Ball Area %3</source>
        <translation>Giocatore %1 in %2 nella zona della palla %3</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>“%1”</source>
        <extracomment>How a file&apos;s name is quoted in a sentence.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1

%2</source>
        <translation>Impossibile aprire il file:
%1

%2</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or last saved. Overwrite it with this tactic?</source>
        <translation>%1 è stato modificato sul disco da quando è stato aperto o salvato l’ultima volta. Sovrascriverlo con questa tattica?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>The file could not be saved:
%1

%2</source>
        <translation>Impossibile salvare il file:
%1

%2</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
    <message>
        <source>The file has other names (hard links); they will keep the old contents.</source>
        <translation>Il file ha altri nomi (collegamenti fisici); manterranno il vecchio contenuto.</translation>
    </message>
    <message>
        <source>Its owner cannot be kept: the file will belong to you.</source>
        <translation>Il proprietario non può essere mantenuto: il file apparterrà a te.</translation>
    </message>
    <message>
        <source>Its group cannot be kept.</source>
        <translation>Il gruppo non può essere mantenuto.</translation>
    </message>
    <message>
        <source>Its permissions cannot be kept exactly.</source>
        <translation>I permessi non possono essere mantenuti esattamente.</translation>
    </message>
    <message>
        <source>Some of its extended attributes or access control lists cannot be kept.</source>
        <translation>Alcuni attributi estesi o elenchi di controllo degli accessi non possono essere mantenuti.</translation>
    </message>
    <message>
        <source>Saving replaces %1 with a new file, which cannot keep everything the old one had.

%2

Save it all the same?</source>
        <translation>Il salvataggio sostituisce %1 con un nuovo file, che non può mantenere tutto ciò che aveva il vecchio.

%2

Salvare comunque?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>%1 is gone, and so is the folder it was in. Save the tactic elsewhere?</source>
        <translation>%1 non esiste più, e nemmeno la cartella in cui si trovava. Salvare la tattica altrove?</translation>
    </message>
    <message>
        <source>Any extended attributes that only the administrator can read cannot be kept: you cannot see whether it has any.</source>
        <translation>Gli attributi estesi che solo l’amministratore può leggere non possono essere mantenuti: non è possibile vedere se il file ne ha.</translation>
    </message>
    <message>
        <source>New tactic from the %1 sample.</source>
        <translation>Nuova tattica dal modello %1.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 aperto.</translation>
    </message>
    <message>
        <source>Its name does not end in .tac.</source>
        <translation>Il suo nome non termina con .tac.</translation>
    </message>
    <message>
        <source>It is %1 bytes long, shorter than a tactic&apos;s %2 bytes.</source>
        <translation>È lungo %1 byte, meno dei %2 byte di una tattica.</translation>
    </message>
    <message>
        <source>It is %1 bytes long, far longer than a tactic&apos;s %2 bytes.</source>
        <translation>È lungo %1 byte, molto più dei %2 byte di una tattica.</translation>
    </message>
    <message>
        <source>%1 does not look like a tactics file.

%2

Open it all the same? Saving it changes only the players&apos; bytes.</source>
        <translation>%1 non sembra un file di tattiche.

%2

Aprirlo comunque? Salvandolo cambiano solo i byte dei giocatori.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 salvato.</translation>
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
        <translation>1 formazione chiave</translation>
    </message>
    <message>
        <source>%1 key formations</source>
        <translation>%1 formazioni chiave</translation>
    </message>
    <message>
        <source>1 area</source>
        <translation>1 zona</translation>
    </message>
    <message>
        <source>%1 areas</source>
        <translation>%1 zone</translation>
    </message>
    <message>
        <source>&amp;Key Formation</source>
        <translation>Formazione &amp;chiave</translation>
    </message>
    <message>
        <source>F&amp;ill In</source>
        <translation>Co&amp;mpleta</translation>
    </message>
    <message>
        <source>&amp;Whole Pitch</source>
        <translation>&amp;Tutto il campo</translation>
    </message>
    <message>
        <source>This &amp;Row</source>
        <translation>Questa &amp;riga</translation>
    </message>
    <message>
        <source>This &amp;Column</source>
        <translation>Questa &amp;colonna</translation>
    </message>
    <message>
        <source>&amp;Selected Areas</source>
        <translation>Zone &amp;scelte</translation>
    </message>
    <message>
        <source>&amp;Apply Fill In</source>
        <translation>&amp;Applica il completamento</translation>
    </message>
    <message>
        <source>Ca&amp;ncel Fill In</source>
        <translation>A&amp;nnulla il completamento</translation>
    </message>
    <message>
        <source>Ball area %1 is a key formation (%2).</source>
        <translation>La zona della palla %1 è una formazione chiave (%2).</translation>
    </message>
    <message>
        <source>Ball area %1 is no longer a key formation (%2).</source>
        <translation>La zona della palla %1 non è più una formazione chiave (%2).</translation>
    </message>
    <message>
        <source>No ball area is a key formation: mark some with Key Formation (Ctrl+K) first. Nothing was changed.</source>
        <translation>Nessuna zona della palla è una formazione chiave: segnane prima alcune con Formazione chiave (Ctrl+K). Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Nothing to fill in: every area asked for is a key formation. Nothing was changed.</source>
        <translation>Niente da completare: ogni zona richiesta è una formazione chiave. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Nothing to do: %1 would leave the tactic as it is.</source>
        <translation>Niente da fare: %1 lascerebbe la tattica com’è.</translation>
    </message>
    <message>
        <source>%1: Enter applies, Escape cancels.</source>
        <translation>%1: Invio applica, Esc annulla.</translation>
    </message>
    <message>
        <source>1 player would land on a teammate&apos;s cell and go to the nearest free one.</source>
        <translation>1 giocatore finirebbe sulla cella di un compagno e andrebbe sulla cella libera più vicina.</translation>
    </message>
    <message>
        <source>%1 players would land on a teammate&apos;s cell and go to the nearest free one.</source>
        <translation>%1 giocatori finirebbero sulla cella di un compagno e andrebbero sulla cella libera più vicina.</translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>Fatto: %1.</translation>
    </message>
    <message>
        <source>Fill In cancelled; nothing was changed.</source>
        <translation>Completamento annullato; non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Fill In %1 from %2</source>
        <translation>Completa %1 da %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>e altri %1</translation>
    </message>
    <message>
        <source>player %1 in ball area %2 to %3</source>
        <translation>giocatore %1 nella zona della palla %2 verso %3</translation>
    </message>
    <message>
        <source>1 player moved off a teammate&apos;s cell: %1.</source>
        <translation>1 giocatore ha lasciato la cella di un compagno: %1.</translation>
    </message>
    <message>
        <source>%1 players moved off a teammate&apos;s cell: %2.</source>
        <translation>%1 giocatori hanno lasciato la cella di un compagno: %2.</translation>
    </message>
    <message>
        <source>Ball areas %1 are key formations (%2).</source>
        <translation>Le zone della palla %1 sono formazioni chiave (%2).</translation>
    </message>
    <message>
        <source>Ball areas %1 are no longer key formations (%2).</source>
        <translation>Le zone della palla %1 non sono più formazioni chiave (%2).</translation>
    </message>
    <message>
        <source>This is not kept for the next time: the editor&apos;s settings cannot be written (%1).</source>
        <translation>Questo non viene conservato per la prossima volta: le impostazioni dell’editor non si possono scrivere (%1).</translation>
    </message>
    <message>
        <source>The key formations were not kept with the file.</source>
        <translation>Le formazioni chiave non sono state conservate con il file.</translation>
    </message>
    <message>
        <source>Key formations and Fill In:
Ctrl+K	mark the selected areas as key formations, or unmark them
Ctrl+Shift+K	preview Fill In of the whole pitch from the key formations; again to apply it
Enter	apply the Fill In previewed
Escape	cancel the Fill In previewed</source>
        <translation>Formazioni chiave e completamento:
Ctrl+K	segnare le zone scelte come formazioni chiave, o togliere il segno
Ctrl+Maiusc+K	mostrare in anteprima il completamento di tutto il campo dalle formazioni chiave; di nuovo per applicarlo
Invio	applicare il completamento in anteprima
Esc	annullare il completamento in anteprima</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Open Tactic</source>
        <translation>&amp;Apri tattica</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1

%2</source>
        <translation>Impossibile aprire il file:
%1

%2</translation>
    </message>
    <message>
        <source>The file could not be read:
%1

%2</source>
        <translation>Impossibile leggere il file:
%1

%2</translation>
    </message>
</context>
<context>
    <name>FormationCommands</name>
    <message>
        <source>The clipboard holds no formation; nothing was changed.

%1</source>
        <translation>Gli appunti non contengono uno schieramento; non è stato modificato nulla.

%1</translation>
    </message>
    <message>
        <source>Player %1 has no partner: nobody stands on his place in the centre area mirrored across the middle column.</source>
        <translation>Il giocatore %1 non ha un compagno: nessuno occupa la sua posizione nella zona centrale specchiata rispetto alla colonna di mezzo.</translation>
    </message>
    <message>
        <source>Player %1 has no partner: he has no place in the centre area.</source>
        <translation>Il giocatore %1 non ha un compagno: non ha una posizione nella zona centrale.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Make the tactic symmetric: every area of one half is mirrored onto the other half. Which half do you keep?</source>
        <translation>Rendi simmetrica la tattica: ogni zona di una metà viene specchiata sull’altra metà. Quale metà vuoi mantenere?</translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>Fatto: %1.</translation>
    </message>
    <message>
        <source>Nothing to do: %1 would leave the tactic as it is.</source>
        <translation>Niente da fare: %1 lascerebbe la tattica com’è.</translation>
    </message>
    <message>
        <source>Move Player %1 to %2 in Ball Area %3</source>
        <translation>Sposta il giocatore %1 in %2 nella zona della palla %3</translation>
    </message>
    <message>
        <source>Select a player first: keys 1 to 9 and 0, or a click on his marker.</source>
        <translation>Scegli prima un giocatore: tasti da 1 a 9 e 0, o un clic sul suo segnalino.</translation>
    </message>
    <message>
        <source>Player %1 is at the edge of the pitch.</source>
        <translation>Il giocatore %1 è al bordo del campo.</translation>
    </message>
    <message>
        <source>Paste Formation into Ball Area %1</source>
        <translation>Incolla la formazione nella zona della palla %1</translation>
    </message>
    <message>
        <source>Mirror Formation of Ball Area %1</source>
        <translation>Rispecchia la formazione della zona della palla %1</translation>
    </message>
    <message>
        <source>Mirror Ball Area %1 to the Opposite Area</source>
        <translation>Rispecchia la zona della palla %1 sulla zona opposta</translation>
    </message>
    <message>
        <source>Make Symmetric, Keeping the Left Half</source>
        <translation>Rendi simmetrico mantenendo la metà sinistra</translation>
    </message>
    <message>
        <source>Make Symmetric, Keeping the Right Half</source>
        <translation>Rendi simmetrico mantenendo la metà destra</translation>
    </message>
    <message>
        <source>Ball Area %1 is in the middle column: it is its own opposite area, so nothing was changed.
To swap the partners within it, use Mirror Formation.</source>
        <translation>La zona della palla %1 è nella colonna centrale: è la propria zona opposta, quindi non è stato cambiato nulla.
Per scambiare i compagni al suo interno, usa «Specchia schieramento».</translation>
    </message>
    <message>
        <source>Copied the formation of Ball Area %1: %2.</source>
        <translation>Formazione della zona della palla %1 copiata: %2.</translation>
    </message>
</context>
<context>
    <name>FormationWords</name>
    <message>
        <source>Ball area 18, the centre</source>
        <translation>Zona della palla 18, il centro</translation>
    </message>
    <message>
        <source>Ball area %1</source>
        <translation>Zona della palla %1</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <translation>Giocatore %1: %2</translation>
    </message>
    <message>
        <source>player %1 at %2</source>
        <translation>giocatore %1 in %2</translation>
    </message>
    <message>
        <source>player %1 without a place</source>
        <translation>giocatore %1 senza posizione</translation>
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
        <translation>Sposta i giocatori %1 di una cella in su nella zona della palla %2</translation>
    </message>
    <message>
        <source>Move Players %1 down one cell in Ball Area %2</source>
        <translation>Sposta i giocatori %1 di una cella in giù nella zona della palla %2</translation>
    </message>
    <message>
        <source>Move Players %1 left one cell in Ball Area %2</source>
        <translation>Sposta i giocatori %1 di una cella a sinistra nella zona della palla %2</translation>
    </message>
    <message>
        <source>Move Players %1 right one cell in Ball Area %2</source>
        <translation>Sposta i giocatori %1 di una cella a destra nella zona della palla %2</translation>
    </message>
    <message>
        <source>Move Players %1 up one cell in %2 areas</source>
        <translation>Sposta i giocatori %1 di una cella in su in %2 zone</translation>
    </message>
    <message>
        <source>Move Players %1 down one cell in %2 areas</source>
        <translation>Sposta i giocatori %1 di una cella in giù in %2 zone</translation>
    </message>
    <message>
        <source>Move Players %1 left one cell in %2 areas</source>
        <translation>Sposta i giocatori %1 di una cella a sinistra in %2 zone</translation>
    </message>
    <message>
        <source>Move Players %1 right one cell in %2 areas</source>
        <translation>Sposta i giocatori %1 di una cella a destra in %2 zone</translation>
    </message>
    <message>
        <source>Move Player %1 up one cell in %2 areas</source>
        <translation>Sposta il giocatore %1 di una cella in su in %2 zone</translation>
    </message>
    <message>
        <source>Move Player %1 down one cell in %2 areas</source>
        <translation>Sposta il giocatore %1 di una cella in giù in %2 zone</translation>
    </message>
    <message>
        <source>Move Player %1 left one cell in %2 areas</source>
        <translation>Sposta il giocatore %1 di una cella a sinistra in %2 zone</translation>
    </message>
    <message>
        <source>Move Player %1 right one cell in %2 areas</source>
        <translation>Sposta il giocatore %1 di una cella a destra in %2 zone</translation>
    </message>
    <message>
        <source>Paste Ball Area %1 into %2 areas</source>
        <translation>Incolla la zona della palla %1 in %2 zone</translation>
    </message>
    <message>
        <source>Paste Formation into %1 areas</source>
        <translation>Incolla la formazione in %1 zone</translation>
    </message>
    <message>
        <source>Mirror Formation of %1 areas</source>
        <translation>Rispecchia la formazione di %1 zone</translation>
    </message>
    <message>
        <source>Ball Areas %1 are in the middle column: each is its own opposite area, so nothing was changed.
To swap the partners within them, use Mirror Formation.</source>
        <translation>Le zone della palla %1 sono nella colonna centrale: ognuna è la propria zona opposta, quindi non è stato cambiato nulla.
Per scambiare i compagni al loro interno, usa «Rispecchia la formazione».</translation>
    </message>
    <message>
        <source>Mirror %1 areas to their opposite areas</source>
        <translation>Rispecchia %1 zone sulle loro zone opposte</translation>
    </message>
    <message>
        <source>Left out Ball Areas %1: in the middle column, each is its own opposite area.</source>
        <translation>Tralasciate le zone della palla %1: nella colonna centrale, ognuna è la propria zona opposta.</translation>
    </message>
    <message>
        <source>Make the %1 selected areas symmetric: each is mirrored with its opposite area. Which half do you keep?</source>
        <translation>Rendi simmetriche le %1 zone selezionate: ognuna viene specchiata con la sua zona opposta. Quale metà vuoi mantenere?</translation>
    </message>
    <message>
        <source>Make %1 areas symmetric, keeping the left half</source>
        <translation>Rendi simmetriche %1 zone mantenendo la metà sinistra</translation>
    </message>
    <message>
        <source>Make %1 areas symmetric, keeping the right half</source>
        <translation>Rendi simmetriche %1 zone mantenendo la metà destra</translation>
    </message>
    <message>
        <source>Player %1 has no place in Ball Area %2, so nobody moved. Place him first.</source>
        <translation>Il giocatore %1 non ha una posizione nella zona della palla %2, quindi nessuno è stato spostato. Posizionalo prima.</translation>
    </message>
    <message>
        <source>Widen Players %1 in Ball Area %2</source>
        <translation>Allarga i giocatori %1 nella zona della palla %2</translation>
    </message>
    <message>
        <source>Narrow Players %1 in Ball Area %2</source>
        <translation>Stringi i giocatori %1 nella zona della palla %2</translation>
    </message>
    <message>
        <source>Push Up Players %1 in Ball Area %2</source>
        <translation>Avanza i giocatori %1 nella zona della palla %2</translation>
    </message>
    <message>
        <source>Drop Back Players %1 in Ball Area %2</source>
        <translation>Arretra i giocatori %1 nella zona della palla %2</translation>
    </message>
    <message>
        <source>Widen Players %1 in %2 areas</source>
        <translation>Allarga i giocatori %1 in %2 zone</translation>
    </message>
    <message>
        <source>Narrow Players %1 in %2 areas</source>
        <translation>Stringi i giocatori %1 in %2 zone</translation>
    </message>
    <message>
        <source>Push Up Players %1 in %2 areas</source>
        <translation>Avanza i giocatori %1 in %2 zone</translation>
    </message>
    <message>
        <source>Drop Back Players %1 in %2 areas</source>
        <translation>Arretra i giocatori %1 in %2 zone</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Player %1 in Ball Area %2.</source>
        <translation>Trattenuto al bordo del campo: giocatore %1 nella zona della palla %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Players %1 in Ball Area %2.</source>
        <translation>Trattenuti al bordo del campo: giocatori %1 nella zona della palla %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Player %1 in Ball Areas %2.</source>
        <translation>Trattenuto al bordo del campo: giocatore %1 nelle zone della palla %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Players %1 in Ball Areas %2.</source>
        <translation>Trattenuti al bordo del campo: giocatori %1 nelle zone della palla %2.</translation>
    </message>
    <message>
        <source>Shaping the team:
Ctrl+Shift+P	select all ten players
Shift+arrow key	move the selected players one cell; those at the edge of the pitch stay, and are named
Ctrl+Shift+W	widen the selected players (the whole team when none is selected) about their centre, in every selected area
Ctrl+Shift+N	narrow them towards their centre
Ctrl+PgUp	push them up a row
Ctrl+PgDown	drop them back a row</source>
        <translation>Dare forma alla squadra:
Ctrl+Maiusc+P	selezionare tutti i dieci giocatori
Maiusc+freccia	spostare di una cella i giocatori selezionati; quelli al bordo del campo restano, e vengono nominati
Ctrl+Maiusc+W	allargare i giocatori selezionati (tutta la squadra se nessuno è selezionato) attorno al loro centro, in ogni zona selezionata
Ctrl+Maiusc+N	stringerli verso il loro centro
Ctrl+PgSu	farli avanzare di una riga
Ctrl+PgGiù	farli arretrare di una riga</translation>
    </message>
</context>
<context>
    <name>KeyAreas</name>
    <message>
        <source>%1 (key formation)</source>
        <translation>%1 (formazione chiave)</translation>
    </message>
</context>
<context>
    <name>Modcdl32</name>
    <message>
        <source>The path is too long: at most %1 bytes.</source>
        <translation>Il percorso è troppo lungo: al massimo %1 byte.</translation>
    </message>
    <message>
        <source>The path is too long: at most %1 characters.</source>
        <translation>Il percorso è troppo lungo: al massimo %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Area %1</source>
        <translation>Zona della palla %1</translation>
    </message>
    <message>
        <source>Export Sheet of All Areas</source>
        <translation>Esporta il foglio di tutte le zone</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Immagini PNG (*.png)</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>«%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>The new picture cannot keep everything “%1” had, such as its owner or permissions. Replace it all the same?</source>
        <translation>La nuova immagine non può conservare tutto ciò che aveva «%1», come il proprietario o i permessi. Sostituirla comunque?</translation>
    </message>
    <message>
        <source>The picture could not be written:
%1

%2</source>
        <translation>Non è stato possibile scrivere l’immagine:
%1

%2</translation>
    </message>
    <message>
        <source>“%1” is the tactic open in this window. A picture is never written over it: choose another name.</source>
        <translation>«%1» è la tattica aperta in questa finestra. Un’immagine non viene mai scritta sopra di essa: scegliere un altro nome.</translation>
    </message>
    <message>
        <source>“%1” is not a PNG picture. Replacing it with the picture loses everything it holds. Replace it all the same?</source>
        <translation>«%1» non è un’immagine PNG. Sostituendolo con l’immagine si perde tutto ciò che contiene. Sostituirlo comunque?</translation>
    </message>
    <message>
        <source>Exported Ball Area %1 to “%2”.</source>
        <translation>Zona della palla %1 esportata in «%2».</translation>
    </message>
    <message>
        <source>Exported all the areas to “%1”.</source>
        <translation>Tutte le zone esportate in «%1».</translation>
    </message>
    <message>
        <source>%1 — Ball Area %2</source>
        <extracomment>The caption under an exported picture: the file&apos;s name and the ball area.</extracomment>
        <translation>%1 — Zona della palla %2</translation>
    </message>
    <message>
        <source>Export Plain Picture</source>
        <translation>Esporta immagine semplice</translation>
    </message>
    <message>
        <source>Export Picture as Shown</source>
        <translation>Esporta immagine come mostrata</translation>
    </message>
    <message>
        <source>Exported Ball Area %1 as shown to “%2”.</source>
        <translation>Zona della palla %1 esportata come mostrata in «%2».</translation>
    </message>
    <message>
        <source>A play needs at least two ball areas.</source>
        <translation>Un’azione richiede almeno due zone della palla.</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Esporta animazione</translation>
    </message>
    <message>
        <source>Exported the play of Ball Areas %1 to “%2”.</source>
        <extracomment>%1 is the areas played, numbers joined by commas.</extracomment>
        <translation>Azione nelle zone della palla %1 esportata in «%2».</translation>
    </message>
    <message>
        <source>Pictures exported as shown will carry a caption.</source>
        <translation>Le immagini esportate come mostrate avranno una didascalia.</translation>
    </message>
    <message>
        <source>Pictures exported as shown will carry no caption.</source>
        <translation>Le immagini esportate come mostrate non avranno didascalia.</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animazioni GIF (*.gif)</translation>
    </message>
    <message>
        <source>“%1” is not a GIF picture. Replacing it with the animation loses everything it holds. Replace it all the same?</source>
        <translation>«%1» non è un’immagine GIF. Sostituendolo con l’animazione si perde tutto ciò che contiene. Sostituirlo comunque?</translation>
    </message>
    <message>
        <source>The path goes through %1 ball areas: too long to animate. An animation goes through at most %2.</source>
        <extracomment>%1 is the areas of the path picked, %2 the most that an animation goes through.</extracomment>
        <translation>Il percorso passa per %1 zone della palla: troppo lungo da animare. Un’animazione passa per al massimo %2.</translation>
    </message>
    <message>
        <source>Drawing the animation…</source>
        <translation>Disegno dell’animazione…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export Web Page</source>
        <translation>Esporta pagina web</translation>
    </message>
    <message>
        <source>Exported the web page “%1”.</source>
        <translation>Pagina web «%1» esportata.</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Pagine web (*.html)</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Non è stato esportato nulla.</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written.</source>
        <translation>Esportazione annullata: non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>“%1” is not a web page. Replacing it with the page loses everything it holds. Replace it all the same?</source>
        <translation>«%1» non è una pagina web. Sostituirlo con la pagina fa perdere tutto ciò che contiene. Sostituirlo comunque?</translation>
    </message>
</context>
<context>
    <name>PitchAccessibleInterface</name>
    <message>
        <source>Pitch, showing %1</source>
        <translation>Campo, mostrata: %1</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Campo</translation>
    </message>
</context>
<context>
    <name>PlaceWords</name>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>senza posizione</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonna %1, riga %2</translation>
    </message>
    <message>
        <source>%1, %2, own half</source>
        <translation>%1, %2, propria metà</translation>
    </message>
    <message>
        <source>%1, %2, other half</source>
        <translation>%1, %2, metà avversaria</translation>
    </message>
</context>
<context>
    <name>PlayCommands</name>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Riproduci</translation>
    </message>
    <message>
        <source>Play the &amp;Column</source>
        <translation>Riproduci la &amp;colonna</translation>
    </message>
    <message>
        <source>Pick a &amp;Path</source>
        <translation>Scegli un &amp;percorso</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>Pa&amp;sso</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Fe&amp;rma</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Velocità</translation>
    </message>
    <message>
        <source>&amp;Slow: Two Seconds an Area</source>
        <translation>&amp;Lento: due secondi per zona</translation>
    </message>
    <message>
        <source>&amp;Normal: One Second an Area</source>
        <translation>&amp;Normale: un secondo per zona</translation>
    </message>
    <message>
        <source>&amp;Fast: Half a Second an Area</source>
        <translation>&amp;Veloce: mezzo secondo per zona</translation>
    </message>
    <message>
        <source>The play ended in Ball Area %1.</source>
        <translation>L’azione è finita nella zona della palla %1.</translation>
    </message>
    <message>
        <source>Playing Ball Areas %1.</source>
        <extracomment>The areas are numbers joined by commas.</extracomment>
        <translation>Azione nelle zone della palla %1.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>In pausa.</translation>
    </message>
    <message>
        <source>Playing on.</source>
        <translation>L’azione riprende.</translation>
    </message>
    <message>
        <source>The path is cancelled.</source>
        <translation>Il percorso è annullato.</translation>
    </message>
    <message>
        <source>Path: ball areas %1 — click more areas, Shift+F5 plays, Escape cancels.</source>
        <extracomment>The areas are numbers joined by commas.</extracomment>
        <translation>Percorso: zone della palla %1 — fai clic su altre zone, Maiusc+F5 lo riproduce, Esc lo annulla.</translation>
    </message>
    <message>
        <source>Cance&amp;l the Path</source>
        <translation>A&amp;nnulla il percorso</translation>
    </message>
    <message>
        <source>Arrow keys	while a path is picked, add the next area to it
Escape	cancel the path being picked</source>
        <translation>Frecce	durante la scelta di un percorso, aggiungervi la zona successiva
Esc	annullare il percorso in corso di scelta</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Player %1 has no place.</source>
        <translation>Il giocatore %1 non ha una posizione.</translation>
    </message>
    <message>
        <source>Players without a place: %1.</source>
        <translation>Giocatori senza posizione: %1.</translation>
    </message>
    <message>
        <source>The file is shorter than a full tactic (%1 of %2 bytes); saving fills in the rest.</source>
        <translation>Il file è più corto di una tattica completa (%1 di %2 byte); il salvataggio completa il resto.</translation>
    </message>
    <message>
        <source>Nothing to check here.</source>
        <translation>Niente da segnalare qui.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Codice</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Controlli</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Codice %1</translation>
    </message>
    <message>
        <source>Players sharing a cell at %1: %2.</source>
        <translation>Giocatori che condividono una cella in %1: %2.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Player %1: %2, code %3. Drag the row onto the pitch to place him.</source>
        <translation>Giocatore %1: %2, codice %3. Trascina la riga sul campo per collocarlo.</translation>
    </message>
    <message>
        <source>Players of ball area %1</source>
        <translation>Giocatori della zona della palla %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Replace</source>
        <translation>So&amp;stituisci</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sovrascrivi</translation>
    </message>
    <message>
        <source>Keep the &amp;Left Half</source>
        <translation>Mantieni la metà &amp;sinistra</translation>
    </message>
    <message>
        <source>Keep the &amp;Right Half</source>
        <translation>Mantieni la metà &amp;destra</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Non salvare</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;pri</translation>
    </message>
</context>
<context>
    <name>ReasonWords</name>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>The file ends before this byte</source>
        <translation>Il file finisce prima di questo byte</translation>
    </message>
    <message>
        <source>Too long for a tactics file (over 64 KiB)</source>
        <translation>Troppo lungo per un file di tattiche (oltre 64 KiB)</translation>
    </message>
    <message>
        <source>The symbolic link leads to no file</source>
        <translation>Il collegamento simbolico non porta a nessun file</translation>
    </message>
    <message>
        <source>The file is not writable</source>
        <translation>Il file non è scrivibile</translation>
    </message>
    <message>
        <source>Not replaced: the new file could not keep everything the old one had</source>
        <translation>Non sostituito: il nuovo file non potrebbe conservare tutto ciò che aveva il vecchio</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>Il file è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o cartella inesistente</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non permessa</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system di sola lettura</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul dispositivo</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una cartella</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Una parte del percorso non è una cartella</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Troppi livelli di collegamenti simbolici</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o risorsa occupati</translation>
    </message>
    <message>
        <source>The file is a program that is running</source>
        <translation>Il file è un programma in esecuzione</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Il file esiste già</translation>
    </message>
    <message>
        <source>The file cannot be moved to another file system</source>
        <translation>Il file non può essere spostato su un altro file system</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Dispositivo inesistente</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>The name is not valid on this file system</source>
        <translation>Il nome non è valido su questo file system</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota del disco superata</translation>
    </message>
    <message>
        <source>Code %1, &quot;%2&quot;, is not a two-digit hex code such as 7A.</source>
        <translation>Il codice %1, «%2», non è un codice esadecimale di due cifre come 7A.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has none.</source>
        <translation>Uno schieramento è composto da dieci codici esadecimali di due cifre separati da spazi; questo testo non ne ha nessuno.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has more than ten.</source>
        <translation>Uno schieramento è composto da dieci codici esadecimali di due cifre separati da spazi; questo testo ne ha più di dieci.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has %1.</source>
        <translation>Uno schieramento è composto da dieci codici esadecimali di due cifre separati da spazi; questo testo ne ha %1.</translation>
    </message>
    <message>
        <source>The folder is append-only: files can be added to it, but not replaced</source>
        <translation>La cartella consente solo aggiunte: vi si possono aggiungere file, ma non sostituirli</translation>
    </message>
    <message>
        <source>Only the file&apos;s owner may replace it in this folder (the folder is sticky)</source>
        <translation>Solo il proprietario del file può sostituirlo in questa cartella (la cartella ha il bit sticky)</translation>
    </message>
</context>
<context>
    <name>SelectionCommands</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleziona</translation>
    </message>
    <message>
        <source>Select &amp;Row</source>
        <translation>Seleziona la &amp;riga</translation>
    </message>
    <message>
        <source>Select &amp;Column</source>
        <translation>Seleziona la &amp;colonna</translation>
    </message>
    <message>
        <source>Select &amp;All Areas</source>
        <translation>Seleziona &amp;tutte le zone</translation>
    </message>
    <message>
        <source>Select &amp;Only This Area</source>
        <translation>Seleziona &amp;solo questa zona</translation>
    </message>
    <message>
        <source>No area that way: the selection is at the edge of the pitch.</source>
        <translation>Nessuna zona in quella direzione: la selezione è al bordo del campo.</translation>
    </message>
    <message>
        <source>Only Ball Area %1 is selected.</source>
        <translation>È selezionata solo la zona della palla %1.</translation>
    </message>
    <message>
        <source>%1 areas selected: %2.</source>
        <translation>%1 zone selezionate: %2.</translation>
    </message>
    <message>
        <source>Ball Area %1 stays selected: it is the only area selected.</source>
        <translation>La zona della palla %1 resta selezionata: è l’unica zona selezionata.</translation>
    </message>
    <message>
        <source>No player is selected.</source>
        <translation>Nessun giocatore è selezionato.</translation>
    </message>
    <message>
        <source>Only Player %1 is selected.</source>
        <translation>È selezionato solo il giocatore %1.</translation>
    </message>
    <message>
        <source>Players %1 selected.</source>
        <translation>Giocatori %1 selezionati.</translation>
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
        <translation>Più zone e giocatori:
Ctrl+clic	aggiungere una zona o un giocatore alla selezione, o toglierlo
Maiusc+clic	selezionare il rettangolo di zone da quella mostrata a questa
Ctrl+freccia	mostrare la zona successiva aggiungendola alla selezione
Ctrl+Maiusc+freccia	allargare o restringere il rettangolo di zone da quella mostrata
Ctrl+Spazio	togliere la zona mostrata dalla selezione e mostrare la selezionata più vicina
Ctrl+1 a Ctrl+0	aggiungere il giocatore da 1 a 10 alla selezione, o toglierlo
Maiusc+freccia	spostare di una cella ogni giocatore selezionato in ogni zona selezionata
Ctrl+Maiusc+R	selezionare la riga della zona mostrata
Ctrl+Maiusc+C	selezionare la colonna della zona mostrata
Ctrl+A	selezionare tutte le 35 zone
Ctrl+Maiusc+A	selezionare solo la zona mostrata
Ctrl+V, menu Schieramento	incollare, rispecchiare o rendere simmetrica ogni zona selezionata in un solo passo da annullare</translation>
    </message>
    <message>
        <source>Select All &amp;Players</source>
        <translation>Seleziona tutti i &amp;giocatori</translation>
    </message>
</context>
<context>
    <name>TacticDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>TacticsFilter</name>
    <message>
        <source>ZUNK Tsctics Files(*.tac)</source>
        <translation>File di tattica ZUNK (*.tac)</translation>
    </message>
    <message>
        <source>Tactics files</source>
        <translation>File di tattiche</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Playing Ball Areas %1.</source>
        <translation>Azione nelle zone della palla %1.</translation>
    </message>
    <message>
        <source>The play ended in Ball Area %1.</source>
        <translation>L’azione è finita nella zona della palla %1.</translation>
    </message>
    <message>
        <source>The play stopped in Ball Area %1.</source>
        <translation>L’azione si è fermata nella zona della palla %1.</translation>
    </message>
    <message>
        <source>Pick a path: click the ball areas in turn, or move to them with the arrow keys and press Enter.</source>
        <translation>Scegli un percorso: fai clic sulle zone della palla una dopo l’altra, o raggiungile con le frecce e premi Invio.</translation>
    </message>
    <message>
        <source>Path: ball areas %1. Pick more, or press Play the Path.</source>
        <translation>Percorso: zone della palla %1. Scegline altre o premi «Riproduci il percorso».</translation>
    </message>
    <message>
        <source>A play needs at least two ball areas.</source>
        <translation>Un’azione richiede almeno due zone della palla.</translation>
    </message>
    <message>
        <source>The path is cancelled.</source>
        <translation>Il percorso è annullato.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the numbers of a list of ball areas.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it: de, fr, es, it.</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <source>%1 — a tactic</source>
        <translation>%1 — una tattica</translation>
    </message>
    <message>
        <source>Point at a ball area to outline it; click it to see where the team stands while the ball is there. On the pitch the arrow keys move between the areas and Enter shows one.</source>
        <translation>Indica una zona della palla per contornarla; fai clic per vedere dove si dispone la squadra mentre la palla è lì. Sul campo le frecce passano da una zona all’altra e Invio ne mostra una.</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Play the Column</source>
        <translation>Riproduci la colonna</translation>
    </message>
    <message>
        <source>Pick a Path</source>
        <translation>Scegli un percorso</translation>
    </message>
    <message>
        <source>Play the Path</source>
        <translation>Riproduci il percorso</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Link to this formation</source>
        <translation>Link a questa formazione</translation>
    </message>
    <message>
        <source>Every area’s places</source>
        <translation>I posti di ogni zona</translation>
    </message>
    <message>
        <source>Ball area</source>
        <translation>Zona della palla</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tacview: the display shows %1 bits per pixel; the viewer needs at least %2</source>
        <translation>tacview: lo schermo ha %1 bit per pixel; il visualizzatore ne richiede almeno %2</translation>
    </message>
</context>
<context>
    <name>tacedit</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida alle opzioni della riga di comando.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Make and change football tactics files.</source>
        <translation>Creare e modificare file di tattica calcistica.</translation>
    </message>
    <message>
        <source>A tactics file to open.</source>
        <translation>Un file di tattica da aprire.</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>output standard: %1</translation>
    </message>
    <message>
        <source>One file at a time: %1 files were given. Start the editor once for each.</source>
        <translation>Un file alla volta: sono stati indicati %1 file. Avvia l’editor una volta per ciascuno.</translation>
    </message>
    <message>
        <source>The display shows %1 bits per pixel; the editor needs at least %2.</source>
        <translation>Lo schermo ha %1 bit per pixel; l’editor ne richiede almeno %2.</translation>
    </message>
</context>
</TS>
