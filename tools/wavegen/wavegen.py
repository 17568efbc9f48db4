#!/usr/bin/env python3
"""Designs the wave tables of the campaign and the endless mode and writes them as C++ constants.

    python3 tools/wavegen/wavegen.py           rewrite stage_tables/generated/DataGamePlayWavesData.inc
    python3 tools/wavegen/wavegen.py --check   exit 1 when the committed file is not what this makes

The outline (outline.py) fixes the shape of every stage and period; the rows it does not give are
designed here. The result depends on nothing but these two files: the random source is our own and
seeded, so every run writes the same bytes.

Design of a campaign stage: the stage's regular enemies are ranked by toughness; early waves draw
from the weaker ones in the three-step pattern (lead, fill, fill), later waves from all of them with
the tougher ones weighted up, so a stage hardens as its levels rise. Treasure goblins open the third
or fourth wave, jokers come late, bosses keep the rows the outline gives them. The opening wave of
many stages is a single kind, and later stages of a chapter take up waves of earlier ones.

Design of an endless set: each enemy comes in at its first wave and is drawn with a weight that
grows from there; the counts of the mix are then met exactly by moving single enemies between
rows, never touching a row given by hand, a copied row or the first and last sighting of a kind.
"""
import math
import os
import sys

sys.dont_write_bytecode = True  # leave no cache beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outline as O  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
OUTPUT = os.path.join(ROOT, 'stage_tables', 'generated', 'DataGamePlayWavesData.inc')

MASK = (1 << 64) - 1
TREASURE, JOKER = 10, 11
DISTINCT_CAMPAIGN_ROWS = 935
MONO_ROWS = 58
TREASURE_TOTAL, TREASURE_FIRST = 137, 75


class Rng:
    """splitmix64: small, fast and the same on every Python."""

    def __init__(self, seed):
        self.state = seed & MASK

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def unit(self):
        return (self.next() >> 11) / float(1 << 53)

    def weighted(self, items, weights):
        total = sum(weights)
        x = self.unit() * total
        for item, w in zip(items, weights):
            x -= w
            if x < 0:
                return item
        return items[-1]

    def shuffle(self, seq):
        for i in range(len(seq) - 1, 0, -1):
            j = self.below(i + 1)
            seq[i], seq[j] = seq[j], seq[i]


# ---------------------------------------------------------------------------------------------
# [SECTION] Toughness
# ---------------------------------------------------------------------------------------------

# The armoured guards carry their toughness in their armour, not in their hit points: rank them
# above the plain guard they are made from.
ARMOURED_FROM = {84: 80, 85: 81, 86: 82, 87: 83}


def toughness(enemy):
    if enemy in ARMOURED_FROM:
        return 1.4 * toughness(ARMOURED_FROM[enemy])
    _, hp, per_level, attack = O.ENEMIES[enemy]
    # Past a thousand, attack only says "kills what it touches"; it does not make a kind tougher.
    return hp + 10 * per_level + 2 * min(attack, 1000)


# ---------------------------------------------------------------------------------------------
# [SECTION] Campaign
# ---------------------------------------------------------------------------------------------

# Enemies that a stage sends only at fixed places: stage -> [(id, [(wave, position)])].
RARE = {
    11: [(13, [(14, 0)])],              # the worm heads the last wave
    32: [(41, [(4, 11)])],              # the water dragon rises once
    41: [(50, [(15, 11)])],             # the red shadow demon, once
    56: [(16, [(8, 6)])],               # a cut-purse among the sailors, once
    67: [(79, [(9, 5)])],               # shells
    68: [(79, [(14, 4), (17, 8)])],
    76: [(95, [(15, 11)])],             # the wolf marquis leads the pack once
}


def row_length(stage, wave):
    p = O.STAGES[stage]
    if wave in p['one']:
        return 1
    return p['lengths'].get(wave, p['length'])


def regular_pool(stage):
    rare = {e for e, _ in RARE.get(stage, [])}
    pool = [e for e in O.STAGES[stage]['ids'] if e not in (TREASURE, JOKER) and e not in rare]
    return sorted(pool, key=lambda e: (toughness(e), e))


def treasure_counts():
    """Goblins per stage: one in every stage that has them, more in long stages."""
    stages = [s for s in range(84) if TREASURE in O.STAGES[s]['ids'] and s not in O.FIXED_STAGES]
    fixed = sum(r.count(TREASURE) for rows in O.FIXED_STAGES.values() for r in rows)
    counts = {s: 1 + (O.STAGES[s]['rows'] >= 15) + (O.STAGES[s]['rows'] >= 18) for s in stages}
    want = TREASURE_TOTAL - fixed
    by_length = sorted(stages, key=lambda s: (-O.STAGES[s]['rows'], s))
    i = 0
    while sum(counts.values()) < want:
        s = by_length[i % len(by_length)]
        if counts[s] < 4:
            counts[s] += 1
        i += 1
    i = 0
    while sum(counts.values()) > want:
        s = by_length[::-1][i % len(by_length)]
        if counts[s] > 1:
            counts[s] -= 1
        i += 1
    return counts


def plan_reserved():
    """(stage) -> {(wave, position): id} for goblins, jokers and rare enemies."""
    reserved = {s: {} for s in range(84)}
    fixed_first = sum(1 for rows in O.FIXED_STAGES.values() for r in rows if r[0] == TREASURE)
    extra_first = TREASURE_FIRST - fixed_first - len(treasure_counts())
    for s, items in RARE.items():
        for enemy, places in items:
            for place in places:
                reserved[s][place] = enemy

    def free_place(s, wave, pos):
        length = row_length(s, wave)
        for k in range(length):
            p = (pos + k - 1) % (length - 1) + 1 if pos > 0 else 0
            if (wave, p) not in reserved[s]:
                return (wave, p)
        raise RuntimeError('no free place')

    for s, count in sorted(treasure_counts().items()):
        rows = O.STAGES[s]['rows']
        one = O.STAGES[s]['one']
        first_wave = 3 if s % 2 == 0 else 4
        assert first_wave not in one and first_wave < rows
        reserved[s][(first_wave, 0)] = TREASURE
        for j in range(1, count):
            wave = min(rows - 1, round(rows * (0.45 + 0.5 * j / count)))
            while wave in one or wave == first_wave:
                wave -= 1
            if extra_first > 0 and j == 1 and (wave, 0) not in reserved[s]:
                reserved[s][(wave, 0)] = TREASURE
                extra_first -= 1
            else:
                reserved[s][free_place(s, wave, (5 * j + s) % 11 + 1)] = TREASURE
    assert extra_first == 0

    for s in range(84):
        if JOKER not in O.STAGES[s]['ids'] or s in O.FIXED_STAGES:
            continue
        rows = O.STAGES[s]['rows']
        one = O.STAGES[s]['one']
        waves = [rows - 2] + ([rows - 5] if rows >= 18 else [])
        for wave in waves:
            while wave in one:
                wave -= 1
            reserved[s][free_place(s, wave, (7 * s + wave) % 11 + 1)] = JOKER
    return reserved


def mono_stages(reserved):
    """Stages whose opening wave is a single kind, enough to bring the total to MONO_ROWS.

    Rows given by hand count, and so do the rows of a stage that sends a single regular kind
    (its waves without a goblin or a joker can be nothing else); no other row comes out that way."""
    fixed = sum(1 for rows in O.FIXED_STAGES.values() for r in rows if len(r) > 1 and len(set(r)) == 1)
    free = [s for s in range(84) if s not in O.FIXED_STAGES and s != 1]
    forced = 0
    for s in free:
        if len(regular_pool(s)) == 1:
            marked = {w for w, _ in reserved[s]}
            forced += sum(1 for w in range(O.STAGES[s]['rows'])
                          if w not in O.STAGES[s]['one'] and w not in marked)
    choice = [s for s in free if len(regular_pool(s)) > 1]
    ordered = [s for s in choice if s % 3 != 1] + [s for s in choice if s % 3 == 1]
    return set(ordered[:MONO_ROWS - fixed - forced])


def design_stage_one():
    # The rogues' stage: rogue and swordsman in turn, the swordsmen growing thicker.
    rows = []
    for wave in range(O.STAGES[1]['rows']):
        n = row_length(1, wave)
        if wave < 3:
            rows.append([2 if k % 2 == 0 else 0 for k in range(n)])
        else:
            rows.append([2 if k % 3 == 0 else 0 for k in range(n)])
    return rows


def thin_armour(s, rows, pool, reserved):
    """Keeps one armoured guard in every `armour` the draws gave; the others walk in unarmoured.

    Hard armour turns hit points into a count of hits, so on a stage whose waves climb to the top
    levels a field of armoured guards outlasts any number of hits that the stage's coins can buy;
    a stage that sets `armour` sends them as a sprinkle among the plain kinds. The swap draws
    nothing from the random source, so every other stage comes out as before."""
    keep = O.STAGES[s].get('armour')
    if not keep:
        return
    plain = [e for e in pool if e not in ARMOURED_FROM and e in ARMOURED_FROM.values()]
    assert plain, s
    toughest = max(plain, key=lambda e: (toughness(e), e))
    seen = 0
    for w, row in enumerate(rows):
        if w / max(1, len(rows) - 1) < 0.3:
            continue  # the opening waves keep their lead-and-fill pattern and their low levels
        for pos, enemy in enumerate(row):
            if enemy not in ARMOURED_FROM or (w, pos) in reserved[s]:
                continue
            seen += 1
            if seen % keep:
                base = ARMOURED_FROM[enemy]
                row[pos] = base if base in pool else toughest


def design_stage(s, reserved, mono, rng):
    p = O.STAGES[s]
    pool = regular_pool(s)
    n = len(pool)
    count = p['rows']
    rows = []
    for wave in range(count):
        if wave in p['one']:
            rows.append([p['one'][wave]])
            continue
        length = row_length(s, wave)
        t = wave / max(1, count - 1)
        if wave == 0 and s in mono:
            rows.append([pool[0]] * length)
            continue
        active = pool[:max(min(n, 2), math.ceil(n * (0.4 + 0.6 * t)))]
        k = len(active)
        weights = [1 + 2.5 * t * j / max(1, k - 1) for j in range(k)]
        row = []
        if t < 0.3 and k >= 2:
            lead = active[k // 2 + rng.below(k - k // 2)]
            fill = active[rng.below(max(1, k // 2))]
            row = [lead if i % 3 == 0 else fill for i in range(length)]
        elif t < 0.6:
            upper = active[k // 2:]
            for i in range(length):
                if i % 3 == 0:
                    row.append(upper[rng.below(len(upper))])
                else:
                    row.append(rng.weighted(active, weights))
        else:
            row = [rng.weighted(active, weights) for _ in range(length)]
        if k >= 2 and len(set(row)) == 1:
            # Only the chosen openings are a single kind.
            other = next(e for e in reversed(active) if e != row[0])
            row[next(i for i in range(length - 1, -1, -1) if (wave, i) not in reserved[s])] = other
        for (w, pos), enemy in reserved[s].items():
            if w == wave:
                row[pos] = enemy
        rows.append(row)

    thin_armour(s, rows, pool, reserved)

    # Every regular enemy of the stage must be sent at least once: the latest mixed row takes the
    # missing ones in place of an enemy the stage sends often.
    def counts():
        c = {}
        for w, r in enumerate(rows):
            if len(r) > 1:
                for e in r:
                    c[e] = c.get(e, 0) + 1
        return c

    for enemy in pool:
        if enemy in counts():
            continue
        placed = False
        for w in range(count - 1, -1, -1):
            if len(rows[w]) == 1 or (w == 0 and s in mono):
                continue
            c = counts()
            for pos in range(len(rows[w]) - 1, -1, -1):
                if (w, pos) in reserved[s] or c.get(rows[w][pos], 0) < 2:
                    continue
                rows[w][pos] = enemy
                placed = True
                break
            if placed:
                break
        assert placed, (s, enemy)
    return rows


def campaign_rows():
    rng = Rng(0x57A6E5)
    reserved = plan_reserved()
    mono = mono_stages(reserved)
    table = []
    for s in range(84):
        if s in O.FIXED_STAGES:
            table.append([list(r) for r in O.FIXED_STAGES[s]])
        elif s == 1:
            table.append(design_stage_one())
        else:
            table.append(design_stage(s, reserved, mono, rng))
    share_waves(table, reserved, mono)
    return table


def distinct_rows(table):
    return len({tuple(r) for rows in table for r in rows})


def share_waves(table, reserved, mono):
    """Later stages of a chapter take up waves of earlier ones until the table holds exactly
    DISTINCT_CAMPAIGN_ROWS different rows."""
    special = {TREASURE, JOKER} | {e for items in RARE.values() for e, _ in items}

    def plain(row):
        return len(row) > 1 and len(set(row)) > 1 and not special & set(row)

    if distinct_rows(table) < DISTINCT_CAMPAIGN_ROWS:
        raise RuntimeError('too few different rows before sharing: %d' % distinct_rows(table))
    max_waves = max(p['rows'] for p in O.STAGES)
    for wave in range(1, max_waves):
        for s in range(84):
            if distinct_rows(table) == DISTINCT_CAMPAIGN_ROWS:
                return
            if s in O.FIXED_STAGES or s == 1 or wave >= len(table[s]):
                continue
            if any(w == wave for w, _ in reserved[s]) or not plain(table[s][wave]):
                continue
            pool = set(regular_pool(s))
            first = 12 * (s // 12)
            for src in range(s - 1, first - 1, -1):
                if wave >= len(table[src]):
                    continue
                row = table[src][wave]
                if len(row) != len(table[s][wave]) or not plain(row) or not set(row) <= pool:
                    continue
                if row == table[s][wave]:
                    break
                old = table[s][wave]
                before = distinct_rows(table)
                table[s][wave] = list(row)
                sent = {e for r in table[s] if len(r) > 1 for e in r}
                if distinct_rows(table) != before - 1 or not pool <= sent:
                    table[s][wave] = old
                    continue
                break
    raise RuntimeError('could not share enough waves: %d distinct rows' % distinct_rows(table))


# ---------------------------------------------------------------------------------------------
# [SECTION] Endless
# ---------------------------------------------------------------------------------------------

class EndlessSet:
    def __init__(self, index):
        self.index = index
        self.count = O.ENDLESS_ROWS[index]
        self.rows = [None] * self.count
        self.locked = [[False] * 12 for _ in range(self.count)]
        self.source = list(range(self.count))  # row each row copies (itself when not a copy)
        for start, src, n in O.ENDLESS_BLOCKS[index]:
            for k in range(n):
                self.source[start + k] = self.source[src + k]
        self.weight = [0] * self.count  # how many waves each source row plays
        for w in range(self.count):
            self.weight[self.source[w]] += 1
        self.fixed = set()

    def fix(self, wave, ids):
        src = self.source[wave]
        if self.rows[src] is not None:
            assert self.rows[src] == ids, (self.index, wave)
        self.rows[src] = list(ids)
        self.fixed.add(src)

    def last_play(self, src):
        return max(w for w in range(self.count) if self.source[w] == src)

    def sources(self):
        return [w for w in range(self.count) if self.source[w] == w]


def allowed(mix, enemy, src, last_play):
    first, last, _ = mix[enemy]
    return first <= src and last_play <= last


def design_endless_set(es, mix, free_ids, restrict, preset, rng):
    """Fills every free row of the set from free_ids so that each meets its count in mix.

    restrict(src) narrows the ids a row may hold; preset(src) lists ids placed before the draw."""
    sources = [w for w in es.sources() if w not in es.fixed]
    for src in sources:
        row = list(preset(src))
        es.locked[src] = [True] * len(row) + [False] * (12 - len(row))
        lp = es.last_play(src)
        ids = [e for e in restrict(src, free_ids) if allowed(mix, e, src, lp)]
        assert ids, (es.index, src)

        def w_of(e):
            first, last, target = mix[e]
            span = sum(es.weight[x] for x in es.sources() if allowed(mix, e, x, es.last_play(x)))
            ramp = min(1.0, 0.25 + (src - first) / 12.0)
            return target / span * ramp

        weights = [w_of(e) for e in ids]
        while len(row) < 12:
            row.append(rng.weighted(ids, weights))
        es.rows[src] = row

    # The first and the last wave of every kind must hold it.
    for e in free_ids:
        first, last, _ = mix[e]
        for wave in (first, last):
            src = es.source[wave]
            row = es.rows[src]
            if any(row[k] == e and es.locked[src][k] for k in range(12)):
                continue
            if src in es.fixed:
                assert e in row, (es.index, e, wave)
                continue
            k = next((k for k in range(12) if row[k] == e and not es.locked[src][k]), None)
            if k is None:
                k = next(k for k in range(11, -1, -1) if not es.locked[src][k])
                row[k] = e
            es.locked[src][k] = True

    def tally():
        c = {}
        for w in range(es.count):
            for e in es.rows[es.source[w]]:
                c[e] = c.get(e, 0) + 1
        return c

    # Move single enemies from kinds that are over their count to kinds that are under it.
    for _ in range(20000):
        c = tally()
        over = [e for e in free_ids if c.get(e, 0) > mix[e][2]]
        under = [e for e in free_ids if c.get(e, 0) < mix[e][2]]
        if not over and not under:
            return
        best = None
        for src in sources:
            lp = es.last_play(src)
            m = es.weight[src]
            ids = restrict(src, free_ids)
            for k in range(12):
                if es.locked[src][k]:
                    continue
                o = es.rows[src][k]
                if o not in over or c[o] - mix[o][2] < m:
                    continue
                for u in under:
                    if u not in ids or not allowed(mix, u, src, lp) or mix[u][2] - c.get(u, 0) < m:
                        continue
                    # Prefer moves that keep a newly come kind scarce and an old one in decline.
                    score = (src - mix[u][0]) - (src - mix[o][0]) + 0.001 * rng.below(1000)
                    if best is None or score > best[0]:
                        best = (score, src, k, u)
        if best is None:
            raise RuntimeError('endless set %d: counts cannot be met: %r' %
                               (es.index, {e: (c.get(e, 0), mix[e][2]) for e in free_ids}))
        _, src, k, u = best
        es.rows[src][k] = u
    raise RuntimeError('endless set %d: no convergence' % es.index)


def arrange(row, rng):
    """Lays a row out: two kinds in the lead-fill-fill pattern, more kinds shuffled."""
    kinds = sorted(set(row), key=lambda e: (row.count(e), e))
    if len(kinds) == 2 and row.count(kinds[0]) == 4 and len(row) == 12:
        lead, fill = kinds
        return [lead if i % 3 == 0 else fill for i in range(12)]
    out = list(row)
    rng.shuffle(out)
    return out


def cutpurse_plan(es):
    """Waves of set 1 that hold the cut-purse, and how many each; 78 in all over 37 waves."""
    target = O.ENDLESS_MIX[1][16][2]
    waves = [3, 5, 7, 9, 11, 13, 16, 18, 20, 22, 25, 27, 41, 42, 43, 46, 48, 51, 57, 61, 63, 65,
             69, 73, 77, 79, 81, 85, 87, 93, 96, 99]
    plan = {w: 1 for w in waves}
    fixed = {w: r.count(16) for w, r in O.FIXED_ENDLESS[1].items()}
    played = sum(es.weight[w] for w in waves) + sum(1 for w, n in fixed.items() if n > 0)
    assert played == O.ENDLESS_CUTPURSE_WAVES, played
    used = sum(n * es.weight[w] for w, n in plan.items()) + sum(fixed.values())
    singles = [w for w in waves if es.weight[w] == 1]
    i = 0
    while used < target:
        plan[singles[i % len(singles)]] += 1
        used += 1
        i += 1
    return plan


def endless_sets():
    rng = Rng(0xE11D1E55)
    sets = [EndlessSet(i) for i in range(3)]
    for i, es in enumerate(sets):
        for wave, ids in O.FIXED_ENDLESS[i].items():
            if not (i == 2 and O.ENDLESS_TOWN_FOG_WAVES[0] <= wave <= O.ENDLESS_TOWN_FOG_WAVES[1]):
                es.fix(wave, ids)

    lo, hi = O.ENDLESS_TOWN_FOG_WAVES
    fog_lo, fog_hi = O.ENDLESS_FOG_ONLY_WAVES

    # Set 1 first: its waves 40-44 are also set 2's.
    s1 = sets[1]
    s1.fix(lo, O.FIXED_ENDLESS[2][lo])
    mix1 = O.ENDLESS_MIX[1]
    cut = cutpurse_plan(s1)
    town_fog_left = [e for e in O.ENDLESS_TOWN_FOG
                     if e not in O.FIXED_ENDLESS[2][lo] and e != 16]

    def preset1(src):
        ids = [16] * cut.get(src, 0)
        if src in O.ENDLESS_TREASURE[1]:
            ids.append(TREASURE)
        if src == 71 or src == 92:
            ids.append(15)
        if lo < src <= hi:
            ids += town_fog_left[(src - lo - 1)::(hi - lo)]
        return ids

    def restrict1(src, ids):
        if fog_lo <= src <= fog_hi:
            return [e for e in ids if e in O.ENDLESS_FOG_DEMONS]
        if lo <= src <= hi:
            return [e for e in ids if e in O.ENDLESS_TOWN_FOG]
        return ids

    free1 = [e for e in mix1 if e not in (16, 15)]
    design_endless_set(s1, mix1, free1, restrict1, preset1, rng)

    s2 = sets[2]
    for w in range(lo, hi + 1):
        s2.fix(w, s1.rows[s1.source[w]])
    mix2 = O.ENDLESS_MIX[2]

    def preset2(src):
        return [TREASURE] if src in O.ENDLESS_TREASURE[2] else []

    design_endless_set(s2, mix2, list(mix2), lambda src, ids: ids, preset2, rng)

    s0 = sets[0]
    mix0 = O.ENDLESS_MIX[0]

    def preset0(src):
        return [TREASURE] if src in O.ENDLESS_TREASURE[0] else []

    design_endless_set(s0, mix0, list(mix0), lambda src, ids: ids, preset0, rng)

    out = []
    for es in sets:
        laid = {}
        for src in es.sources():
            laid[src] = es.rows[src] if src in es.fixed else arrange(es.rows[src], rng)
        out.append([list(laid[es.source[w]]) for w in range(es.count)])
    # Waves 40-44 of set 2 are laid out as in set 1.
    for w in range(lo, hi + 1):
        out[2][w] = list(out[1][w])
    return out


# ---------------------------------------------------------------------------------------------
# [SECTION] Output
# ---------------------------------------------------------------------------------------------

def wrap(values, indent='    ', width=100):
    lines, line = [], indent
    for v in values:
        text = '%d, ' % v
        if len(line) + len(text) > width:
            lines.append(line.rstrip())
            line = indent
        line += text
    if line.strip():
        lines.append(line.rstrip())
    return lines


def render(campaign, endless):
    out = []
    out.append('// Generated by tools/wavegen/wavegen.py from tools/wavegen/outline.py: change those and run')
    out.append('// the generator again rather than editing this file.')
    out.append('#include <cstdint>')
    out.append('')
    out.append('namespace wave_data {')
    out.append('')
    out.append('inline constexpr int32_t kStageCount = 84;')
    out.append('')
    out.append('// Campaign waves: rows of each stage, the length of every row, then every enemy id.')
    out.append('inline constexpr int32_t kMonsterRowCount[%d] = {' % len(campaign))
    out += wrap(len(rows) for rows in campaign)
    out.append('};')
    nrows = sum(len(rows) for rows in campaign)
    out.append('inline constexpr int32_t kMonsterRowLength[%d] = {' % nrows)
    for s, rows in enumerate(campaign):
        out.append('    ' + ' '.join('%d,' % len(r) for r in rows) + '  // stage %d' % s)
    out.append('};')
    nids = sum(len(r) for rows in campaign for r in rows)
    out.append('inline constexpr int32_t kMonsterIds[%d] = {' % nids)
    for s, rows in enumerate(campaign):
        out.append('    // stage %d' % s)
        for w, r in enumerate(rows):
            out.append('    ' + ' '.join('%d,' % v for v in r) + '  // wave %d' % w)
    out.append('};')
    out.append('')
    out.append('// Wave levels: entries of each stage, then the levels, wave 0 first.')
    out.append('inline constexpr int32_t kLevelRowCount[84] = {')
    out += wrap(len(v) for v in O.LEVELS)
    out.append('};')
    out.append('inline constexpr int32_t kLevels[%d] = {' % sum(len(v) for v in O.LEVELS))
    for s, v in enumerate(O.LEVELS):
        out.append('    ' + ' '.join('%d,' % x for x in v) + '  // stage %d' % s)
    out.append('};')
    out.append('')
    out.append('// Stage panel: icons of each stage, then the enemy ids in display order.')
    out.append('inline constexpr int32_t kPanelLength[84] = {')
    out += wrap(len(p['panel']) for p in O.STAGES)
    out.append('};')
    out.append('inline constexpr int32_t kPanelIds[%d] = {' % sum(len(p['panel']) for p in O.STAGES))
    for s, p in enumerate(O.STAGES):
        out.append('    ' + ' '.join('%d,' % x for x in p['panel']) + '  // stage %d' % s)
    out.append('};')
    for i, rows in enumerate(endless):
        out.append('')
        out.append('// Endless period %d: twelve enemy ids per wave.' % i)
        out.append('inline constexpr int32_t kEndless%d[%d][12] = {' % (i, len(rows)))
        for w, r in enumerate(rows):
            out.append('    {' + ', '.join('%d' % v for v in r) + '},  // wave %d' % w)
        out.append('};')
    out.append('')
    out.append('// Level of every endless wave, all periods.')
    out.append('inline constexpr int32_t kEndlessLevels[%d] = {' % len(O.ENDLESS_LEVELS))
    out += wrap(O.ENDLESS_LEVELS)
    out.append('};')
    out.append('')
    out.append('}  // namespace wave_data')
    return '\n'.join(out) + '\n'


def main(argv):
    text = render(campaign_rows(), endless_sets())
    if '--check' in argv:
        try:
            with open(OUTPUT, encoding='utf-8') as f:
                current = f.read()
        except OSError:
            current = None
        if current != text:
            print('%s is not what wavegen.py makes; run tools/wavegen/wavegen.py' % OUTPUT)
            return 1
        print('%s is up to date' % OUTPUT)
        return 0
    with open(OUTPUT + '.tmp', 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)
    os.replace(OUTPUT + '.tmp', OUTPUT)
    print('wrote %s' % OUTPUT)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
