<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Clock</name>
    <message>
        <source>TIME</source>
        <translation>タイム</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Error setting path: &quot;%1&quot;</source>
        <translation>フォルダー「%1」を表示できません</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>入出力エラー %1</translation>
    </message>
    <message>
        <source>Image list index %1 out of range</source>
        <translation>画像リストの番号 %1 が範囲外です</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG エラー #%1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリーが足りません</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>パスが見つかりません</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>ファイルへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>ファイル名が正しくありません</translation>
    </message>
    <message>
        <source>Image list order does not name each entry once</source>
        <translation>画像リストの並びに、一度だけ現れない項目があります</translation>
    </message>
    <message>
        <source>The path of this picture holds a line break, which the settings file cannot keep. Rename the picture or its folder to choose it</source>
        <translation>この画像のパスには改行が含まれていて、設定ファイルに保存できません。選ぶには画像かフォルダーの名前を変えてください</translation>
    </message>
    <message>
        <source>The game is starting or closing in this folder. Try again in a moment</source>
        <translation>このフォルダーではゲームを起動中または終了中です。少し待ってからもう一度お試しください</translation>
    </message>
    <message>
        <source>The game already runs in this folder but does not answer</source>
        <translation>このフォルダーではゲームがすでに動いていますが、応答がありません</translation>
    </message>
    <message>
        <source>This picture of %1 x %2 pixels is too large: the game plays pictures of up to 100 megapixels</source>
        <translation>この %1 x %2 ピクセルの画像は大きすぎます。遊べるのは 1 億ピクセル (100 メガピクセル) までの画像です</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged or cannot be read</source>
        <translation>画像「%1」は壊れているか、読み込めません</translation>
    </message>
    <message>
        <source>This picture is too small to play: a puzzle needs 3 x 3 pieces</source>
        <translation>この画像は小さすぎて遊べません。パズルには 3 x 3 ピースが必要です</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quiltara Help</source>
        <translation>Quiltara ヘルプ</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Press P or click to resume</source>
        <translation>P キーかクリックで再開</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>No pieces left</source>
        <translation>ピースは残っていません</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) left</source>
        <translation>
            <numerusform>残り %n ピース</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 × %2、%n ピース中 %3 ピースを配置済み</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, a piece</source>
        <translation>
            <numerusform>%1 × %2、%n ピース中 %3 ピースを配置済み。カーソルは %4 列 %5 行、ピースあり</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, empty</source>
        <translation>
            <numerusform>%1 × %2、%n ピース中 %3 ピースを配置済み。カーソルは %4 列 %5 行、空き</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board is full, but %n piece(s) are not in their places</source>
        <translation>
            <numerusform>盤面は埋まりましたが、%n ピースが正しい位置にありません</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Hint picture</source>
        <translation>見本</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>トレー</translation>
    </message>
    <message>
        <source>Set Image</source>
        <translation>画像を選ぶ</translation>
    </message>
    <message>
        <source>Quiltara Homepage</source>
        <translation>Quiltara ホームページ</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>ランプ</translation>
    </message>
    <message>
        <source>Lit lamp</source>
        <translation>点灯したランプ</translation>
    </message>
    <message>
        <source>Dark lamp</source>
        <translation>消えたランプ</translation>
    </message>
    <message>
        <source>Quiltara logo</source>
        <translation>Quiltara のロゴ</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>見本</translation>
    </message>
    <message>
        <source>Keyboard cursor</source>
        <translation>キーボードカーソル</translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation>サウンドオフ</translation>
    </message>
    <message>
        <source>Start or stop a game (Space)</source>
        <translation>ゲームを開始または終了 (スペース)</translation>
    </message>
    <message>
        <source>Hold to see the finished picture (hold H)</source>
        <translation>押し続けると完成した絵が見えます (H を押し続ける)</translation>
    </message>
    <message>
        <source>Choose another picture (O)</source>
        <translation>別の画像を選ぶ (O)</translation>
    </message>
    <message>
        <source>The game&apos;s sounds are off; press M or click to turn them on</source>
        <translation>ゲームの音はオフです。M キーかクリックでオンに戻ります</translation>
    </message>
    <message>
        <source>Piece in hand</source>
        <translation>手に持ったピース</translation>
    </message>
    <message>
        <source>Piece in the tray</source>
        <translation>トレーのピース</translation>
    </message>
    <message>
        <source>Wait a moment...</source>
        <translation>お待ちください...</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>最速 %1</translation>
    </message>
    <message>
        <source>End this game? The pieces on the board will be lost.</source>
        <translation>このゲームを終了しますか? 盤面のピースは失われます。</translation>
    </message>
    <message>
        <source>Best time: %1</source>
        <translation>最速タイム: %1</translation>
    </message>
    <message>
        <source>Close (Ctrl+Q)</source>
        <translation>閉じる (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize (Ctrl+M)</source>
        <translation>最小化 (Ctrl+M)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>ヘルプ (F1)</translation>
    </message>
    <message>
        <source>Set Image (O)</source>
        <translation>画像を選ぶ (O)</translation>
    </message>
    <message>
        <source>Click to Start or Stop game (Space)</source>
        <translation>クリックでゲームを開始または終了 (スペース)</translation>
    </message>
    <message>
        <source>Show Hint (hold H)</source>
        <translation>見本を表示 (H を押し続ける)</translation>
    </message>
    <message>
        <source>Sounds off: press M or click to turn them on</source>
        <translation>サウンドオフ: M キーかクリックでオンに戻ります</translation>
    </message>
    <message>
        <source>No program on this computer could open the homepage, %1.</source>
        <translation>このコンピューターにはホームページ %1 を開けるプログラムがありませんでした。</translation>
    </message>
    <message>
        <source>The help page, which tells about Quiltara, could not be opened.</source>
        <translation>Quiltara について説明するヘルプページを開けませんでした。</translation>
    </message>
    <message>
        <source>About Quiltara</source>
        <translation>Quiltara について</translation>
    </message>
    <message>
        <source>Your games (G)</source>
        <translation>あなたのゲーム (G)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>あなたのゲーム</translation>
    </message>
    <message>
        <source>Games in progress and records; resume a game (G)</source>
        <translation>途中のゲームと記録。ゲームを続ける (G)</translation>
    </message>
    <message>
        <source>Show all waiting pieces (B)</source>
        <translation>待っているピースをすべて表示 (B)</translation>
    </message>
    <message>
        <source>Piece box</source>
        <translation>ピース箱</translation>
    </message>
    <message>
        <source>Shows every waiting piece to choose from (B)</source>
        <translation>待っているピースをすべて表示して選べます (B)</translation>
    </message>
    <message>
        <source>Edge pieces first</source>
        <translation>端のピースを先に</translation>
    </message>
    <message>
        <source>Waiting pieces</source>
        <translation>待っているピース</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>More pieces</source>
        <translation>ピースを増やす</translation>
    </message>
    <message>
        <source>Fewer pieces</source>
        <translation>ピースを減らす</translation>
    </message>
    <message>
        <source>More pieces (+)</source>
        <translation>ピースを増やす (+)</translation>
    </message>
    <message>
        <source>Fewer pieces (-)</source>
        <translation>ピースを減らす (-)</translation>
    </message>
    <message>
        <source>Play the previewed picture (Return)</source>
        <translation>表示中の画像で遊ぶ (Enter)</translation>
    </message>
    <message>
        <source>Puzzle Settings</source>
        <translation>パズルの設定</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>決定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Keep the current picture (Escape)</source>
        <translation>今の画像のままにする (Esc)</translation>
    </message>
    <message>
        <source>Too small: a puzzle needs 3 x 3.</source>
        <translation>小さすぎます: 3 x 3 以上が必要です。</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>Scale a large picture down so that all of it becomes the puzzle, instead of cutting its top-left corner</source>
        <translation>大きな画像の左上を切り取らず、縮小して画像全体をパズルにします</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>ホームフォルダー</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>ピクチャフォルダー</translation>
    </message>
    <message>
        <source>Your home folder (Alt+Home)</source>
        <translation>ホームフォルダー (Alt+Home)</translation>
    </message>
    <message>
        <source>Your Pictures folder (Alt+P)</source>
        <translation>ピクチャフォルダー (Alt+P)</translation>
    </message>
</context>
<context>
    <name>WinNews</name>
    <message>
        <source>New best time: %1 (best before: %2).</source>
        <translation>最速タイム更新: %1 (これまで: %2)</translation>
    </message>
    <message>
        <source>Solved in %1. Best time: %2.</source>
        <translation>%1 で完成。最速タイム: %2</translation>
    </message>
    <message>
        <source>Solved in %1: your first time for this picture at %2.</source>
        <translation>%1 で完成: この画像の %2 では初めての記録です。</translation>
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
        <translation>不明な画像</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1(なし)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>あなたのゲーム</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>途中のゲーム</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>続ける(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>忘れる(&amp;F)</translation>
    </message>
    <message>
        <source>Forget the game (Delete)</source>
        <translation>ゲームを忘れる (Delete)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>ピース数</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>ベストタイム</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>ベストタイム一覧</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Recent wins</source>
        <translation>最近の勝利</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Picture gone</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>Picture changed</source>
        <translation>画像が変わりました</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n piece(s) placed</source>
        <translation>
            <numerusform>%n ピース中 %1 ピースを配置</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, time %3</source>
        <translation>%1、%2、時間 %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, grid %2, %3 of %n piece(s) placed, time %4</source>
        <translation>
            <numerusform>%1、%2、%n ピース中 %3 ピースを配置、時間 %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: picture gone</source>
        <translation>%1:画像がありません</translation>
    </message>
    <message>
        <source>%1: picture changed</source>
        <translation>%1:画像が変わりました</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>画像全体</translation>
    </message>
    <message>
        <source>top-left corner</source>
        <translation>左上の部分</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1(%2)</translation>
    </message>
    <message>
        <source>No game in progress</source>
        <translation>途中のゲームはありません</translation>
    </message>
    <message>
        <source>%1, grid %2, best time %3</source>
        <translation>%1、%2、ベストタイム %3</translation>
    </message>
    <message>
        <source>%1, won on %2, grid %3, time %4</source>
        <translation>%1、%2 に勝利、%3、時間 %4</translation>
    </message>
    <message>
        <source>The picture of this game is gone: the game cannot go on.</source>
        <translation>このゲームの画像がありません。ゲームを続けられません。</translation>
    </message>
    <message>
        <source>The picture of this game has changed since: the game cannot go on.</source>
        <translation>このゲームの画像はその後変わりました。ゲームを続けられません。</translation>
    </message>
    <message>
        <source>Forget the game of %1 at %2? The pieces placed on its board will be lost.</source>
        <translation>%1(%2)のゲームを忘れますか?盤に置いたピースは失われます。</translation>
    </message>
</context>
<context>
    <name>UnkeptFiles</name>
    <message>
        <source>The game in progress cannot be kept (%1).</source>
        <translation>進行中のゲームを保存できません（%1）。</translation>
    </message>
    <message>
        <source>These files could not be written, so what they keep is lost: %1 (%2)</source>
        <translation>次のファイルを書き込めず、その内容は失われました: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PieceBox</name>
    <message>
        <source>Corner piece, %1 of %2</source>
        <translation>隅のピース、%2 個中 %1 番目</translation>
    </message>
    <message>
        <source>Edge piece, %1 of %2</source>
        <translation>端のピース、%2 個中 %1 番目</translation>
    </message>
    <message>
        <source>Middle piece, %1 of %2</source>
        <translation>真ん中のピース、%2 個中 %1 番目</translation>
    </message>
    <message>
        <source>Edge pieces first: on (E)</source>
        <translation>端のピースを先に：オン (E)</translation>
    </message>
    <message>
        <source>Edge pieces first: off (E)</source>
        <translation>端のピースを先に：オフ (E)</translation>
    </message>
</context>
</TS>
