<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Clock</name>
    <message>
        <source>TIME</source>
        <translation>TEMPS</translation>
    </message>
</context>
<context>
    <name>Failure</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Error setting path: &quot;%1&quot;</source>
        <translation>Impossible d’afficher le dossier « %1 »</translation>
    </message>
    <message>
        <source>I/O error %1</source>
        <translation>Erreur d’entrée/sortie %1</translation>
    </message>
    <message>
        <source>Image list index %1 out of range</source>
        <translation>Index %1 hors limites dans la liste d’images</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erreur JPEG n° %1</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Path not found</source>
        <translation>Chemin introuvable</translation>
    </message>
    <message>
        <source>File access denied</source>
        <translation>Accès au fichier refusé</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Disk full</source>
        <translation>Disque plein</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>Image list order does not name each entry once</source>
        <translation>L’ordre de la liste d’images ne cite pas chaque entrée une seule fois</translation>
    </message>
    <message>
        <source>The path of this picture holds a line break, which the settings file cannot keep. Rename the picture or its folder to choose it</source>
        <translation>Le chemin de cette image contient un saut de ligne, que le fichier de réglages ne peut pas conserver. Renommez l’image ou son dossier pour la choisir</translation>
    </message>
    <message>
        <source>The game is starting or closing in this folder. Try again in a moment</source>
        <translation>Le jeu est en train de démarrer ou de se fermer dans ce dossier. Réessayez dans un instant</translation>
    </message>
    <message>
        <source>The game already runs in this folder but does not answer</source>
        <translation>Le jeu est déjà lancé dans ce dossier, mais il ne répond pas</translation>
    </message>
    <message>
        <source>This picture of %1 x %2 pixels is too large: the game plays pictures of up to 100 megapixels</source>
        <translation>Cette image de %1 x %2 pixels est trop grande : le jeu accepte des images d’au plus 100 mégapixels</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; is damaged or cannot be read</source>
        <translation>L’image &quot;%1&quot; est endommagée ou illisible</translation>
    </message>
    <message>
        <source>This picture is too small to play: a puzzle needs 3 x 3 pieces</source>
        <translation>Cette image est trop petite pour jouer : un puzzle demande 3 x 3 pièces</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Quiltara Help</source>
        <translation>Aide de Quiltara</translation>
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
        <translation>Appuyez sur P ou cliquez pour reprendre</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>No pieces left</source>
        <translation>Plus aucune pièce</translation>
    </message>
    <message numerus="yes">
        <source>%n piece(s) left</source>
        <translation>
            <numerusform>Encore %n pièce</numerusform>
            <numerusform>Encore %n pièces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 sur %2, pièces posées : %3 sur %n</numerusform>
            <numerusform>%1 sur %2, pièces posées : %3 sur %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, a piece</source>
        <translation>
            <numerusform>%1 sur %2, pièces posées : %3 sur %n ; curseur colonne %4, ligne %5, une pièce</numerusform>
            <numerusform>%1 sur %2, pièces posées : %3 sur %n ; curseur colonne %4, ligne %5, une pièce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, empty</source>
        <translation>
            <numerusform>%1 sur %2, pièces posées : %3 sur %n ; curseur colonne %4, ligne %5, vide</numerusform>
            <numerusform>%1 sur %2, pièces posées : %3 sur %n ; curseur colonne %4, ligne %5, vide</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board is full, but %n piece(s) are not in their places</source>
        <translation>
            <numerusform>Le plateau est plein, mais %n pièce n’est pas à sa place</numerusform>
            <numerusform>Le plateau est plein, mais %n pièces ne sont pas à leur place</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Hint picture</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Tray</source>
        <translation>Réserve</translation>
    </message>
    <message>
        <source>Set Image</source>
        <translation>Choisir l’image</translation>
    </message>
    <message>
        <source>Quiltara Homepage</source>
        <translation>Site de Quiltara</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Lit lamp</source>
        <translation>Lampe allumée</translation>
    </message>
    <message>
        <source>Dark lamp</source>
        <translation>Lampe éteinte</translation>
    </message>
    <message>
        <source>Quiltara logo</source>
        <translation>Logo de Quiltara</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Keyboard cursor</source>
        <translation>Curseur du clavier</translation>
    </message>
    <message>
        <source>Sounds off</source>
        <translation>Sons coupés</translation>
    </message>
    <message>
        <source>Start or stop a game (Space)</source>
        <translation>Lancer ou arrêter une partie (Espace)</translation>
    </message>
    <message>
        <source>Hold to see the finished picture (hold H)</source>
        <translation>Maintenir pour voir l’image terminée (maintenir H)</translation>
    </message>
    <message>
        <source>Choose another picture (O)</source>
        <translation>Choisir une autre image (O)</translation>
    </message>
    <message>
        <source>The game&apos;s sounds are off; press M or click to turn them on</source>
        <translation>Les sons du jeu sont coupés ; appuyez sur M ou cliquez pour les remettre</translation>
    </message>
    <message>
        <source>Piece in hand</source>
        <translation>Pièce en main</translation>
    </message>
    <message>
        <source>Piece in the tray</source>
        <translation>Pièce dans la réserve</translation>
    </message>
    <message>
        <source>Wait a moment...</source>
        <translation>Un instant...</translation>
    </message>
    <message>
        <source>best %1</source>
        <translation>record
%1</translation>
    </message>
    <message>
        <source>End this game? The pieces on the board will be lost.</source>
        <translation>Arrêter cette partie ? Les pièces posées sur le plateau seront perdues.</translation>
    </message>
    <message>
        <source>Best time: %1</source>
        <translation>Meilleur temps : %1</translation>
    </message>
    <message>
        <source>Close (Ctrl+Q)</source>
        <translation>Fermer (Ctrl+Q)</translation>
    </message>
    <message>
        <source>Minimize (Ctrl+M)</source>
        <translation>Réduire (Ctrl+M)</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Aide (F1)</translation>
    </message>
    <message>
        <source>Set Image (O)</source>
        <translation>Choisir l’image (O)</translation>
    </message>
    <message>
        <source>Click to Start or Stop game (Space)</source>
        <translation>Cliquez pour lancer ou arrêter la partie (Espace)</translation>
    </message>
    <message>
        <source>Show Hint (hold H)</source>
        <translation>Voir le modèle (maintenir H)</translation>
    </message>
    <message>
        <source>Sounds off: press M or click to turn them on</source>
        <translation>Sons coupés : appuyez sur M ou cliquez pour les remettre</translation>
    </message>
    <message>
        <source>No program on this computer could open the homepage, %1.</source>
        <translation>Aucun programme de cet ordinateur n’a pu ouvrir le site %1.</translation>
    </message>
    <message>
        <source>The help page, which tells about Quiltara, could not be opened.</source>
        <translation>La page d’aide de Quiltara n’a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>About Quiltara</source>
        <translation>À propos de Quiltara</translation>
    </message>
    <message>
        <source>Your games (G)</source>
        <translation>Vos parties (G)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Vos parties</translation>
    </message>
    <message>
        <source>Games in progress and records; resume a game (G)</source>
        <translation>Parties en cours et records ; reprendre une partie (G)</translation>
    </message>
    <message>
        <source>Show all waiting pieces (B)</source>
        <translation>Montrer toutes les pièces en attente (B)</translation>
    </message>
    <message>
        <source>Piece box</source>
        <translation>Boîte à pièces</translation>
    </message>
    <message>
        <source>Shows every waiting piece to choose from (B)</source>
        <translation>Montre toutes les pièces en attente pour en choisir une (B)</translation>
    </message>
    <message>
        <source>Edge pieces first</source>
        <translation>Bords d’abord</translation>
    </message>
    <message>
        <source>Waiting pieces</source>
        <translation>Pièces en attente</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>More pieces</source>
        <translation>Plus de pièces</translation>
    </message>
    <message>
        <source>Fewer pieces</source>
        <translation>Moins de pièces</translation>
    </message>
    <message>
        <source>More pieces (+)</source>
        <translation>Plus de pièces (+)</translation>
    </message>
    <message>
        <source>Fewer pieces (-)</source>
        <translation>Moins de pièces (-)</translation>
    </message>
    <message>
        <source>Play the previewed picture (Return)</source>
        <translation>Jouer avec l’image affichée (Entrée)</translation>
    </message>
    <message>
        <source>Puzzle Settings</source>
        <translation>Réglages du puzzle</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Keep the current picture (Escape)</source>
        <translation>Garder l’image actuelle (Échap)</translation>
    </message>
    <message>
        <source>Too small: a puzzle needs 3 x 3.</source>
        <translation>Trop petite : il faut au moins 3 x 3.</translation>
    </message>
    <message>
        <source>Whole picture</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Scale a large picture down so that all of it becomes the puzzle, instead of cutting its top-left corner</source>
        <translation>Réduire une grande image pour que le puzzle la reprenne tout entière, au lieu d’en découper le coin supérieur gauche</translation>
    </message>
    <message>
        <source>Home folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Pictures folder</source>
        <translation>Dossier Images</translation>
    </message>
    <message>
        <source>Your home folder (Alt+Home)</source>
        <translation>Votre dossier personnel (Alt+Début)</translation>
    </message>
    <message>
        <source>Your Pictures folder (Alt+P)</source>
        <translation>Votre dossier Images (Alt+P)</translation>
    </message>
</context>
<context>
    <name>WinNews</name>
    <message>
        <source>New best time: %1 (best before: %2).</source>
        <translation>Nouveau record : %1 (ancien record : %2).</translation>
    </message>
    <message>
        <source>Solved in %1. Best time: %2.</source>
        <translation>Résolu en %1. Record : %2.</translation>
    </message>
    <message>
        <source>Solved in %1: your first time for this picture at %2.</source>
        <translation>Résolu en %1 : c’est la première fois avec cette image en %2.</translation>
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
        <translation>Image inconnue</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (disparue)</translation>
    </message>
    <message>
        <source>Your games</source>
        <translation>Vos parties</translation>
    </message>
    <message>
        <source>Games in progress</source>
        <translation>Parties en cours</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Oublier</translation>
    </message>
    <message>
        <source>Forget the game (Delete)</source>
        <translation>Oublier la partie (Suppr)</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Recent wins</source>
        <translation>Dernières victoires</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Picture gone</source>
        <translation>Image disparue</translation>
    </message>
    <message>
        <source>Picture changed</source>
        <translation>Image modifiée</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 pièce posée sur %n</numerusform>
            <numerusform>%1 pièces posées sur %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2, time %3</source>
        <translation>%1, %2, temps %3</translation>
    </message>
    <message numerus="yes">
        <source>%1, grid %2, %3 of %n piece(s) placed, time %4</source>
        <translation>
            <numerusform>%1, grille %2, %3 pièce posée sur %n, temps %4</numerusform>
            <numerusform>%1, grille %2, %3 pièces posées sur %n, temps %4</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: picture gone</source>
        <translation>%1 : image disparue</translation>
    </message>
    <message>
        <source>%1: picture changed</source>
        <translation>%1 : image modifiée</translation>
    </message>
    <message>
        <source>whole picture</source>
        <translation>image entière</translation>
    </message>
    <message>
        <source>top-left corner</source>
        <translation>coin supérieur gauche</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No game in progress</source>
        <translation>Aucune partie en cours</translation>
    </message>
    <message>
        <source>%1, grid %2, best time %3</source>
        <translation>%1, grille %2, meilleur temps %3</translation>
    </message>
    <message>
        <source>%1, won on %2, grid %3, time %4</source>
        <translation>%1, gagnée le %2, grille %3, temps %4</translation>
    </message>
    <message>
        <source>The picture of this game is gone: the game cannot go on.</source>
        <translation>L&apos;image de cette partie a disparu : la partie ne peut pas reprendre.</translation>
    </message>
    <message>
        <source>The picture of this game has changed since: the game cannot go on.</source>
        <translation>L&apos;image de cette partie a changé depuis : la partie ne peut pas reprendre.</translation>
    </message>
    <message>
        <source>Forget the game of %1 at %2? The pieces placed on its board will be lost.</source>
        <translation>Oublier la partie de %1 en %2 ? Les pièces posées sur son plateau seront perdues.</translation>
    </message>
</context>
<context>
    <name>UnkeptFiles</name>
    <message>
        <source>The game in progress cannot be kept (%1).</source>
        <translation>La partie en cours ne peut pas être conservée (%1).</translation>
    </message>
    <message>
        <source>These files could not be written, so what they keep is lost: %1 (%2)</source>
        <translation>Ces fichiers n’ont pas pu être écrits, leur contenu est perdu : %1 (%2)</translation>
    </message>
</context>
<context>
    <name>PieceBox</name>
    <message>
        <source>Corner piece, %1 of %2</source>
        <translation>Pièce de coin, %1 sur %2</translation>
    </message>
    <message>
        <source>Edge piece, %1 of %2</source>
        <translation>Pièce de bord, %1 sur %2</translation>
    </message>
    <message>
        <source>Middle piece, %1 of %2</source>
        <translation>Pièce du milieu, %1 sur %2</translation>
    </message>
    <message>
        <source>Edge pieces first: on (E)</source>
        <translation>Bords d’abord : activé (E)</translation>
    </message>
    <message>
        <source>Edge pieces first: off (E)</source>
        <translation>Bords d’abord : désactivé (E)</translation>
    </message>
</context>
</TS>
