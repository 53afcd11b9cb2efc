<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>CompareCommands</name>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>Compare with &amp;This Area</source>
        <translation>Comparar con esta &amp;zona</translation>
    </message>
    <message>
        <source>Compare with Another T&amp;actic...</source>
        <translation>Comparar con otra &amp;táctica...</translation>
    </message>
    <message>
        <source>&amp;Stop Comparing</source>
        <translation>&amp;Dejar de comparar</translation>
    </message>
    <message>
        <source>Compare with Another Tactic</source>
        <translation>Comparar con otra táctica</translation>
    </message>
    <message>
        <source>The file could not be opened for comparison:
%1

%2</source>
        <translation>No se pudo abrir el archivo para compararlo:
%1

%2</translation>
    </message>
    <message>
        <source>Comparing with Ball Area %1: its formation is drawn faintly, with its numbers, in every other area.</source>
        <translation>Comparando con la zona del balón %1: su formación se dibuja tenue, con sus números, en todas las demás zonas.</translation>
    </message>
    <message>
        <source>Comparing with %1: each area&apos;s formation in that file is drawn faintly, with its numbers.</source>
        <translation>Comparando con %1: la formación de cada zona de ese archivo se dibuja tenue, con sus números.</translation>
    </message>
    <message>
        <source>Comparing stopped.</source>
        <translation>Comparación detenida.</translation>
    </message>
</context>
<context>
    <name>EditorWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Copy Formation</source>
        <translation>&amp;Copiar formación</translation>
    </message>
    <message>
        <source>&amp;Paste Formation</source>
        <translation>&amp;Pegar formación</translation>
    </message>
    <message>
        <source>F&amp;ormation</source>
        <translation>&amp;Formación</translation>
    </message>
    <message>
        <source>&amp;Mirror Formation</source>
        <translation>&amp;Reflejar formación</translation>
    </message>
    <message>
        <source>Mirror to the &amp;Opposite Area</source>
        <translation>Reflejar en la zona &amp;opuesta</translation>
    </message>
    <message>
        <source>Make &amp;Symmetric...</source>
        <translation>Hacer &amp;simétrica…</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>%1[*] — tacedit</source>
        <translation>%1[*] — tacedit</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>The dropped file&apos;s name is not plain UTF-8 and may name another file: %1

Open it from the command line instead.</source>
        <translation>El nombre del archivo soltado no es UTF-8 puro y puede designar otro archivo: %1

Ábralo desde la línea de órdenes.</translation>
    </message>
    <message>
        <source>Export S&amp;heet of All Areas...</source>
        <translation>Exportar la &amp;hoja de todas las zonas...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Keyboard Reference</source>
        <translation>Referencia del &amp;teclado</translation>
    </message>
    <message>
        <source>&amp;About tacedit</source>
        <translation>&amp;Acerca de tacedit</translation>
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
        <translation>En el campo:
Flechas	elegir la zona del balón vecina
1 a 9, 0	elegir al jugador 1 a 10
Mayús+flecha	mover al jugador elegido una casilla; un jugador sin posición se pone en el centro de la zona

En todas partes:
Ctrl+N	táctica nueva a partir del modelo 4-4-2
Ctrl+O	abrir una táctica
Ctrl+S	guardar
Ctrl+Mayús+S	guardar como
Ctrl+W	cerrar la ventana
Ctrl+Q	salir
Ctrl+Z	deshacer
Ctrl+Mayús+Z	rehacer
Ctrl+C	copiar la formación de la zona como diez códigos hexadecimales
Ctrl+V	pegar esa formación en la zona
Ctrl+E	exportar el campo tal como se ve a una imagen
Ctrl+Mayús+E	exportar una hoja con las 35 zonas
F5	reproducir la columna de la zona elegida
Mayús+F5	elegir un camino zona a zona; otra vez para reproducirlo
F6	pausar la reproducción
F7	avanzar a la zona siguiente
F8	detener la reproducción
F9	comparar con la zona elegida
Mayús+F9	comparar con otra táctica
Ctrl+F9	dejar de comparar
F1	esta lista
Alt con una letra subrayada	abrir ese menú</translation>
    </message>
    <message>
        <source>Keyboard Reference — tacedit</source>
        <translation>Referencia del teclado — tacedit</translation>
    </message>
    <message>
        <source>About tacedit</source>
        <translation>Acerca de tacedit</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;tacedit %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;An editor of football tactics files: where each of ten players stands for each of the 35 ball areas.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence. Copyright (c) 2026 the tacview developers.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;tacedit %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Un editor de archivos de tácticas de fútbol: dónde se sitúa cada uno de los diez jugadores en cada una de las 35 zonas del balón.&lt;/p&gt;&lt;p&gt;Software libre bajo la licencia MIT. Copyright (c) 2026 the tacview developers.&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Ball area %1</source>
        <translation>Zona del balón %1</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <translation>Deshecho: %1.</translation>
    </message>
    <message>
        <source>Redone: %1.</source>
        <translation>Rehecho: %1.</translation>
    </message>
    <message>
        <source>&amp;Export Picture as Shown...</source>
        <translation>&amp;Exportar imagen como se ve...</translation>
    </message>
    <message>
        <source>Export &amp;Plain Picture...</source>
        <translation>Exportar imagen &amp;básica...</translation>
    </message>
    <message>
        <source>Export Ani&amp;mation...</source>
        <translation>Exportar ani&amp;mación...</translation>
    </message>
    <message>
        <source>Caption on E&amp;xported Pictures</source>
        <translation>&amp;Pie de foto en las imágenes exportadas</translation>
    </message>
    <message>
        <source>Export &amp;Web Page...</source>
        <translation>Exportar página &amp;web...</translation>
    </message>
    <message>
        <source>player %1 is back at %2</source>
        <translation>el jugador %1 vuelve a estar en %2</translation>
    </message>
    <message>
        <source>Undone: %1; %2.</source>
        <translation>Deshecho: %1; %2.</translation>
    </message>
    <message>
        <source>&amp;Widen</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>&amp;Narrow</source>
        <translation>Es&amp;trechar</translation>
    </message>
    <message>
        <source>Push &amp;Up</source>
        <translation>A&amp;delantar</translation>
    </message>
    <message>
        <source>&amp;Drop Back</source>
        <translation>Re&amp;plegar</translation>
    </message>
    <message>
        <source>Player %1 at %2 in Ball Area %3</source>
        <translation>Jugador %1 en %2 en la zona del balón %3</translation>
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
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1

%2</source>
        <translation>No se ha podido abrir el archivo:
%1

%2</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or last saved. Overwrite it with this tactic?</source>
        <translation>%1 ha cambiado en el disco desde que se abrió o se guardó por última vez. ¿Sobrescribirlo con esta táctica?</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>The file could not be saved:
%1

%2</source>
        <translation>No se ha podido guardar el archivo:
%1

%2</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>The file has other names (hard links); they will keep the old contents.</source>
        <translation>El archivo tiene otros nombres (enlaces duros); conservarán el contenido anterior.</translation>
    </message>
    <message>
        <source>Its owner cannot be kept: the file will belong to you.</source>
        <translation>No se puede conservar su propietario: el archivo será suyo.</translation>
    </message>
    <message>
        <source>Its group cannot be kept.</source>
        <translation>No se puede conservar su grupo.</translation>
    </message>
    <message>
        <source>Its permissions cannot be kept exactly.</source>
        <translation>No se pueden conservar exactamente sus permisos.</translation>
    </message>
    <message>
        <source>Some of its extended attributes or access control lists cannot be kept.</source>
        <translation>No se pueden conservar algunos de sus atributos extendidos o listas de control de acceso.</translation>
    </message>
    <message>
        <source>Saving replaces %1 with a new file, which cannot keep everything the old one had.

%2

Save it all the same?</source>
        <translation>Al guardar, %1 se sustituye por un archivo nuevo, que no puede conservar todo lo que tenía el anterior.

%2

¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>%1 is gone, and so is the folder it was in. Save the tactic elsewhere?</source>
        <translation>%1 ya no existe, ni tampoco la carpeta en la que estaba. ¿Guardar la táctica en otro lugar?</translation>
    </message>
    <message>
        <source>Any extended attributes that only the administrator can read cannot be kept: you cannot see whether it has any.</source>
        <translation>No se pueden conservar los atributos extendidos que solo el administrador puede leer: no puede ver si el archivo tiene alguno.</translation>
    </message>
    <message>
        <source>New tactic from the %1 sample.</source>
        <translation>Nueva táctica a partir del modelo %1.</translation>
    </message>
    <message>
        <source>Opened %1.</source>
        <translation>%1 abierto.</translation>
    </message>
    <message>
        <source>Its name does not end in .tac.</source>
        <translation>Su nombre no termina en .tac.</translation>
    </message>
    <message>
        <source>It is %1 bytes long, shorter than a tactic&apos;s %2 bytes.</source>
        <translation>Mide %1 bytes, menos que los %2 bytes de una táctica.</translation>
    </message>
    <message>
        <source>It is %1 bytes long, far longer than a tactic&apos;s %2 bytes.</source>
        <translation>Mide %1 bytes, mucho más que los %2 bytes de una táctica.</translation>
    </message>
    <message>
        <source>%1 does not look like a tactics file.

%2

Open it all the same? Saving it changes only the players&apos; bytes.</source>
        <translation>%1 no parece un archivo de tácticas.

%2

¿Abrirlo de todos modos? Guardarlo solo cambia los bytes de los jugadores.</translation>
    </message>
    <message>
        <source>Saved %1.</source>
        <translation>%1 guardado.</translation>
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
        <translation>1 formación clave</translation>
    </message>
    <message>
        <source>%1 key formations</source>
        <translation>%1 formaciones clave</translation>
    </message>
    <message>
        <source>1 area</source>
        <translation>1 zona</translation>
    </message>
    <message>
        <source>%1 areas</source>
        <translation>%1 zonas</translation>
    </message>
    <message>
        <source>&amp;Key Formation</source>
        <translation>Formación &amp;clave</translation>
    </message>
    <message>
        <source>F&amp;ill In</source>
        <translation>R&amp;ellenar</translation>
    </message>
    <message>
        <source>&amp;Whole Pitch</source>
        <translation>&amp;Todo el campo</translation>
    </message>
    <message>
        <source>This &amp;Row</source>
        <translation>Esta &amp;fila</translation>
    </message>
    <message>
        <source>This &amp;Column</source>
        <translation>Esta &amp;columna</translation>
    </message>
    <message>
        <source>&amp;Selected Areas</source>
        <translation>Zonas &amp;elegidas</translation>
    </message>
    <message>
        <source>&amp;Apply Fill In</source>
        <translation>&amp;Aplicar el relleno</translation>
    </message>
    <message>
        <source>Ca&amp;ncel Fill In</source>
        <translation>Ca&amp;ncelar el relleno</translation>
    </message>
    <message>
        <source>Ball area %1 is a key formation (%2).</source>
        <translation>La zona del balón %1 es una formación clave (%2).</translation>
    </message>
    <message>
        <source>Ball area %1 is no longer a key formation (%2).</source>
        <translation>La zona del balón %1 ya no es una formación clave (%2).</translation>
    </message>
    <message>
        <source>No ball area is a key formation: mark some with Key Formation (Ctrl+K) first. Nothing was changed.</source>
        <translation>Ninguna zona del balón es una formación clave: marque primero algunas con Formación clave (Ctrl+K). No se cambió nada.</translation>
    </message>
    <message>
        <source>Nothing to fill in: every area asked for is a key formation. Nothing was changed.</source>
        <translation>Nada que rellenar: cada zona pedida es una formación clave. No se cambió nada.</translation>
    </message>
    <message>
        <source>Nothing to do: %1 would leave the tactic as it is.</source>
        <translation>Nada que hacer: %1 dejaría la táctica como está.</translation>
    </message>
    <message>
        <source>%1: Enter applies, Escape cancels.</source>
        <translation>%1: Intro aplica, Esc cancela.</translation>
    </message>
    <message>
        <source>1 player would land on a teammate&apos;s cell and go to the nearest free one.</source>
        <translation>1 jugador caería en la casilla de un compañero e iría a la casilla libre más cercana.</translation>
    </message>
    <message>
        <source>%1 players would land on a teammate&apos;s cell and go to the nearest free one.</source>
        <translation>%1 jugadores caerían en la casilla de un compañero e irían a la casilla libre más cercana.</translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>Hecho: %1.</translation>
    </message>
    <message>
        <source>Fill In cancelled; nothing was changed.</source>
        <translation>Relleno cancelado; no se cambió nada.</translation>
    </message>
    <message>
        <source>Fill In %1 from %2</source>
        <translation>Rellenar %1 a partir de %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>player %1 in ball area %2 to %3</source>
        <translation>jugador %1 en la zona del balón %2 a %3</translation>
    </message>
    <message>
        <source>1 player moved off a teammate&apos;s cell: %1.</source>
        <translation>1 jugador dejó la casilla de un compañero: %1.</translation>
    </message>
    <message>
        <source>%1 players moved off a teammate&apos;s cell: %2.</source>
        <translation>%1 jugadores dejaron la casilla de un compañero: %2.</translation>
    </message>
    <message>
        <source>Ball areas %1 are key formations (%2).</source>
        <translation>Las zonas del balón %1 son formaciones clave (%2).</translation>
    </message>
    <message>
        <source>Ball areas %1 are no longer key formations (%2).</source>
        <translation>Las zonas del balón %1 ya no son formaciones clave (%2).</translation>
    </message>
    <message>
        <source>This is not kept for the next time: the editor&apos;s settings cannot be written (%1).</source>
        <translation>Esto no se conserva para la próxima vez: no se puede escribir la configuración del editor (%1).</translation>
    </message>
    <message>
        <source>The key formations were not kept with the file.</source>
        <translation>Las formaciones clave no se conservaron con el archivo.</translation>
    </message>
    <message>
        <source>Key formations and Fill In:
Ctrl+K	mark the selected areas as key formations, or unmark them
Ctrl+Shift+K	preview Fill In of the whole pitch from the key formations; again to apply it
Enter	apply the Fill In previewed
Escape	cancel the Fill In previewed</source>
        <translation>Formaciones clave y relleno:
Ctrl+K	marcar o desmarcar las zonas elegidas como formaciones clave
Ctrl+Mayús+K	previsualizar el relleno de todo el campo a partir de las formaciones clave; otra vez para aplicarlo
Intro	aplicar el relleno previsualizado
Esc	cancelar el relleno previsualizado</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open Tactic</source>
        <translation>&amp;Abrir táctica</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>The file could not be opened:
%1

%2</source>
        <translation>No se ha podido abrir el archivo:
%1

%2</translation>
    </message>
    <message>
        <source>The file could not be read:
%1

%2</source>
        <translation>No se ha podido leer el archivo:
%1

%2</translation>
    </message>
</context>
<context>
    <name>FormationCommands</name>
    <message>
        <source>The clipboard holds no formation; nothing was changed.

%1</source>
        <translation>El portapapeles no contiene ninguna formación; no se ha cambiado nada.

%1</translation>
    </message>
    <message>
        <source>Player %1 has no partner: nobody stands on his place in the centre area mirrored across the middle column.</source>
        <translation>El jugador %1 no tiene pareja: nadie ocupa su posición de la zona central reflejada sobre la columna del medio.</translation>
    </message>
    <message>
        <source>Player %1 has no partner: he has no place in the centre area.</source>
        <translation>El jugador %1 no tiene pareja: no tiene posición en la zona central.</translation>
    </message>
    <message>
        <source>Nothing was changed.</source>
        <translation>No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Make the tactic symmetric: every area of one half is mirrored onto the other half. Which half do you keep?</source>
        <translation>Hacer simétrica la táctica: cada zona de una mitad se refleja en la otra mitad. ¿Qué mitad conserva?</translation>
    </message>
    <message>
        <source>Done: %1.</source>
        <translation>Hecho: %1.</translation>
    </message>
    <message>
        <source>Nothing to do: %1 would leave the tactic as it is.</source>
        <translation>Nada que hacer: %1 dejaría la táctica como está.</translation>
    </message>
    <message>
        <source>Move Player %1 to %2 in Ball Area %3</source>
        <translation>Mover al jugador %1 a %2 en la zona del balón %3</translation>
    </message>
    <message>
        <source>Select a player first: keys 1 to 9 and 0, or a click on his marker.</source>
        <translation>Elija primero un jugador: teclas 1 a 9 y 0, o un clic en su marcador.</translation>
    </message>
    <message>
        <source>Player %1 is at the edge of the pitch.</source>
        <translation>El jugador %1 está en el borde del campo.</translation>
    </message>
    <message>
        <source>Paste Formation into Ball Area %1</source>
        <translation>Pegar la formación en la zona del balón %1</translation>
    </message>
    <message>
        <source>Mirror Formation of Ball Area %1</source>
        <translation>Reflejar la formación de la zona del balón %1</translation>
    </message>
    <message>
        <source>Mirror Ball Area %1 to the Opposite Area</source>
        <translation>Reflejar la zona del balón %1 en la zona opuesta</translation>
    </message>
    <message>
        <source>Make Symmetric, Keeping the Left Half</source>
        <translation>Hacer simétrico conservando la mitad izquierda</translation>
    </message>
    <message>
        <source>Make Symmetric, Keeping the Right Half</source>
        <translation>Hacer simétrico conservando la mitad derecha</translation>
    </message>
    <message>
        <source>Ball Area %1 is in the middle column: it is its own opposite area, so nothing was changed.
To swap the partners within it, use Mirror Formation.</source>
        <translation>La zona del balón %1 está en la columna central: es su propia zona opuesta, así que no se ha cambiado nada.
Para intercambiar los compañeros dentro de ella, use «Reflejar formación».</translation>
    </message>
    <message>
        <source>Copied the formation of Ball Area %1: %2.</source>
        <translation>Formación de la zona del balón %1 copiada: %2.</translation>
    </message>
</context>
<context>
    <name>FormationWords</name>
    <message>
        <source>Ball area 18, the centre</source>
        <translation>Zona del balón 18, el centro</translation>
    </message>
    <message>
        <source>Ball area %1</source>
        <translation>Zona del balón %1</translation>
    </message>
    <message>
        <source>Player %1: %2</source>
        <translation>Jugador %1: %2</translation>
    </message>
    <message>
        <source>player %1 at %2</source>
        <translation>jugador %1 en %2</translation>
    </message>
    <message>
        <source>player %1 without a place</source>
        <translation>jugador %1 sin posición</translation>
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
        <translation>Mover a los jugadores %1 una casilla hacia arriba en la zona del balón %2</translation>
    </message>
    <message>
        <source>Move Players %1 down one cell in Ball Area %2</source>
        <translation>Mover a los jugadores %1 una casilla hacia abajo en la zona del balón %2</translation>
    </message>
    <message>
        <source>Move Players %1 left one cell in Ball Area %2</source>
        <translation>Mover a los jugadores %1 una casilla hacia la izquierda en la zona del balón %2</translation>
    </message>
    <message>
        <source>Move Players %1 right one cell in Ball Area %2</source>
        <translation>Mover a los jugadores %1 una casilla hacia la derecha en la zona del balón %2</translation>
    </message>
    <message>
        <source>Move Players %1 up one cell in %2 areas</source>
        <translation>Mover a los jugadores %1 una casilla hacia arriba en %2 zonas</translation>
    </message>
    <message>
        <source>Move Players %1 down one cell in %2 areas</source>
        <translation>Mover a los jugadores %1 una casilla hacia abajo en %2 zonas</translation>
    </message>
    <message>
        <source>Move Players %1 left one cell in %2 areas</source>
        <translation>Mover a los jugadores %1 una casilla hacia la izquierda en %2 zonas</translation>
    </message>
    <message>
        <source>Move Players %1 right one cell in %2 areas</source>
        <translation>Mover a los jugadores %1 una casilla hacia la derecha en %2 zonas</translation>
    </message>
    <message>
        <source>Move Player %1 up one cell in %2 areas</source>
        <translation>Mover al jugador %1 una casilla hacia arriba en %2 zonas</translation>
    </message>
    <message>
        <source>Move Player %1 down one cell in %2 areas</source>
        <translation>Mover al jugador %1 una casilla hacia abajo en %2 zonas</translation>
    </message>
    <message>
        <source>Move Player %1 left one cell in %2 areas</source>
        <translation>Mover al jugador %1 una casilla hacia la izquierda en %2 zonas</translation>
    </message>
    <message>
        <source>Move Player %1 right one cell in %2 areas</source>
        <translation>Mover al jugador %1 una casilla hacia la derecha en %2 zonas</translation>
    </message>
    <message>
        <source>Paste Ball Area %1 into %2 areas</source>
        <translation>Pegar la zona del balón %1 en %2 zonas</translation>
    </message>
    <message>
        <source>Paste Formation into %1 areas</source>
        <translation>Pegar la formación en %1 zonas</translation>
    </message>
    <message>
        <source>Mirror Formation of %1 areas</source>
        <translation>Reflejar la formación de %1 zonas</translation>
    </message>
    <message>
        <source>Ball Areas %1 are in the middle column: each is its own opposite area, so nothing was changed.
To swap the partners within them, use Mirror Formation.</source>
        <translation>Las zonas del balón %1 están en la columna central: cada una es su propia zona opuesta, así que no se ha cambiado nada.
Para intercambiar los compañeros dentro de ellas, use «Reflejar la formación».</translation>
    </message>
    <message>
        <source>Mirror %1 areas to their opposite areas</source>
        <translation>Reflejar %1 zonas en sus zonas opuestas</translation>
    </message>
    <message>
        <source>Left out Ball Areas %1: in the middle column, each is its own opposite area.</source>
        <translation>Se han dejado fuera las zonas del balón %1: en la columna central, cada una es su propia zona opuesta.</translation>
    </message>
    <message>
        <source>Make the %1 selected areas symmetric: each is mirrored with its opposite area. Which half do you keep?</source>
        <translation>Hacer simétricas las %1 zonas seleccionadas: cada una se refleja con su zona opuesta. ¿Qué mitad conserva?</translation>
    </message>
    <message>
        <source>Make %1 areas symmetric, keeping the left half</source>
        <translation>Hacer simétricas %1 zonas conservando la mitad izquierda</translation>
    </message>
    <message>
        <source>Make %1 areas symmetric, keeping the right half</source>
        <translation>Hacer simétricas %1 zonas conservando la mitad derecha</translation>
    </message>
    <message>
        <source>Player %1 has no place in Ball Area %2, so nobody moved. Place him first.</source>
        <translation>El jugador %1 no tiene posición en la zona del balón %2, así que nadie se ha movido. Colóquelo primero.</translation>
    </message>
    <message>
        <source>Widen Players %1 in Ball Area %2</source>
        <translation>Abrir a los jugadores %1 en la zona del balón %2</translation>
    </message>
    <message>
        <source>Narrow Players %1 in Ball Area %2</source>
        <translation>Cerrar a los jugadores %1 en la zona del balón %2</translation>
    </message>
    <message>
        <source>Push Up Players %1 in Ball Area %2</source>
        <translation>Adelantar a los jugadores %1 en la zona del balón %2</translation>
    </message>
    <message>
        <source>Drop Back Players %1 in Ball Area %2</source>
        <translation>Replegar a los jugadores %1 en la zona del balón %2</translation>
    </message>
    <message>
        <source>Widen Players %1 in %2 areas</source>
        <translation>Abrir a los jugadores %1 en %2 zonas</translation>
    </message>
    <message>
        <source>Narrow Players %1 in %2 areas</source>
        <translation>Cerrar a los jugadores %1 en %2 zonas</translation>
    </message>
    <message>
        <source>Push Up Players %1 in %2 areas</source>
        <translation>Adelantar a los jugadores %1 en %2 zonas</translation>
    </message>
    <message>
        <source>Drop Back Players %1 in %2 areas</source>
        <translation>Replegar a los jugadores %1 en %2 zonas</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Player %1 in Ball Area %2.</source>
        <translation>Retenido en el borde del campo: jugador %1 en la zona del balón %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Players %1 in Ball Area %2.</source>
        <translation>Retenidos en el borde del campo: jugadores %1 en la zona del balón %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Player %1 in Ball Areas %2.</source>
        <translation>Retenido en el borde del campo: jugador %1 en las zonas del balón %2.</translation>
    </message>
    <message>
        <source>Held at the edge of the pitch: Players %1 in Ball Areas %2.</source>
        <translation>Retenidos en el borde del campo: jugadores %1 en las zonas del balón %2.</translation>
    </message>
    <message>
        <source>Shaping the team:
Ctrl+Shift+P	select all ten players
Shift+arrow key	move the selected players one cell; those at the edge of the pitch stay, and are named
Ctrl+Shift+W	widen the selected players (the whole team when none is selected) about their centre, in every selected area
Ctrl+Shift+N	narrow them towards their centre
Ctrl+PgUp	push them up a row
Ctrl+PgDown	drop them back a row</source>
        <translation>Dar forma al equipo:
Ctrl+Mayús+P	seleccionar a los diez jugadores
Mayús+flecha	mover una casilla a los jugadores seleccionados; los que están en el borde del campo se quedan, y se nombran
Ctrl+Mayús+W	abrir a los jugadores seleccionados (todo el equipo si no hay ninguno seleccionado) en torno a su centro, en cada zona seleccionada
Ctrl+Mayús+N	cerrarlos hacia su centro
Ctrl+Re Pág	adelantarlos una fila
Ctrl+Av Pág	replegarlos una fila</translation>
    </message>
</context>
<context>
    <name>KeyAreas</name>
    <message>
        <source>%1 (key formation)</source>
        <translation>%1 (formación clave)</translation>
    </message>
</context>
<context>
    <name>Modcdl32</name>
    <message>
        <source>The path is too long: at most %1 bytes.</source>
        <translation>La ruta es demasiado larga: como máximo %1 bytes.</translation>
    </message>
    <message>
        <source>The path is too long: at most %1 characters.</source>
        <translation>La ruta es demasiado larga: como máximo %1 caracteres.</translation>
    </message>
</context>
<context>
    <name>PictureCommands</name>
    <message>
        <source>Area %1</source>
        <translation>Zona del balón %1</translation>
    </message>
    <message>
        <source>Export Sheet of All Areas</source>
        <translation>Exportar la hoja de todas las zonas</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>“%1” already exists. Replace it?</source>
        <translation>«%1» ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>The new picture cannot keep everything “%1” had, such as its owner or permissions. Replace it all the same?</source>
        <translation>La nueva imagen no puede conservar todo lo que tenía «%1», como su propietario o sus permisos. ¿Reemplazarla de todos modos?</translation>
    </message>
    <message>
        <source>The picture could not be written:
%1

%2</source>
        <translation>No se pudo escribir la imagen:
%1

%2</translation>
    </message>
    <message>
        <source>“%1” is the tactic open in this window. A picture is never written over it: choose another name.</source>
        <translation>«%1» es la táctica abierta en esta ventana. Nunca se escribe una imagen encima de ella: elija otro nombre.</translation>
    </message>
    <message>
        <source>“%1” is not a PNG picture. Replacing it with the picture loses everything it holds. Replace it all the same?</source>
        <translation>«%1» no es una imagen PNG. Al reemplazarlo por la imagen se pierde todo lo que contiene. ¿Reemplazarlo de todos modos?</translation>
    </message>
    <message>
        <source>Exported Ball Area %1 to “%2”.</source>
        <translation>Zona del balón %1 exportada a «%2».</translation>
    </message>
    <message>
        <source>Exported all the areas to “%1”.</source>
        <translation>Todas las zonas exportadas a «%1».</translation>
    </message>
    <message>
        <source>%1 — Ball Area %2</source>
        <extracomment>The caption under an exported picture: the file&apos;s name and the ball area.</extracomment>
        <translation>%1 — Zona del balón %2</translation>
    </message>
    <message>
        <source>Export Plain Picture</source>
        <translation>Exportar imagen básica</translation>
    </message>
    <message>
        <source>Export Picture as Shown</source>
        <translation>Exportar imagen como se ve</translation>
    </message>
    <message>
        <source>Exported Ball Area %1 as shown to “%2”.</source>
        <translation>Zona del balón %1 exportada como se ve a «%2».</translation>
    </message>
    <message>
        <source>A play needs at least two ball areas.</source>
        <translation>Una jugada necesita al menos dos zonas del balón.</translation>
    </message>
    <message>
        <source>Export Animation</source>
        <translation>Exportar animación</translation>
    </message>
    <message>
        <source>Exported the play of Ball Areas %1 to “%2”.</source>
        <extracomment>%1 is the areas played, numbers joined by commas.</extracomment>
        <translation>Jugada por las zonas del balón %1 exportada a «%2».</translation>
    </message>
    <message>
        <source>Pictures exported as shown will carry a caption.</source>
        <translation>Las imágenes exportadas como se ven llevarán pie de foto.</translation>
    </message>
    <message>
        <source>Pictures exported as shown will carry no caption.</source>
        <translation>Las imágenes exportadas como se ven no llevarán pie de foto.</translation>
    </message>
    <message>
        <source>GIF animations (*.gif)</source>
        <translation>Animaciones GIF (*.gif)</translation>
    </message>
    <message>
        <source>“%1” is not a GIF picture. Replacing it with the animation loses everything it holds. Replace it all the same?</source>
        <translation>«%1» no es una imagen GIF. Al reemplazarlo por la animación se pierde todo lo que contiene. ¿Reemplazarlo de todos modos?</translation>
    </message>
    <message>
        <source>The path goes through %1 ball areas: too long to animate. An animation goes through at most %2.</source>
        <extracomment>%1 is the areas of the path picked, %2 the most that an animation goes through.</extracomment>
        <translation>El recorrido pasa por %1 zonas del balón: demasiado largo para animarlo. Una animación pasa por %2 como máximo.</translation>
    </message>
    <message>
        <source>Drawing the animation…</source>
        <translation>Dibujando la animación…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Export Web Page</source>
        <translation>Exportar página web</translation>
    </message>
    <message>
        <source>Exported the web page “%1”.</source>
        <translation>Página web «%1» exportada.</translation>
    </message>
    <message>
        <source>Web pages (*.html)</source>
        <translation>Páginas web (*.html)</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>No se ha exportado nada.</translation>
    </message>
    <message>
        <source>Export cancelled: nothing was written.</source>
        <translation>Exportación cancelada: no se ha escrito nada.</translation>
    </message>
    <message>
        <source>“%1” is not a web page. Replacing it with the page loses everything it holds. Replace it all the same?</source>
        <translation>«%1» no es una página web. Sustituirlo por la página pierde todo lo que contiene. ¿Sustituirlo de todos modos?</translation>
    </message>
</context>
<context>
    <name>PitchAccessibleInterface</name>
    <message>
        <source>Pitch, showing %1</source>
        <translation>Campo, se muestra: %1</translation>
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
        <translation>izquierda</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>no place</source>
        <translation>sin posición</translation>
    </message>
    <message>
        <source>column %1, row %2</source>
        <translation>columna %1, fila %2</translation>
    </message>
    <message>
        <source>%1, %2, own half</source>
        <translation>%1, %2, campo propio</translation>
    </message>
    <message>
        <source>%1, %2, other half</source>
        <translation>%1, %2, campo contrario</translation>
    </message>
</context>
<context>
    <name>PlayCommands</name>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Play the &amp;Column</source>
        <translation>Reproducir la &amp;columna</translation>
    </message>
    <message>
        <source>Pick a &amp;Path</source>
        <translation>Elegir un &amp;recorrido</translation>
    </message>
    <message>
        <source>P&amp;ause</source>
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>Pa&amp;so a paso</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <source>Spee&amp;d</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>&amp;Slow: Two Seconds an Area</source>
        <translation>&amp;Lento: dos segundos por zona</translation>
    </message>
    <message>
        <source>&amp;Normal: One Second an Area</source>
        <translation>&amp;Normal: un segundo por zona</translation>
    </message>
    <message>
        <source>&amp;Fast: Half a Second an Area</source>
        <translation>&amp;Rápido: medio segundo por zona</translation>
    </message>
    <message>
        <source>The play ended in Ball Area %1.</source>
        <translation>La jugada terminó en la zona del balón %1.</translation>
    </message>
    <message>
        <source>Playing Ball Areas %1.</source>
        <extracomment>The areas are numbers joined by commas.</extracomment>
        <translation>Jugada por las zonas del balón %1.</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pausa.</translation>
    </message>
    <message>
        <source>Playing on.</source>
        <translation>La jugada sigue.</translation>
    </message>
    <message>
        <source>The path is cancelled.</source>
        <translation>El recorrido se ha cancelado.</translation>
    </message>
    <message>
        <source>Path: ball areas %1 — click more areas, Shift+F5 plays, Escape cancels.</source>
        <extracomment>The areas are numbers joined by commas.</extracomment>
        <translation>Recorrido: zonas del balón %1 — haga clic en más zonas, Mayús+F5 lo reproduce, Esc lo cancela.</translation>
    </message>
    <message>
        <source>Cance&amp;l the Path</source>
        <translation>Ca&amp;ncelar el recorrido</translation>
    </message>
    <message>
        <source>Arrow keys	while a path is picked, add the next area to it
Escape	cancel the path being picked</source>
        <translation>Flechas	mientras se elige un recorrido, añadirle la zona siguiente
Esc	cancelar el recorrido que se está eligiendo</translation>
    </message>
</context>
<context>
    <name>PlayerPanel</name>
    <message>
        <source>Player %1 has no place.</source>
        <translation>El jugador %1 no tiene posición.</translation>
    </message>
    <message>
        <source>Players without a place: %1.</source>
        <translation>Jugadores sin posición: %1.</translation>
    </message>
    <message>
        <source>The file is shorter than a full tactic (%1 of %2 bytes); saving fills in the rest.</source>
        <translation>El archivo es más corto que una táctica completa (%1 de %2 bytes); al guardarlo se completa el resto.</translation>
    </message>
    <message>
        <source>Nothing to check here.</source>
        <translation>Nada que señalar aquí.</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Checks</source>
        <translation>Comprobaciones</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>Code %1</source>
        <translation>Código %1</translation>
    </message>
    <message>
        <source>Players sharing a cell at %1: %2.</source>
        <translation>Jugadores que comparten casilla en %1: %2.</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Player %1: %2, code %3. Drag the row onto the pitch to place him.</source>
        <translation>Jugador %1: %2, código %3. Arrastre la fila al campo para colocarlo.</translation>
    </message>
    <message>
        <source>Players of ball area %1</source>
        <translation>Jugadores de la zona del balón %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Keep the &amp;Left Half</source>
        <translation>Conservar la mitad &amp;izquierda</translation>
    </message>
    <message>
        <source>Keep the &amp;Right Half</source>
        <translation>Conservar la mitad &amp;derecha</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
</context>
<context>
    <name>ReasonWords</name>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>The file ends before this byte</source>
        <translation>El archivo termina antes de este byte</translation>
    </message>
    <message>
        <source>Too long for a tactics file (over 64 KiB)</source>
        <translation>Demasiado largo para un archivo de tácticas (más de 64 KiB)</translation>
    </message>
    <message>
        <source>The symbolic link leads to no file</source>
        <translation>El enlace simbólico no lleva a ningún archivo</translation>
    </message>
    <message>
        <source>The file is not writable</source>
        <translation>No se puede escribir en el archivo</translation>
    </message>
    <message>
        <source>Not replaced: the new file could not keep everything the old one had</source>
        <translation>No se ha reemplazado: el archivo nuevo no podría conservar todo lo que tenía el antiguo</translation>
    </message>
    <message>
        <source>The file is in use by another program</source>
        <translation>Otro programa está usando el archivo</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o la carpeta</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es una carpeta</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>El nombre del archivo es demasiado largo</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Demasiados niveles de enlaces simbólicos</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Dispositivo o recurso ocupado</translation>
    </message>
    <message>
        <source>The file is a program that is running</source>
        <translation>El archivo es un programa en ejecución</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>The file cannot be moved to another file system</source>
        <translation>El archivo no se puede mover a otro sistema de archivos</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Archivo demasiado grande</translation>
    </message>
    <message>
        <source>No such device</source>
        <translation>No existe el dispositivo</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>The name is not valid on this file system</source>
        <translation>El nombre no es válido en este sistema de archivos</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cuota de disco superada</translation>
    </message>
    <message>
        <source>Code %1, &quot;%2&quot;, is not a two-digit hex code such as 7A.</source>
        <translation>El código %1, «%2», no es un código hexadecimal de dos cifras como 7A.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has none.</source>
        <translation>Una formación consta de diez códigos hexadecimales de dos cifras separados por espacios; este texto no tiene ninguno.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has more than ten.</source>
        <translation>Una formación consta de diez códigos hexadecimales de dos cifras separados por espacios; este texto tiene más de diez.</translation>
    </message>
    <message>
        <source>A formation is ten two-digit hex codes separated by spaces; this text has %1.</source>
        <translation>Una formación consta de diez códigos hexadecimales de dos cifras separados por espacios; este texto tiene %1.</translation>
    </message>
    <message>
        <source>The folder is append-only: files can be added to it, but not replaced</source>
        <translation>La carpeta solo admite añadir: se pueden añadir archivos, pero no reemplazarlos</translation>
    </message>
    <message>
        <source>Only the file&apos;s owner may replace it in this folder (the folder is sticky)</source>
        <translation>Solo el propietario del archivo puede reemplazarlo en esta carpeta (la carpeta tiene el bit sticky)</translation>
    </message>
</context>
<context>
    <name>SelectionCommands</name>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Select &amp;Row</source>
        <translation>Seleccionar la &amp;fila</translation>
    </message>
    <message>
        <source>Select &amp;Column</source>
        <translation>Seleccionar la &amp;columna</translation>
    </message>
    <message>
        <source>Select &amp;All Areas</source>
        <translation>Seleccionar &amp;todas las zonas</translation>
    </message>
    <message>
        <source>Select &amp;Only This Area</source>
        <translation>Seleccionar &amp;solo esta zona</translation>
    </message>
    <message>
        <source>No area that way: the selection is at the edge of the pitch.</source>
        <translation>No hay ninguna zona en esa dirección: la selección está en el borde del campo.</translation>
    </message>
    <message>
        <source>Only Ball Area %1 is selected.</source>
        <translation>Solo está seleccionada la zona del balón %1.</translation>
    </message>
    <message>
        <source>%1 areas selected: %2.</source>
        <translation>%1 zonas seleccionadas: %2.</translation>
    </message>
    <message>
        <source>Ball Area %1 stays selected: it is the only area selected.</source>
        <translation>La zona del balón %1 sigue seleccionada: es la única zona seleccionada.</translation>
    </message>
    <message>
        <source>No player is selected.</source>
        <translation>No hay ningún jugador seleccionado.</translation>
    </message>
    <message>
        <source>Only Player %1 is selected.</source>
        <translation>Solo está seleccionado el jugador %1.</translation>
    </message>
    <message>
        <source>Players %1 selected.</source>
        <translation>Jugadores %1 seleccionados.</translation>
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
        <translation>Varias zonas y jugadores:
Ctrl+clic	añadir una zona o un jugador a la selección, o quitarlo
Mayús+clic	seleccionar el rectángulo de zonas desde la mostrada hasta esa
Ctrl+flecha	mostrar la zona siguiente y añadirla a la selección
Ctrl+Mayús+flecha	ampliar o reducir el rectángulo de zonas desde la mostrada
Ctrl+Espacio	quitar la zona mostrada de la selección y mostrar la seleccionada más cercana
Ctrl+1 a Ctrl+0	añadir el jugador 1 a 10 a la selección, o quitarlo
Mayús+flecha	mover una casilla cada jugador seleccionado en cada zona seleccionada
Ctrl+Mayús+R	seleccionar la fila de la zona mostrada
Ctrl+Mayús+C	seleccionar la columna de la zona mostrada
Ctrl+A	seleccionar las 35 zonas
Ctrl+Mayús+A	seleccionar solo la zona mostrada
Ctrl+V, menú Formación	pegar, reflejar o hacer simétrica cada zona seleccionada en un solo paso que deshacer</translation>
    </message>
    <message>
        <source>Select All &amp;Players</source>
        <translation>Seleccionar todos los &amp;jugadores</translation>
    </message>
</context>
<context>
    <name>TacticDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>TacticsFilter</name>
    <message>
        <source>ZUNK Tsctics Files(*.tac)</source>
        <translation>Archivos de táctica ZUNK (*.tac)</translation>
    </message>
    <message>
        <source>Tactics files</source>
        <translation>Archivos de tácticas</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>Playing Ball Areas %1.</source>
        <translation>Jugada por las zonas del balón %1.</translation>
    </message>
    <message>
        <source>The play ended in Ball Area %1.</source>
        <translation>La jugada terminó en la zona del balón %1.</translation>
    </message>
    <message>
        <source>The play stopped in Ball Area %1.</source>
        <translation>La jugada se detuvo en la zona del balón %1.</translation>
    </message>
    <message>
        <source>Pick a path: click the ball areas in turn, or move to them with the arrow keys and press Enter.</source>
        <translation>Elegir un recorrido: haga clic en las zonas del balón una tras otra, o vaya a ellas con las flechas y pulse Intro.</translation>
    </message>
    <message>
        <source>Path: ball areas %1. Pick more, or press Play the Path.</source>
        <translation>Recorrido: zonas del balón %1. Elija más o pulse «Reproducir el recorrido».</translation>
    </message>
    <message>
        <source>A play needs at least two ball areas.</source>
        <translation>Una jugada necesita al menos dos zonas del balón.</translation>
    </message>
    <message>
        <source>The path is cancelled.</source>
        <translation>El recorrido se ha cancelado.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the numbers of a list of ball areas.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jugador %1</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The page&apos;s language as HTML names it: de, fr, es, it.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>%1 — a tactic</source>
        <translation>%1 — una táctica</translation>
    </message>
    <message>
        <source>Point at a ball area to outline it; click it to see where the team stands while the ball is there. On the pitch the arrow keys move between the areas and Enter shows one.</source>
        <translation>Señale una zona del balón para enmarcarla; haga clic en ella para ver dónde se coloca el equipo mientras el balón está allí. En el campo, las flechas pasan de una zona a otra e Intro muestra una.</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Play the Column</source>
        <translation>Reproducir la columna</translation>
    </message>
    <message>
        <source>Pick a Path</source>
        <translation>Elegir un recorrido</translation>
    </message>
    <message>
        <source>Play the Path</source>
        <translation>Reproducir el recorrido</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Link to this formation</source>
        <translation>Enlace a esta formación</translation>
    </message>
    <message>
        <source>Every area’s places</source>
        <translation>Los puestos de cada zona</translation>
    </message>
    <message>
        <source>Ball area</source>
        <translation>Zona del balón</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>tacview: the display shows %1 bits per pixel; the viewer needs at least %2</source>
        <translation>tacview: la pantalla tiene %1 bits por píxel; el visor necesita al menos %2</translation>
    </message>
</context>
<context>
    <name>tacedit</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de órdenes.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Muestra la información de la versión.</translation>
    </message>
    <message>
        <source>Make and change football tactics files.</source>
        <translation>Crear y modificar archivos de táctica de fútbol.</translation>
    </message>
    <message>
        <source>A tactics file to open.</source>
        <translation>Un archivo de táctica que abrir.</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>salida estándar: %1</translation>
    </message>
    <message>
        <source>One file at a time: %1 files were given. Start the editor once for each.</source>
        <translation>Un archivo cada vez: se dieron %1 archivos. Inicie el editor una vez para cada uno.</translation>
    </message>
    <message>
        <source>The display shows %1 bits per pixel; the editor needs at least %2.</source>
        <translation>La pantalla tiene %1 bits por píxel; el editor necesita al menos %2.</translation>
    </message>
</context>
</TS>
