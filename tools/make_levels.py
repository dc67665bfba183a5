#!/usr/bin/env python3
"""Writes the level map's 100 boards, and a solution for each, into resources/levels/.

A board is made by taking a blank one apart in random groups, and then colouring the groups so that each is whole and
alone at the moment when it is taken. Of several such boards a level gets the one that random taps clear about as often
as its place calls for. The seed is fixed, so the same files come out every time.
"""

import random
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "resources" / "levels"
LEVELS = 100
CANDIDATES = 8
RANDOM_GAMES = 40

#: From which level on a board has so many columns, rows and colours.
STAGES = ((1, 3, 3, 2), (2, 4, 3, 2), (4, 4, 4, 2), (6, 4, 4, 3), (9, 5, 4, 3), (12, 5, 5, 3), (17, 6, 5, 3),
          (22, 6, 6, 3), (28, 7, 7, 3), (34, 6, 6, 4), (41, 7, 7, 4), (49, 8, 8, 4), (58, 9, 9, 4), (66, 10, 10, 4),
          (73, 8, 8, 5), (81, 9, 9, 5), (91, 10, 10, 5))

# A board is a list of columns, each a list from the bottom up. Both lists close up when something is taken out.


def cells_of(board):
    return [(x, y) for x, column in enumerate(board) for y in range(len(column))]


def neighbours(board, cell):
    x, y = cell
    return [(i, j) for i, j in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1))
            if 0 <= i < len(board) and 0 <= j < len(board[i])]


def without(board, cells):
    columns = ([value for y, value in enumerate(column) if (x, y) not in cells] for x, column in enumerate(board))
    return [column for column in columns if column]


def group_at(board, start):
    group, colour = [start], board[start[0]][start[1]]
    for cell in group:
        group += [(x, y) for x, y in neighbours(board, cell) if board[x][y] == colour and (x, y) not in group]
    return group


def random_patch(board, size, draws):
    patch = [draws.choice(cells_of(board))]
    while len(patch) < size and (edge := [n for cell in patch for n in neighbours(board, cell) if n not in patch]):
        patch.append(draws.choice(edge))
    return patch


def take_apart(columns, rows, draws):
    """The moves that empty a board: the tap, the blocks that go, and those that they touch. Blocks are known by the
    cells that they began in. None when a single block is left."""
    board, moves = [[(x, y) for y in range(rows)] for x in range(columns)], []
    while board:
        patch = random_patch(board, draws.randint(2, 3 + columns // 2), draws)
        if len(patch) < 2:
            return None
        around = {board[x][y] for cell in patch for x, y in neighbours(board, cell) if (x, y) not in patch}
        moves.append((patch[0], [board[x][y] for x, y in patch], around))
        board = without(board, patch)
    return moves


def paint(moves, colours, draws):
    """A colour for each block, last move first; None when some group touches every colour."""
    colour_of = {}
    for _, blocks, around in reversed(moves):
        free = sorted(set(range(1, colours + 1)) - {colour_of[block] for block in around})
        if not free:
            return None
        colour_of |= dict.fromkeys(blocks, draws.choice(free))
    return colour_of


def solvable_board(columns, rows, colours, draws):
    while True:
        moves = take_apart(columns, rows, draws)
        colour_of = moves and paint(moves, colours, draws)
        if colour_of and len(moves) > 2 and len(set(colour_of.values())) == colours:
            return [[colour_of[x, y] for y in range(rows)] for x in range(columns)], [tap for tap, _, _ in moves]


def random_taps_win(board, draws):
    while board:
        cells = cells_of(board)
        draws.shuffle(cells)
        group = next((found for cell in cells if len(found := group_at(board, cell)) > 1), None)
        if not group:
            return False
        board = without(board, group)
    return True


def make_level(level, taken, draws):
    _, *shape = [stage for stage in STAGES if stage[0] <= level][-1]
    wanted_wins = RANDOM_GAMES * max(0, 1 - (level - 1) / 80) ** 3
    candidates = []
    while len(candidates) < CANDIDATES:
        if (candidate := solvable_board(*shape, draws))[0] not in taken:
            candidates.append(candidate)
    return min(candidates, key=lambda candidate: abs(
        sum(random_taps_win(candidate[0], draws) for _ in range(RANDOM_GAMES)) - wanted_wins))


def as_map(board):
    size = f'width="{len(board)}" height="{len(board[0])}"'
    data = ",\n".join(",".join(str(column[y]) for column in board) for y in reversed(range(len(board[0]))))
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="orthogonal" renderorder="right-down" {size} tilewidth="64" tileheight="64">
 <tileset firstgid="1" name="blocks" tilewidth="64" tileheight="64" tilecount="5" columns="5">
  <image source="../tiles.svg" width="320" height="64"/>
 </tileset>
 <layer id="1" name="blocks" {size}>
  <data encoding="csv">
{data}
</data>
 </layer>
</map>
"""


def main():
    draws, boards, solutions = random.Random(2026), [], []
    for level in range(1, LEVELS + 1):
        board, taps = make_level(level, boards, draws)
        boards.append(board)
        solutions.append(" ".join(f"{x},{y}" for x, y in taps) + "\n")
        (FOLDER / "maps" / f"101{level:04}.tmx").write_text(as_map(board))
    (FOLDER / "solutions.txt").write_text("".join(solutions))


if __name__ == "__main__":
    main()
