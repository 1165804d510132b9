<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Clock</name>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ lässt sich nicht öffnen. %2</translation>
    </message>
    <message>
        <source>Error setting path: &quot;%1&quot;</source>
        <translation>Der Ordner „%1“ lässt sich nicht anzeigen</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ein-/Ausgabefehler %1</translation>
    </message>
    <message>
        <source>Image list index %1 out of range</source>
        <translation>Bildlisten-Index %1 außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-Fehler Nr. %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Zugriff auf die Datei verweigert</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zu viele geöffnete Dateien</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Datenträger voll</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Image list order does not name each entry once</source>
        <translation>Die Reihenfolge der Bildliste nennt nicht jeden Eintrag genau einmal</translation>
    </message>
    <message>
        <source>The path of this picture holds a line break, which the settings file cannot keep. Rename the picture or its folder to choose it</source>
        <translation>Der Pfad dieses Bildes enthält einen Zeilenumbruch, den die Einstellungsdatei nicht speichern kann. Benennen Sie das Bild oder seinen Ordner um, um es zu wählen</translation>
    </message>
    <message>
        <source>The game is starting or closing in this folder. Try again in a moment</source>
        <translation>Das Spiel wird in diesem Ordner gerade gestartet oder beendet. Versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>The game already runs in this folder but does not answer</source>
        <translation>Das Spiel läuft in diesem Ordner bereits, antwortet aber nicht</translation>
    </message>
    <message>
        <source>This picture of %1 x %2 pixels is too large: the game plays pictures of up to 100 megapixels</source>
        <translation>Dieses Bild mit %1 x %2 Pixeln ist zu groß: Das Spiel spielt Bilder mit bis zu 100 Megapixeln</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged or cannot be read</source>
        <translation>Das Bild &quot;%1&quot; ist beschädigt oder kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>This picture is too small to play: a puzzle needs 3 x 3 pieces</source>
        <translation>Dieses Bild ist zu klein zum Spielen: Ein Puzzle braucht 3 x 3 Teile</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quiltara Help</source>
        <translation>Quiltara-Hilfe</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Press P or click to resume</source>
        <translation>P drücken oder klicken, um weiterzuspielen</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>No pieces left</source>
        <translation>Keine Teile mehr übrig</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) left</source>
        <translation>
            <numerusform>Noch %n Teil übrig</numerusform>
            <numerusform>Noch %n Teile übrig</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 mal %2, %3 von %n Teil gelegt</numerusform>
            <numerusform>%1 mal %2, %3 von %n Teilen gelegt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, a piece</source>
        <translation>
            <numerusform>%1 mal %2, %3 von %n Teil gelegt; Cursor auf Spalte %4, Reihe %5, belegt</numerusform>
            <numerusform>%1 mal %2, %3 von %n Teilen gelegt; Cursor auf Spalte %4, Reihe %5, belegt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, empty</source>
        <translation>
            <numerusform>%1 mal %2, %3 von %n Teil gelegt; Cursor auf Spalte %4, Reihe %5, leer</numerusform>
            <numerusform>%1 mal %2, %3 von %n Teilen gelegt; Cursor auf Spalte %4, Reihe %5, leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board is full, but %n piece(s) are not in their places</source>
        <translation>
            <numerusform>Das Spielfeld ist voll, aber %n Teil liegt nicht an seinem Platz</numerusform>
            <numerusform>Das Spielfeld ist voll, aber %n Teile liegen nicht an ihrem Platz</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Hint picture</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Ablage</translation>
    </message>
    <message>
        <source>Set Image</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Quiltara Homepage</source>
        <translation>Quiltara-Homepage</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Lit lamp</source>
        <translation>Leuchtende Lampe</translation>
    </message>
    <message>
        <source>Dark lamp</source>
        <translation>Dunkle Lampe</translation>
    </message>
    <message>
        <source>Quiltara logo</source>
        <translation>Quiltara-Logo</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Vorlage zeigen</translation>
    </message>
    <message>
        <source>Keyboard cursor</source>
        <translation>Tastaturcursor</translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation>Töne aus</translation>
    </message>
    <message>
        <source>Start or stop a game (Space)</source>
        <translation>Spiel starten oder beenden (Leertaste)</translation>
    </message>
    <message>
        <source>Hold to see the finished picture (hold H)</source>
        <translation>Gedrückt halten, um das fertige Bild zu sehen (H halten)</translation>
    </message>
    <message>
        <source>Choose another picture (O)</source>
        <translation>Ein anderes Bild wählen (O)</translation>
    </message>
    <message>
        <source>The game&apos;s sounds are off; press M or click to turn them on</source>
        <translation>Die Töne des Spiels sind aus; M drücken oder klicken, um sie einzuschalten</translation>
    </message>
    <message>
        <source>Piece in hand</source>
        <translation>Teil in der Hand</translation>
    </message>
    <message>
        <source>Piece in the tray</source>
        <translation>Teil in der Ablage</translation>
    </message>
    <message>
        <source>Wait a moment...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>Bestzeit
%1</translation>
    </message>
    <message>
        <source>End this game? The pieces on the board will be lost.</source>
        <translation>Dieses Spiel beenden? Die Teile auf dem Spielfeld gehen verloren.</translation>
    </message>
    <message>
        <source>Best time: %1</source>
        <translation>Bestzeit: %1</translation>
    </message>
    <message>
        <source>Close (Ctrl+Q)</source>
        <translation>Schließen (Strg+Q)</translation>
    </message>
    <message>
        <source>Minimize (Ctrl+M)</source>
        <translation>Minimieren (Strg+M)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hilfe (F1)</translation>
    </message>
    <message>
        <source>Set Image (O)</source>
        <translation>Bild wählen (O)</translation>
    </message>
    <message>
        <source>Click to Start or Stop game (Space)</source>
        <translation>Klicken, um ein Spiel zu starten oder zu beenden (Leertaste)</translation>
    </message>
    <message>
        <source>Show Hint (hold H)</source>
        <translation>Vorlage zeigen (H halten)</translation>
    </message>
    <message>
        <source>Sounds off: press M or click to turn them on</source>
        <translation>Töne aus: M drücken oder klicken, um sie einzuschalten</translation>
    </message>
    <message>
        <source>No program on this computer could open the homepage, %1.</source>
        <translation>Kein Programm auf diesem Computer konnte die Homepage %1 öffnen.</translation>
    </message>
    <message>
        <source>The help page, which tells about Quiltara, could not be opened.</source>
        <translation>Die Hilfeseite über Quiltara konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>About Quiltara</source>
        <translation>Über Quiltara</translation>
    </message>
    <message>
        <source>Your games (G)</source>
        <translation>Ihre Spiele (G)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Ihre Spiele</translation>
    </message>
    <message>
        <source>Games in progress and records; resume a game (G)</source>
        <translation>Laufende Spiele und Rekorde; ein Spiel fortsetzen (G)</translation>
    </message>
    <message>
        <source>Show all waiting pieces (B)</source>
        <translation>Alle wartenden Teile zeigen (B)</translation>
    </message>
    <message>
        <source>Piece box</source>
        <translation>Teilekiste</translation>
    </message>
    <message>
        <source>Shows every waiting piece to choose from (B)</source>
        <translation>Zeigt alle wartenden Teile zur Auswahl (B)</translation>
    </message>
    <message>
        <source>Edge pieces first</source>
        <translation>Randteile zuerst</translation>
    </message>
    <message>
        <source>Waiting pieces</source>
        <translation>Wartende Teile</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>More pieces</source>
        <translation>Mehr Teile</translation>
    </message>
    <message>
        <source>Fewer pieces</source>
        <translation>Weniger Teile</translation>
    </message>
    <message>
        <source>More pieces (+)</source>
        <translation>Mehr Teile (+)</translation>
    </message>
    <message>
        <source>Fewer pieces (-)</source>
        <translation>Weniger Teile (-)</translation>
    </message>
    <message>
        <source>Play the previewed picture (Return)</source>
        <translation>Mit dem gezeigten Bild spielen (Eingabetaste)</translation>
    </message>
    <message>
        <source>Puzzle Settings</source>
        <translation>Puzzle-Einstellungen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Keep the current picture (Escape)</source>
        <translation>Das bisherige Bild behalten (Esc)</translation>
    </message>
    <message>
        <source>Too small: a puzzle needs 3 x 3.</source>
        <translation>Zu klein: Ein Puzzle braucht 3 x 3.</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Scale a large picture down so that all of it becomes the puzzle, instead of cutting its top-left corner</source>
        <translation>Ein großes Bild verkleinern, sodass es ganz zum Puzzle wird, statt nur seine linke obere Ecke zu nehmen</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Bilder-Ordner</translation>
    </message>
    <message>
        <source>Your home folder (Alt+Home)</source>
        <translation>Ihr persönlicher Ordner (Alt+Pos1)</translation>
    </message>
    <message>
        <source>Your Pictures folder (Alt+P)</source>
        <translation>Ihr Bilder-Ordner (Alt+P)</translation>
    </message>
</context>
<context>
    <name>WinNews</name>
    <message>
        <source>New best time: %1 (best before: %2).</source>
        <translation>Neue Bestzeit: %1 (bisher: %2).</translation>
    </message>
    <message>
        <source>Solved in %1. Best time: %2.</source>
        <translation>Gelöst in %1. Bestzeit: %2.</translation>
    </message>
    <message>
        <source>Solved in %1: your first time for this picture at %2.</source>
        <translation>Gelöst in %1: das erste Mal mit diesem Bild bei %2.</translation>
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
        <translation>Bild unbekannt</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Ihre Spiele</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>Laufende Spiele</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Vergessen</translation>
    </message>
    <message>
        <source>Forget the game (Delete)</source>
        <translation>Das Spiel vergessen (Entf)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Recent wins</source>
        <translation>Letzte Siege</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Picture gone</source>
        <translation>Bild fehlt</translation>
    </message>
    <message>
        <source>Picture changed</source>
        <translation>Bild geändert</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 von %n Teil angelegt</numerusform>
            <numerusform>%1 von %n Teilen angelegt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, time %3</source>
        <translation>%1, %2, Zeit %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, grid %2, %3 of %n piece(s) placed, time %4</source>
        <translation>
            <numerusform>%1, Raster %2, %3 von %n Teil angelegt, Zeit %4</numerusform>
            <numerusform>%1, Raster %2, %3 von %n Teilen angelegt, Zeit %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: picture gone</source>
        <translation>%1: Bild fehlt</translation>
    </message>
    <message>
        <source>%1: picture changed</source>
        <translation>%1: Bild geändert</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>ganzes Bild</translation>
    </message>
    <message>
        <source>top-left corner</source>
        <translation>Ecke oben links</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No game in progress</source>
        <translation>Kein laufendes Spiel</translation>
    </message>
    <message>
        <source>%1, grid %2, best time %3</source>
        <translation>%1, Raster %2, Bestzeit %3</translation>
    </message>
    <message>
        <source>%1, won on %2, grid %3, time %4</source>
        <translation>%1, gewonnen am %2, Raster %3, Zeit %4</translation>
    </message>
    <message>
        <source>The picture of this game is gone: the game cannot go on.</source>
        <translation>Das Bild dieses Spiels fehlt: Das Spiel lässt sich nicht fortsetzen.</translation>
    </message>
    <message>
        <source>The picture of this game has changed since: the game cannot go on.</source>
        <translation>Das Bild dieses Spiels hat sich seitdem geändert: Das Spiel lässt sich nicht fortsetzen.</translation>
    </message>
    <message>
        <source>Forget the game of %1 at %2? The pieces placed on its board will be lost.</source>
        <translation>Das Spiel von %1 mit %2 vergessen? Die angelegten Teile gehen verloren.</translation>
    </message>
</context>
<context>
    <name>UnkeptFiles</name>
    <message>
        <source>The game in progress cannot be kept (%1).</source>
        <translation>Das laufende Spiel kann nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source>These files could not be written, so what they keep is lost: %1 (%2)</source>
        <translation>Diese Dateien ließen sich nicht schreiben, ihr Inhalt ist verloren: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PieceBox</name>
    <message>
        <source>Corner piece, %1 of %2</source>
        <translation>Eckteil, %1 von %2</translation>
    </message>
    <message>
        <source>Edge piece, %1 of %2</source>
        <translation>Randteil, %1 von %2</translation>
    </message>
    <message>
        <source>Middle piece, %1 of %2</source>
        <translation>Mittelteil, %1 von %2</translation>
    </message>
    <message>
        <source>Edge pieces first: on (E)</source>
        <translation>Randteile zuerst: an (E)</translation>
    </message>
    <message>
        <source>Edge pieces first: off (E)</source>
        <translation>Randteile zuerst: aus (E)</translation>
    </message>
</context>
</TS>
