<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Clock</name>
    <message>
        <source>TIME</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удаётся открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Error setting path: &quot;%1&quot;</source>
        <translation>Не удаётся показать папку «%1»</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Ошибка ввода-вывода %1</translation>
    </message>
    <message>
        <source>Image list index %1 out of range</source>
        <translation>Индекс %1 за пределами списка изображений</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Ошибка JPEG № %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Путь не найден</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Доступ к файлу запрещён</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Диск заполнен</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Недопустимое имя файла</translation>
    </message>
    <message>
        <source>Image list order does not name each entry once</source>
        <translation>В порядке списка изображений не каждый элемент указан ровно один раз</translation>
    </message>
    <message>
        <source>The path of this picture holds a line break, which the settings file cannot keep. Rename the picture or its folder to choose it</source>
        <translation>Путь к этой картинке содержит перевод строки, который файл настроек не может сохранить. Переименуйте картинку или её папку, чтобы выбрать её</translation>
    </message>
    <message>
        <source>The game is starting or closing in this folder. Try again in a moment</source>
        <translation>Игра в этой папке запускается или закрывается. Попробуйте ещё раз через несколько секунд</translation>
    </message>
    <message>
        <source>The game already runs in this folder but does not answer</source>
        <translation>Игра уже запущена в этой папке, но не отвечает</translation>
    </message>
    <message>
        <source>This picture of %1 x %2 pixels is too large: the game plays pictures of up to 100 megapixels</source>
        <translation>Это изображение размером %1 x %2 пикселей слишком большое: игра принимает изображения до 100 мегапикселей</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged or cannot be read</source>
        <translation>Изображение &quot;%1&quot; повреждено или не может быть прочитано</translation>
    </message>
    <message>
        <source>This picture is too small to play: a puzzle needs 3 x 3 pieces</source>
        <translation>Это изображение слишком маленькое для игры: для пазла нужно 3 x 3 детали</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quiltara Help</source>
        <translation>Справка Quiltara</translation>
    </message>
</context>
<context>
    <name>Pause</name>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Press P or click to resume</source>
        <translation>Нажмите P или щёлкните, чтобы продолжить</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>No pieces left</source>
        <translation>Деталей больше нет</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) left</source>
        <translation>
            <numerusform>Осталась %n деталь</numerusform>
            <numerusform>Осталось %n детали</numerusform>
            <numerusform>Осталось %n деталей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 на %2, уложено деталей: %3 из %n</numerusform>
            <numerusform>%1 на %2, уложено деталей: %3 из %n</numerusform>
            <numerusform>%1 на %2, уложено деталей: %3 из %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, a piece</source>
        <translation>
            <numerusform>%1 на %2, уложено деталей: %3 из %n; курсор в столбце %4, строке %5, есть деталь</numerusform>
            <numerusform>%1 на %2, уложено деталей: %3 из %n; курсор в столбце %4, строке %5, есть деталь</numerusform>
            <numerusform>%1 на %2, уложено деталей: %3 из %n; курсор в столбце %4, строке %5, есть деталь</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, empty</source>
        <translation>
            <numerusform>%1 на %2, уложено деталей: %3 из %n; курсор в столбце %4, строке %5, пусто</numerusform>
            <numerusform>%1 на %2, уложено деталей: %3 из %n; курсор в столбце %4, строке %5, пусто</numerusform>
            <numerusform>%1 на %2, уложено деталей: %3 из %n; курсор в столбце %4, строке %5, пусто</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board is full, but %n piece(s) are not in their places</source>
        <translation>
            <numerusform>Поле заполнено, но %n деталь лежит не на своём месте</numerusform>
            <numerusform>Поле заполнено, но %n детали лежат не на своих местах</numerusform>
            <numerusform>Поле заполнено, но %n деталей лежат не на своих местах</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Hint picture</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Лоток</translation>
    </message>
    <message>
        <source>Set Image</source>
        <translation>Выбрать картинку</translation>
    </message>
    <message>
        <source>Quiltara Homepage</source>
        <translation>Сайт Quiltara</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Лампа</translation>
    </message>
    <message>
        <source>Lit lamp</source>
        <translation>Горящая лампа</translation>
    </message>
    <message>
        <source>Dark lamp</source>
        <translation>Погасшая лампа</translation>
    </message>
    <message>
        <source>Quiltara logo</source>
        <translation>Логотип Quiltara</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Образец</translation>
    </message>
    <message>
        <source>Keyboard cursor</source>
        <translation>Курсор клавиатуры</translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation>Звук выключен</translation>
    </message>
    <message>
        <source>Start or stop a game (Space)</source>
        <translation>Начать или прервать игру (Пробел)</translation>
    </message>
    <message>
        <source>Hold to see the finished picture (hold H)</source>
        <translation>Удерживайте, чтобы увидеть готовую картинку (удерживайте H)</translation>
    </message>
    <message>
        <source>Choose another picture (O)</source>
        <translation>Выбрать другую картинку (O)</translation>
    </message>
    <message>
        <source>The game&apos;s sounds are off; press M or click to turn them on</source>
        <translation>Звуки игры выключены; нажмите M или щёлкните, чтобы включить их</translation>
    </message>
    <message>
        <source>Piece in hand</source>
        <translation>Деталь в руке</translation>
    </message>
    <message>
        <source>Piece in the tray</source>
        <translation>Деталь в лотке</translation>
    </message>
    <message>
        <source>Wait a moment...</source>
        <translation>Минутку...</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>рекорд
%1</translation>
    </message>
    <message>
        <source>End this game? The pieces on the board will be lost.</source>
        <translation>Прервать эту игру? Детали на поле будут потеряны.</translation>
    </message>
    <message>
        <source>Best time: %1</source>
        <translation>Лучшее время: %1</translation>
    </message>
    <message>
        <source>Close (Ctrl+Q)</source>
        <translation>Закрыть (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize (Ctrl+M)</source>
        <translation>Свернуть (Ctrl+M)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Справка (F1)</translation>
    </message>
    <message>
        <source>Set Image (O)</source>
        <translation>Выбрать картинку (O)</translation>
    </message>
    <message>
        <source>Click to Start or Stop game (Space)</source>
        <translation>Щёлкните, чтобы начать или прервать игру (Пробел)</translation>
    </message>
    <message>
        <source>Show Hint (hold H)</source>
        <translation>Показать образец (удерживайте H)</translation>
    </message>
    <message>
        <source>Sounds off: press M or click to turn them on</source>
        <translation>Звук выключен: нажмите M или щёлкните, чтобы включить</translation>
    </message>
    <message>
        <source>No program on this computer could open the homepage, %1.</source>
        <translation>Ни одна программа на этом компьютере не смогла открыть сайт %1.</translation>
    </message>
    <message>
        <source>The help page, which tells about Quiltara, could not be opened.</source>
        <translation>Не удалось открыть страницу справки о Quiltara.</translation>
    </message>
    <message>
        <source>About Quiltara</source>
        <translation>Об игре Quiltara</translation>
    </message>
    <message>
        <source>Your games (G)</source>
        <translation>Ваши игры (G)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Ваши игры</translation>
    </message>
    <message>
        <source>Games in progress and records; resume a game (G)</source>
        <translation>Начатые игры и рекорды; продолжить игру (G)</translation>
    </message>
    <message>
        <source>Show all waiting pieces (B)</source>
        <translation>Показать все ожидающие детали (B)</translation>
    </message>
    <message>
        <source>Piece box</source>
        <translation>Коробка деталей</translation>
    </message>
    <message>
        <source>Shows every waiting piece to choose from (B)</source>
        <translation>Показывает все ожидающие детали на выбор (B)</translation>
    </message>
    <message>
        <source>Edge pieces first</source>
        <translation>Сначала края</translation>
    </message>
    <message>
        <source>Waiting pieces</source>
        <translation>Ожидающие детали</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>More pieces</source>
        <translation>Больше деталей</translation>
    </message>
    <message>
        <source>Fewer pieces</source>
        <translation>Меньше деталей</translation>
    </message>
    <message>
        <source>More pieces (+)</source>
        <translation>Больше деталей (+)</translation>
    </message>
    <message>
        <source>Fewer pieces (-)</source>
        <translation>Меньше деталей (-)</translation>
    </message>
    <message>
        <source>Play the previewed picture (Return)</source>
        <translation>Играть с показанной картинкой (Enter)</translation>
    </message>
    <message>
        <source>Puzzle Settings</source>
        <translation>Настройки пазла</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Keep the current picture (Escape)</source>
        <translation>Оставить текущую картинку (Esc)</translation>
    </message>
    <message>
        <source>Too small: a puzzle needs 3 x 3.</source>
        <translation>Слишком мала: нужно хотя бы 3 x 3.</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Вся картинка</translation>
    </message>
    <message>
        <source>Scale a large picture down so that all of it becomes the puzzle, instead of cutting its top-left corner</source>
        <translation>Уменьшить большую картинку, чтобы в пазл вошла она целиком, а не только её левый верхний угол</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Папка «Изображения»</translation>
    </message>
    <message>
        <source>Your home folder (Alt+Home)</source>
        <translation>Ваша домашняя папка (Alt+Home)</translation>
    </message>
    <message>
        <source>Your Pictures folder (Alt+P)</source>
        <translation>Ваша папка «Изображения» (Alt+P)</translation>
    </message>
</context>
<context>
    <name>WinNews</name>
    <message>
        <source>New best time: %1 (best before: %2).</source>
        <translation>Новый рекорд: %1 (прежний: %2).</translation>
    </message>
    <message>
        <source>Solved in %1. Best time: %2.</source>
        <translation>Собрано за %1. Рекорд: %2.</translation>
    </message>
    <message>
        <source>Solved in %1: your first time for this picture at %2.</source>
        <translation>Собрано за %1: впервые с этой картинкой в сетке %2.</translation>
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
        <translation>Картинка неизвестна</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (нет)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Ваши игры</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>Начатые игры</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Забыть</translation>
    </message>
    <message>
        <source>Forget the game (Delete)</source>
        <translation>Забыть игру (Delete)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Лучшее время</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Лучшие времена</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Recent wins</source>
        <translation>Последние победы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Picture gone</source>
        <translation>Картинки больше нет</translation>
    </message>
    <message>
        <source>Picture changed</source>
        <translation>Картинка изменилась</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 из %n детали уложено</numerusform>
            <numerusform>%1 из %n деталей уложено</numerusform>
            <numerusform>%1 из %n деталей уложено</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, time %3</source>
        <translation>%1, %2, время %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, grid %2, %3 of %n piece(s) placed, time %4</source>
        <translation>
            <numerusform>%1, сетка %2, %3 из %n детали уложено, время %4</numerusform>
            <numerusform>%1, сетка %2, %3 из %n деталей уложено, время %4</numerusform>
            <numerusform>%1, сетка %2, %3 из %n деталей уложено, время %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: picture gone</source>
        <translation>%1: картинки больше нет</translation>
    </message>
    <message>
        <source>%1: picture changed</source>
        <translation>%1: картинка изменилась</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>вся картинка</translation>
    </message>
    <message>
        <source>top-left corner</source>
        <translation>левый верхний угол</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No game in progress</source>
        <translation>Начатых игр нет</translation>
    </message>
    <message>
        <source>%1, grid %2, best time %3</source>
        <translation>%1, сетка %2, лучшее время %3</translation>
    </message>
    <message>
        <source>%1, won on %2, grid %3, time %4</source>
        <translation>%1, победа %2, сетка %3, время %4</translation>
    </message>
    <message>
        <source>The picture of this game is gone: the game cannot go on.</source>
        <translation>Картинки этой игры больше нет: игру нельзя продолжить.</translation>
    </message>
    <message>
        <source>The picture of this game has changed since: the game cannot go on.</source>
        <translation>Картинка этой игры с тех пор изменилась: игру нельзя продолжить.</translation>
    </message>
    <message>
        <source>Forget the game of %1 at %2? The pieces placed on its board will be lost.</source>
        <translation>Забыть игру %1 с сеткой %2? Уложенные на поле детали пропадут.</translation>
    </message>
</context>
<context>
    <name>UnkeptFiles</name>
    <message>
        <source>The game in progress cannot be kept (%1).</source>
        <translation>Текущую игру не удаётся сохранить (%1).</translation>
    </message>
    <message>
        <source>These files could not be written, so what they keep is lost: %1 (%2)</source>
        <translation>Не удалось записать эти файлы, их содержимое потеряно: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PieceBox</name>
    <message>
        <source>Corner piece, %1 of %2</source>
        <translation>Угловая деталь, %1 из %2</translation>
    </message>
    <message>
        <source>Edge piece, %1 of %2</source>
        <translation>Краевая деталь, %1 из %2</translation>
    </message>
    <message>
        <source>Middle piece, %1 of %2</source>
        <translation>Средняя деталь, %1 из %2</translation>
    </message>
    <message>
        <source>Edge pieces first: on (E)</source>
        <translation>Сначала края: вкл. (E)</translation>
    </message>
    <message>
        <source>Edge pieces first: off (E)</source>
        <translation>Сначала края: выкл. (E)</translation>
    </message>
</context>
</TS>
