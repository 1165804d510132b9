<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Clock</name>
    <message>
        <source>TIME</source>
        <translation>Tempo</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Error setting path: &quot;%1&quot;</source>
        <translation>Impossibile mostrare la cartella «%1»</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Errore di input/output %1</translation>
    </message>
    <message>
        <source>Image list index %1 out of range</source>
        <translation>Indice %1 fuori intervallo nell’elenco delle immagini</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Errore JPEG n. %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Percorso non trovato</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accesso al file negato</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco pieno</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome del file non valido</translation>
    </message>
    <message>
        <source>Image list order does not name each entry once</source>
        <translation>L’ordine dell’elenco delle immagini non nomina ogni voce una sola volta</translation>
    </message>
    <message>
        <source>The path of this picture holds a line break, which the settings file cannot keep. Rename the picture or its folder to choose it</source>
        <translation>Il percorso di questa immagine contiene un a capo, che il file delle impostazioni non può conservare. Rinomina l’immagine o la sua cartella per sceglierla</translation>
    </message>
    <message>
        <source>The game is starting or closing in this folder. Try again in a moment</source>
        <translation>Il gioco si sta avviando o chiudendo in questa cartella. Riprova tra un momento</translation>
    </message>
    <message>
        <source>The game already runs in this folder but does not answer</source>
        <translation>Il gioco è già in esecuzione in questa cartella, ma non risponde</translation>
    </message>
    <message>
        <source>This picture of %1 x %2 pixels is too large: the game plays pictures of up to 100 megapixels</source>
        <translation>Questa immagine di %1 x %2 pixel è troppo grande: il gioco usa immagini fino a 100 megapixel</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged or cannot be read</source>
        <translation>L’immagine &quot;%1&quot; è danneggiata o non si può leggere</translation>
    </message>
    <message>
        <source>This picture is too small to play: a puzzle needs 3 x 3 pieces</source>
        <translation>Questa immagine è troppo piccola per giocare: un puzzle richiede 3 x 3 pezzi</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quiltara Help</source>
        <translation>Guida di Quiltara</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Press P or click to resume</source>
        <translation>Premi P o fai clic per riprendere</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>No pieces left</source>
        <translation>Non resta nessun pezzo</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) left</source>
        <translation>
            <numerusform>Resta %n pezzo</numerusform>
            <numerusform>Restano %n pezzi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 per %2, pezzi posati: %3 su %n</numerusform>
            <numerusform>%1 per %2, pezzi posati: %3 su %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, a piece</source>
        <translation>
            <numerusform>%1 per %2, pezzi posati: %3 su %n; cursore sulla colonna %4, riga %5, con un pezzo</numerusform>
            <numerusform>%1 per %2, pezzi posati: %3 su %n; cursore sulla colonna %4, riga %5, con un pezzo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, empty</source>
        <translation>
            <numerusform>%1 per %2, pezzi posati: %3 su %n; cursore sulla colonna %4, riga %5, vuota</numerusform>
            <numerusform>%1 per %2, pezzi posati: %3 su %n; cursore sulla colonna %4, riga %5, vuota</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board is full, but %n piece(s) are not in their places</source>
        <translation>
            <numerusform>Il tavolo è pieno, ma %n pezzo non è al suo posto</numerusform>
            <numerusform>Il tavolo è pieno, ma %n pezzi non sono al loro posto</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Board</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Hint picture</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Vassoio</translation>
    </message>
    <message>
        <source>Set Image</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Quiltara Homepage</source>
        <translation>Sito di Quiltara</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampada</translation>
    </message>
    <message>
        <source>Lit lamp</source>
        <translation>Lampada accesa</translation>
    </message>
    <message>
        <source>Dark lamp</source>
        <translation>Lampada spenta</translation>
    </message>
    <message>
        <source>Quiltara logo</source>
        <translation>Logo di Quiltara</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Keyboard cursor</source>
        <translation>Cursore della tastiera</translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation>Suoni disattivati</translation>
    </message>
    <message>
        <source>Start or stop a game (Space)</source>
        <translation>Inizia o termina una partita (Spazio)</translation>
    </message>
    <message>
        <source>Hold to see the finished picture (hold H)</source>
        <translation>Tieni premuto per vedere l’immagine finita (tieni premuto H)</translation>
    </message>
    <message>
        <source>Choose another picture (O)</source>
        <translation>Scegli un’altra immagine (O)</translation>
    </message>
    <message>
        <source>The game&apos;s sounds are off; press M or click to turn them on</source>
        <translation>I suoni del gioco sono disattivati; premi M o fai clic per riattivarli</translation>
    </message>
    <message>
        <source>Piece in hand</source>
        <translation>Pezzo in mano</translation>
    </message>
    <message>
        <source>Piece in the tray</source>
        <translation>Pezzo nel vassoio</translation>
    </message>
    <message>
        <source>Wait a moment...</source>
        <translation>Un momento...</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>record
%1</translation>
    </message>
    <message>
        <source>End this game? The pieces on the board will be lost.</source>
        <translation>Terminare questa partita? I pezzi sul tavolo andranno persi.</translation>
    </message>
    <message>
        <source>Best time: %1</source>
        <translation>Tempo migliore: %1</translation>
    </message>
    <message>
        <source>Close (Ctrl+Q)</source>
        <translation>Chiudi (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize (Ctrl+M)</source>
        <translation>Riduci a icona (Ctrl+M)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Guida (F1)</translation>
    </message>
    <message>
        <source>Set Image (O)</source>
        <translation>Scegli immagine (O)</translation>
    </message>
    <message>
        <source>Click to Start or Stop game (Space)</source>
        <translation>Fai clic per iniziare o terminare la partita (Spazio)</translation>
    </message>
    <message>
        <source>Show Hint (hold H)</source>
        <translation>Mostra il modello (tieni premuto H)</translation>
    </message>
    <message>
        <source>Sounds off: press M or click to turn them on</source>
        <translation>Suoni disattivati: premi M o fai clic per riattivarli</translation>
    </message>
    <message>
        <source>No program on this computer could open the homepage, %1.</source>
        <translation>Nessun programma su questo computer ha potuto aprire il sito %1.</translation>
    </message>
    <message>
        <source>The help page, which tells about Quiltara, could not be opened.</source>
        <translation>Impossibile aprire la pagina della guida di Quiltara.</translation>
    </message>
    <message>
        <source>About Quiltara</source>
        <translation>Informazioni su Quiltara</translation>
    </message>
    <message>
        <source>Your games (G)</source>
        <translation>Le tue partite (G)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Le tue partite</translation>
    </message>
    <message>
        <source>Games in progress and records; resume a game (G)</source>
        <translation>Partite in corso e record; riprendi una partita (G)</translation>
    </message>
    <message>
        <source>Show all waiting pieces (B)</source>
        <translation>Mostra tutti i pezzi in attesa (B)</translation>
    </message>
    <message>
        <source>Piece box</source>
        <translation>Scatola dei pezzi</translation>
    </message>
    <message>
        <source>Shows every waiting piece to choose from (B)</source>
        <translation>Mostra tutti i pezzi in attesa tra cui scegliere (B)</translation>
    </message>
    <message>
        <source>Edge pieces first</source>
        <translation>Bordi prima</translation>
    </message>
    <message>
        <source>Waiting pieces</source>
        <translation>Pezzi in attesa</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>More pieces</source>
        <translation>Più pezzi</translation>
    </message>
    <message>
        <source>Fewer pieces</source>
        <translation>Meno pezzi</translation>
    </message>
    <message>
        <source>More pieces (+)</source>
        <translation>Più pezzi (+)</translation>
    </message>
    <message>
        <source>Fewer pieces (-)</source>
        <translation>Meno pezzi (-)</translation>
    </message>
    <message>
        <source>Play the previewed picture (Return)</source>
        <translation>Gioca con l’immagine mostrata (Invio)</translation>
    </message>
    <message>
        <source>Puzzle Settings</source>
        <translation>Impostazioni del puzzle</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Keep the current picture (Escape)</source>
        <translation>Tieni l’immagine attuale (Esc)</translation>
    </message>
    <message>
        <source>Too small: a puzzle needs 3 x 3.</source>
        <translation>Troppo piccola: servono almeno 3 x 3.</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Immagine intera</translation>
    </message>
    <message>
        <source>Scale a large picture down so that all of it becomes the puzzle, instead of cutting its top-left corner</source>
        <translation>Riduci un’immagine grande perché il puzzle la comprenda tutta, invece di ritagliarne l’angolo in alto a sinistra</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Cartella home</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Cartella Immagini</translation>
    </message>
    <message>
        <source>Your home folder (Alt+Home)</source>
        <translation>La tua cartella home (Alt+Home)</translation>
    </message>
    <message>
        <source>Your Pictures folder (Alt+P)</source>
        <translation>La tua cartella Immagini (Alt+P)</translation>
    </message>
</context>
<context>
    <name>WinNews</name>
    <message>
        <source>New best time: %1 (best before: %2).</source>
        <translation>Nuovo record: %1 (record precedente: %2).</translation>
    </message>
    <message>
        <source>Solved in %1. Best time: %2.</source>
        <translation>Risolto in %1. Record: %2.</translation>
    </message>
    <message>
        <source>Solved in %1: your first time for this picture at %2.</source>
        <translation>Risolto in %1: è la prima volta con questa immagine in %2.</translation>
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
        <translation>Immagine sconosciuta</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (non c&apos;è più)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Le tue partite</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>Partite in corso</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Riprendi</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Dimentica</translation>
    </message>
    <message>
        <source>Forget the game (Delete)</source>
        <translation>Dimentica la partita (Canc)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Tempo migliore</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Tempi migliori</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Recent wins</source>
        <translation>Ultime vittorie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Picture gone</source>
        <translation>L&apos;immagine non c&apos;è più</translation>
    </message>
    <message>
        <source>Picture changed</source>
        <translation>L&apos;immagine è cambiata</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 di %n pezzo posati</numerusform>
            <numerusform>%1 di %n pezzi posati</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, time %3</source>
        <translation>%1, %2, tempo %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, grid %2, %3 of %n piece(s) placed, time %4</source>
        <translation>
            <numerusform>%1, griglia %2, %3 di %n pezzo posati, tempo %4</numerusform>
            <numerusform>%1, griglia %2, %3 di %n pezzi posati, tempo %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: picture gone</source>
        <translation>%1: l&apos;immagine non c&apos;è più</translation>
    </message>
    <message>
        <source>%1: picture changed</source>
        <translation>%1: l&apos;immagine è cambiata</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>immagine intera</translation>
    </message>
    <message>
        <source>top-left corner</source>
        <translation>angolo in alto a sinistra</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No game in progress</source>
        <translation>Nessuna partita in corso</translation>
    </message>
    <message>
        <source>%1, grid %2, best time %3</source>
        <translation>%1, griglia %2, tempo migliore %3</translation>
    </message>
    <message>
        <source>%1, won on %2, grid %3, time %4</source>
        <translation>%1, vinta il %2, griglia %3, tempo %4</translation>
    </message>
    <message>
        <source>The picture of this game is gone: the game cannot go on.</source>
        <translation>L&apos;immagine di questa partita non c&apos;è più: la partita non può riprendere.</translation>
    </message>
    <message>
        <source>The picture of this game has changed since: the game cannot go on.</source>
        <translation>L&apos;immagine di questa partita è cambiata nel frattempo: la partita non può riprendere.</translation>
    </message>
    <message>
        <source>Forget the game of %1 at %2? The pieces placed on its board will be lost.</source>
        <translation>Dimenticare la partita di %1 a %2? I pezzi posati sul suo tavoliere andranno persi.</translation>
    </message>
</context>
<context>
    <name>UnkeptFiles</name>
    <message>
        <source>The game in progress cannot be kept (%1).</source>
        <translation>La partita in corso non può essere salvata (%1).</translation>
    </message>
    <message>
        <source>These files could not be written, so what they keep is lost: %1 (%2)</source>
        <translation>Non è stato possibile scrivere questi file, il loro contenuto è perso: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PieceBox</name>
    <message>
        <source>Corner piece, %1 of %2</source>
        <translation>Pezzo d’angolo, %1 di %2</translation>
    </message>
    <message>
        <source>Edge piece, %1 of %2</source>
        <translation>Pezzo di bordo, %1 di %2</translation>
    </message>
    <message>
        <source>Middle piece, %1 of %2</source>
        <translation>Pezzo centrale, %1 di %2</translation>
    </message>
    <message>
        <source>Edge pieces first: on (E)</source>
        <translation>Bordi prima: sì (E)</translation>
    </message>
    <message>
        <source>Edge pieces first: off (E)</source>
        <translation>Bordi prima: no (E)</translation>
    </message>
</context>
</TS>
