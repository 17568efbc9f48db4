#!/usr/bin/env python3
"""Designs the grid, fog and water-pirate maps of the 84 campaign stages and their enemy paths.

Each stage is designed from its profile: the way first (entry on the border, a corridor of squares
without a build cell running through the map to an exit just beyond the border), then the cells laid
around it, then trees, fire altars and fog. The six stages whose maps are fixed by the level design
are copied verbatim together with hand-traced paths. The design is deterministic: one seeded random
source per stage, so running the script again reproduces the committed tables byte for byte.

    python3 tools/mapgen/mapgen.py            # rewrite stage_tables/generated/StageMapsData.inc
                                              # and StagePathsData.inc
    python3 tools/mapgen/mapgen.py --check    # exit 1 if the committed files differ

It also writes assets/units/map_structures_water.csv: the water squares ("Sea" tiles) and the
naga prince's axe points that the maps lay over their paths.

Every pirate spot lies on its way, over an empty square or a defence cell, stage 21 included: no
way crosses a build cell.

Besides each stage's own profile, a few totals over all stages steer the design (defence cells
between two empty squares, defence cells under a pirate spot, trees and defence cells under fog);
the generator hands each stage its share and fails loudly if a total cannot be met.
"""
import argparse
import os
import random
import sys

SEED = 20261227

# stage, rows, cols, build (1), defence (4), tree (100), altar (102), empty (0), fog squares,
# fogged cells, entries as (row, col), pirate spot squares (None in chapters 4 and 5)
PROFILES = [
    ( 0, 6, 11, 34, 0, 1, 0, 31,  0,  0, [(2, 0)], 8),
    ( 1, 6, 11, 38, 0, 5, 0, 23,  0,  0, [(0, 6), (5, 1)], 16),
    ( 2, 6, 11, 38, 3, 3, 0, 22,  0,  0, [(5, 1)], 8),
    ( 3, 6, 11, 30, 3, 4, 0, 29,  0,  0, [(5, 1)], 8),
    ( 4, 6, 11, 26, 3, 3, 0, 34,  0,  0, [(5, 2)], 8),
    ( 5, 6, 11, 34, 3, 6, 0, 23,  0,  0, [(5, 1)], 8),
    ( 6, 6, 11, 36, 2, 3, 0, 25,  0,  0, [(5, 1)], 8),
    ( 7, 6, 11, 29, 6, 3, 0, 28,  0,  0, [(2, 0)], 14),
    ( 8, 6, 11, 29, 3, 6, 0, 28,  0,  0, [(2, 0)], 8),
    ( 9, 6, 11, 28, 3, 6, 0, 29,  0,  0, [(5, 1)], 8),
    (10, 8, 13, 54, 5, 3, 0, 42,  0,  0, [(7, 1)], 8),
    (11, 8, 13, 56, 3, 3, 0, 42,  0,  0, [(4, 0)], 8),
    (12, 6, 11, 34, 3, 2, 0, 27,  0,  0, [(1, 0)], 8),
    (13, 6, 11, 35, 4, 2, 0, 25,  0,  0, [(4, 0)], 13),
    (14, 6, 11, 35, 5, 2, 0, 24,  0,  0, [(5, 1)], 8),
    (15, 6, 11, 36, 3, 3, 0, 24,  0,  0, [(3, 0)], 8),
    (16, 6, 11, 36, 4, 5, 0, 21,  0,  0, [(5, 1)], 8),
    (17, 6, 11, 35, 5, 2, 0, 24,  0,  0, [(5, 1)], 8),
    (18, 6, 11, 42, 2, 3, 0, 19,  0,  0, [(3, 0)], 8),
    (19, 7, 13, 52, 3, 4, 0, 32,  0,  0, [(0, 4)], 8),
    (20, 6, 11, 39, 4, 5, 0, 18,  0,  0, [(5, 4)], 8),
    (21, 6, 11, 34, 5, 2, 0, 25,  0,  0, [(5, 1)], 8),
    (22, 6, 11, 37, 3, 4, 0, 22,  0,  0, [(0, 0), (0, 10)], 16),
    (23, 7, 14, 50, 3, 5, 0, 40,  0,  0, [(3, 0)], 8),
    (24, 6, 11, 30, 3, 8, 2, 23,  0,  0, [(0, 2)], 8),
    (25, 6, 11, 40, 3, 5, 1, 17,  0,  0, [(3, 0)], 8),
    (26, 6, 11, 27, 5, 6, 1, 27,  0,  0, [(5, 3)], 8),
    (27, 6, 11, 35, 3, 3, 2, 23,  0,  0, [(0, 2)], 8),
    (28, 6, 11, 28, 6, 6, 1, 25,  0,  0, [(0, 1)], 8),
    (29, 6, 11, 28, 5, 5, 1, 27,  0,  0, [(5, 3)], 8),
    (30, 6, 11, 22, 6, 5, 1, 32,  0,  0, [(5, 3)], 8),
    (31, 6, 11, 36, 3, 5, 1, 21,  0,  0, [(2, 0)], 8),
    (32, 7, 13, 30, 3, 5, 2, 51,  0,  0, [(6, 0)], 8),
    (33, 6, 11, 27, 5, 6, 1, 27,  0,  0, [(5, 3)], 8),
    (34, 6, 11, 18, 6, 6, 1, 35,  0,  0, [(5, 0)], 8),
    (35, 7, 13, 52, 4, 6, 1, 28,  0,  0, [(6, 1)], 8),
    (36, 6, 11, 41, 3, 6, 0, 16, 42, 33, [(0, 1)], 8),
    (37, 6, 11, 33, 5, 4, 0, 24, 48, 30, [(4, 0)], 8),
    (38, 6, 11, 39, 4, 4, 0, 19, 44, 33, [(1, 0)], 8),
    (39, 6, 11, 40, 4, 5, 0, 17, 55, 40, [(5, 0)], 8),
    (40, 6, 11, 40, 4, 3, 0, 19, 44, 31, [(0, 2), (5, 2)], 16),
    (41, 6, 11, 41, 3, 5, 0, 17, 55, 38, [(0, 1)], 8),
    (42, 6, 11, 33, 5, 3, 0, 25, 60, 38, [(4, 0)], 8),
    (43, 6, 11, 40, 4, 5, 0, 17, 55, 39, [(5, 0)], 8),
    (44, 6, 11, 43, 3, 4, 0, 16, 60, 45, [(0, 2)], 8),
    (45, 6, 11, 39, 4, 3, 0, 20, 46, 29, [(1, 0)], 8),
    (46, 6, 11, 40, 3, 5, 0, 18, 44, 30, [(0, 5), (2, 0), (5, 5)], 16),
    (47, 6, 11, 48, 2, 3, 0, 13, 60, 49, [(2, 0)], 8),
    (48, 6, 11, 27, 4, 3, 0, 32,  0,  0, [(2, 10)], None),
    (49, 6, 11, 27, 4, 3, 0, 32,  0,  0, [(2, 10)], None),
    (50, 6, 11, 44, 3, 3, 0, 16,  0,  0, [(0, 2)], None),
    (51, 6, 11, 47, 2, 3, 0, 14,  0,  0, [(4, 0)], None),
    (52, 6, 11, 46, 4, 3, 0, 13,  0,  0, [(0, 6)], None),
    (53, 6, 11, 46, 2, 4, 0, 14,  0,  0, [(4, 0)], None),
    (54, 6, 11, 43, 3, 4, 0, 16,  0,  0, [(0, 2)], None),
    (55, 6, 11, 43, 3, 3, 0, 17,  0,  0, [(0, 2)], None),
    (56, 7, 13, 42, 2, 2, 0, 45,  0,  0, [(3, 12)], None),
    (57, 6, 11, 28, 4, 2, 0, 32,  0,  0, [(2, 10)], None),
    (58, 6, 11, 27, 4, 3, 0, 32,  0,  0, [(2, 10)], None),
    (59, 7, 12, 62, 2, 0, 0, 20,  0,  0, [(3, 11)], None),
    (60, 6, 11, 41, 2, 2, 0, 21,  0,  0, [(1, 0)], None),
    (61, 6, 11, 41, 2, 3, 0, 20,  0,  0, [(4, 0)], None),
    (62, 6, 11, 33, 2, 0, 0, 31,  0,  0, [(4, 0)], None),
    (63, 6, 11, 40, 1, 3, 0, 22,  0,  0, [(3, 0)], None),
    (64, 6, 11, 35, 1, 3, 0, 27,  0,  0, [(5, 5)], None),
    (65, 8, 13, 33, 2, 3, 0, 66,  0,  0, [(6, 0)], None),
    (66, 6, 11, 35, 2, 4, 0, 25,  0,  0, [(5, 0)], None),
    (67, 6, 11, 41, 0, 1, 0, 24,  0,  0, [(5, 0)], None),
    (68, 6, 11, 42, 2, 1, 0, 21,  0,  0, [(5, 0)], None),
    (69, 6, 11, 38, 3, 3, 0, 22,  0,  0, [(5, 5)], None),
    (70, 6, 11, 38, 3, 0, 0, 25,  0,  0, [(5, 0)], None),
    (71, 8, 11, 86, 0, 0, 0,  2,  0,  0, [(4, 0)], None),
    (72, 6, 11, 37, 3, 9, 0, 17,  0,  0, [(1, 0)], 8),
    (73, 6, 11, 39, 3, 6, 0, 18,  0,  0, [(0, 1)], 8),
    (74, 6, 11, 37, 4, 7, 0, 18,  0,  0, [(3, 0)], 8),
    (75, 6, 11, 38, 4, 0, 0, 24,  0,  0, [(4, 0)], 8),
    (76, 6, 11, 34, 5, 0, 0, 27,  0,  0, [(4, 0)], 8),
    (77, 6, 11, 40, 3, 0, 0, 23,  0,  0, [(2, 0)], 8),
    (78, 6, 11, 34, 5, 5, 0, 22,  0,  0, [(5, 5)], 14),
    (79, 6, 11, 33, 5, 5, 0, 23,  0,  0, [(5, 4)], 8),
    (80, 6, 11, 39, 4, 6, 0, 17,  0,  0, [(3, 0)], 8),
    (81, 6, 11, 37, 5, 7, 0, 17,  0,  0, [(1, 0), (4, 0)], 15),
    (82, 6, 11, 41, 4, 6, 0, 15,  0,  0, [(3, 0), (3, 10)], 14),
    (83, 8, 11, 38, 3, 0, 0, 47,  0,  0, [(3, 0)], 8),
]

# Stages written out in full by the level design: grid codes, fog (None: no fog) and pirate spots.
GIVEN = {
    0: {
        'grid': [
            [  0,   1,   1,   0,   0,   0,   1,   1,   1,   0,   0],
            [  1,   1,   1,   1,   1,   1,   1,   0,   0,   0,   0],
            [  0,   0,   0,   0,   1, 100,   1,   0,   1,   1,   0],
            [  1,   1,   1,   0,   1,   1,   1,   0,   1,   1,   0],
            [  0,   1,   1,   0,   0,   0,   0,   0,   0,   1,   0],
            [  0,   1,   1,   0,   0,   1,   1,   1,   1,   1,   0],
        ],
        'fog': None,
        'pirate': [
            [ 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0],
            [ 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0],
            [-1, -2, -3, -4,  0,  0,  0,  0,  0,  0,  0],
            [ 0,  0,  0, -5,  0,  0,  0,  0,  0,  0,  0],
            [ 0,  0,  0, -6, -7, -8,  0,  0,  0,  0,  0],
            [ 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0],
        ],
    },
    1: {
        'grid': [
            [  0, 100, 100,   1,   1,   0,   0,   0,   1,   1,   1],
            [  1,   0,   0,   0,   0,   0,   0,   1,   1,   1,   1],
            [  1,   0,   1,   1,   1,   1,   0,   1,   1,   1,   1],
            [  1,   0,   1,   1, 100,   1,   0,   0,   0,   0,   0],
            [  1,   0, 100,   1,   1,   1,   1,   1,   1,   1,   1],
            [  1,   0,   1,   1,   1,   0,   0,   0, 100,   1,   1],
        ],
        'fog': None,
        'pirate': [
            [ 0,  0,  0,  0,  0,  0, -1,  0,  0,  0,  0],
            [ 0, -5, -6, -7, -8,  0, -2,  0,  0,  0,  0],
            [ 0, -4,  0,  0,  0,  0, -3,  0,  0,  0,  0],
            [ 0, -3,  0,  0,  0,  0, -4, -5, -6, -7, -8],
            [ 0, -2,  0,  0,  0,  0,  0,  0,  0,  0,  0],
            [ 0, -1,  0,  0,  0,  0,  0,  0,  0,  0,  0],
        ],
    },
    30: {
        'grid': [
            [  0,   0,   4,   0,   0,   1,   1,   1,   1, 100,   0],
            [  0,   0, 100, 100,   0, 102,   0,   0,   0,   4,   1],
            [  1,   0,   1,   1,   0,   4,   0,   1,   1,   0,   0],
            [  0,   0,   4,   0,   0,   0,   0,   0,   0,   0,   4],
            [  1,   1, 100,   0,   1,   1,   1,   0,   0,   4,   0],
            [  0,   1,   1,   0,   1, 100,   1,   0,   1,   1,   1],
        ],
        'fog': None,
        'pirate': [
            [ 0, -8,  0,  0,  0,  0,  0,  0,  0,  0,  0],
            [ 0, -7,  0,  0,  0,  0,  0,  0,  0,  0,  0],
            [ 0, -6,  0,  0,  0,  0,  0,  0,  0,  0,  0],
            [ 0, -5, -4, -3,  0,  0,  0,  0,  0,  0,  0],
            [ 0,  0,  0, -2,  0,  0,  0,  0,  0,  0,  0],
            [ 0,  0,  0, -1,  0,  0,  0,  0,  0,  0,  0],
        ],
    },
    46: {
        'grid': [
            [  0,   0, 100,   1,   1,   0,   1,   1, 100,   1,   0],
            [  1,   1,   1,   1,   1,   0,   1, 100,   1,   1,   1],
            [  0,   0,   0,   4,   0,   0,   4,   0,   0,   0,   4],
            [  1,   1,   1,   1,   1,   0,   1,   1,   1,   1,   1],
            [  1, 100,   1,   1,   1,   0,   1,   1,   1, 100,   1],
            [  0,   1,   1,   1,   1,   0,   1,   1,   1,   0,   1],
        ],
        'fog': [
            [1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0],
            [1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1],
            [1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1],
            [1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1],
            [0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1],
            [0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1],
        ],
        'pirate': [
            [ 0,  0,  0,  0,  0, -1,  0,  0,  0,  0,  0],
            [ 0,  0,  0,  0,  0, -2,  0,  0,  0,  0,  0],
            [-1, -2, -3, -4, -5, -3, -4, -5, -6, -7, -8],
            [ 0,  0,  0,  0,  0, -3,  0,  0,  0,  0,  0],
            [ 0,  0,  0,  0,  0, -2,  0,  0,  0,  0,  0],
            [ 0,  0,  0,  0,  0, -1,  0,  0,  0,  0,  0],
        ],
    },
    56: {
        'grid': [
            [  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0],
            [  1,   1,   1,   1, 100,   1,   1,   1,   1,   1,   1,   0,   0],
            [  1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   0,   0],
            [  0,   0,   0,   0,   4,   0,   0,   0,   0,   4,   0,   0,   0],
            [  1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   1,   0,   0],
            [  1,   1,   1,   1, 100,   1,   1,   1,   1,   1,   1,   0,   0],
            [  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0],
        ],
        'fog': None,
        'pirate': [
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -1],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
        ],
    },
    71: {
        'grid': [
            [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
            [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
            [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
            [1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1],
            [1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1],
            [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
            [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
            [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
        ],
        'fog': None,
        'pirate': [
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-1, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
            [-2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2],
        ],
    },
}

# Corner points (row, col) of the traced ways of the given stages, entry first; the last point lies
# one step beyond the border, where the enemies leave the screen. Stage 71 has no corridor: its
# enemies come in anywhere on the border and make for the two free squares in the middle.
GIVEN_PATHS = {
    0: [[(2, 0), (2, 3), (4, 3), (4, 7), (1, 7), (1, 11)]],
    1: [[(5, 1), (1, 1), (1, 6), (3, 6), (3, 11)], [(0, 6), (3, 6), (3, 11)]],
    30: [[(5, 3), (3, 3), (3, 1), (0, 1), (-1, 1)]],
    46: [[(5, 5), (2, 5), (2, 11)], [(2, 0), (2, 11)], [(0, 5), (2, 5), (2, 11)]],
    56: [[(3, 12), (3, -1)]],
    71: [[(4, 5), (3, 5)]],
}

# Path layout of each stage (the stage table's `way`): 1 two paths, 3 three paths, 4 the pirate
# ship, 0 one path. Two paths also run from a single entry where the way forks (7, 13, 78) and on
# the sea stages 52 and 55, whose waves alternate between two branches of one entrance. The ship
# lands at the right-hand entry of 48, 49, 57 and 58 and its crew runs straight left; their one
# path still serves storms and summoned enemies.
WAY = {1: 1, 7: 1, 13: 1, 22: 1, 40: 1, 52: 1, 55: 1, 78: 1, 81: 1, 82: 1, 46: 3,
       48: 4, 49: 4, 57: 4, 58: 4}

# Ways traced by hand where two entries must meet at one exact square (the cells are still laid by
# the generator): stage 82's ways from both side borders meet in column 4 and leave at the top.
WAY_SKETCH = {
    82: [[(3, 0), (3, 4), (0, 4), (-1, 4)], [(3, 10), (3, 4), (0, 4), (-1, 4)]],
}

# Boss routes (row, col), start first: the captain of stage 56 sends his three shadows from the
# right-hand entry along the top row, the middle row and the bottom row. They run over squares
# without a build cell, and no two are the same.
BOSS_ROUTES = {
    56: [[(3, 12), (0, 12), (0, -1)], [(3, 12), (3, -1)], [(3, 12), (6, 12), (6, -1)]],
}

# Squares shared by the two branches of a forking way before they part.
FORK_PREFIX = {7: 2, 13: 3, 78: 2}

# One-path stages whose waves send an enemy along path 2: "FishManYellow" before stage 36 walks a
# copy of path 1; "NagaPrince" (68) and "NagaKing" (71) circle, so path 2 there is a loop.
SIDE_PATH = {30: 'copy', 31: 'copy', 34: 'copy', 68: 'loop', 71: 'loop'}

# Water on the way ("Sea" tiles, where the yellow fish-man swims): all of path 2 where it walks a
# copy of path 1, and every second leg of path 1 (from the second on; the only one of a one-leg
# way) on the sea stages 60 to 71.
WATER_COPY = (30, 31, 34)
WATER_LEGS = range(60, 72)

# Axe points ("PointAxe" triggers) of the naga prince: corners of stage 68's path-2 loop, by their
# index among the loop's corners after its entry.
AXE_CORNERS = {68: (1, 3)}

# Squares left without a cell whatever the design: stage 83 keeps its top three rows open.
FORCED_EMPTY = {83: {(r, c) for r in range(3) for c in range(11)}}

# Totals over all 84 stages that the per-stage profiles leave open.
TOTAL_DEFENCE_BETWEEN = 185   # defence cells with empty squares on both sides in a row or column
TOTAL_DEFENCE_SPOT = 68       # defence cells carrying a pirate spot (outside chapters 4 and 5)
TOTAL_FOG_TREE = 38           # tree cells under fog
TOTAL_FOG_DEFENCE = 34        # defence cells under fog

UP, RIGHT, DOWN, LEFT = (-1, 0), (0, 1), (1, 0), (0, -1)
DIRS = (UP, RIGHT, DOWN, LEFT)


def sea(stage):
    return 48 <= stage <= 71


def layout_paths(way):
    return {1: 2, 3: 3}.get(way, 1)


def inside(R, C, p):
    return 0 <= p[0] < R and 0 <= p[1] < C


def add(p, d):
    return (p[0] + d[0], p[1] + d[1])


def nbrs(p):
    return [add(p, d) for d in DIRS]


def side_of(R, C, p):
    """Border side beyond which a point just outside the map lies: 'T', 'B', 'L' or 'R'."""
    r, c = p
    if r < 0:
        return 'T'
    if r >= R:
        return 'B'
    if c < 0:
        return 'L'
    return 'R'


def sides_of(R, C, p):
    """Every border side a square lies on (two for a corner)."""
    r, c = p
    return {side for side, on in (('T', r == 0), ('B', r == R - 1), ('L', c == 0), ('R', c == C - 1)) if on}


def expand(corners):
    """Squares of a polyline of axis-aligned corner points, the first and last included."""
    out = [corners[0]]
    for a, b in zip(corners, corners[1:]):
        dr = (b[0] > a[0]) - (b[0] < a[0])
        dc = (b[1] > a[1]) - (b[1] < a[1])
        assert dr == 0 or dc == 0, (a, b)
        p = a
        while p != b:
            p = (p[0] + dr, p[1] + dc)
            out.append(p)
    return out


def corners_of(squares):
    """Corner points of a square sequence: the ends and every square where the direction turns."""
    out = [squares[0]]
    for i in range(1, len(squares) - 1):
        a, b, c = squares[i - 1], squares[i], squares[i + 1]
        if (b[0] - a[0], b[1] - a[1]) != (c[0] - b[0], c[1] - b[1]):
            out.append(b)
    out.append(squares[-1])
    return out


def spot_map(R, C, paths):
    """Pirate spot numbers k (1..8) of the squares of the ways: 1 + the fewest steps from an entry."""
    best = {}
    for path in paths:
        for i, p in enumerate(path):
            if inside(R, C, p) and i < 8 and (p not in best or best[p] > i + 1):
                best[p] = i + 1
    return best


def walk(R, C, start, d, rng, blocked, join=frozenset(), min_len=9, max_len=40, entry_side=frozenset()):
    """Random corridor from start heading d: straight runs of 2 to 5 squares (the first 1 to 4)
    with left or right turns, never touching itself or a blocked square, until it steps off the
    map (the exit, not beyond a side the entry lies on) or straight onto a join square. Returns
    (squares, end) or None; end is the off-map point or the join square (included in squares)."""
    path = [start]
    own = {start}
    must_join = False
    while len(path) <= max_len:
        run = rng.randint(1, 4) if len(path) == 1 else rng.randint(2, 5)
        for _ in range(run):
            cur = path[-1]
            nxt = add(cur, d)
            if not inside(R, C, nxt):
                if must_join or len(path) < min_len or side_of(R, C, nxt) in entry_side:
                    return None
                return path, nxt
            if nxt in join:
                path.append(nxt)
                return path, nxt
            if must_join or nxt in own or nxt in blocked:
                return None
            for nb in nbrs(nxt):
                if nb == cur:
                    continue
                if nb in own or nb in blocked:
                    return None
                if nb in join:
                    if nb != add(nxt, d):
                        return None
                    must_join = True
            path.append(nxt)
            own.add(nxt)
        if must_join:
            continue
        d = rng.choice([(d[1], -d[0]), (-d[1], d[0])])
    return None


def inward(R, C, e, rng):
    opts = []
    if e[0] == 0:
        opts.append(DOWN)
    if e[0] == R - 1:
        opts.append(UP)
    if e[1] == 0:
        opts.append(RIGHT)
    if e[1] == C - 1:
        opts.append(LEFT)
    return rng.choice(opts)


def pass_order(entries):
    """Entries in the order the battle's pirate pass meets them: bottom row first, left to right."""
    return sorted(entries, key=lambda e: (-e[0], e[1]))


def design_ways(prof, rng):
    """Layout paths of a generated stage as square lists (exit point last), or None."""
    s, R, C = prof[0], prof[1], prof[2]
    entries = pass_order(prof[10])
    target_spots = prof[11]
    way = WAY.get(s, 0)
    if s in WAY_SKETCH:
        return [expand(corners) for corners in WAY_SKETCH[s]]
    e0 = entries[0]
    # a way that runs through the map rather than cutting a corner: at least 60 % of the squares
    # that may lie on it (empty squares and defence cells), within the map's span
    budget = prof[7] + prof[4]
    reach = max(9, min(int(budget * 0.6), R + C - 2))
    first = walk(R, C, e0, inward(R, C, e0, rng), rng, frozenset(), min_len=reach,
                 entry_side=sides_of(R, C, e0))
    if first is None:
        return None
    a, a_end = first
    a = a + [a_end]
    paths = [a]
    if layout_paths(way) == 2 and len(entries) == 1:
        f = FORK_PREFIX.get(s) or rng.randint(2, 4)
        if len(a) < f + 2:
            return None
        base = a[f - 1]
        da = (a[f][0] - base[0], a[f][1] - base[1])
        db = rng.choice([(da[1], -da[0]), (-da[1], da[0])])
        blocked = frozenset(a)
        start = add(base, db)
        if not inside(R, C, start) or start in blocked:
            return None
        if any(nb in blocked for nb in nbrs(start) if nb != base):
            return None
        branch = walk(R, C, start, db, rng, blocked, min_len=max(1, 9 - f),
                      entry_side=sides_of(R, C, e0))
        if branch is None:
            return None
        b, b_end = branch
        paths.append(a[:f] + b + [b_end])
    elif len(entries) >= 2:
        for e in entries[1:]:
            occupied = set(p for path in paths for p in path if inside(R, C, p))
            res = walk(R, C, e, inward(R, C, e, rng), rng, frozenset(), join=frozenset(occupied),
                       min_len=9, entry_side=sides_of(R, C, e))
            if res is None:
                return None
            b, b_end = res
            if b_end in occupied:
                host = next(path for path in paths if b_end in path)
                b = b + host[host.index(b_end) + 1:]
            else:
                b = b + [b_end]
            paths.append(b)
    if target_spots is not None:
        spots = spot_map(R, C, paths)
        if len(spots) != target_spots:
            return None
        for path in paths:
            if not any(spots.get(p) == 8 for p in path):
                return None
    return paths


def fog_mask(prof, rng):
    """Fogged squares of a chapter-3 stage: whole rows or columns in one or two blocks, leaving a
    clear band open."""
    s, R, C, F = prof[0], prof[1], prof[2], prof[8]
    every = {(r, c) for r in range(R) for c in range(C)}
    if s == 42:
        return every - {(r, c) for r in range(3) for c in range(2)}
    if s == 44:
        return {p for p in every if p[1] != 6}
    if s == 38:
        return {p for p in every if p[0] < 4}
    if (R * C - F) % R == 0:
        k = (R * C - F) // R
        c0 = rng.randint(1, C - k - 1)
        return {p for p in every if not c0 <= p[1] < c0 + k}
    if (R * C - F) % C == 0:
        k = (R * C - F) // C
        r0 = rng.randint(0, R - k)
        return {p for p in every if not r0 <= p[0] < r0 + k}
    # five whole columns on one side, a block of four rows by four columns on the other, and the
    # two columns between them open
    assert F == 5 * R + 4 * 4, (s, F)
    top = rng.random() < 0.5
    rows = range(0, 4) if top else range(R - 4, R)
    fog = {(r, c) for r in range(R) for c in range(5)} | {(r, c) for r in rows for c in range(7, 11)}
    if rng.random() < 0.5:
        fog = {(r, C - 1 - c) for r, c in fog}
    return fog


class Shares:
    """Hands each stage its part of a total, in proportion to a weight, carrying any shortfall."""

    def __init__(self, total, weights):
        self.left = total
        self.weight_left = sum(weights.values())
        self.weights = weights

    def target(self, stage):
        w = self.weights.get(stage, 0)
        if w == 0 or self.weight_left == 0:
            return 0
        return int(round(self.left * w / self.weight_left))

    def take(self, stage, amount):
        self.left -= amount
        self.weight_left -= self.weights.get(stage, 0)


def lay_cells(prof, paths, fog, rng, want):
    """Lays the cells around the ways. want: targets for the defence cells under a spot ('spot'),
    between two empty squares ('between'), under fog ('fogdef') and the trees under fog
    ('fogtree'). Returns the grid or None."""
    s, R, C, n1, n4, n100, n102, n0 = prof[:8]
    fogged = fog or set()
    way = []
    for path in paths:
        for p in path:
            if inside(R, C, p) and p not in way:
                way.append(p)
    wayset = set(way)
    keep_empty = set()
    for path in paths:
        inner = [p for p in path if inside(R, C, p)]
        keep_empty.update(corners_of(inner))
        keep_empty.add(inner[-1])
        for p in inner:
            # forks and joins: a square whose way neighbours are not in one straight line
            on = [q for q in nbrs(p) if q in wayset]
            if len(on) != 2 or (on[0][0] != on[1][0] and on[0][1] != on[1][1]):
                keep_empty.add(p)
    spots = spot_map(R, C, paths) if prof[11] is not None else {}

    def region(p):
        return p in fogged

    zeros_fog = len(fogged) - prof[9]
    zeros_clear = R * C - len(fogged) - (n1 + n4 + n100 + n102 - prof[9])
    forced = FORCED_EMPTY.get(s, set())
    cand = [p for p in way if p not in keep_empty and p not in forced]
    rng.shuffle(cand)
    # defence cells on the way: `spot` of them under spots, the rest further on
    on_way = []
    def free(p):
        return all(q not in on_way for q in nbrs(p))
    want_spot = want['spot']
    for p in cand:
        if len(on_way) < want_spot and p in spots and free(p):
            on_way.append(p)
    if len(on_way) < want_spot:
        return None
    extra = rng.randint(0, max(0, min(n4, want['between']) - want_spot))
    for p in cand:
        if extra == 0:
            break
        if p not in spots and p not in on_way and free(p):
            on_way.append(p)
            extra -= 1
    way_empty = [p for p in way if p not in on_way]
    need_fog = zeros_fog - sum(1 for p in way_empty if region(p))
    need_clear = zeros_clear - sum(1 for p in way_empty if not region(p))
    if need_fog < 0 or need_clear < 0:
        return None
    rest = [(r, c) for r in range(R) for c in range(C) if (r, c) not in wayset]
    rng.shuffle(rest)
    rest.sort(key=lambda p: p not in forced)
    fog_rest = [p for p in rest if region(p)]
    clear_rest = [p for p in rest if not region(p)]
    if need_fog > len(fog_rest) or need_clear > len(clear_rest):
        return None
    empty = set(way_empty) | set(fog_rest[:need_fog]) | set(clear_rest[:need_clear])
    if not forced <= empty:
        return None
    grid = {p: 0 for p in empty}
    for p in on_way:
        grid[p] = 4

    def is_empty(p):
        return inside(R, C, p) and p in empty

    def between(p):
        r, c = p
        return ((is_empty((r, c - 1)) and is_empty((r, c + 1)))
                or (is_empty((r - 1, c)) and is_empty((r + 1, c))))

    if not all(between(p) for p in on_way):
        return None
    cells = [p for p in rest if p not in empty]
    pools = {}
    for p in cells:
        if any(is_empty(q) for q in nbrs(p)):
            pools.setdefault((between(p), region(p)), []).append(p)
    left = n4 - len(on_way)
    need_between = want['between'] - len(on_way)
    need_fogdef = want['fogdef'] - sum(1 for p in on_way if region(p))
    splits = []
    for bf in range(0, left + 1):
        bc = need_between - bf
        nf = need_fogdef - bf
        nc = left - bf - bc - nf
        if min(bc, nf, nc) < 0:
            continue
        counts = {(True, True): bf, (True, False): bc, (False, True): nf, (False, False): nc}
        if all(len(pools.get(k, [])) >= v for k, v in counts.items()):
            splits.append(counts)
    if not splits:
        return None
    for key, count in rng.choice(splits).items():
        for p in pools.get(key, [])[:count]:
            grid[p] = 4
    build = [p for p in cells if p not in grid]
    fog_build = [p for p in build if region(p)]
    clear_build = [p for p in build if not region(p)]
    tf = want['fogtree']
    if tf > len(fog_build) or n100 - tf > len(clear_build) or n100 - tf < 0:
        return None
    for p in fog_build[:tf] + clear_build[:n100 - tf]:
        grid[p] = 100
    build = [p for p in build if p not in grid]
    rng.shuffle(build)
    for p in build[:n102]:
        grid[p] = 102
    for p in build[n102:]:
        grid[p] = 1
    return [[grid[(r, c)] for c in range(C)] for r in range(R)]


def measure(prof, grid, paths, fog):
    """The steered totals of one stage's maps."""
    s, R, C = prof[0], prof[1], prof[2]
    fogged = fog or set()
    spots = spot_map(R, C, paths) if prof[11] is not None else {}

    def is_empty(r, c):
        return 0 <= r < R and 0 <= c < C and grid[r][c] == 0

    m = {'spot': 0, 'between': 0, 'fogdef': 0, 'fogtree': 0}
    for r in range(R):
        for c in range(C):
            if grid[r][c] == 4:
                m['spot'] += (r, c) in spots
                m['between'] += ((is_empty(r, c - 1) and is_empty(r, c + 1))
                                 or (is_empty(r - 1, c) and is_empty(r + 1, c)))
                m['fogdef'] += (r, c) in fogged
            if grid[r][c] == 100:
                m['fogtree'] += (r, c) in fogged
    return m


def side_path(kind, R, C, path):
    """Path 2 of a one-path stage: a copy of path 1, or a loop along it and back."""
    if kind == 'copy':
        return list(path)
    inner = [p for p in path if inside(R, C, p)]
    if len(inner) < 2:
        return list(inner)
    return inner + inner[-2:0:-1]


def design_stage(prof, shares):
    s, R, C = prof[0], prof[1], prof[2]
    rng = random.Random(SEED * 100 + s)
    want = {k: shares[k].target(s) for k in shares}
    best = None
    for attempt in range(60000):
        fog = fog_mask(prof, rng) if prof[8] else None
        paths = design_ways(prof, rng)
        if paths is None:
            continue
        for _ in range(10):
            grid = lay_cells(prof, paths, fog, rng, want)
            if grid is not None:
                best = (grid, paths, fog)
                break
        if best:
            break
    if best is None:
        # the totals' share could not be met here: take any sound design and let later stages
        # make up the difference
        for delta in (1, -1, 2, -2, 3, -3):
            for key in ('between', 'spot', 'fogdef', 'fogtree'):
                trial = dict(want)
                trial[key] = max(0, trial[key] + delta)
                for attempt in range(3000):
                    fog = fog_mask(prof, rng) if prof[8] else None
                    paths = design_ways(prof, rng)
                    if paths is None:
                        continue
                    grid = lay_cells(prof, paths, fog, rng, trial)
                    if grid is not None:
                        best = (grid, paths, fog)
                        break
                if best:
                    break
            if best:
                break
    if best is None:
        sys.exit('stage %d: no design fits its profile' % s)
    grid, paths, fog = best
    got = measure(prof, grid, paths, fog)
    for k in shares:
        shares[k].take(s, got[k])
    return grid, paths, fog


def given_stage(s):
    g = GIVEN[s]
    R, C = len(g['grid']), len(g['grid'][0])
    paths = [expand(corners) for corners in GIVEN_PATHS[s]]
    fog = None
    if g['fog']:
        fog = {(r, c) for r in range(R) for c in range(C) if g['fog'][r][c] == 1}
    return g['grid'], paths, fog


def pirate_of(prof, paths):
    s, R, C = prof[0], prof[1], prof[2]
    if sea(s):
        entry = prof[10][0]
        return [[-1 if (r, c) == entry else -2 for c in range(C)] for r in range(R)]
    spots = spot_map(R, C, paths)
    return [[-spots.get((r, c), 0) for c in range(C)] for r in range(R)]


def check_profile(prof, grid, pirate, fog):
    s, R, C, n1, n4, n100, n102, n0, F, Fc = prof[:10]
    flat = [v for row in grid for v in row]
    assert len(grid) == R and all(len(row) == C for row in grid), s
    got = tuple(flat.count(v) for v in (1, 4, 100, 102, 0))
    assert got == (n1, n4, n100, n102, n0), (s, got)
    fogged = fog or set()
    assert len(fogged) == F and sum(1 for r, c in fogged if grid[r][c] > 0) == Fc, s
    entries = {(r, c) for r in range(R) for c in range(C) if pirate[r][c] == -1}
    assert entries == set(prof[10]), (s, entries)


def design_all():
    profiles = {p[0]: p for p in PROFILES}
    generated = [s for s in range(84) if s not in GIVEN]
    weights = {
        'spot': {s: profiles[s][4] for s in generated if not sea(s)},
        'between': {s: profiles[s][4] for s in generated},
        'fogdef': {s: profiles[s][4] for s in generated if profiles[s][8]},
        'fogtree': {s: profiles[s][5] for s in generated if profiles[s][8]},
    }
    totals = {'spot': TOTAL_DEFENCE_SPOT, 'between': TOTAL_DEFENCE_BETWEEN,
              'fogdef': TOTAL_FOG_DEFENCE, 'fogtree': TOTAL_FOG_TREE}
    stages = {}
    for s in GIVEN:
        grid, paths, fog = given_stage(s)
        stages[s] = (grid, paths, fog)
        got = measure(profiles[s], grid, paths, fog)
        for k in totals:
            totals[k] -= got[k]
    shares = {k: Shares(totals[k], weights[k]) for k in totals}
    for s in generated:
        stages[s] = design_stage(profiles[s], shares)
    short = {k: v.left for k, v in shares.items() if v.left != 0}
    if short:
        sys.exit('totals missed by %s' % short)
    out = {}
    for s in range(84):
        prof = profiles[s]
        grid, paths, fog = stages[s]
        pirate = GIVEN[s]['pirate'] if s in GIVEN else pirate_of(prof, paths)
        check_profile(prof, grid, pirate, fog)
        R, C = prof[1], prof[2]
        path_list = [corners_of(p) for p in paths]
        if s in SIDE_PATH:
            path_list.append(corners_of(side_path(SIDE_PATH[s], R, C, paths[0])))
        out[s] = (grid, pirate, fog, path_list)
    return out


HEADER = '// Generated by tools/mapgen/mapgen.py; edit the generator, not this file.\n'


def table(name, rows, width):
    lines = ['constexpr int32_t %s[] = {' % name]
    for row in rows:
        lines.append('    ' + ' '.join(('%d,' % v).rjust(width + 1) for v in row))
    lines.append('};')
    return lines


def emit_maps(out):
    lines = [HEADER.rstrip(),
             '// Maps of the campaign stages, row 0 at the top, columns left to right.',
             '// Grid: 0 no cell, 1 build, 4 defence, 100 build with a tree, 102 build with a fire altar.',
             '// Pirate: -1 entry, -k water-pirate spot k, 0 nothing. Fog: 1 starts under fog.',
             '']
    for s in range(84):
        grid, pirate, fog, _ = out[s]
        R, C = len(grid), len(grid[0])
        lines.append('// Stage %d (%d x %d)' % (s, R, C))
        lines += table('kGrid%d' % s, grid, 3)
        lines += table('kPirate%d' % s, pirate, 2)
        if fog:
            lines += table('kFog%d' % s, [[1 if (r, c) in fog else 0 for c in range(C)]
                                          for r in range(R)], 1)
        lines.append('')
    lines.append('constexpr StageMapSource kStageMapSources[] = {')
    for s in range(84):
        grid, _, fog, _ = out[s]
        lines.append('    {%d, %d, kGrid%d, kPirate%d, %s},' % (
            len(grid), len(grid[0]), s, s, ('kFog%d' % s) if fog else 'nullptr'))
    lines.append('};')
    return '\n'.join(lines) + '\n'


def emit_paths(out):
    lines = [HEADER.rstrip(),
             '// Enemy paths of the campaign stages: waypoints as {col, row}, entry first; a last point',
             '// one step beyond the border is where enemies leave the map.',
             '']
    letters = 'abc'
    for s in range(84):
        paths = out[s][3]
        lines.append('// Stage %d, way %d' % (s, WAY.get(s, 0)))
        for i, path in enumerate(paths):
            pts = ', '.join('{%d, %d}' % (c, r) for r, c in path)
            lines.append('constexpr GridPoint kPath%d%s[] = {%s};' % (s, letters[i], pts))
    lines.append('')
    lines.append('constexpr StagePathSource kStagePathSources[] = {')
    for s in range(84):
        paths = out[s][3]
        spans = ', '.join('{kPath%d%s, %d}' % (s, letters[i], len(p)) for i, p in enumerate(paths))
        lines.append('    {%d, %d, {%s}},' % (WAY.get(s, 0), len(paths), spans))
    lines.append('};')
    return '\n'.join(lines) + '\n'


def water_of(stage, path_list):
    """Water squares (row, col) of a stage, in walking order, each once."""
    squares = []
    if stage in WATER_COPY and len(path_list) > 1:
        squares = expand(path_list[1])
    elif stage in WATER_LEGS:
        corners = path_list[0]
        legs = list(zip(corners, corners[1:]))
        picked = legs[1::2] or legs[:1]
        for a, b in picked:
            squares += expand([a, b])
    out = []
    for p in squares:
        if p not in out:
            out.append(p)
    return out


def emit_water(out):
    lines = ['stage,template,col,row',
             '# ' + HEADER.strip()[3:],
             '# Water squares of the ways (GridGamePlay/Sea) and the naga prince\'s axe points',
             '# (GridGamePlay/PointAxe), as squares of the stage grid.']
    for s in range(84):
        grid, _, _, path_list = out[s]
        R, C = len(grid), len(grid[0])
        for r, c in water_of(s, path_list):
            if inside(R, C, (r, c)):
                lines.append('%d,GridGamePlay/Sea,%d,%d' % (s, c, r))
        if s in AXE_CORNERS:
            loop = path_list[1][1:]
            for i in AXE_CORNERS[s]:
                r, c = loop[i]
                lines.append('%d,GridGamePlay/PointAxe,%d,%d' % (s, c, r))
    return '\n'.join(lines) + '\n'


def emit_boss_routes(out):
    """The boss routes of BOSS_ROUTES, checked against the stage's grid: every square free of
    build cells, the routes distinct."""
    lines = ['', '// Boss routes of the stages whose scene boss sends enemies along routes of its own:',
             '// waypoints as {col, row}, start first.', '']
    for s in sorted(BOSS_ROUTES):
        grid = out[s][0]
        R, C = len(grid), len(grid[0])
        routes = BOSS_ROUTES[s]
        squares = [expand(r) for r in routes]
        for sq in squares:
            for p in sq:
                assert not inside(R, C, p) or grid[p[0]][p[1]] in (0, 4), ('boss route over a cell', s, p)
        assert len({tuple(sq) for sq in squares}) == len(squares), ('boss routes repeat', s)
        for i, route in enumerate(routes):
            pts = ', '.join('{%d, %d}' % (c, r) for r, c in route)
            lines.append('constexpr GridPoint kBossRoute%d%s[] = {%s};' % (s, 'abc'[i], pts))
    lines.append('')
    lines.append('constexpr StageBossRouteSource kStageBossRouteSources[] = {')
    for s in sorted(BOSS_ROUTES):
        routes = BOSS_ROUTES[s]
        spans = ', '.join('{kBossRoute%d%s, %d}' % (s, 'abc'[i], len(r)) for i, r in enumerate(routes))
        lines.append('    {%d, %d, {%s}},' % (s, len(routes), spans))
    lines.append('};')
    return '\n'.join(lines) + '\n'


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--check', action='store_true', help='compare with the committed files')
    ap.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
    args = ap.parse_args()
    out = design_all()
    files = {
        os.path.join(args.root, 'stage_tables', 'generated', 'StageMapsData.inc'): emit_maps(out),
        os.path.join(args.root, 'stage_tables', 'generated', 'StagePathsData.inc'): emit_paths(out) + emit_boss_routes(out),
        os.path.join(args.root, 'assets', 'units', 'map_structures_water.csv'): emit_water(out),
    }
    stale = []
    for path, text in files.items():
        old = None
        if os.path.exists(path):
            with open(path, encoding='utf-8') as f:
                old = f.read()
        if old == text:
            continue
        if args.check:
            stale.append(path)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as f:
                f.write(text)
    if stale:
        print('out of date: ' + ', '.join(stale))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
