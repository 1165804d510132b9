<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Clock</name>
    <message>
        <source>TIME</source>
        <translation>TIJD</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan het bestand ‘%1’ niet openen. %2</translation>
    </message>
    <message>
        <source>Error setting path: &quot;%1&quot;</source>
        <translation>Kan de map ‘%1’ niet tonen</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>In-/uitvoerfout %1</translation>
    </message>
    <message>
        <source>Image list index %1 out of range</source>
        <translation>Index %1 van de afbeeldingenlijst valt buiten het bereik</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-fout nr. %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Pad niet gevonden</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Toegang tot het bestand geweigerd</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel geopende bestanden</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Schijf vol</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>Image list order does not name each entry once</source>
        <translation>De volgorde van de afbeeldingenlijst noemt niet elk item precies één keer</translation>
    </message>
    <message>
        <source>The path of this picture holds a line break, which the settings file cannot keep. Rename the picture or its folder to choose it</source>
        <translation>Het pad van deze afbeelding bevat een regeleinde, dat het instellingenbestand niet kan bewaren. Geef de afbeelding of haar map een andere naam om haar te kiezen</translation>
    </message>
    <message>
        <source>The game is starting or closing in this folder. Try again in a moment</source>
        <translation>Het spel wordt in deze map gestart of afgesloten. Probeer het zo meteen opnieuw</translation>
    </message>
    <message>
        <source>The game already runs in this folder but does not answer</source>
        <translation>Het spel draait al in deze map, maar reageert niet</translation>
    </message>
    <message>
        <source>This picture of %1 x %2 pixels is too large: the game plays pictures of up to 100 megapixels</source>
        <translation>Deze afbeelding van %1 x %2 pixels is te groot: het spel speelt afbeeldingen tot 100 megapixel</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged or cannot be read</source>
        <translation>De afbeelding &quot;%1&quot; is beschadigd of kan niet worden gelezen</translation>
    </message>
    <message>
        <source>This picture is too small to play: a puzzle needs 3 x 3 pieces</source>
        <translation>Deze afbeelding is te klein om mee te spelen: een puzzel heeft 3 x 3 stukjes nodig</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quiltara Help</source>
        <translation>Quiltara-hulp</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Press P or click to resume</source>
        <translation>Druk op P of klik om verder te spelen</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>No pieces left</source>
        <translation>Geen stukjes meer over</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) left</source>
        <translation>
            <numerusform>Nog %n stukje over</numerusform>
            <numerusform>Nog %n stukjes over</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 bij %2, %3 van %n stukje gelegd</numerusform>
            <numerusform>%1 bij %2, %3 van %n stukjes gelegd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, a piece</source>
        <translation>
            <numerusform>%1 bij %2, %3 van %n stukje gelegd; cursor op kolom %4, rij %5, met een stukje</numerusform>
            <numerusform>%1 bij %2, %3 van %n stukjes gelegd; cursor op kolom %4, rij %5, met een stukje</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, empty</source>
        <translation>
            <numerusform>%1 bij %2, %3 van %n stukje gelegd; cursor op kolom %4, rij %5, leeg</numerusform>
            <numerusform>%1 bij %2, %3 van %n stukjes gelegd; cursor op kolom %4, rij %5, leeg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board is full, but %n piece(s) are not in their places</source>
        <translation>
            <numerusform>Het bord is vol, maar %n stukje ligt niet op zijn plek</numerusform>
            <numerusform>Het bord is vol, maar %n stukjes liggen niet op hun plek</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Hint picture</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Klok</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hulp</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bakje</translation>
    </message>
    <message>
        <source>Set Image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Quiltara Homepage</source>
        <translation>Website van Quiltara</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>Lit lamp</source>
        <translation>Brandende lamp</translation>
    </message>
    <message>
        <source>Dark lamp</source>
        <translation>Gedoofde lamp</translation>
    </message>
    <message>
        <source>Quiltara logo</source>
        <translation>Quiltara-logo</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Keyboard cursor</source>
        <translation>Toetsenbordcursor</translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Start or stop a game (Space)</source>
        <translation>Een spel beginnen of stoppen (spatiebalk)</translation>
    </message>
    <message>
        <source>Hold to see the finished picture (hold H)</source>
        <translation>Ingedrukt houden om de voltooide afbeelding te zien (H ingedrukt houden)</translation>
    </message>
    <message>
        <source>Choose another picture (O)</source>
        <translation>Een andere afbeelding kiezen (O)</translation>
    </message>
    <message>
        <source>The game&apos;s sounds are off; press M or click to turn them on</source>
        <translation>De geluiden van het spel staan uit; druk op M of klik om ze aan te zetten</translation>
    </message>
    <message>
        <source>Piece in hand</source>
        <translation>Stukje in de hand</translation>
    </message>
    <message>
        <source>Piece in the tray</source>
        <translation>Stukje in het bakje</translation>
    </message>
    <message>
        <source>Wait a moment...</source>
        <translation>Een ogenblik...</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>record
%1</translation>
    </message>
    <message>
        <source>End this game? The pieces on the board will be lost.</source>
        <translation>Dit spel stoppen? De stukjes op het bord gaan verloren.</translation>
    </message>
    <message>
        <source>Best time: %1</source>
        <translation>Beste tijd: %1</translation>
    </message>
    <message>
        <source>Close (Ctrl+Q)</source>
        <translation>Sluiten (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize (Ctrl+M)</source>
        <translation>Minimaliseren (Ctrl+M)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hulp (F1)</translation>
    </message>
    <message>
        <source>Set Image (O)</source>
        <translation>Afbeelding kiezen (O)</translation>
    </message>
    <message>
        <source>Click to Start or Stop game (Space)</source>
        <translation>Klik om een spel te beginnen of te stoppen (spatiebalk)</translation>
    </message>
    <message>
        <source>Show Hint (hold H)</source>
        <translation>Voorbeeld tonen (H ingedrukt houden)</translation>
    </message>
    <message>
        <source>Sounds off: press M or click to turn them on</source>
        <translation>Geluid uit: druk op M of klik om het aan te zetten</translation>
    </message>
    <message>
        <source>No program on this computer could open the homepage, %1.</source>
        <translation>Geen enkel programma op deze computer kon de website %1 openen.</translation>
    </message>
    <message>
        <source>The help page, which tells about Quiltara, could not be opened.</source>
        <translation>De hulppagina over Quiltara kon niet worden geopend.</translation>
    </message>
    <message>
        <source>About Quiltara</source>
        <translation>Over Quiltara</translation>
    </message>
    <message>
        <source>Your games (G)</source>
        <translation>Je spellen (G)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Je spellen</translation>
    </message>
    <message>
        <source>Games in progress and records; resume a game (G)</source>
        <translation>Lopende spellen en records; een spel voortzetten (G)</translation>
    </message>
    <message>
        <source>Show all waiting pieces (B)</source>
        <translation>Alle wachtende stukjes tonen (B)</translation>
    </message>
    <message>
        <source>Piece box</source>
        <translation>Stukjesdoos</translation>
    </message>
    <message>
        <source>Shows every waiting piece to choose from (B)</source>
        <translation>Toont alle wachtende stukjes om uit te kiezen (B)</translation>
    </message>
    <message>
        <source>Edge pieces first</source>
        <translation>Randstukjes eerst</translation>
    </message>
    <message>
        <source>Waiting pieces</source>
        <translation>Wachtende stukjes</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>More pieces</source>
        <translation>Meer stukjes</translation>
    </message>
    <message>
        <source>Fewer pieces</source>
        <translation>Minder stukjes</translation>
    </message>
    <message>
        <source>More pieces (+)</source>
        <translation>Meer stukjes (+)</translation>
    </message>
    <message>
        <source>Fewer pieces (-)</source>
        <translation>Minder stukjes (-)</translation>
    </message>
    <message>
        <source>Play the previewed picture (Return)</source>
        <translation>Met de getoonde afbeelding spelen (Enter)</translation>
    </message>
    <message>
        <source>Puzzle Settings</source>
        <translation>Puzzelinstellingen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Keep the current picture (Escape)</source>
        <translation>De huidige afbeelding houden (Esc)</translation>
    </message>
    <message>
        <source>Too small: a puzzle needs 3 x 3.</source>
        <translation>Te klein: minstens 3 x 3 nodig.</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Hele afbeelding</translation>
    </message>
    <message>
        <source>Scale a large picture down so that all of it becomes the puzzle, instead of cutting its top-left corner</source>
        <translation>Een grote afbeelding verkleinen zodat de hele afbeelding de puzzel wordt, in plaats van de linkerbovenhoek eruit te knippen</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Thuismap</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Map Afbeeldingen</translation>
    </message>
    <message>
        <source>Your home folder (Alt+Home)</source>
        <translation>Je thuismap (Alt+Home)</translation>
    </message>
    <message>
        <source>Your Pictures folder (Alt+P)</source>
        <translation>Je map Afbeeldingen (Alt+P)</translation>
    </message>
</context>
<context>
    <name>WinNews</name>
    <message>
        <source>New best time: %1 (best before: %2).</source>
        <translation>Nieuwe beste tijd: %1 (eerder: %2).</translation>
    </message>
    <message>
        <source>Solved in %1. Best time: %2.</source>
        <translation>Opgelost in %1. Beste tijd: %2.</translation>
    </message>
    <message>
        <source>Solved in %1: your first time for this picture at %2.</source>
        <translation>Opgelost in %1: de eerste keer met deze afbeelding in %2.</translation>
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
        <translation>Plaatje onbekend</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (weg)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Je spellen</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>Lopende spellen</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Verder</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>V&amp;ergeten</translation>
    </message>
    <message>
        <source>Forget the game (Delete)</source>
        <translation>Het spel vergeten (Delete)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Plaatje</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Beste tijd</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Recent wins</source>
        <translation>Laatste overwinningen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Picture gone</source>
        <translation>Plaatje is weg</translation>
    </message>
    <message>
        <source>Picture changed</source>
        <translation>Plaatje is veranderd</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 van %n stukje gelegd</numerusform>
            <numerusform>%1 van %n stukjes gelegd</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, time %3</source>
        <translation>%1, %2, tijd %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, grid %2, %3 of %n piece(s) placed, time %4</source>
        <translation>
            <numerusform>%1, raster %2, %3 van %n stukje gelegd, tijd %4</numerusform>
            <numerusform>%1, raster %2, %3 van %n stukjes gelegd, tijd %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: picture gone</source>
        <translation>%1: plaatje is weg</translation>
    </message>
    <message>
        <source>%1: picture changed</source>
        <translation>%1: plaatje is veranderd</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>heel plaatje</translation>
    </message>
    <message>
        <source>top-left corner</source>
        <translation>hoek linksboven</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No game in progress</source>
        <translation>Geen lopend spel</translation>
    </message>
    <message>
        <source>%1, grid %2, best time %3</source>
        <translation>%1, raster %2, beste tijd %3</translation>
    </message>
    <message>
        <source>%1, won on %2, grid %3, time %4</source>
        <translation>%1, gewonnen op %2, raster %3, tijd %4</translation>
    </message>
    <message>
        <source>The picture of this game is gone: the game cannot go on.</source>
        <translation>Het plaatje van dit spel is weg: het spel kan niet verder.</translation>
    </message>
    <message>
        <source>The picture of this game has changed since: the game cannot go on.</source>
        <translation>Het plaatje van dit spel is sindsdien veranderd: het spel kan niet verder.</translation>
    </message>
    <message>
        <source>Forget the game of %1 at %2? The pieces placed on its board will be lost.</source>
        <translation>Het spel van %1 op %2 vergeten? De gelegde stukjes gaan verloren.</translation>
    </message>
</context>
<context>
    <name>UnkeptFiles</name>
    <message>
        <source>The game in progress cannot be kept (%1).</source>
        <translation>Het lopende spel kan niet worden bewaard (%1).</translation>
    </message>
    <message>
        <source>These files could not be written, so what they keep is lost: %1 (%2)</source>
        <translation>Deze bestanden konden niet worden geschreven, hun inhoud is verloren: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PieceBox</name>
    <message>
        <source>Corner piece, %1 of %2</source>
        <translation>Hoekstukje, %1 van %2</translation>
    </message>
    <message>
        <source>Edge piece, %1 of %2</source>
        <translation>Randstukje, %1 van %2</translation>
    </message>
    <message>
        <source>Middle piece, %1 of %2</source>
        <translation>Middenstukje, %1 van %2</translation>
    </message>
    <message>
        <source>Edge pieces first: on (E)</source>
        <translation>Randstukjes eerst: aan (E)</translation>
    </message>
    <message>
        <source>Edge pieces first: off (E)</source>
        <translation>Randstukjes eerst: uit (E)</translation>
    </message>
</context>
</TS>
