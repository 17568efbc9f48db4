#!/usr/bin/env python3
"""Writes the prices of the hero forms into assets/units/heroes_*.csv.

Columns written: priceBuild (what a build button charges; only on forms built directly),
priceSellStart (what the form cost) and priceSell (sellPercent of it, truncated). Every other cell
and line is kept as it is. --check compares instead of writing and exits 1 when a table is stale.
"""
import argparse
import csv
import io
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TABLES = ["heroes_soldiers", "heroes_archers", "heroes_witches", "heroes_priests", "heroes_assassins", "heroes_named"]
NAMED_FAMILY = 5


def form_cost(prices, family, kind, tier):
    """(build price or None, total cost) of a form, or None when no road leads to it."""
    if family == NAMED_FAMILY:
        # The built form has level 2; the awakened forms (levels 3, 4) replace it without coins.
        return (prices["named"] if tier == 2 else None), prices["named"]
    up = prices["upgradeCost"]
    special = prices["special"].get(str(family))
    if kind == 4 and special is not None:
        if tier == 1:
            return special, special
        if tier == 2:
            return None, special + up[1][family][4]
        return None
    build = prices["build"][family]
    if tier == 0:
        return build, build
    row0 = up[0][family]
    if kind >= len(row0):
        return None
    cost = build + row0[kind]
    if tier == 1:
        return None, cost
    return None, cost + up[1][family][kind]


def cells_of(line):
    return next(csv.reader([line]))


def line_of(cells):
    out = io.StringIO()
    csv.writer(out, lineterminator="").writerow(cells)
    return out.getvalue()


def rewrite(text, prices, name):
    lines = text.split("\n")
    header = None
    out = []
    for number, line in enumerate(lines, 1):
        if not line or line.startswith("#"):
            out.append(line)
            continue
        cells = cells_of(line)
        if header is None:
            header = cells
            out.append(line)
            continue
        if cells[0] == "*":
            out.append(line)
            continue
        col = {c: i for i, c in enumerate(header)}
        cells += [""] * (len(header) - len(cells))
        try:
            family, kind, tier = (int(cells[col[c]]) for c in ("typeClass", "typeInClass", "level"))
        except ValueError:
            raise SystemExit("%s line %d: identity is not numeric" % (name, number))
        cost = form_cost(prices, family, kind, tier)
        if cost is None:
            raise SystemExit("%s line %d: no road builds form %d_%d_%d" % (name, number, family, kind, tier))
        build, total = cost
        cells[col["priceBuild"]] = "" if build is None else str(build)
        cells[col["priceSellStart"]] = str(total)
        cells[col["priceSell"]] = str(total * prices["sellPercent"] // 100)
        out.append(line_of(cells))
    return "\n".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--check", action="store_true", help="compare only; exit 1 when a table is stale")
    ap.add_argument("--units", default=os.path.join(ROOT, "assets", "units"))
    args = ap.parse_args()
    with open(os.path.join(HERE, "prices.json")) as f:
        prices = json.load(f)
    stale = []
    for name in TABLES:
        path = os.path.join(args.units, name + ".csv")
        with open(path, newline="") as f:
            text = f.read()
        new = rewrite(text, prices, name)
        if new == text:
            continue
        if args.check:
            stale.append(name)
        else:
            with open(path, "w", newline="") as f:
                f.write(new)
    if stale:
        print("stale: " + ", ".join(stale) + " (run tools/unitgen/unitgen.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
