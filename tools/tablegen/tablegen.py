#!/usr/bin/env python3
"""Writes the seven definition tables assets/csv/*.csv from tools/tablegen/balance.json.

    tools/tablegen/tablegen.py            rewrite the tables
    tools/tablegen/tablegen.py --check    exit 1 (listing the files) when a table differs from its output

The output is deterministic: the same balance file always gives the same bytes (LF line ends, one
header line per table, numbers in the invariant form). Python 3 standard library only.
"""
import argparse
import importlib.util
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
OUT_DIR = os.path.join(ROOT, "assets", "csv")

# ---- stage facts that the built-in stage tables fix (not balance) ----

STAGES = 84
# Outer lengths of the wave rows and of the wave levels of each stage (a stage plays the smaller),
# read from the wave generator's outline, the one place they are designed.
def _wave_outline():
    spec = importlib.util.spec_from_file_location(
        "wave_outline", os.path.join(ROOT, "tools", "wavegen", "outline.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module.STAGES


WAVE_ROWS = [s["rows"] for s in _wave_outline()]
LEVEL_ENTRIES = [s["levels"] for s in _wave_outline()]
# Map sizes other than 6 x 11.
MAP_SIZES = {59: "7x12", 19: "7x13", 32: "7x13", 35: "7x13", 56: "7x13", 23: "7x14",
             71: "8x11", 83: "8x11", 10: "8x13", 11: "8x13", 65: "8x13"}
# Stages whose waves need the one-path routine (boss cues, fixed entrances, path-2 walkers).
ONE_PATH_ONLY = [11, 23, 32, 35, 56, 59, 68, 71]

# Hero forms: families 0 to 4 have kind 0 at tiers 0, 1, 2 and kinds 1 to 4 at tiers 1, 2; the named
# heroes (family 5) kinds 0 to 6 at tier 2.
def hero_forms():
    for family in range(5):
        for kind in range(5):
            for tier in ((0, 1, 2) if kind == 0 else (1, 2)):
                yield family, kind, tier
    for kind in range(7):
        yield 5, kind, 2


# ---- number text ----

def num(value):
    """Invariant text of a table number: whole values without a point, others with up to 2 decimals."""
    if isinstance(value, int):
        return str(value)
    r = round(value, 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0")


def rnd(x):
    """Round half away from zero (Python's round() rounds half to even)."""
    return int(math.floor(x + 0.5)) if x >= 0 else -int(math.floor(-x + 0.5))


def half(x):
    """Round to the nearest 0.5."""
    return rnd(x * 2) / 2.0


def csv_text(header, rows):
    lines = [",".join(header)]
    for row in rows:
        lines.append(",".join(num(v) if not isinstance(v, str) else v for v in row))
    return "\n".join(lines) + "\n"


# ---- tables ----

def stage_table(b):
    s = b["stages"]
    two, three, ship = set(s["twoPaths"]), set(s["threePaths"]), set(s["ship"])
    clash = (two & three) | (two & ship) | (three & ship) | ((two | three | ship) & set(ONE_PATH_ONLY))
    if clash:
        raise SystemExit("stages with more than one layout, or boss stages off the one-path layout: %s"
                         % sorted(clash))
    rows = []
    for stage in range(STAGES):
        waves = min(WAVE_ROWS[stage], LEVEL_ENTRIES[stage])
        way = 1 if stage in two else 3 if stage in three else 4 if stage in ship else 0
        gold = rnd((s["goldBase"] + s["goldPerMap"] * (stage // 12) + s["goldPerWave"] * waves) / 10.0) * 10
        override = s.get("goldByStage", {}).get(str(stage))
        if override is not None:
            gold = int(override)
        extension = s["extensionBySize"][MAP_SIZES.get(stage, "6x11")]
        rows.append([stage, way, waves, gold, extension])
    return csv_text(["id", "way", "wave", "gold", "extension"], rows)


def hero_table(b):
    h = b["heroes"]
    step = h["starStep"]
    rows = []
    for family, kind, tier in hero_forms():
        if family == 5:
            base, ka, kh, kr, tf, rng = h["named"][kind], 1.0, 1.0, 0, 1.0, 0
        else:
            base = h["families"][family]
            ka, kh, kr = h["kindFactor"][family][kind]
            tf = h["tierFactor"][tier]
            rng = kr + h["rangePerTier"] * tier
        for star in range(h["maxStar"] + 1):
            g = 1 + step * star
            rows.append([len(rows), family, kind, tier, star,
                         rnd(base["attack"] * ka * tf * g),
                         rnd(base["hp"] * kh * tf * g),
                         rnd(base["armor"] * tf * (1 + step * star / 2)),
                         base["attackspeed"] + 5 * tier,
                         base["range"] + rng,
                         base["crit"] + star // 2,
                         base["critdamage"] + 5 * (star // 2),
                         base["reducedamage"] + star // 3,
                         rnd(base["iattack"] * ka * tf * g),
                         rnd(base["ihp"] * kh * tf * g),
                         base["classmaterial"]])
    return csv_text(["id", "typeclass", "typeinclass", "tier", "star", "attack", "hp", "armor", "attackspeed",
                     "range", "crit", "critdamage", "reducedamage", "iattack", "ihp", "classmaterial"], rows)


def skill_value(shape, level):
    if level <= 0:
        return 0
    return round(shape["from"] + (shape["to"] - shape["from"]) * (level - 1) / 9.0, 2)


def skill_table(b):
    sk = b["skills"]
    rows = []
    kinds_per_family = [5, 5, 5, 5, 5, 7]
    for family, count in enumerate(kinds_per_family):
        kinds = sk["kinds"][family]
        if len(kinds) != count:
            raise SystemExit("family %d needs %d kinds of skills, has %d" % (family, count, len(kinds)))
        for kind, entry in enumerate(kinds):
            for slot, shape_name in enumerate(entry["skills"]):
                shape = sk["shapes"][shape_name]
                rows.append([len(rows), family, kind, slot] + [skill_value(shape, L) for L in range(11)])
    return csv_text(["id", "typeclass", "typeinclass", "idskill"] + ["statlevel%d" % L for L in range(11)], rows)


def dragon_table(b):
    d = b["dragons"]
    rows = []
    for kind in range(5):
        fa, fh = d["typeFactor"][kind]
        for star in range(d["maxStar"] + 1):
            g = 1 + d["starStep"] * star
            base = d["base"]
            rows.append([len(rows), kind, star,
                         rnd(base["attack"] * fa * g), rnd(base["hp"] * fh * g),
                         base["attackspeed"] + 5 * star, base["range"] + d["rangeBonus"][kind],
                         rnd(base["iattack"] * fa * g), rnd(base["ihp"] * fh * g)])
    return csv_text(["id", "type", "star", "attack", "hp", "attackspeed", "range", "iattack", "ihp"], rows)


MAIN = ["strength", "agile", "intelligent", "hp", "attack", "armor", "range", "dodge", "crit", "critdamage",
        "attackspeed"]
SUB = ["strengthSub", "agileSub", "intelligentSub", "hpSub", "attackSub", "armorSub", "critSub"]


def item_table(b):
    it = b["items"]
    images, rank = {}, {}
    for cat, model, name in it["pieces"]:
        images[(cat, model)] = name
        rank[(cat, model)] = "piece"
    for cat, model, name in it["gods"]:
        if name:
            images[(cat, model)] = name
        rank[(cat, model)] = "god"
    rows = []
    for cat, models in enumerate(it["mainStats"]):
        for model, stats in enumerate(models):
            unknown = set(stats) - set(MAIN)
            if unknown:
                raise SystemExit("item %d/%d: unknown main stats %s" % (cat, model, sorted(unknown)))
            image = images.get((cat, model), "itemPic%d" % (10000 + 1000 * cat + model))
            r = it["rank"][rank.get((cat, model), "common")]
            for level in range(it["maxLevel"] + 1):
                g = r * (1 + it["levelStep"] * level)
                main = [half(it["mainBase"][k] * g) if k in stats else 0 for k in MAIN]
                sub = [half(it["subBase"][k] * g) for k in SUB]
                rows.append([len(rows), cat, model, level, 1 + it["requiredPerLevel"] * level, image] + main + sub)
    return csv_text(["id", "type", "classInType", "levelID", "required", "nameImage"] + MAIN + SUB, rows)


# ---- which mission ids the game advances ----

# The folders whose code raises the mission keys or sets a mission's count from the saved state.
SOURCE_DIRS = ["state", "battle", "heroes", "enemies", "menu", "economy", "arena"]


# Each mission key's table of named ids (state/events/MissionIds.h): raises name their mission.
ID_TABLES = {"MissionSystem": "SystemMissionId", "MissionDaily": "DailyMissionId"}


def named_ids(table):
    """The ids of one named-id table of state/events/MissionIds.h, by name."""
    import re
    with open(os.path.join(ROOT, "state", "events", "MissionIds.h"), encoding="utf-8") as f:
        text = f.read()
    body = re.search(r"struct %s \{(.*?)\n\};" % table, text, re.S)
    if body is None:
        raise SystemExit("MissionIds.h: no table %s" % table)
    return {name: int(value) for name, value in re.findall(r"static constexpr int (\w+) = (\d+);", body.group(1))}


def advanced_ids(key, lookup):
    """Mission ids the sources advance: raised as ("Key", id) or (EventKeys::kKey, id), or set
    through DataController::lookup(id), the id a number or a name of the key's id table."""
    import re
    table = ID_TABLES[key]
    names = named_ids(table)
    an_id = r"(?:(\d+)|%s::(\w+))" % table
    raised = re.compile(r'(?:"%s"|EventKeys::k%s)\s*,\s*%s' % (key, key, an_id))
    setter = re.compile(r"%s\(%s\)" % (lookup, an_id))
    ids = set()
    for folder in SOURCE_DIRS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in files:
                if name.endswith((".cpp", ".h")):
                    with open(os.path.join(base, name), encoding="utf-8") as f:
                        text = f.read()
                    for pattern in (raised, setter):
                        for number, named in pattern.findall(text):
                            if number:
                                ids.add(int(number))
                            elif named in names:
                                ids.add(names[named])
                            else:
                                raise SystemExit("%s/%s: %s::%s is not in MissionIds.h" % (base, name, table, named))
    return ids


LOOKUPS = {"MissionSystem": "GetMissionSystemByID", "MissionDaily": "GetMissionDailyById"}


def check_counted(table, ids, pending, key):
    """Every id the game advances has a row, and every row's id is advanced (or waits, marked pending
    in the balance file, for the screen that will raise it)."""
    rows, advanced = set(ids), advanced_ids(key, LOOKUPS[key])
    missing = sorted(advanced - rows)
    if missing:
        raise SystemExit("%s: the game advances ids %s, which have no row" % (table, missing))
    idle = sorted(rows - advanced - set(pending))
    if idle:
        raise SystemExit("%s: nothing advances ids %s; give them a raiser or mark them pending" % (table, idle))


def mission_table(b):
    m = b["missions"]
    rows = []
    ids = [entry["id"] for entry in m["system"]]
    if ids != sorted(set(ids)):
        raise SystemExit("achievement ids must rise, each once (found %s)" % ids)
    # A system mission pays coins or gems only: the board's collect knows no other kind.
    for entry in m["system"]:
        goals = entry["goals"]
        if not goals or any(b <= a for a, b in zip(goals, goals[1:])):
            raise SystemExit("achievement %d: goals must rise" % entry["id"])
        for grade, goal in enumerate(goals):
            if grade % 2 == 0:
                kind, amount = 0, m["coinsPerGrade"] * (grade + 1)
            else:
                kind, amount = 1, m["gemsPerGrade"] * (grade + 1)
            rows.append([entry["id"], grade, kind, amount, goal])
    check_counted("DataMission.csv", ids, [e["id"] for e in m["system"] if e.get("pending")], "MissionSystem")
    return csv_text(["id", "star", "idbonus", "bonus", "maxprogress"], rows)


def daily_table(b):
    daily = b["missions"]["daily"]
    if len(daily) != 10:
        raise SystemExit("ten daily quests are needed, the balance file has %d" % len(daily))
    for i, q in enumerate(daily):
        if q["bonusKind"] not in range(8) or q["bonus"] <= 0 or q["goal"] <= 0:
            raise SystemExit("daily quest %d: reward kind 0-7, reward and goal above 0" % i)
    check_counted("DataMissionDaily.csv", range(len(daily)), [i for i, q in enumerate(daily) if q.get("pending")],
                  "MissionDaily")
    rows = [[i, 0, q["bonusKind"], q["bonus"], q["goal"]] for i, q in enumerate(daily)]
    return csv_text(["id", "star", "idbonus", "bonus", "maxprogress"], rows)


TABLES = [("DataStage.csv", stage_table), ("DataHeroes.csv", hero_table), ("DataDragons.csv", dragon_table),
          ("DataMission.csv", mission_table), ("DataMissionDaily.csv", daily_table),
          ("DataItems.csv", item_table), ("DataSkills.csv", skill_table)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed tables, write nothing")
    parser.add_argument("--balance", default=os.path.join(HERE, "balance.json"))
    parser.add_argument("--out", default=OUT_DIR)
    args = parser.parse_args()
    with open(args.balance, encoding="utf-8") as f:
        balance = json.load(f)
    stale = []
    for name, make in TABLES:
        text = make(balance)
        path = os.path.join(args.out, name)
        if args.check:
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    if f.read() != text:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            os.makedirs(args.out, exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(text)
    if stale:
        print("out of date with balance.json: " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
