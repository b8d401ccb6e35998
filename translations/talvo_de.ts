<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and end.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and end.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Start at level N (1 to 16) instead of level 1.</source>
        <translation>Mit Level N (1 bis 16) statt mit Level 1 beginnen.</translation>
    </message>
    <message>
        <source>Deal the first board from seed S (0 to 4294967295) instead of the time of day. Level N with seed S is the deal that talvo-solve N --seed S solves.</source>
        <translation>Das erste Spielfeld aus dem Startwert S (0 bis 4294967295) statt aus der Tageszeit verteilen. Level N mit Startwert S ist die Verteilung, die talvo-solve N --seed S löst.</translation>
    </message>
    <message>
        <source>A board file (.pup) to load into the level once the game has started.</source>
        <translation>Eine Spielfelddatei (.pup), die nach dem Start in das Level geladen wird.</translation>
    </message>
    <message>
        <source>talvo: %1
Try &apos;talvo --help&apos; for more information.
</source>
        <translation>talvo: %1
Mehr dazu mit &apos;talvo --help&apos;.
</translation>
    </message>
    <message>
        <source>the option --%1 is given more than once</source>
        <translation>die Option --%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>the level must be a whole number from 1 to %1, not &quot;%2&quot;</source>
        <translation>das Level muss eine ganze Zahl von 1 bis %1 sein, nicht &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the seed must be a whole number from 0 to 4294967295, not &quot;%1&quot;</source>
        <translation>der Startwert muss eine ganze Zahl von 0 bis 4294967295 sein, nicht &quot;%1&quot;</translation>
    </message>
    <message>
        <source>give one board file at most, not %1</source>
        <translation>höchstens eine Spielfelddatei angeben, nicht %1</translation>
    </message>
    <message>
        <source>Draw a mark of its own on each colour&apos;s cubes (red a dot, green a bar, blue a cross, yellow a ring, purple a triangle), to tell the colours apart by shape. Ctrl+M turns the marks on and off, and the game remembers the choice.</source>
        <translation>Auf die Würfel jeder Farbe ein eigenes Zeichen malen (Rot ein Punkt, Grün ein Balken, Blau ein Kreuz, Gelb ein Ring, Lila ein Dreieck), damit sich die Farben an der Form unterscheiden lassen. Strg+M schaltet die Zeichen ein und aus, und das Spiel merkt sich die Wahl.</translation>
    </message>
    <message>
        <source>Start at the level after the highest one solved so far (level 1 while none is, level 16 once all are).</source>
        <translation>Beim Level nach dem höchsten bisher gelösten beginnen (Level 1, solange keines gelöst ist, Level 16, sobald alle gelöst sind).</translation>
    </message>
    <message>
        <source>TALVO, a puzzle game: jump the cubes until every colour stands in one line.
Keys: Ctrl+Z undo, Ctrl+Shift+Z or Ctrl+Y redo, Ctrl+R restart the deal,
H hint, Ctrl+I level, deal, moves and shortest solution,
Ctrl+L levels and records, Ctrl+M colour marks, F1 help, Ctrl+Q quit.
Without a mouse: the arrow keys show and move a cursor on the board,
Space or Enter presses its cell, Shift+H makes the hinted move.
The records are kept in talvo/records.json in the user&apos;s data folder
($XDG_DATA_HOME, by default ~/.local/share); remove the file to start afresh.</source>
        <translation>TALVO, ein Denkspiel: Würfel überspringen, bis jede Farbe in einer Linie steht.
Tasten: Strg+Z rückgängig, Strg+Umschalt+Z oder Strg+Y wiederholen,
Strg+R Verteilung neu beginnen, H Tipp, Strg+I Level, Verteilung, Züge und
kürzeste Lösung, Strg+L Level und Bestleistungen, Strg+M Farbzeichen,
F1 Hilfe, Strg+Q beenden.
Ohne Maus: Die Pfeiltasten zeigen und bewegen einen Cursor auf dem Spielfeld,
Leertaste oder Eingabe drückt sein Feld, Umschalt+H macht den Zug des Tipps.
Die Bestleistungen stehen in talvo/records.json im Datenordner des Benutzers
($XDG_DATA_HOME, sonst ~/.local/share); die Datei löschen, um neu anzufangen.</translation>
    </message>
    <message>
        <source>give --level or --continue, not both</source>
        <translation>--level oder --continue angeben, nicht beides</translation>
    </message>
</context>
<context>
    <name>talvo::BoardFile</name>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 lines of a board</source>
        <translation>die Datei endet nach %1 der %2 Zeilen eines Spielfelds</translation>
    </message>
    <message>
        <source>it is a directory</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>no file name was given</source>
        <translation>es wurde kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>it is too long to be a board file</source>
        <translation>sie ist zu lang für eine Spielfelddatei</translation>
    </message>
    <message>
        <source>it could not be read</source>
        <translation>sie konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>it has no data to give without waiting</source>
        <translation>sie gibt nichts her, ohne dass das Spiel warten müsste</translation>
    </message>
    <message>
        <source>it could not be opened</source>
        <translation>sie konnte nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>talvo::BoardFileIo</name>
    <message>
        <source>The board could not be loaded from &quot;%1&quot;: %2.</source>
        <translation>Das Spielfeld konnte nicht aus „%1“ geladen werden: %2.</translation>
    </message>
    <message>
        <source>The board could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Das Spielfeld konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>talvo::BoardView</name>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A colour and how many cubes of it there are, e.g. &quot;red 3&quot;.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Level %1. No cubes.</source>
        <translation>Level %1. Keine Würfel.</translation>
    </message>
    <message>
        <source>Level %1. Cubes: %2 (%3).</source>
        <translation>Level %1. Würfel: %2 (%3).</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>The board&apos;s name with something said about it, e.g. &quot;Board: Level 3 solved.&quot;</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 cube</source>
        <extracomment>A cube of one colour, e.g. &quot;red cube&quot;.</extracomment>
        <translation>Würfel %1</translation>
    </message>
    <message>
        <source>unknown</source>
        <extracomment>A cell that holds a code of no colour, from a board file.</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <extracomment>What a cell holds and where, e.g. &quot;red cube, row 7, column 9&quot;.</extracomment>
        <translation>%1, Zeile %2, Spalte %3</translation>
    </message>
</context>
<context>
    <name>talvo::Colours</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
</context>
<context>
    <name>talvo::DealInfo</name>
    <message>
        <source>1 move</source>
        <translation>1 Zug</translation>
    </message>
    <message>
        <source>%1 moves</source>
        <translation>%1 Züge</translation>
    </message>
    <message>
        <source>Shortest solution: between %1 and %2 moves, still being worked out</source>
        <translation>Kürzeste Lösung: zwischen %1 und %2 Zügen, wird noch ermittelt</translation>
    </message>
    <message>
        <source>Shortest solution: between %1 and %2 moves (the search stopped at its limit)</source>
        <translation>Kürzeste Lösung: zwischen %1 und %2 Zügen (die Suche endete an ihrer Grenze)</translation>
    </message>
    <message>
        <source>Shortest solution: at least %1, still being worked out</source>
        <translation>Kürzeste Lösung: mindestens %1, wird noch ermittelt</translation>
    </message>
    <message>
        <source>Shortest solution: at least %1 (the search stopped at its limit)</source>
        <translation>Kürzeste Lösung: mindestens %1 (die Suche endete an ihrer Grenze)</translation>
    </message>
    <message>
        <source>Shortest solution: %1</source>
        <translation>Kürzeste Lösung: %1</translation>
    </message>
    <message>
        <source>Shortest solution: still being worked out</source>
        <translation>Kürzeste Lösung: wird noch ermittelt</translation>
    </message>
    <message>
        <source>Shortest solution: not known</source>
        <translation>Kürzeste Lösung: nicht bekannt</translation>
    </message>
</context>
<context>
    <name>talvo::LoadForm</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Open Game File..</source>
        <translation>Spieldatei öffnen..</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Board files</source>
        <translation>Spielfelddateien</translation>
    </message>
</context>
<context>
    <name>talvo::RecordsStore</name>
    <message>
        <source>it is too large</source>
        <translation>sie ist zu groß</translation>
    </message>
    <message>
        <source>it is not a records file</source>
        <translation>sie ist keine Datei mit Bestleistungen</translation>
    </message>
    <message>
        <source>it holds values of the wrong kind</source>
        <translation>sie enthält Werte der falschen Art</translation>
    </message>
    <message>
        <source>talvo: the records cannot be kept: the folder %1 cannot be made.</source>
        <translation>talvo: Die Bestleistungen können nicht gespeichert werden: Der Ordner %1 lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>talvo: the records file %1 cannot be written: %2.</source>
        <translation>talvo: Die Datei mit den Bestleistungen %1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>talvo: the records file %1 is held by another game; it is left as it is.</source>
        <translation>talvo: Die Datei mit den Bestleistungen %1 ist von einem anderen Spiel belegt; sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>talvo: the records file %1 cannot be read (%2); it is kept as %3 and a fresh one is started.</source>
        <translation>talvo: Die Datei mit den Bestleistungen %1 kann nicht gelesen werden (%2); sie bleibt als %3 erhalten, und eine neue wird begonnen.</translation>
    </message>
    <message>
        <source>talvo: the records file %1 cannot be read (%2) nor set aside; no records are kept.</source>
        <translation>talvo: Die Datei mit den Bestleistungen %1 kann weder gelesen (%2) noch beiseitegelegt werden; es werden keine Bestleistungen gespeichert.</translation>
    </message>
    <message>
        <source>talvo: the records file %1 is left as it is: its lock file %2 cannot be made.</source>
        <translation>talvo: Die Datei mit den Bestleistungen %1 bleibt, wie sie ist: Ihre Sperrdatei %2 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>talvo::SaveForm</name>
    <message>
        <source>Save File As:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Save Game File As..</source>
        <translation>Spieldatei speichern unter..</translation>
    </message>
</context>
<context>
    <name>talvo::frmAbout</name>
    <message>
        <source>Copyright © 2026 the TALVO developers.
TALVO is free software under the MIT licence: you may use, copy, change and share it. It comes without any warranty.</source>
        <translation>Copyright © 2026 die TALVO-Entwickler.
TALVO ist freie Software unter der MIT-Lizenz: Sie dürfen es benutzen, kopieren, ändern und weitergeben. Es kommt ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind zurzeit nicht verfügbar</translation>
    </message>
    <message>
        <source>About TALVO</source>
        <translation>Über TALVO</translation>
    </message>
    <message>
        <source>Addictive Puzzle Game</source>
        <translation>Fesselndes Denkspiel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
</context>
<context>
    <name>talvo::frmHelp</name>
    <message>
        <source>A.                   </source>
        <extracomment>The mark under cube A of an example; its spaces cover the cells to its right.</extracomment>
        <translation>A.                   </translation>
    </message>
    <message>
        <source>B.</source>
        <extracomment>The mark in the empty cell B of an example.</extracomment>
        <translation>B.</translation>
    </message>
    <message>
        <source>The object is to get all the cubes of the same color together.</source>
        <translation>Ziel ist es, alle Würfel derselben Farbe zusammenzubringen.</translation>
    </message>
    <message>
        <source>Cubes move by jumping up, down, left or right over another cube.</source>
        <translation>Würfel springen hoch, runter, links oder rechts über einen anderen.</translation>
    </message>
    <message>
        <source>Example: Cube A can jump to point B. </source>
        <translation>Beispiel: Würfel A kann zu Punkt B springen. </translation>
    </message>
    <message>
        <source>These cubes are broken and not allowed.</source>
        <translation>Diese Würfel sind getrennt und nicht erlaubt.</translation>
    </message>
    <message>
        <source>Example: Cube A cannot jump to point B. </source>
        <translation>Beispiel: A kann nicht zu Punkt B springen. </translation>
    </message>
    <message>
        <source>No move can be made that will &quot;break&quot; up the cubes. All cubes must stay connected.</source>
        <translation>Kein Zug darf die Würfel „auseinanderreißen“. Alle Würfel müssen verbunden bleiben.</translation>
    </message>
    <message>
        <source>A  cube can never jump over a hole.</source>
        <translation>Ein Würfel springt nie über ein Loch.</translation>
    </message>
    <message>
        <source>Talvo Help</source>
        <translation>Talvo-Hilfe</translation>
    </message>
    <message>
        <source>Pictures of coloured cubes show the goal, a jump that is allowed, two cubes that are broken apart and a jump that a hole blocks.</source>
        <translation>Bilder aus farbigen Würfeln zeigen das Ziel, einen erlaubten Sprung, zwei getrennte Würfel und einen Sprung, den ein Loch verhindert.</translation>
    </message>
    <message>
        <source>Cube A</source>
        <translation>Würfel A</translation>
    </message>
    <message>
        <source>Point B</source>
        <translation>Punkt B</translation>
    </message>
</context>
<context>
    <name>talvo::frmLevels</name>
    <message>
        <source>Level %1: not solved yet</source>
        <translation>Level %1: noch nicht gelöst</translation>
    </message>
    <message>
        <source>Level %1: solved once</source>
        <translation>Level %1: einmal gelöst</translation>
    </message>
    <message>
        <source>Level %1: solved %2 times</source>
        <translation>Level %1: %2-mal gelöst</translation>
    </message>
    <message>
        <source>%1 (shortest %2)</source>
        <translation>%1 (kürzeste Lösung %2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spielen</translation>
    </message>
</context>
<context>
    <name>talvo::frmSolved</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Solved!</source>
        <translation>Gelöst!</translation>
    </message>
</context>
<context>
    <name>talvo::frmTalvo</name>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start a new game?</source>
        <translation>Ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>That move is not allowed.</source>
        <translation>Dieser Zug ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>That move would split the cubes.</source>
        <translation>Dieser Zug würde die Würfel trennen.</translation>
    </message>
    <message>
        <source>Level %1 solved.</source>
        <translation>Level %1 gelöst.</translation>
    </message>
    <message>
        <source>There is no hint for this board: %1.</source>
        <translation>Für dieses Spielfeld gibt es keinen Tipp: %1.</translation>
    </message>
    <message>
        <source>Level %1, deal %2</source>
        <translation>Level %1, Verteilung %2</translation>
    </message>
    <message>
        <source>Level %1, a board loaded from %2</source>
        <translation>Level %1, ein aus %2 geladenes Spielfeld</translation>
    </message>
    <message>
        <source>Moves: %1</source>
        <translation>Züge: %1</translation>
    </message>
</context>
<context>
    <name>talvo::solver::Problem</name>
    <message>
        <source>there is no level %1; the levels are 1 to %2</source>
        <translation>es gibt kein Level %1; die Level sind 1 bis %2</translation>
    </message>
    <message>
        <source>row %1, column %2 holds a code that is neither an empty cell (*) nor a colour of level %3 (%4)</source>
        <translation>Zeile %1, Spalte %2 enthält ein Zeichen, das weder ein leeres Feld (*) noch eine Farbe von Level %3 (%4) ist</translation>
    </message>
    <message>
        <source>row %1, column %2 holds a cube where no click reaches (rows %3 to %4, columns %5 to %6)</source>
        <translation>Zeile %1, Spalte %2 enthält einen Würfel, wo kein Klick hinreicht (Zeilen %3 bis %4, Spalten %5 bis %6)</translation>
    </message>
    <message>
        <source>the board holds %1 %2 cubes; level %3 needs %4 of each of %5</source>
        <translation>das Spielfeld hat %1 Würfel der Farbe %2; Level %3 braucht %4 von jeder der Farben %5</translation>
    </message>
    <message>
        <source>the cubes do not form one group</source>
        <translation>die Würfel bilden keine zusammenhängende Gruppe</translation>
    </message>
</context>
</TS>
