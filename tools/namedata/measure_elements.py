#!/usr/bin/env python3
"""How far the five-element attribute (五行属性) of the name-pool characters agrees with a
published character-element table.

The table is not kept in this repository: it is given as a path, a text file with one
character and its element a line, separated by a tab or spaces (a character listed under two
elements counts as agreeing with either; lines starting with # are skipped). Several tables
may be given; with two or more, the figures where the tables agree with each other follow.

    tools/namedata/measure_elements.py build/data/namedata.db TABLE [TABLE ...] [--list]

--list prints every character that departs from the first table: the character, the element
stored here, the table's element, the stored reading and radical, and the reason of its row
in element_overrides.tsv if it has one.
"""

import argparse
import sqlite3
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
POOLS = ["boys_characters", "girls_characters", "classic_boys_characters",
         "classic_girls_characters", "classic_boys_names", "classic_girls_names"]
ELEMENTS = set("金木水火土")


def pool_characters():
    characters = set()
    for name in POOLS:
        text = (ROOT / "resources" / "pools" / f"{name}.txt").read_text(encoding="utf-8")
        characters.update(c for c in text if "\u4e00" <= c <= "\u9fff")
    return characters


def read_table(path):
    table = {}
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        fields = line.split()
        if len(fields) < 2 or line.startswith("#"):
            continue
        if len(fields[0]) == 1 and fields[1] in ELEMENTS:
            table.setdefault(fields[0], set()).add(fields[1])
    return table


def override_reasons():
    reasons = {}
    path = ROOT / "resources" / "data" / "element_overrides.tsv"
    for line in path.read_text(encoding="utf-8").splitlines()[1:]:
        fields = line.split("\t")
        if len(fields) >= 3:
            reasons[fields[0]] = fields[2]
    return reasons


def stored_rows(db_path, characters):
    db = sqlite3.connect(f"file:{db_path}?mode=ro", uri=True)
    rows = {}
    for character in characters:
        row = db.execute("select 五行属性, 拼音2, 部首 from LM_CNWord where 汉字 = ? limit 1",
                         (character,)).fetchone()
        if row:
            rows[character] = row
    return rows


def percent(part, whole):
    return f"{100.0 * part / whole:.1f} %" if whole else "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("database")
    parser.add_argument("tables", nargs="+")
    parser.add_argument("--list", action="store_true", help="list the departures from the first table")
    arguments = parser.parse_args()

    pool = pool_characters()
    rows = stored_rows(arguments.database, pool)
    tables = [read_table(path) for path in arguments.tables]
    for path, table in zip(arguments.tables, tables):
        listed = [c for c in pool if c in table and c in rows]
        agree = sum(1 for c in listed if rows[c][0] in table[c])
        print(f"{Path(path).name}: {agree} of {len(listed)} pool characters agree "
              f"({percent(agree, len(listed))})")
    if len(tables) > 1:
        shared = [c for c in pool if c in rows and all(c in t for t in tables)]
        both = [c for c in shared if set.intersection(*(t[c] for t in tables))]
        agree = sum(1 for c in both if rows[c][0] in set.intersection(*(t[c] for t in tables)))
        print(f"the tables agree with each other on {len(both)} of {len(shared)} shared pool "
              f"characters; {agree} of those agree here ({percent(agree, len(both))})")
    if arguments.list:
        reasons = override_reasons()
        for c in sorted(c for c in pool if c in tables[0] and c in rows):
            element, reading, radical = rows[c]
            if element not in tables[0][c]:
                print(c, element, "".join(sorted(tables[0][c])), reading, radical,
                      reasons.get(c, ""), sep="\t")
    return 0


if __name__ == "__main__":
    sys.exit(main())
