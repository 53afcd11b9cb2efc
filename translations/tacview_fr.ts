<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CompareCommands</name>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>Compare with &amp;This Area</source>
        <translation>Comparer avec cette &amp;zone</translation>
    </message>
    <message>
        <source>Compare with Another T&amp;actic...</source>
        <translation>Comparer avec une autre &amp;tactique...</translation>
    </message>
    <message>
        <source>&amp;Stop Comparing</source>
        <translation>&amp;Arrêter la comparaison</translation>
    </message>
    <message>
        <source>Compare with Another Tactic</source>
        <translation>Comparer avec une autre tactique</translation>
    </message>
    <message>
        <source>The file could not be opened for comparison:
%1

%2</source>
        <translation>Le fichier n’a pas pu être ouvert pour la comparaison&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>Comparing with Ball Area %1: its formation is drawn faintly, with its numbers, in every other area.</source>
        <translation>Comparaison avec la zone du ballon %1&#xa0;: sa formation est dessinée en pâle, avec ses numéros, dans toutes les autres zones.</translation>
    </message>
    <message>
        <source>Comparing with %1: each area&apos;s formation in that file is drawn faintly, with its numbers.</source>
        <translation>Comparaison avec %1&#xa0;: la formation de chaque zone de ce fichier est dessinée en pâle, avec ses numéros.</translation>
    </message>
    <message>
        <source>Comparing stopped.</source>
        <translation>Comparaison arrêtée.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy Formation</source>
        <translation>&amp;Copier le dispositif</translation>
    </message>
    <message>
        <source>&amp;Paste Formation</source>
        <translation>Co&amp;ller le dispositif</translation>
    </message>
    <message>
        <source>F&amp;ormation</source>
        <translation>&amp;Dispositif</translation>
    </message>
    <message>
        <source>&amp;Mirror Formation</source>
        <translation>Dispositif en &amp;miroir</translation>
    </message>
    <message>
        <source>Mirror to the &amp;Opposite Area</source>
        <translation>Miroir vers la zone &amp;opposée</translation>
    </message>
    <message>
        <source>Make &amp;Symmetric...</source>
        <translation>Rendre &amp;symétrique…</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>%1[*] — tacedit</source>
        <translation>%1[*] — tacedit</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>The dropped file&apos;s name is not plain UTF-8 and may name another file: %1

Open it from the command line instead.</source>
        <translation>Le nom du fichier déposé n’est pas en UTF-8 pur et peut désigner un autre fichier&#xa0;: %1

Ouvrez-le plutôt depuis la ligne de commande.</translation>
    </message>
    <message>
        <source>Export S&amp;heet of All Areas...</source>
        <translation>Exporter la &amp;planche de toutes les zones...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reference</source>
        <translation>Référence du &amp;clavier</translation>
    </message>
    <message>
        <source>&amp;About tacedit</source>
        <translation>À &amp;propos de tacedit</translation>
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
        <translation>Sur le terrain&#xa0;:
Flèches	choisir la zone du ballon voisine
1 à 9, 0	choisir le joueur 1 à 10
Maj+flèche	déplacer le joueur choisi d’une case&#xa0;; un joueur sans position est placé au milieu de la zone

Partout&#xa0;:
Ctrl+N	nouvelle tactique d’après le modèle 4-4-2
Ctrl+O	ouvrir une tactique
Ctrl+S	enregistrer
Ctrl+Maj+S	enregistrer sous
Ctrl+W	fermer la fenêtre
Ctrl+Q	quitter
Ctrl+Z	annuler
Ctrl+Maj+Z	rétablir
Ctrl+C	copier la formation de la zone en dix codes hexadécimaux
Ctrl+V	coller une telle formation dans la zone
Ctrl+E	exporter le terrain tel qu’affiché en image
Ctrl+Maj+E	exporter une planche des 35 zones
F5	jouer la colonne de la zone choisie
Maj+F5	choisir un chemin zone par zone&#xa0;; de nouveau pour le jouer
F6	mettre la lecture en pause
F7	passer à la zone suivante
F8	arrêter la lecture
F9	comparer avec la zone choisie
Maj+F9	comparer avec une autre tactique
Ctrl+F9	arrêter la comparaison
F1	cette liste
Alt avec une lettre soulignée	ouvrir ce menu</translation>
    </message>
    <message>
        <source>Keyboard Reference — tacedit</source>
        <translation>Référence du clavier — tacedit</translation>
    </message>
    <message>
        <source>About tacedit</source>
        <translation>À propos de tacedit</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;tacedit %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;An editor of football tactics files: where each of ten players stands for each of the 35 ball areas.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence. Copyright (c) 2026 the tacview developers.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;tacedit %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Un éditeur de fichiers de tactiques de football&#xa0;: où se tient chacun des dix joueurs dans chacune des 35 zones du ballon.&lt;/p&gt;&lt;p&gt;Logiciel libre sous licence MIT. Copyright (c) 2026 the tacview developers.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ball area %1</source>
        <translation>Zone du ballon %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Annulé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Rétabli&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&amp;Export Picture as Shown...</source>
        <translation>Exporter l’&amp;image telle qu’affichée...</translation>
    </message>
    <message>
        <source>Export &amp;Plain Picture...</source>
        <translation>Exporter l’image &amp;brute...</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation...</source>
        <translation>Exporter l’&amp;animation...</translation>
    </message>
    <message>
        <source>Caption on E&amp;xported Pictures</source>
        <translation>&amp;Légende sur les images exportées</translation>
    </message>
    <message>
        <source>Export &amp;Web Page...</source>
        <translation>Exporter la page &amp;web...</translation>
    </message>
    <message>
        <source>player %1 is back at %2</source>
        <translation>le joueur %1 est de nouveau en %2</translation>
    </message>
    <message>
        <source>Undone: %1; %2.</source>
        <translation>Annulé&#xa0;: %1&#xa0;; %2.</translation>
    </message>
    <message>
        <source>&amp;Widen</source>
        <translation>É&amp;largir</translation>
    </message>
    <message>
        <source>&amp;Narrow</source>
        <translation>&amp;Resserrer</translation>
    </message>
    <message>
        <source>Push &amp;Up</source>
        <translation>&amp;Avancer</translation>
    </message>
    <message>
        <source>&amp;Drop Back</source>
        <translation>Rec&amp;uler</translation>
    </message>
    <message>
        <source>Player %1 at %2 in Ball Area %3</source>
        <translation>Joueur %1 en %2 dans la zone du ballon %3</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>“%1”</source>
        <extracomment>How a file&apos;s name is quoted in a sentence.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1

%2</source>
        <translation>Le fichier n’a pas pu être ouvert&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or last saved. Overwrite it with this tactic?</source>
        <translation>%1 a été modifié sur le disque depuis son ouverture ou son dernier enregistrement. L’écraser avec cette tactique&#xa0;?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The file could not be saved:
%1

%2</source>
        <translation>Le fichier n’a pas pu être enregistré&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>The file has other names (hard links); they will keep the old contents.</source>
        <translation>Le fichier a d’autres noms (liens physiques)&#xa0;; ils garderont l’ancien contenu.</translation>
    </message>
    <message>
        <source>Its owner cannot be kept: the file will belong to you.</source>
        <translation>Son propriétaire ne peut pas être conservé&#xa0;: le fichier vous appartiendra.</translation>
    </message>
    <message>
        <source>Its group cannot be kept.</source>
        <translation>Son groupe ne peut pas être conservé.</translation>
    </message>
    <message>
        <source>Its permissions cannot be kept exactly.</source>
        <translation>Ses permissions ne peuvent pas être conservées à l’identique.</translation>
    </message>
    <message>
        <source>Some of its extended attributes or access control lists cannot be kept.</source>
        <translation>Certains de ses attributs étendus ou de ses listes de contrôle d’accès ne peuvent pas être conservés.</translation>
    </message>
    <message>
        <source>Saving replaces %1 with a new file, which cannot keep everything the old one had.

%2

Save it all the same?</source>
        <translation>L’enregistrement remplace %1 par un nouveau fichier, qui ne peut pas garder tout ce que l’ancien avait.

%2

Enregistrer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>%1 is gone, and so is the folder it was in. Save the tactic elsewhere?</source>
        <translation>%1 n’existe plus, pas plus que le dossier qui le contenait. Enregistrer la tactique ailleurs&#xa0;?</translation>
    </message>
    <message>
        <source>Any extended attributes that only the administrator can read cannot be kept: you cannot see whether it has any.</source>
        <translation>Les attributs étendus que seul l’administrateur peut lire ne peuvent pas être conservés&#xa0;: vous ne pouvez pas voir si le fichier en a.</translation>
    </message>
    <message>
        <source>New tactic from the %1 sample.</source>
        <translation>Nouvelle tactique à partir du modèle %1.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 ouvert.</translation>
    </message>
    <message>
        <source>Its name does not end in .tac.</source>
        <translation>Son nom ne finit pas par .tac.</translation>
    </message>
    <message>
        <source>It is %1 bytes long, shorter than a tactic&apos;s %2 bytes.</source>
        <translation>Il fait %1 octets, moins que les %2 octets d’une tactique.</translation>
    </message>
    <message>
        <source>It is %1 bytes long, far longer than a tactic&apos;s %2 bytes.</source>
        <translation>Il fait %1 octets, bien plus que les %2 octets d’une tactique.</translation>
    </message>
    <message>
        <source>%1 does not look like a tactics file.

%2

Open it all the same? Saving it changes only the players&apos; bytes.</source>
        <translation>%1 ne ressemble pas à un fichier de tactique.

%2

L’ouvrir quand même&#xa0;? L’enregistrer ne change que les octets des joueurs.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 enregistré.</translation>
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
        <translation>1 formation clé</translation>
    </message>
    <message>
        <source>%1 key formations</source>
        <translation>%1 formations clés</translation>
    </message>
    <message>
        <source>1 area</source>
        <translation>1 zone</translation>
    </message>
    <message>
        <source>%1 areas</source>
        <translation>%1 zones</translation>
    </message>
    <message>
        <source>&amp;Key Formation</source>
        <translation>Formation &amp;clé</translation>
    </message>
    <message>
        <source>F&amp;ill In</source>
        <translation>Rem&amp;plir</translation>
    </message>
    <message>
        <source>&amp;Whole Pitch</source>
        <translation>&amp;Tout le terrain</translation>
    </message>
    <message>
        <source>This &amp;Row</source>
        <translation>Cette &amp;rangée</translation>
    </message>
    <message>
        <source>This &amp;Column</source>
        <translation>Cette &amp;colonne</translation>
    </message>
    <message>
        <source>&amp;Selected Areas</source>
        <translation>Zones c&amp;hoisies</translation>
    </message>
    <message>
        <source>&amp;Apply Fill In</source>
        <translation>&amp;Appliquer le remplissage</translation>
    </message>
    <message>
        <source>Ca&amp;ncel Fill In</source>
        <translation>A&amp;nnuler le remplissage</translation>
    </message>
    <message>
        <source>Ball area %1 is a key formation (%2).</source>
        <translation>La zone du ballon %1 est une formation clé (%2).</translation>
    </message>
    <message>
        <source>Ball area %1 is no longer a key formation (%2).</source>
        <translation>La zone du ballon %1 n’est plus une formation clé (%2).</translation>
    </message>
    <message>
        <source>No ball area is a key formation: mark some with Key Formation (Ctrl+K) first. Nothing was changed.</source>
        <translation>Aucune zone du ballon n’est une formation clé&#xa0;: marquez-en d’abord avec Formation clé (Ctrl+K). Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Nothing to fill in: every area asked for is a key formation. Nothing was changed.</source>
        <translation>Rien à remplir&#xa0;: chaque zone demandée est une formation clé. Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Nothing to do: %1 would leave the tactic as it is.</source>
        <translation>Rien à faire&#xa0;: %1 laisserait la tactique telle quelle.</translation>
    </message>
    <message>
        <source>%1: Enter applies, Escape cancels.</source>
        <translation>%1&#xa0;: Entrée applique, Échap annule.</translation>
    </message>
    <message>
        <source>1 player would land on a teammate&apos;s cell and go to the nearest free one.</source>
        <translation>1 joueur tomberait sur la case d’un coéquipier et irait sur la case libre la plus proche.</translation>
    </message>
    <message>
        <source>%1 players would land on a teammate&apos;s cell and go to the nearest free one.</source>
        <translation>%1 joueurs tomberaient sur la case d’un coéquipier et iraient sur la case libre la plus proche.</translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>Fait&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Fill In cancelled; nothing was changed.</source>
        <translation>Remplissage annulé&#xa0;; rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Fill In %1 from %2</source>
        <translation>Remplir %1 à partir de %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>player %1 in ball area %2 to %3</source>
        <translation>joueur %1 dans la zone du ballon %2 vers %3</translation>
    </message>
    <message>
        <source>1 player moved off a teammate&apos;s cell: %1.</source>
        <translation>1 joueur a quitté la case d’un coéquipier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 players moved off a teammate&apos;s cell: %2.</source>
        <translation>%1 joueurs ont quitté la case d’un coéquipier&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Ball areas %1 are key formations (%2).</source>
        <translation>Les zones du ballon %1 sont des formations clés (%2).</translation>
    </message>
    <message>
        <source>Ball areas %1 are no longer key formations (%2).</source>
        <translation>Les zones du ballon %1 ne sont plus des formations clés (%2).</translation>
    </message>
    <message>
        <source>This is not kept for the next time: the editor&apos;s settings cannot be written (%1).</source>
        <translation>Ce n’est pas conservé pour la prochaine fois&#xa0;: les paramètres de l’éditeur ne peuvent pas être écrits (%1).</translation>
    </message>
    <message>
        <source>The key formations were not kept with the file.</source>
        <translation>Les formations clés n’ont pas été conservées avec le fichier.</translation>
    </message>
    <message>
        <source>Key formations and Fill In:
Ctrl+K	mark the selected areas as key formations, or unmark them
Ctrl+Shift+K	preview Fill In of the whole pitch from the key formations; again to apply it
Enter	apply the Fill In previewed
Escape	cancel the Fill In previewed</source>
        <translation>Formations clés et remplissage&#xa0;:
Ctrl+K	marquer les zones choisies comme formations clés, ou retirer la marque
Ctrl+Maj+K	prévisualiser le remplissage de tout le terrain à partir des formations clés&#xa0;; de nouveau pour l’appliquer
Entrée	appliquer le remplissage prévisualisé
Échap	annuler le remplissage prévisualisé</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open Tactic</source>
        <translation>&amp;Ouvrir une tactique</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1

%2</source>
        <translation>Le fichier n’a pas pu être ouvert&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>The file could not be read:
%1

%2</source>
        <translation>Le fichier n’a pas pu être lu&#xa0;:
%1

%2</translation>
    </message>
</context>
<context>
    <name>FormationCommands</name>
    <message>
        <source>The clipboard holds no formation; nothing was changed.

%1</source>
        <translation>Le presse-papiers ne contient aucun dispositif&#xa0;; rien n’a été modifié.

%1</translation>
    </message>
    <message>
        <source>Player %1 has no partner: nobody stands on his place in the centre area mirrored across the middle column.</source>
        <translation>Le joueur %1 n’a pas de partenaire&#xa0;: personne ne se trouve à sa position de la zone centrale reportée en miroir par rapport à la colonne du milieu.</translation>
    </message>
    <message>
        <source>Player %1 has no partner: he has no place in the centre area.</source>
        <translation>Le joueur %1 n’a pas de partenaire&#xa0;: il n’a pas de position dans la zone centrale.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>Rien n’a été modifié.</translation>
    </message>
    <message>
        <source>Make the tactic symmetric: every area of one half is mirrored onto the other half. Which half do you keep?</source>
        <translation>Rendre la tactique symétrique&#xa0;: chaque zone d’une moitié est reportée en miroir sur l’autre moitié. Quelle moitié gardez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>Fait&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Nothing to do: %1 would leave the tactic as it is.</source>
        <translation>Rien à faire&#xa0;: %1 laisserait la tactique telle quelle.</translation>
    </message>
    <message>
        <source>Move Player %1 to %2 in Ball Area %3</source>
        <translation>Déplacer le joueur %1 en %2 dans la zone du ballon %3</translation>
    </message>
    <message>
        <source>Select a player first: keys 1 to 9 and 0, or a click on his marker.</source>
        <translation>Choisissez d’abord un joueur&#xa0;: touches 1 à 9 et 0, ou un clic sur son marqueur.</translation>
    </message>
    <message>
        <source>Player %1 is at the edge of the pitch.</source>
        <translation>Le joueur %1 est au bord du terrain.</translation>
    </message>
    <message>
        <source>Paste Formation into Ball Area %1</source>
        <translation>Coller la formation dans la zone du ballon %1</translation>
    </message>
    <message>
        <source>Mirror Formation of Ball Area %1</source>
        <translation>Refléter la formation de la zone du ballon %1</translation>
    </message>
    <message>
        <source>Mirror Ball Area %1 to the Opposite Area</source>
        <translation>Refléter la zone du ballon %1 sur la zone opposée</translation>
    </message>
    <message>
        <source>Make Symmetric, Keeping the Left Half</source>
        <translation>Rendre symétrique en gardant la moitié gauche</translation>
    </message>
    <message>
        <source>Make Symmetric, Keeping the Right Half</source>
        <translation>Rendre symétrique en gardant la moitié droite</translation>
    </message>
    <message>
        <source>Ball Area %1 is in the middle column: it is its own opposite area, so nothing was changed.
To swap the partners within it, use Mirror Formation.</source>
        <translation>La zone du ballon %1 est dans la colonne du milieu&#xa0;: elle est sa propre zone opposée, donc rien n&apos;a été modifié.
Pour échanger les partenaires dans cette zone, utilisez «&#xa0;Dispositif en miroir&#xa0;».</translation>
    </message>
    <message>
        <source>Copied the formation of Ball Area %1: %2.</source>
        <translation>Formation de la zone du ballon %1 copiée&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>FormationWords</name>
    <message>
        <source>Ball area 18, the centre</source>
        <translation>Zone du ballon 18, le centre</translation>
    </message>
    <message>
        <source>Ball area %1</source>
        <translation>Zone du ballon %1</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <translation>Joueur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>player %1 at %2</source>
        <translation>joueur %1 en %2</translation>
    </message>
    <message>
        <source>player %1 without a place</source>
        <translation>joueur %1 sans position</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
</context>
<context>
    <name>GroupCommands</name>
    <message>
        <source>Move Players %1 up one cell in Ball Area %2</source>
        <translation>Déplacer les joueurs %1 d’une case vers le haut dans la zone du ballon %2</translation>
    </message>
    <message>
        <source>Move Players %1 down one cell in Ball Area %2</source>
        <translation>Déplacer les joueurs %1 d’une case vers le bas dans la zone du ballon %2</translation>
    </message>
    <message>
        <source>Move Players %1 left one cell in Ball Area %2</source>
        <translation>Déplacer les joueurs %1 d’une case vers la gauche dans la zone du ballon %2</translation>
    </message>
    <message>
        <source>Move Players %1 right one cell in Ball Area %2</source>
        <translation>Déplacer les joueurs %1 d’une case vers la droite dans la zone du ballon %2</translation>
    </message>
    <message>
        <source>Move Players %1 up one cell in %2 areas</source>
        <translation>Déplacer les joueurs %1 d’une case vers le haut dans %2 zones</translation>
    </message>
    <message>
        <source>Move Players %1 down one cell in %2 areas</source>
        <translation>Déplacer les joueurs %1 d’une case vers le bas dans %2 zones</translation>
    </message>
    <message>
        <source>Move Players %1 left one cell in %2 areas</source>
        <translation>Déplacer les joueurs %1 d’une case vers la gauche dans %2 zones</translation>
    </message>
    <message>
        <source>Move Players %1 right one cell in %2 areas</source>
        <translation>Déplacer les joueurs %1 d’une case vers la droite dans %2 zones</translation>
    </message>
    <message>
        <source>Move Player %1 up one cell in %2 areas</source>
        <translation>Déplacer le joueur %1 d’une case vers le haut dans %2 zones</translation>
    </message>
    <message>
        <source>Move Player %1 down one cell in %2 areas</source>
        <translation>Déplacer le joueur %1 d’une case vers le bas dans %2 zones</translation>
    </message>
    <message>
        <source>Move Player %1 left one cell in %2 areas</source>
        <translation>Déplacer le joueur %1 d’une case vers la gauche dans %2 zones</translation>
    </message>
    <message>
        <source>Move Player %1 right one cell in %2 areas</source>
        <translation>Déplacer le joueur %1 d’une case vers la droite dans %2 zones</translation>
    </message>
    <message>
        <source>Paste Ball Area %1 into %2 areas</source>
        <translation>Coller la zone du ballon %1 dans %2 zones</translation>
    </message>
    <message>
        <source>Paste Formation into %1 areas</source>
        <translation>Coller la formation dans %1 zones</translation>
    </message>
    <message>
        <source>Mirror Formation of %1 areas</source>
        <translation>Refléter la formation de %1 zones</translation>
    </message>
    <message>
        <source>Ball Areas %1 are in the middle column: each is its own opposite area, so nothing was changed.
To swap the partners within them, use Mirror Formation.</source>
        <translation>Les zones du ballon %1 sont dans la colonne du milieu&#xa0;: chacune est sa propre zone opposée, rien n’a donc été modifié.
Pour échanger les partenaires en leur sein, utilisez «&#xa0;Refléter la formation&#xa0;».</translation>
    </message>
    <message>
        <source>Mirror %1 areas to their opposite areas</source>
        <translation>Refléter %1 zones sur leurs zones opposées</translation>
    </message>
    <message>
        <source>Left out Ball Areas %1: in the middle column, each is its own opposite area.</source>
        <translation>Zones du ballon %1 laissées de côté&#xa0;: dans la colonne du milieu, chacune est sa propre zone opposée.</translation>
    </message>
    <message>
        <source>Make the %1 selected areas symmetric: each is mirrored with its opposite area. Which half do you keep?</source>
        <translation>Rendre symétriques les %1 zones sélectionnées&#xa0;: chacune est reflétée avec sa zone opposée. Quelle moitié gardez-vous&#xa0;?</translation>
    </message>
    <message>
        <source>Make %1 areas symmetric, keeping the left half</source>
        <translation>Rendre %1 zones symétriques en gardant la moitié gauche</translation>
    </message>
    <message>
        <source>Make %1 areas symmetric, keeping the right half</source>
        <translation>Rendre %1 zones symétriques en gardant la moitié droite</translation>
    </message>
    <message>
        <source>Player %1 has no place in Ball Area %2, so nobody moved. Place him first.</source>
        <translation>Le joueur %1 n’a pas de position dans la zone du ballon %2, personne n’a donc été déplacé. Placez-le d’abord.</translation>
    </message>
    <message>
        <source>Widen Players %1 in Ball Area %2</source>
        <translation>Écarter les joueurs %1 dans la zone du ballon %2</translation>
    </message>
    <message>
        <source>Narrow Players %1 in Ball Area %2</source>
        <translation>Resserrer les joueurs %1 dans la zone du ballon %2</translation>
    </message>
    <message>
        <source>Push Up Players %1 in Ball Area %2</source>
        <translation>Faire avancer les joueurs %1 dans la zone du ballon %2</translation>
    </message>
    <message>
        <source>Drop Back Players %1 in Ball Area %2</source>
        <translation>Faire reculer les joueurs %1 dans la zone du ballon %2</translation>
    </message>
    <message>
        <source>Widen Players %1 in %2 areas</source>
        <translation>Écarter les joueurs %1 dans %2 zones</translation>
    </message>
    <message>
        <source>Narrow Players %1 in %2 areas</source>
        <translation>Resserrer les joueurs %1 dans %2 zones</translation>
    </message>
    <message>
        <source>Push Up Players %1 in %2 areas</source>
        <translation>Faire avancer les joueurs %1 dans %2 zones</translation>
    </message>
    <message>
        <source>Drop Back Players %1 in %2 areas</source>
        <translation>Faire reculer les joueurs %1 dans %2 zones</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Player %1 in Ball Area %2.</source>
        <translation>Retenu au bord du terrain&#xa0;: joueur %1 dans la zone du ballon %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Players %1 in Ball Area %2.</source>
        <translation>Retenus au bord du terrain&#xa0;: joueurs %1 dans la zone du ballon %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Player %1 in Ball Areas %2.</source>
        <translation>Retenu au bord du terrain&#xa0;: joueur %1 dans les zones du ballon %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Players %1 in Ball Areas %2.</source>
        <translation>Retenus au bord du terrain&#xa0;: joueurs %1 dans les zones du ballon %2.</translation>
    </message>
    <message>
        <source>Shaping the team:
Ctrl+Shift+P	select all ten players
Shift+arrow key	move the selected players one cell; those at the edge of the pitch stay, and are named
Ctrl+Shift+W	widen the selected players (the whole team when none is selected) about their centre, in every selected area
Ctrl+Shift+N	narrow them towards their centre
Ctrl+PgUp	push them up a row
Ctrl+PgDown	drop them back a row</source>
        <translation>Former l’équipe&#xa0;:
Ctrl+Maj+P	sélectionner les dix joueurs
Maj+flèche	déplacer d’une case les joueurs sélectionnés&#xa0;; ceux qui sont au bord du terrain restent, et sont nommés
Ctrl+Maj+W	écarter les joueurs sélectionnés (toute l’équipe si aucun ne l’est) autour de leur centre, dans chaque zone sélectionnée
Ctrl+Maj+N	les resserrer vers leur centre
Ctrl+Page préc.	les faire avancer d’une rangée
Ctrl+Page suiv.	les faire reculer d’une rangée</translation>
    </message>
</context>
<context>
    <name>KeyAreas</name>
    <message>
        <source>%1 (key formation)</source>
        <translation>%1 (formation clé)</translation>
    </message>
</context>
<context>
    <name>Modcdl32</name>
    <message>
        <source>The path is too long: at most %1 bytes.</source>
        <translation>Le chemin est trop long&#xa0;: %1 octets au plus.</translation>
    </message>
    <message>
        <source>The path is too long: at most %1 characters.</source>
        <translation>Le chemin est trop long&#xa0;: %1 caractères au plus.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Area %1</source>
        <translation>Zone de balle %1</translation>
    </message>
    <message>
        <source>Export Sheet of All Areas</source>
        <translation>Exporter la planche de toutes les zones</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>The new picture cannot keep everything “%1” had, such as its owner or permissions. Replace it all the same?</source>
        <translation>La nouvelle image ne peut pas garder tout ce qu’avait «&#xa0;%1&#xa0;», comme son propriétaire ou ses permissions. La remplacer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The picture could not be written:
%1

%2</source>
        <translation>L’image n’a pas pu être écrite&#xa0;:
%1

%2</translation>
    </message>
    <message>
        <source>“%1” is the tactic open in this window. A picture is never written over it: choose another name.</source>
        <translation>«&#xa0;%1&#xa0;» est la tactique ouverte dans cette fenêtre. Une image n’est jamais écrite par-dessus&#xa0;: choisissez un autre nom.</translation>
    </message>
    <message>
        <source>“%1” is not a PNG picture. Replacing it with the picture loses everything it holds. Replace it all the same?</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une image PNG. Le remplacer par l’image fait perdre tout ce qu’il contient. Le remplacer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Exported Ball Area %1 to “%2”.</source>
        <translation>Zone du ballon %1 exportée vers «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Exported all the areas to “%1”.</source>
        <translation>Toutes les zones exportées vers «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>%1 — Ball Area %2</source>
        <extracomment>The caption under an exported picture: the file&apos;s name and the ball area.</extracomment>
        <translation>%1 — Zone du ballon %2</translation>
    </message>
    <message>
        <source>Export Plain Picture</source>
        <translation>Exporter l’image brute</translation>
    </message>
    <message>
        <source>Export Picture as Shown</source>
        <translation>Exporter l’image telle qu’affichée</translation>
    </message>
    <message>
        <source>Exported Ball Area %1 as shown to “%2”.</source>
        <translation>Zone du ballon %1 exportée telle qu’affichée vers «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>A play needs at least two ball areas.</source>
        <translation>Une action demande au moins deux zones du ballon.</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Exporter l’animation</translation>
    </message>
    <message>
        <source>Exported the play of Ball Areas %1 to “%2”.</source>
        <extracomment>%1 is the areas played, numbers joined by commas.</extracomment>
        <translation>Action dans les zones du ballon %1 exportée vers «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Pictures exported as shown will carry a caption.</source>
        <translation>Les images exportées telles qu’affichées porteront une légende.</translation>
    </message>
    <message>
        <source>Pictures exported as shown will carry no caption.</source>
        <translation>Les images exportées telles qu’affichées ne porteront pas de légende.</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animations GIF (*.gif)</translation>
    </message>
    <message>
        <source>“%1” is not a GIF picture. Replacing it with the animation loses everything it holds. Replace it all the same?</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas une image GIF. Le remplacer par l’animation fait perdre tout ce qu’il contient. Le remplacer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>The path goes through %1 ball areas: too long to animate. An animation goes through at most %2.</source>
        <extracomment>%1 is the areas of the path picked, %2 the most that an animation goes through.</extracomment>
        <translation>Le parcours passe par %1 zones du ballon : trop long pour une animation. Une animation passe par %2 zones au plus.</translation>
    </message>
    <message>
        <source>Drawing the animation…</source>
        <translation>Dessin de l’animation…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Export Web Page</source>
        <translation>Exporter la page web</translation>
    </message>
    <message>
        <source>Exported the web page “%1”.</source>
        <translation>Page web « %1 » exportée.</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Pages web (*.html)</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Rien n’a été exporté.</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written.</source>
        <translation>Export annulé : rien n’a été écrit.</translation>
    </message>
    <message>
        <source>“%1” is not a web page. Replacing it with the page loses everything it holds. Replace it all the same?</source>
        <translation>« %1 » n’est pas une page web. La remplacer par la page fait perdre tout ce qu’elle contient. La remplacer quand même ?</translation>
    </message>
</context>
<context>
    <name>PitchAccessibleInterface</name>
    <message>
        <source>Pitch, showing %1</source>
        <translation>Terrain, affiché&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Terrain</translation>
    </message>
</context>
<context>
    <name>PlaceWords</name>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>sans position</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>colonne %1, rangée %2</translation>
    </message>
    <message>
        <source>%1, %2, own half</source>
        <translation>%1, %2, propre moitié</translation>
    </message>
    <message>
        <source>%1, %2, other half</source>
        <translation>%1, %2, moitié adverse</translation>
    </message>
</context>
<context>
    <name>PlayCommands</name>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>Play the &amp;Column</source>
        <translation>Jouer la &amp;colonne</translation>
    </message>
    <message>
        <source>Pick a &amp;Path</source>
        <translation>Choisir un &amp;parcours</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>Pas à pa&amp;s</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Vitesse</translation>
    </message>
    <message>
        <source>&amp;Slow: Two Seconds an Area</source>
        <translation>&amp;Lent&#xa0;: deux secondes par zone</translation>
    </message>
    <message>
        <source>&amp;Normal: One Second an Area</source>
        <translation>&amp;Normal&#xa0;: une seconde par zone</translation>
    </message>
    <message>
        <source>&amp;Fast: Half a Second an Area</source>
        <translation>&amp;Rapide&#xa0;: une demi-seconde par zone</translation>
    </message>
    <message>
        <source>The play ended in Ball Area %1.</source>
        <translation>L’action s’est terminée dans la zone du ballon %1.</translation>
    </message>
    <message>
        <source>Playing Ball Areas %1.</source>
        <extracomment>The areas are numbers joined by commas.</extracomment>
        <translation>Action dans les zones du ballon %1.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pause.</translation>
    </message>
    <message>
        <source>Playing on.</source>
        <translation>L’action reprend.</translation>
    </message>
    <message>
        <source>The path is cancelled.</source>
        <translation>Le parcours est annulé.</translation>
    </message>
    <message>
        <source>Path: ball areas %1 — click more areas, Shift+F5 plays, Escape cancels.</source>
        <extracomment>The areas are numbers joined by commas.</extracomment>
        <translation>Parcours&#xa0;: zones du ballon %1 — cliquez sur d’autres zones, Maj+F5 le joue, Échap l’annule.</translation>
    </message>
    <message>
        <source>Cance&amp;l the Path</source>
        <translation>A&amp;nnuler le parcours</translation>
    </message>
    <message>
        <source>Arrow keys	while a path is picked, add the next area to it
Escape	cancel the path being picked</source>
        <translation>Flèches	pendant le choix d’un parcours, y ajouter la zone suivante
Échap	annuler le parcours en cours de choix</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Player %1 has no place.</source>
        <translation>Le joueur %1 n’a pas de position.</translation>
    </message>
    <message>
        <source>Players without a place: %1.</source>
        <translation>Joueurs sans position&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The file is shorter than a full tactic (%1 of %2 bytes); saving fills in the rest.</source>
        <translation>Le fichier est plus court qu’une tactique complète (%1 octets sur %2)&#xa0;; l’enregistrement complète le reste.</translation>
    </message>
    <message>
        <source>Nothing to check here.</source>
        <translation>Rien à signaler ici.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Vérifications</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Code %1</translation>
    </message>
    <message>
        <source>Players sharing a cell at %1: %2.</source>
        <translation>Joueurs sur la même case en %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Player %1: %2, code %3. Drag the row onto the pitch to place him.</source>
        <translation>Joueur %1&#xa0;: %2, code %3. Faites glisser la ligne sur le terrain pour le placer.</translation>
    </message>
    <message>
        <source>Players of ball area %1</source>
        <translation>Joueurs de la zone du ballon %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Écraser</translation>
    </message>
    <message>
        <source>Keep the &amp;Left Half</source>
        <translation>Garder la moitié &amp;gauche</translation>
    </message>
    <message>
        <source>Keep the &amp;Right Half</source>
        <translation>Garder la moitié &amp;droite</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
</context>
<context>
    <name>ReasonWords</name>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The file ends before this byte</source>
        <translation>Le fichier se termine avant cet octet</translation>
    </message>
    <message>
        <source>Too long for a tactics file (over 64 KiB)</source>
        <translation>Trop long pour un fichier de tactique (plus de 64 Kio)</translation>
    </message>
    <message>
        <source>The symbolic link leads to no file</source>
        <translation>Le lien symbolique ne mène à aucun fichier</translation>
    </message>
    <message>
        <source>The file is not writable</source>
        <translation>Le fichier n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Not replaced: the new file could not keep everything the old one had</source>
        <translation>Non remplacé&#xa0;: le nouveau fichier ne pourrait pas garder tout ce qu’avait l’ancien</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>Le fichier est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Il ne reste plus de place sur le support</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C’est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Une partie du chemin n’est pas un dossier</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée-sortie</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>The file is a program that is running</source>
        <translation>Le fichier est un programme en cours d’exécution</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Le fichier existe déjà</translation>
    </message>
    <message>
        <source>The file cannot be moved to another file system</source>
        <translation>Le fichier ne peut pas être déplacé vers un autre système de fichiers</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>Périphérique introuvable</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The name is not valid on this file system</source>
        <translation>Ce nom n’est pas valide sur ce système de fichiers</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Code %1, &quot;%2&quot;, is not a two-digit hex code such as 7A.</source>
        <translation>Le code %1, «&#xa0;%2&#xa0;», n’est pas un code hexadécimal à deux chiffres comme 7A.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has none.</source>
        <translation>Un dispositif se compose de dix codes hexadécimaux à deux chiffres séparés par des espaces&#xa0;; ce texte n’en a aucun.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has more than ten.</source>
        <translation>Un dispositif se compose de dix codes hexadécimaux à deux chiffres séparés par des espaces&#xa0;; ce texte en a plus de dix.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has %1.</source>
        <translation>Un dispositif se compose de dix codes hexadécimaux à deux chiffres séparés par des espaces&#xa0;; ce texte en a %1.</translation>
    </message>
    <message>
        <source>The folder is append-only: files can be added to it, but not replaced</source>
        <translation>Le dossier est en ajout seul : on peut y ajouter des fichiers, mais pas les remplacer</translation>
    </message>
    <message>
        <source>Only the file&apos;s owner may replace it in this folder (the folder is sticky)</source>
        <translation>Seul le propriétaire du fichier peut le remplacer dans ce dossier (le dossier est « sticky »)</translation>
    </message>
</context>
<context>
    <name>SelectionCommands</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Select &amp;Row</source>
        <translation>Sélectionner la &amp;rangée</translation>
    </message>
    <message>
        <source>Select &amp;Column</source>
        <translation>Sélectionner la &amp;colonne</translation>
    </message>
    <message>
        <source>Select &amp;All Areas</source>
        <translation>Sélectionner &amp;toutes les zones</translation>
    </message>
    <message>
        <source>Select &amp;Only This Area</source>
        <translation>Sélectionner &amp;uniquement cette zone</translation>
    </message>
    <message>
        <source>No area that way: the selection is at the edge of the pitch.</source>
        <translation>Aucune zone dans cette direction&#xa0;: la sélection est au bord du terrain.</translation>
    </message>
    <message>
        <source>Only Ball Area %1 is selected.</source>
        <translation>Seule la zone du ballon %1 est sélectionnée.</translation>
    </message>
    <message>
        <source>%1 areas selected: %2.</source>
        <translation>%1 zones sélectionnées&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Ball Area %1 stays selected: it is the only area selected.</source>
        <translation>La zone du ballon %1 reste sélectionnée&#xa0;: c’est la seule zone sélectionnée.</translation>
    </message>
    <message>
        <source>No player is selected.</source>
        <translation>Aucun joueur n’est sélectionné.</translation>
    </message>
    <message>
        <source>Only Player %1 is selected.</source>
        <translation>Seul le joueur %1 est sélectionné.</translation>
    </message>
    <message>
        <source>Players %1 selected.</source>
        <translation>Joueurs %1 sélectionnés.</translation>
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
        <translation>Plusieurs zones et joueurs&#xa0;:
Ctrl+clic	ajouter une zone ou un joueur à la sélection, ou l’en retirer
Maj+clic	sélectionner le rectangle de zones de la zone affichée à celle-ci
Ctrl+flèche	afficher la zone suivante en l’ajoutant à la sélection
Ctrl+Maj+flèche	agrandir ou réduire le rectangle de zones à partir de la zone affichée
Ctrl+Espace	retirer la zone affichée de la sélection et afficher la zone sélectionnée la plus proche
Ctrl+1 à Ctrl+0	ajouter le joueur 1 à 10 à la sélection, ou l’en retirer
Maj+flèche	déplacer d’une case chaque joueur sélectionné dans chaque zone sélectionnée
Ctrl+Maj+R	sélectionner la rangée de la zone affichée
Ctrl+Maj+C	sélectionner la colonne de la zone affichée
Ctrl+A	sélectionner les 35 zones
Ctrl+Maj+A	sélectionner uniquement la zone affichée
Ctrl+V, menu Dispositif	coller, refléter ou rendre symétrique chaque zone sélectionnée en une seule étape à annuler</translation>
    </message>
    <message>
        <source>Select All &amp;Players</source>
        <translation>Sélectionner tous les &amp;joueurs</translation>
    </message>
</context>
<context>
    <name>TacticDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>TacticsFilter</name>
    <message>
        <source>ZUNK Tsctics Files(*.tac)</source>
        <translation>Fichiers de tactique ZUNK (*.tac)</translation>
    </message>
    <message>
        <source>Tactics files</source>
        <translation>Fichiers de tactiques</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Playing Ball Areas %1.</source>
        <translation>Action dans les zones du ballon %1.</translation>
    </message>
    <message>
        <source>The play ended in Ball Area %1.</source>
        <translation>L’action s’est terminée dans la zone du ballon %1.</translation>
    </message>
    <message>
        <source>The play stopped in Ball Area %1.</source>
        <translation>L’action s’est arrêtée dans la zone du ballon %1.</translation>
    </message>
    <message>
        <source>Pick a path: click the ball areas in turn, or move to them with the arrow keys and press Enter.</source>
        <translation>Choisir un parcours : cliquez les zones du ballon l’une après l’autre, ou allez-y avec les flèches et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Path: ball areas %1. Pick more, or press Play the Path.</source>
        <translation>Parcours : zones du ballon %1. Choisissez-en d’autres, ou appuyez sur « Jouer le parcours ».</translation>
    </message>
    <message>
        <source>A play needs at least two ball areas.</source>
        <translation>Une action demande au moins deux zones du ballon.</translation>
    </message>
    <message>
        <source>The path is cancelled.</source>
        <translation>Le parcours est annulé.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the numbers of a list of ball areas.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it: de, fr, es, it.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>%1 — a tactic</source>
        <translation>%1 — une tactique</translation>
    </message>
    <message>
        <source>Point at a ball area to outline it; click it to see where the team stands while the ball is there. On the pitch the arrow keys move between the areas and Enter shows one.</source>
        <translation>Pointez une zone du ballon pour l’encadrer ; cliquez-la pour voir où se place l’équipe quand le ballon y est. Sur le terrain, les flèches passent d’une zone à l’autre et Entrée en montre une.</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Terrain</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Play the Column</source>
        <translation>Jouer la colonne</translation>
    </message>
    <message>
        <source>Pick a Path</source>
        <translation>Choisir un parcours</translation>
    </message>
    <message>
        <source>Play the Path</source>
        <translation>Jouer le parcours</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Link to this formation</source>
        <translation>Lien vers cette formation</translation>
    </message>
    <message>
        <source>Every area’s places</source>
        <translation>Les places de chaque zone</translation>
    </message>
    <message>
        <source>Ball area</source>
        <translation>Zone du ballon</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tacview: the display shows %1 bits per pixel; the viewer needs at least %2</source>
        <translation>tacview&#xa0;: l’affichage a %1 bits par pixel&#xa0;; la visionneuse en demande au moins %2</translation>
    </message>
</context>
<context>
    <name>tacedit</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Make and change football tactics files.</source>
        <translation>Créer et modifier des fichiers de tactique de football.</translation>
    </message>
    <message>
        <source>A tactics file to open.</source>
        <translation>Un fichier de tactique à ouvrir.</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>One file at a time: %1 files were given. Start the editor once for each.</source>
        <translation>Un fichier à la fois&#xa0;: %1 fichiers ont été donnés. Lancez l’éditeur une fois pour chacun.</translation>
    </message>
    <message>
        <source>The display shows %1 bits per pixel; the editor needs at least %2.</source>
        <translation>L’affichage a %1 bits par pixel&#xa0;; l’éditeur en demande au moins %2.</translation>
    </message>
</context>
</TS>
