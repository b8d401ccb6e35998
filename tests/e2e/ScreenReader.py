# Reads the running game as a screen reader does, through AT-SPI, and plays
# a deal with the keyboard: the board's table and its cells' names, the
# cursor's cell as the focus, the name changes a move, a refusal, a restart
# and the solved level send, the Solved window's role, and no hidden menu
# item in the tree.
# Usage: ScreenReader.py <level> <seed> <moves file>, with the game started
# at that level and seed on the accessibility bus of this D-Bus session.
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

FIRST_ROW, FIRST_COL, ROWS, COLS = 5, 4, 11, 17


def fail(why):
    print(f"FAIL: {why}", file=sys.stderr)
    sys.exit(1)


# Every event of the kinds a screen reader listens for, as (type, role, name).
events = []


def heard(event):
    try:
        events.append((event.type, event.source.get_role_name(), event.source.get_name()))
    except GLib.Error:
        pass


listener = Atspi.EventListener.new(heard)
for kind in ("object:property-change:accessible-name", "object:state-changed:focused", "focus:"):
    listener.register(kind)


def pump(seconds):
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(what, check, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pump(0.05)
        found = check()
        if found:
            return found
    fail(f"timed out waiting for {what}")


def name_heard(role, name):
    return lambda: ("object:property-change:accessible-name", role, name) in events


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "30", *keys],
                   check=True, timeout=20)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


# Every node of the tree but the table's cells, as (role, name, node).
def tree(node):
    yield node.get_role_name(), node.get_name(), node
    if node.get_role_name() != "table":
        for child in children(node):
            yield from tree(child)


def game():
    desktop = Atspi.get_desktop(0)
    return next((app for app in children(desktop) if app.get_name() == "talvo"), None)


def cell_name(table, row, col):
    return Atspi.Table.get_accessible_at(table, row - FIRST_ROW, col - FIRST_COL).get_name()


def board_names(table):
    return {(r, c): cell_name(table, r, c)
            for r in range(FIRST_ROW, FIRST_ROW + ROWS) for c in range(FIRST_COL, FIRST_COL + COLS)}


class Cursor:
    def __init__(self):
        self.row, self.col = 10, 12

    def walk_to(self, row, col):
        keys = []
        keys += ["Down"] * max(0, row - self.row) + ["Up"] * max(0, self.row - row)
        keys += ["Right"] * max(0, col - self.col) + ["Left"] * max(0, self.col - col)
        self.row, self.col = row, col
        if keys:
            key(*keys)

    def jump(self, move):
        self.walk_to(*move[:2])
        key("space")
        self.walk_to(*move[2:])
        key("Return")


def main():
    level, seed, moves_file = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    moves = [tuple(map(int, m)) for m in
             re.findall(r"^\((\d+), (\d+)\) -> \((\d+), (\d+)\)$", open(moves_file).read(), re.M)]
    if len(moves) < 2:
        fail("talvo-solve gave no solution of two moves or more")

    app = wait_for("the game on the accessibility bus", game, 20)
    nodes = wait_for("the board's table", lambda: [n for n in tree(app) if n[0] == "table"] and list(tree(app)))
    names = [(role, name) for role, name, _ in nodes]
    for hidden in ("Load", "Save", "New"):
        if any(name == hidden for _, name in names):
            fail(f"the hidden menu item {hidden} is in the tree: {names}")
    items = [name for role, name in names if role == "menu item"]
    if items != ["Help", "About", "Quit"]:
        fail(f"the menu items are {items}")
    table = next(node for role, _, node in nodes if role == "table")
    if table.get_name() != "Board":
        fail(f"the board is named {table.get_name()!r}")
    if (Atspi.Table.get_n_rows(table), Atspi.Table.get_n_columns(table)) != (ROWS, COLS):
        fail("the table is not 11 rows by 17 columns")

    # Every cell names what it holds and its own place in the table.
    dealt = board_names(table)
    for (r, c), name in dealt.items():
        if not re.fullmatch(rf"(empty|(red|green|blue|yellow|purple) cube), row {r}, column {c}", name):
            fail(f"the cell in row {r}, column {c} is named {name!r}")
    cubes = sorted(name for name in dealt.values() if not name.startswith("empty"))
    print(f"{len(cubes)} cubes: " + "; ".join(cubes))
    print("description:", table.get_description())

    # The first arrow key shows the cursor: its cell takes the focus.
    key("Up")
    wait_for("the focus on row 10, column 12",
             lambda: ("focus:", "table cell", dealt[(10, 12)]) in events)
    cursor = Cursor()

    # A move renames its two cells, and a screen reader hears both.
    first = moves[0]
    colour = dealt[first[:2]].split(" cube")[0]
    cursor.jump(first)
    wait_for("the move's source renamed",
             name_heard("table cell", f"empty, row {first[0]}, column {first[1]}"))
    wait_for("the move's target renamed",
             name_heard("table cell", f"{colour} cube, row {first[2]}, column {first[3]}"))
    print(f"move {first}: both cells renamed")

    # A refused move is said in the board's name.
    cursor.walk_to(FIRST_ROW, FIRST_COL)
    key("Return")
    wait_for("the refusal said", name_heard("table", "Board: That move is not allowed."))
    print("refusal said")

    # A restart renames the cells the move changed back.
    del events[:]
    key("ctrl+r")
    for cell in (first[:2], first[2:]):
        wait_for(f"{cell} renamed by the restart", name_heard("table cell", dealt[cell]))
    if board_names(table) != dealt:
        fail("the restarted board's names are not the dealt ones")
    print("restart: both cells renamed back")

    # The whole solution by keys: the solved level is said, and the Solved
    # window is a dialog.
    for move in moves:
        cursor.jump(move)
    wait_for("the solved level said", name_heard("table", f"Board: Level {level} solved."))
    wait_for("the Solved dialog", lambda: any(role == "dialog" and name == "Solved"
                                              for role, name, _ in tree(app)))
    print(f"level {level}, deal {seed}: {len(moves)} moves by keys, solved said, Solved is a dialog")


main()
