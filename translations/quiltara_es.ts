<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Clock</name>
    <message>
        <source>TIME</source>
        <translation>RELOJ</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Error setting path: &quot;%1&quot;</source>
        <translation>No se puede mostrar la carpeta «%1»</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Error de entrada/salida %1</translation>
    </message>
    <message>
        <source>Image list index %1 out of range</source>
        <translation>Índice %1 fuera de rango en la lista de imágenes</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Error JPEG n.º %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>No se encontró la ruta</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acceso al archivo denegado</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco lleno</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>Image list order does not name each entry once</source>
        <translation>El orden de la lista de imágenes no nombra cada entrada una sola vez</translation>
    </message>
    <message>
        <source>The path of this picture holds a line break, which the settings file cannot keep. Rename the picture or its folder to choose it</source>
        <translation>La ruta de esta imagen contiene un salto de línea, que el archivo de ajustes no puede guardar. Cambia el nombre de la imagen o de su carpeta para elegirla</translation>
    </message>
    <message>
        <source>The game is starting or closing in this folder. Try again in a moment</source>
        <translation>El juego se está iniciando o cerrando en esta carpeta. Vuelva a intentarlo en un momento</translation>
    </message>
    <message>
        <source>The game already runs in this folder but does not answer</source>
        <translation>El juego ya se está ejecutando en esta carpeta, pero no responde</translation>
    </message>
    <message>
        <source>This picture of %1 x %2 pixels is too large: the game plays pictures of up to 100 megapixels</source>
        <translation>Esta imagen de %1 x %2 píxeles es demasiado grande: el juego admite imágenes de hasta 100 megapíxeles</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged or cannot be read</source>
        <translation>La imagen &quot;%1&quot; está dañada o no se puede leer</translation>
    </message>
    <message>
        <source>This picture is too small to play: a puzzle needs 3 x 3 pieces</source>
        <translation>Esta imagen es demasiado pequeña para jugar: un puzle necesita 3 x 3 piezas</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quiltara Help</source>
        <translation>Ayuda de Quiltara</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Press P or click to resume</source>
        <translation>Pulsa P o haz clic para seguir</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>No pieces left</source>
        <translation>No quedan piezas</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) left</source>
        <translation>
            <numerusform>Queda %n pieza</numerusform>
            <numerusform>Quedan %n piezas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 por %2, piezas colocadas: %3 de %n</numerusform>
            <numerusform>%1 por %2, piezas colocadas: %3 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, a piece</source>
        <translation>
            <numerusform>%1 por %2, piezas colocadas: %3 de %n; cursor en la columna %4, fila %5, con pieza</numerusform>
            <numerusform>%1 por %2, piezas colocadas: %3 de %n; cursor en la columna %4, fila %5, con pieza</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, empty</source>
        <translation>
            <numerusform>%1 por %2, piezas colocadas: %3 de %n; cursor en la columna %4, fila %5, vacía</numerusform>
            <numerusform>%1 por %2, piezas colocadas: %3 de %n; cursor en la columna %4, fila %5, vacía</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board is full, but %n piece(s) are not in their places</source>
        <translation>
            <numerusform>El tablero está lleno, pero %n pieza no está en su sitio</numerusform>
            <numerusform>El tablero está lleno, pero %n piezas no están en su sitio</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Hint picture</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <source>Set Image</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Quiltara Homepage</source>
        <translation>Web de Quiltara</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <source>Lit lamp</source>
        <translation>Lámpara encendida</translation>
    </message>
    <message>
        <source>Dark lamp</source>
        <translation>Lámpara apagada</translation>
    </message>
    <message>
        <source>Quiltara logo</source>
        <translation>Logotipo de Quiltara</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Keyboard cursor</source>
        <translation>Cursor del teclado</translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation>Sonido desactivado</translation>
    </message>
    <message>
        <source>Start or stop a game (Space)</source>
        <translation>Empezar o terminar una partida (Espacio)</translation>
    </message>
    <message>
        <source>Hold to see the finished picture (hold H)</source>
        <translation>Mantén pulsado para ver la imagen terminada (mantén H)</translation>
    </message>
    <message>
        <source>Choose another picture (O)</source>
        <translation>Elegir otra imagen (O)</translation>
    </message>
    <message>
        <source>The game&apos;s sounds are off; press M or click to turn them on</source>
        <translation>Los sonidos del juego están desactivados; pulsa M o haz clic para activarlos</translation>
    </message>
    <message>
        <source>Piece in hand</source>
        <translation>Pieza en la mano</translation>
    </message>
    <message>
        <source>Piece in the tray</source>
        <translation>Pieza en la bandeja</translation>
    </message>
    <message>
        <source>Wait a moment...</source>
        <translation>Un momento...</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>récord
%1</translation>
    </message>
    <message>
        <source>End this game? The pieces on the board will be lost.</source>
        <translation>¿Terminar esta partida? Se perderán las piezas del tablero.</translation>
    </message>
    <message>
        <source>Best time: %1</source>
        <translation>Mejor tiempo: %1</translation>
    </message>
    <message>
        <source>Close (Ctrl+Q)</source>
        <translation>Cerrar (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize (Ctrl+M)</source>
        <translation>Minimizar (Ctrl+M)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Ayuda (F1)</translation>
    </message>
    <message>
        <source>Set Image (O)</source>
        <translation>Elegir imagen (O)</translation>
    </message>
    <message>
        <source>Click to Start or Stop game (Space)</source>
        <translation>Haz clic para empezar o terminar la partida (Espacio)</translation>
    </message>
    <message>
        <source>Show Hint (hold H)</source>
        <translation>Ver el modelo (mantén H)</translation>
    </message>
    <message>
        <source>Sounds off: press M or click to turn them on</source>
        <translation>Sonido desactivado: pulsa M o haz clic para activarlo</translation>
    </message>
    <message>
        <source>No program on this computer could open the homepage, %1.</source>
        <translation>Ningún programa de este ordenador pudo abrir la web %1.</translation>
    </message>
    <message>
        <source>The help page, which tells about Quiltara, could not be opened.</source>
        <translation>No se pudo abrir la página de ayuda de Quiltara.</translation>
    </message>
    <message>
        <source>About Quiltara</source>
        <translation>Acerca de Quiltara</translation>
    </message>
    <message>
        <source>Your games (G)</source>
        <translation>Tus partidas (G)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Tus partidas</translation>
    </message>
    <message>
        <source>Games in progress and records; resume a game (G)</source>
        <translation>Partidas en curso y récords; seguir una partida (G)</translation>
    </message>
    <message>
        <source>Show all waiting pieces (B)</source>
        <translation>Mostrar todas las piezas en espera (B)</translation>
    </message>
    <message>
        <source>Piece box</source>
        <translation>Caja de piezas</translation>
    </message>
    <message>
        <source>Shows every waiting piece to choose from (B)</source>
        <translation>Muestra todas las piezas en espera para elegir una (B)</translation>
    </message>
    <message>
        <source>Edge pieces first</source>
        <translation>Bordes primero</translation>
    </message>
    <message>
        <source>Waiting pieces</source>
        <translation>Piezas en espera</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>More pieces</source>
        <translation>Más piezas</translation>
    </message>
    <message>
        <source>Fewer pieces</source>
        <translation>Menos piezas</translation>
    </message>
    <message>
        <source>More pieces (+)</source>
        <translation>Más piezas (+)</translation>
    </message>
    <message>
        <source>Fewer pieces (-)</source>
        <translation>Menos piezas (-)</translation>
    </message>
    <message>
        <source>Play the previewed picture (Return)</source>
        <translation>Jugar con la imagen mostrada (Intro)</translation>
    </message>
    <message>
        <source>Puzzle Settings</source>
        <translation>Ajustes del puzle</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keep the current picture (Escape)</source>
        <translation>Mantener la imagen actual (Esc)</translation>
    </message>
    <message>
        <source>Too small: a puzzle needs 3 x 3.</source>
        <translation>Muy pequeña: un puzle necesita 3 x 3.</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Imagen entera</translation>
    </message>
    <message>
        <source>Scale a large picture down so that all of it becomes the puzzle, instead of cutting its top-left corner</source>
        <translation>Reducir una imagen grande para que el puzle sea la imagen entera, en vez de recortar su esquina superior izquierda</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Carpeta Imágenes</translation>
    </message>
    <message>
        <source>Your home folder (Alt+Home)</source>
        <translation>Tu carpeta personal (Alt+Inicio)</translation>
    </message>
    <message>
        <source>Your Pictures folder (Alt+P)</source>
        <translation>Tu carpeta Imágenes (Alt+P)</translation>
    </message>
</context>
<context>
    <name>WinNews</name>
    <message>
        <source>New best time: %1 (best before: %2).</source>
        <translation>Nuevo récord: %1 (récord anterior: %2).</translation>
    </message>
    <message>
        <source>Solved in %1. Best time: %2.</source>
        <translation>Resuelto en %1. Récord: %2.</translation>
    </message>
    <message>
        <source>Solved in %1: your first time for this picture at %2.</source>
        <translation>Resuelto en %1: es la primera vez con esta imagen en %2.</translation>
    </message>
</context>
<context>
    <name>play::YourGamesWindow</name>
    <message>
        <source>%1 x %2</source>
        <translation>%1 x %2</translation>
    </message>
    <message>
        <source>Picture not known</source>
        <translation>Imagen desconocida</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (ya no está)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Tus partidas</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>Partidas en curso</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Olvidar</translation>
    </message>
    <message>
        <source>Forget the game (Delete)</source>
        <translation>Olvidar la partida (Supr)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Recent wins</source>
        <translation>Últimas victorias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Picture gone</source>
        <translation>La imagen ya no está</translation>
    </message>
    <message>
        <source>Picture changed</source>
        <translation>La imagen ha cambiado</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 de %n pieza colocadas</numerusform>
            <numerusform>%1 de %n piezas colocadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, time %3</source>
        <translation>%1, %2, tiempo %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, grid %2, %3 of %n piece(s) placed, time %4</source>
        <translation>
            <numerusform>%1, cuadrícula %2, %3 de %n pieza colocadas, tiempo %4</numerusform>
            <numerusform>%1, cuadrícula %2, %3 de %n piezas colocadas, tiempo %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: picture gone</source>
        <translation>%1: la imagen ya no está</translation>
    </message>
    <message>
        <source>%1: picture changed</source>
        <translation>%1: la imagen ha cambiado</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>imagen entera</translation>
    </message>
    <message>
        <source>top-left corner</source>
        <translation>esquina superior izquierda</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No game in progress</source>
        <translation>Ninguna partida en curso</translation>
    </message>
    <message>
        <source>%1, grid %2, best time %3</source>
        <translation>%1, cuadrícula %2, mejor tiempo %3</translation>
    </message>
    <message>
        <source>%1, won on %2, grid %3, time %4</source>
        <translation>%1, ganada el %2, cuadrícula %3, tiempo %4</translation>
    </message>
    <message>
        <source>The picture of this game is gone: the game cannot go on.</source>
        <translation>La imagen de esta partida ya no está: la partida no puede seguir.</translation>
    </message>
    <message>
        <source>The picture of this game has changed since: the game cannot go on.</source>
        <translation>La imagen de esta partida ha cambiado desde entonces: la partida no puede seguir.</translation>
    </message>
    <message>
        <source>Forget the game of %1 at %2? The pieces placed on its board will be lost.</source>
        <translation>¿Olvidar la partida de %1 en %2? Las piezas colocadas en su tablero se perderán.</translation>
    </message>
</context>
<context>
    <name>UnkeptFiles</name>
    <message>
        <source>The game in progress cannot be kept (%1).</source>
        <translation>La partida en curso no se puede guardar (%1).</translation>
    </message>
    <message>
        <source>These files could not be written, so what they keep is lost: %1 (%2)</source>
        <translation>No se pudieron escribir estos archivos y su contenido se ha perdido: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PieceBox</name>
    <message>
        <source>Corner piece, %1 of %2</source>
        <translation>Pieza de esquina, %1 de %2</translation>
    </message>
    <message>
        <source>Edge piece, %1 of %2</source>
        <translation>Pieza de borde, %1 de %2</translation>
    </message>
    <message>
        <source>Middle piece, %1 of %2</source>
        <translation>Pieza del centro, %1 de %2</translation>
    </message>
    <message>
        <source>Edge pieces first: on (E)</source>
        <translation>Bordes primero: sí (E)</translation>
    </message>
    <message>
        <source>Edge pieces first: off (E)</source>
        <translation>Bordes primero: no (E)</translation>
    </message>
</context>
</TS>
