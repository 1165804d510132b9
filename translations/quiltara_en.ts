<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>SpokenText</name>
    <message numerus="yes">
        <source>%n piece(s) left</source>
        <translation>
            <numerusform>%n piece left</numerusform>
            <numerusform>%n pieces left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 by %2, %3 of %n piece placed</numerusform>
            <numerusform>%1 by %2, %3 of %n pieces placed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, a piece</source>
        <translation>
            <numerusform>%1 by %2, %3 of %n piece placed; cursor on column %4, row %5, a piece</numerusform>
            <numerusform>%1 by %2, %3 of %n pieces placed; cursor on column %4, row %5, a piece</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 by %2, %3 of %n piece(s) placed; cursor on column %4, row %5, empty</source>
        <translation>
            <numerusform>%1 by %2, %3 of %n piece placed; cursor on column %4, row %5, empty</numerusform>
            <numerusform>%1 by %2, %3 of %n pieces placed; cursor on column %4, row %5, empty</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The board is full, but %n piece(s) are not in their places</source>
        <translation>
            <numerusform>The board is full, but %n piece is not in its place</numerusform>
            <numerusform>The board is full, but %n pieces are not in their places</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>play::YourGamesWindow</name>
    <message numerus="yes">
        <source>%1 of %n piece(s) placed</source>
        <translation>
            <numerusform>%1 of %n piece placed</numerusform>
            <numerusform>%1 of %n pieces placed</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, grid %2, %3 of %n piece(s) placed, time %4</source>
        <translation>
            <numerusform>%1, grid %2, %3 of %n piece placed, time %4</numerusform>
            <numerusform>%1, grid %2, %3 of %n pieces placed, time %4</numerusform>
        </translation>
    </message>
</context>
</TS>
