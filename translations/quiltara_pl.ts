<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Clock</name>
    <message>
        <source>TIME</source>
        <translation>CZAS</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Error setting path: &quot;%1&quot;</source>
        <translation>Nie można pokazać folderu „%1”</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Błąd wejścia/wyjścia %1</translation>
    </message>
    <message>
        <source>Image list index %1 out of range</source>
        <translation>Indeks %1 spoza zakresu listy obrazów</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Błąd JPEG nr %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Nie znaleziono pliku</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Nie znaleziono ścieżki</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Odmowa dostępu do pliku</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Za dużo otwartych plików</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Dysk pełny</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>Image list order does not name each entry once</source>
        <translation>W kolejności listy obrazów nie każda pozycja występuje dokładnie raz</translation>
    </message>
    <message>
        <source>The path of this picture holds a line break, which the settings file cannot keep. Rename the picture or its folder to choose it</source>
        <translation>Ścieżka tego obrazu zawiera znak nowego wiersza, którego plik ustawień nie może zapisać. Zmień nazwę obrazu lub jego folderu, aby go wybrać</translation>
    </message>
    <message>
        <source>The game is starting or closing in this folder. Try again in a moment</source>
        <translation>Gra w tym folderze właśnie się uruchamia lub zamyka. Spróbuj ponownie za chwilę</translation>
    </message>
    <message>
        <source>The game already runs in this folder but does not answer</source>
        <translation>Gra jest już uruchomiona w tym folderze, ale nie odpowiada</translation>
    </message>
    <message>
        <source>This picture of %1 x %2 pixels is too large: the game plays pictures of up to 100 megapixels</source>
        <translation>Ten obraz o wymiarach %1 x %2 pikseli jest za duży: gra obsługuje obrazy do 100 megapikseli</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged or cannot be read</source>
        <translation>Obraz &quot;%1&quot; jest uszkodzony lub nie da się go odczytać</translation>
    </message>
    <message>
        <source>This picture is too small to play: a puzzle needs 3 x 3 pieces</source>
        <translation>Ten obraz jest za mały do gry: układanka wymaga 3 x 3 elementów</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quiltara Help</source>
        <translation>Pomoc Quiltary</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Press P or click to resume</source>
        <translation>Naciśnij P lub kliknij, aby grać dalej</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>No pieces left</source>
        <translation>Nie zostało już żadnych elementów</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) left</source>
        <translation>
            <numerusform>Został %n element</numerusform>
            <numerusform>Zostały %n elementy</numerusform>
            <numerusform>Zostało %n elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 na %2, ułożone elementy: %3 z %n</numerusform>
            <numerusform>%1 na %2, ułożone elementy: %3 z %n</numerusform>
            <numerusform>%1 na %2, ułożone elementy: %3 z %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, a piece</source>
        <translation>
            <numerusform>%1 na %2, ułożone elementy: %3 z %n; kursor w kolumnie %4, wierszu %5, z elementem</numerusform>
            <numerusform>%1 na %2, ułożone elementy: %3 z %n; kursor w kolumnie %4, wierszu %5, z elementem</numerusform>
            <numerusform>%1 na %2, ułożone elementy: %3 z %n; kursor w kolumnie %4, wierszu %5, z elementem</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, empty</source>
        <translation>
            <numerusform>%1 na %2, ułożone elementy: %3 z %n; kursor w kolumnie %4, wierszu %5, puste</numerusform>
            <numerusform>%1 na %2, ułożone elementy: %3 z %n; kursor w kolumnie %4, wierszu %5, puste</numerusform>
            <numerusform>%1 na %2, ułożone elementy: %3 z %n; kursor w kolumnie %4, wierszu %5, puste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board is full, but %n piece(s) are not in their places</source>
        <translation>
            <numerusform>Plansza jest pełna, ale %n element nie leży na swoim miejscu</numerusform>
            <numerusform>Plansza jest pełna, ale %n elementy nie leżą na swoich miejscach</numerusform>
            <numerusform>Plansza jest pełna, ale %n elementów nie leży na swoich miejscach</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Hint picture</source>
        <translation>Wzór</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Tacka</translation>
    </message>
    <message>
        <source>Set Image</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Quiltara Homepage</source>
        <translation>Strona Quiltary</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampa</translation>
    </message>
    <message>
        <source>Lit lamp</source>
        <translation>Zapalona lampa</translation>
    </message>
    <message>
        <source>Dark lamp</source>
        <translation>Zgaszona lampa</translation>
    </message>
    <message>
        <source>Quiltara logo</source>
        <translation>Logo Quiltary</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Wzór</translation>
    </message>
    <message>
        <source>Keyboard cursor</source>
        <translation>Kursor klawiatury</translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation>Dźwięki wyłączone</translation>
    </message>
    <message>
        <source>Start or stop a game (Space)</source>
        <translation>Rozpocznij lub zakończ grę (Spacja)</translation>
    </message>
    <message>
        <source>Hold to see the finished picture (hold H)</source>
        <translation>Przytrzymaj, aby zobaczyć gotowy obraz (przytrzymaj H)</translation>
    </message>
    <message>
        <source>Choose another picture (O)</source>
        <translation>Wybierz inny obraz (O)</translation>
    </message>
    <message>
        <source>The game&apos;s sounds are off; press M or click to turn them on</source>
        <translation>Dźwięki gry są wyłączone; naciśnij M lub kliknij, aby je włączyć</translation>
    </message>
    <message>
        <source>Piece in hand</source>
        <translation>Element w ręce</translation>
    </message>
    <message>
        <source>Piece in the tray</source>
        <translation>Element na tacce</translation>
    </message>
    <message>
        <source>Wait a moment...</source>
        <translation>Chwileczkę...</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>rekord
%1</translation>
    </message>
    <message>
        <source>End this game? The pieces on the board will be lost.</source>
        <translation>Zakończyć tę grę? Elementy na planszy przepadną.</translation>
    </message>
    <message>
        <source>Best time: %1</source>
        <translation>Najlepszy czas: %1</translation>
    </message>
    <message>
        <source>Close (Ctrl+Q)</source>
        <translation>Zamknij (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize (Ctrl+M)</source>
        <translation>Minimalizuj (Ctrl+M)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Pomoc (F1)</translation>
    </message>
    <message>
        <source>Set Image (O)</source>
        <translation>Wybierz obraz (O)</translation>
    </message>
    <message>
        <source>Click to Start or Stop game (Space)</source>
        <translation>Kliknij, aby rozpocząć lub zakończyć grę (Spacja)</translation>
    </message>
    <message>
        <source>Show Hint (hold H)</source>
        <translation>Pokaż wzór (przytrzymaj H)</translation>
    </message>
    <message>
        <source>Sounds off: press M or click to turn them on</source>
        <translation>Dźwięki wyłączone: naciśnij M lub kliknij, aby je włączyć</translation>
    </message>
    <message>
        <source>No program on this computer could open the homepage, %1.</source>
        <translation>Żaden program na tym komputerze nie mógł otworzyć strony %1.</translation>
    </message>
    <message>
        <source>The help page, which tells about Quiltara, could not be opened.</source>
        <translation>Nie udało się otworzyć strony pomocy o Quiltarze.</translation>
    </message>
    <message>
        <source>About Quiltara</source>
        <translation>O grze Quiltara</translation>
    </message>
    <message>
        <source>Your games (G)</source>
        <translation>Twoje gry (G)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Twoje gry</translation>
    </message>
    <message>
        <source>Games in progress and records; resume a game (G)</source>
        <translation>Gry w toku i rekordy; wznów grę (G)</translation>
    </message>
    <message>
        <source>Show all waiting pieces (B)</source>
        <translation>Pokaż wszystkie czekające elementy (B)</translation>
    </message>
    <message>
        <source>Piece box</source>
        <translation>Pudełko elementów</translation>
    </message>
    <message>
        <source>Shows every waiting piece to choose from (B)</source>
        <translation>Pokazuje wszystkie czekające elementy do wyboru (B)</translation>
    </message>
    <message>
        <source>Edge pieces first</source>
        <translation>Najpierw brzegi</translation>
    </message>
    <message>
        <source>Waiting pieces</source>
        <translation>Czekające elementy</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>More pieces</source>
        <translation>Więcej elementów</translation>
    </message>
    <message>
        <source>Fewer pieces</source>
        <translation>Mniej elementów</translation>
    </message>
    <message>
        <source>More pieces (+)</source>
        <translation>Więcej elementów (+)</translation>
    </message>
    <message>
        <source>Fewer pieces (-)</source>
        <translation>Mniej elementów (-)</translation>
    </message>
    <message>
        <source>Play the previewed picture (Return)</source>
        <translation>Ułóż pokazany obraz (Enter)</translation>
    </message>
    <message>
        <source>Puzzle Settings</source>
        <translation>Ustawienia układanki</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Keep the current picture (Escape)</source>
        <translation>Zachowaj obecny obraz (Esc)</translation>
    </message>
    <message>
        <source>Too small: a puzzle needs 3 x 3.</source>
        <translation>Za mały: minimum to 3 x 3.</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Cały obraz</translation>
    </message>
    <message>
        <source>Scale a large picture down so that all of it becomes the puzzle, instead of cutting its top-left corner</source>
        <translation>Zmniejsz duży obraz, aby układanka objęła go w całości, zamiast wycinać jego lewy górny róg</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Folder domowy</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Folder Obrazy</translation>
    </message>
    <message>
        <source>Your home folder (Alt+Home)</source>
        <translation>Twój folder domowy (Alt+Home)</translation>
    </message>
    <message>
        <source>Your Pictures folder (Alt+P)</source>
        <translation>Twój folder Obrazy (Alt+P)</translation>
    </message>
</context>
<context>
    <name>WinNews</name>
    <message>
        <source>New best time: %1 (best before: %2).</source>
        <translation>Nowy rekord: %1 (poprzedni: %2).</translation>
    </message>
    <message>
        <source>Solved in %1. Best time: %2.</source>
        <translation>Ułożono w %1. Rekord: %2.</translation>
    </message>
    <message>
        <source>Solved in %1: your first time for this picture at %2.</source>
        <translation>Ułożono w %1: pierwszy raz z tym obrazem w układzie %2.</translation>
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
        <translation>Nieznany obrazek</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (brak)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Twoje gry</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>Gry w toku</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Wznów</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Zapomnij</translation>
    </message>
    <message>
        <source>Forget the game (Delete)</source>
        <translation>Zapomnij grę (Delete)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Obrazek</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Najlepszy czas</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Najlepsze czasy</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Recent wins</source>
        <translation>Ostatnie zwycięstwa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Picture gone</source>
        <translation>Obrazka już nie ma</translation>
    </message>
    <message>
        <source>Picture changed</source>
        <translation>Obrazek się zmienił</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 z %n elementu ułożone</numerusform>
            <numerusform>%1 z %n elementów ułożone</numerusform>
            <numerusform>%1 z %n elementów ułożone</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, time %3</source>
        <translation>%1, %2, czas %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, grid %2, %3 of %n piece(s) placed, time %4</source>
        <translation>
            <numerusform>%1, siatka %2, %3 z %n elementu ułożone, czas %4</numerusform>
            <numerusform>%1, siatka %2, %3 z %n elementów ułożone, czas %4</numerusform>
            <numerusform>%1, siatka %2, %3 z %n elementów ułożone, czas %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: picture gone</source>
        <translation>%1: obrazka już nie ma</translation>
    </message>
    <message>
        <source>%1: picture changed</source>
        <translation>%1: obrazek się zmienił</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>cały obrazek</translation>
    </message>
    <message>
        <source>top-left corner</source>
        <translation>lewy górny róg</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No game in progress</source>
        <translation>Brak gier w toku</translation>
    </message>
    <message>
        <source>%1, grid %2, best time %3</source>
        <translation>%1, siatka %2, najlepszy czas %3</translation>
    </message>
    <message>
        <source>%1, won on %2, grid %3, time %4</source>
        <translation>%1, wygrana %2, siatka %3, czas %4</translation>
    </message>
    <message>
        <source>The picture of this game is gone: the game cannot go on.</source>
        <translation>Obrazka tej gry już nie ma: gry nie da się wznowić.</translation>
    </message>
    <message>
        <source>The picture of this game has changed since: the game cannot go on.</source>
        <translation>Obrazek tej gry od tamtej pory się zmienił: gry nie da się wznowić.</translation>
    </message>
    <message>
        <source>Forget the game of %1 at %2? The pieces placed on its board will be lost.</source>
        <translation>Zapomnieć grę %1 w siatce %2? Elementy ułożone na jej planszy przepadną.</translation>
    </message>
</context>
<context>
    <name>UnkeptFiles</name>
    <message>
        <source>The game in progress cannot be kept (%1).</source>
        <translation>Nie można zachować trwającej gry (%1).</translation>
    </message>
    <message>
        <source>These files could not be written, so what they keep is lost: %1 (%2)</source>
        <translation>Nie udało się zapisać tych plików, ich zawartość przepadła: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PieceBox</name>
    <message>
        <source>Corner piece, %1 of %2</source>
        <translation>Element narożny, %1 z %2</translation>
    </message>
    <message>
        <source>Edge piece, %1 of %2</source>
        <translation>Element brzegowy, %1 z %2</translation>
    </message>
    <message>
        <source>Middle piece, %1 of %2</source>
        <translation>Element środkowy, %1 z %2</translation>
    </message>
    <message>
        <source>Edge pieces first: on (E)</source>
        <translation>Najpierw brzegi: włączone (E)</translation>
    </message>
    <message>
        <source>Edge pieces first: off (E)</source>
        <translation>Najpierw brzegi: wyłączone (E)</translation>
    </message>
</context>
</TS>
