<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>Não foi possível abrir o arquivo “%1”. %2</translation>
    </message>
    <message>
        <source>Error setting path: &quot;%1&quot;</source>
        <translation>Não foi possível mostrar a pasta “%1”</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erro de entrada/saída %1</translation>
    </message>
    <message>
        <source>Image list index %1 out of range</source>
        <translation>Índice %1 fora do intervalo na lista de imagens</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erro JPEG nº %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Caminho não encontrado</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Acesso ao arquivo negado</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Arquivos abertos demais</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disco cheio</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>Image list order does not name each entry once</source>
        <translation>A ordem da lista de imagens não cita cada item uma única vez</translation>
    </message>
    <message>
        <source>The path of this picture holds a line break, which the settings file cannot keep. Rename the picture or its folder to choose it</source>
        <translation>O caminho desta imagem contém uma quebra de linha, que o arquivo de configurações não consegue guardar. Renomeie a imagem ou a pasta dela para escolhê-la</translation>
    </message>
    <message>
        <source>The game is starting or closing in this folder. Try again in a moment</source>
        <translation>O jogo está iniciando ou fechando nesta pasta. Tente novamente em um instante</translation>
    </message>
    <message>
        <source>The game already runs in this folder but does not answer</source>
        <translation>O jogo já está em execução nesta pasta, mas não responde</translation>
    </message>
    <message>
        <source>This picture of %1 x %2 pixels is too large: the game plays pictures of up to 100 megapixels</source>
        <translation>Esta imagem de %1 x %2 pixels é grande demais: o jogo aceita imagens de até 100 megapixels</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged or cannot be read</source>
        <translation>A imagem &quot;%1&quot; está danificada ou não pode ser lida</translation>
    </message>
    <message>
        <source>This picture is too small to play: a puzzle needs 3 x 3 pieces</source>
        <translation>Esta imagem é pequena demais para jogar: um quebra-cabeça precisa de 3 x 3 peças</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quiltara Help</source>
        <translation>Ajuda do Quiltara</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Press P or click to resume</source>
        <translation>Aperte P ou clique para continuar</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>No pieces left</source>
        <translation>Não resta nenhuma peça</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) left</source>
        <translation>
            <numerusform>Resta %n peça</numerusform>
            <numerusform>Restam %n peças</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 por %2, peças colocadas: %3 de %n</numerusform>
            <numerusform>%1 por %2, peças colocadas: %3 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, a piece</source>
        <translation>
            <numerusform>%1 por %2, peças colocadas: %3 de %n; cursor na coluna %4, linha %5, com peça</numerusform>
            <numerusform>%1 por %2, peças colocadas: %3 de %n; cursor na coluna %4, linha %5, com peça</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, empty</source>
        <translation>
            <numerusform>%1 por %2, peças colocadas: %3 de %n; cursor na coluna %4, linha %5, vazia</numerusform>
            <numerusform>%1 por %2, peças colocadas: %3 de %n; cursor na coluna %4, linha %5, vazia</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board is full, but %n piece(s) are not in their places</source>
        <translation>
            <numerusform>O tabuleiro está cheio, mas %n peça não está no lugar</numerusform>
            <numerusform>O tabuleiro está cheio, mas %n peças não estão no lugar</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Hint picture</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Relógio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Bandeja</translation>
    </message>
    <message>
        <source>Set Image</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>Quiltara Homepage</source>
        <translation>Site do Quiltara</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lâmpada</translation>
    </message>
    <message>
        <source>Lit lamp</source>
        <translation>Lâmpada acesa</translation>
    </message>
    <message>
        <source>Dark lamp</source>
        <translation>Lâmpada apagada</translation>
    </message>
    <message>
        <source>Quiltara logo</source>
        <translation>Logotipo do Quiltara</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Keyboard cursor</source>
        <translation>Cursor do teclado</translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation>Sons desligados</translation>
    </message>
    <message>
        <source>Start or stop a game (Space)</source>
        <translation>Começar ou parar uma partida (Espaço)</translation>
    </message>
    <message>
        <source>Hold to see the finished picture (hold H)</source>
        <translation>Segure para ver a imagem pronta (segure H)</translation>
    </message>
    <message>
        <source>Choose another picture (O)</source>
        <translation>Escolher outra imagem (O)</translation>
    </message>
    <message>
        <source>The game&apos;s sounds are off; press M or click to turn them on</source>
        <translation>Os sons do jogo estão desligados; aperte M ou clique para ligá-los</translation>
    </message>
    <message>
        <source>Piece in hand</source>
        <translation>Peça na mão</translation>
    </message>
    <message>
        <source>Piece in the tray</source>
        <translation>Peça na bandeja</translation>
    </message>
    <message>
        <source>Wait a moment...</source>
        <translation>Um momento...</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>recorde
%1</translation>
    </message>
    <message>
        <source>End this game? The pieces on the board will be lost.</source>
        <translation>Parar esta partida? As peças no tabuleiro serão perdidas.</translation>
    </message>
    <message>
        <source>Best time: %1</source>
        <translation>Melhor tempo: %1</translation>
    </message>
    <message>
        <source>Close (Ctrl+Q)</source>
        <translation>Fechar (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize (Ctrl+M)</source>
        <translation>Minimizar (Ctrl+M)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Ajuda (F1)</translation>
    </message>
    <message>
        <source>Set Image (O)</source>
        <translation>Escolher imagem (O)</translation>
    </message>
    <message>
        <source>Click to Start or Stop game (Space)</source>
        <translation>Clique para começar ou parar a partida (Espaço)</translation>
    </message>
    <message>
        <source>Show Hint (hold H)</source>
        <translation>Ver o modelo (segure H)</translation>
    </message>
    <message>
        <source>Sounds off: press M or click to turn them on</source>
        <translation>Sons desligados: aperte M ou clique para ligá-los</translation>
    </message>
    <message>
        <source>No program on this computer could open the homepage, %1.</source>
        <translation>Nenhum programa deste computador conseguiu abrir o site %1.</translation>
    </message>
    <message>
        <source>The help page, which tells about Quiltara, could not be opened.</source>
        <translation>Não foi possível abrir a página de ajuda do Quiltara.</translation>
    </message>
    <message>
        <source>About Quiltara</source>
        <translation>Sobre o Quiltara</translation>
    </message>
    <message>
        <source>Your games (G)</source>
        <translation>Seus jogos (G)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Seus jogos</translation>
    </message>
    <message>
        <source>Games in progress and records; resume a game (G)</source>
        <translation>Jogos em andamento e recordes; continuar um jogo (G)</translation>
    </message>
    <message>
        <source>Show all waiting pieces (B)</source>
        <translation>Mostrar todas as peças em espera (B)</translation>
    </message>
    <message>
        <source>Piece box</source>
        <translation>Caixa de peças</translation>
    </message>
    <message>
        <source>Shows every waiting piece to choose from (B)</source>
        <translation>Mostra todas as peças em espera para escolher (B)</translation>
    </message>
    <message>
        <source>Edge pieces first</source>
        <translation>Bordas primeiro</translation>
    </message>
    <message>
        <source>Waiting pieces</source>
        <translation>Peças em espera</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>More pieces</source>
        <translation>Mais peças</translation>
    </message>
    <message>
        <source>Fewer pieces</source>
        <translation>Menos peças</translation>
    </message>
    <message>
        <source>More pieces (+)</source>
        <translation>Mais peças (+)</translation>
    </message>
    <message>
        <source>Fewer pieces (-)</source>
        <translation>Menos peças (-)</translation>
    </message>
    <message>
        <source>Play the previewed picture (Return)</source>
        <translation>Jogar com a imagem mostrada (Enter)</translation>
    </message>
    <message>
        <source>Puzzle Settings</source>
        <translation>Configurações do quebra-cabeça</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Keep the current picture (Escape)</source>
        <translation>Manter a imagem atual (Esc)</translation>
    </message>
    <message>
        <source>Too small: a puzzle needs 3 x 3.</source>
        <translation>Pequena demais: o mínimo é 3 x 3.</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Imagem inteira</translation>
    </message>
    <message>
        <source>Scale a large picture down so that all of it becomes the puzzle, instead of cutting its top-left corner</source>
        <translation>Reduzir uma imagem grande para que o quebra-cabeça use a imagem inteira, em vez de recortar o canto superior esquerdo</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Pasta pessoal</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Pasta Imagens</translation>
    </message>
    <message>
        <source>Your home folder (Alt+Home)</source>
        <translation>Sua pasta pessoal (Alt+Home)</translation>
    </message>
    <message>
        <source>Your Pictures folder (Alt+P)</source>
        <translation>Sua pasta Imagens (Alt+P)</translation>
    </message>
</context>
<context>
    <name>WinNews</name>
    <message>
        <source>New best time: %1 (best before: %2).</source>
        <translation>Novo recorde: %1 (recorde anterior: %2).</translation>
    </message>
    <message>
        <source>Solved in %1. Best time: %2.</source>
        <translation>Resolvido em %1. Recorde: %2.</translation>
    </message>
    <message>
        <source>Solved in %1: your first time for this picture at %2.</source>
        <translation>Resolvido em %1: primeira vez com esta imagem em %2.</translation>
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
        <translation>Imagem desconhecida</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (sumiu)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Seus jogos</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>Jogos em andamento</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Esquecer</translation>
    </message>
    <message>
        <source>Forget the game (Delete)</source>
        <translation>Esquecer o jogo (Delete)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Melhor tempo</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Melhores tempos</translation>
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
        <translation>Últimas vitórias</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Picture gone</source>
        <translation>A imagem sumiu</translation>
    </message>
    <message>
        <source>Picture changed</source>
        <translation>A imagem mudou</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 de %n peça colocadas</numerusform>
            <numerusform>%1 de %n peças colocadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, time %3</source>
        <translation>%1, %2, tempo %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, grid %2, %3 of %n piece(s) placed, time %4</source>
        <translation>
            <numerusform>%1, grade %2, %3 de %n peça colocadas, tempo %4</numerusform>
            <numerusform>%1, grade %2, %3 de %n peças colocadas, tempo %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: picture gone</source>
        <translation>%1: a imagem sumiu</translation>
    </message>
    <message>
        <source>%1: picture changed</source>
        <translation>%1: a imagem mudou</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>imagem inteira</translation>
    </message>
    <message>
        <source>top-left corner</source>
        <translation>canto superior esquerdo</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No game in progress</source>
        <translation>Nenhum jogo em andamento</translation>
    </message>
    <message>
        <source>%1, grid %2, best time %3</source>
        <translation>%1, grade %2, melhor tempo %3</translation>
    </message>
    <message>
        <source>%1, won on %2, grid %3, time %4</source>
        <translation>%1, vencido em %2, grade %3, tempo %4</translation>
    </message>
    <message>
        <source>The picture of this game is gone: the game cannot go on.</source>
        <translation>A imagem deste jogo sumiu: o jogo não pode continuar.</translation>
    </message>
    <message>
        <source>The picture of this game has changed since: the game cannot go on.</source>
        <translation>A imagem deste jogo mudou desde então: o jogo não pode continuar.</translation>
    </message>
    <message>
        <source>Forget the game of %1 at %2? The pieces placed on its board will be lost.</source>
        <translation>Esquecer o jogo de %1 em %2? As peças colocadas no tabuleiro serão perdidas.</translation>
    </message>
</context>
<context>
    <name>UnkeptFiles</name>
    <message>
        <source>The game in progress cannot be kept (%1).</source>
        <translation>A partida em andamento não pode ser guardada (%1).</translation>
    </message>
    <message>
        <source>These files could not be written, so what they keep is lost: %1 (%2)</source>
        <translation>Não foi possível gravar estes arquivos, e o que eles guardam se perdeu: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PieceBox</name>
    <message>
        <source>Corner piece, %1 of %2</source>
        <translation>Peça de canto, %1 de %2</translation>
    </message>
    <message>
        <source>Edge piece, %1 of %2</source>
        <translation>Peça de borda, %1 de %2</translation>
    </message>
    <message>
        <source>Middle piece, %1 of %2</source>
        <translation>Peça do meio, %1 de %2</translation>
    </message>
    <message>
        <source>Edge pieces first: on (E)</source>
        <translation>Bordas primeiro: ligado (E)</translation>
    </message>
    <message>
        <source>Edge pieces first: off (E)</source>
        <translation>Bordas primeiro: desligado (E)</translation>
    </message>
</context>
</TS>
