"""Design weather of cities and load indices per nation and room function."""

import math
import os

from products import read_tsv
from sqltext import KEY

METEOROLOGY_COLUMNS = [KEY] + [(c, "TEXT") for c in (
    "Nation", "City", "Longitude", "Latitude", "Press", "Velocity", "SummeryDry", "SummeryWet",
    "WinterDry", "WinterWet")]

LOAD_INDEX_COLUMNS = [KEY] + [(c, "TEXT") for c in (
    "Function of room", "Estimated Cooling load index by area",
    "Estimated Heating load index by area", "Nation")]


def wet_bulb(dry, rh):
    """Wet bulb (C) from dry bulb (C) and relative humidity (%), Stull 2011."""
    return (dry * math.atan(0.151977 * math.sqrt(rh + 8.313659)) + math.atan(dry + rh)
            - math.atan(rh - 1.676331) + 0.00391838 * rh ** 1.5 * math.atan(0.023101 * rh)
            - 4.686035)


def cities(folder):
    return read_tsv(os.path.join(folder, "cities.tsv"))


def meteorology_rows(folder):
    rows = []
    for c in cities(folder):
        rows.append((c["nation"], c["city"], c["lon"], c["lat"],
                     f"{float(c['press']) * 100:.0f}", c["wind"], c["sdb"], c["swb"], c["wdb"],
                     f"{wet_bulb(float(c['wdb']), float(c['wrh'])):.1f}"))
    return rows


def _round5(x):
    return int(5 * round(x / 5))


def load_index_rows(folder, chinese):
    functions = read_tsv(os.path.join(folder, "load-index.tsv"))
    nations = read_tsv(os.path.join(folder, "load-index-nations.tsv"))
    suffix = "_zh" if chinese else ""
    rows = []
    for n in nations:
        for f in functions:
            rows.append((f["function" + suffix],
                         str(_round5(float(f["cooling"]) * float(n["cooling"]))),
                         str(_round5(float(f["heating"]) * float(n["heating"]))),
                         n["nation" + suffix]))
    return rows


def add_tables(script, folder):
    script.table("_Meteorology", METEOROLOGY_COLUMNS, meteorology_rows(folder))
    script.table("_LoadIndex", LOAD_INDEX_COLUMNS, load_index_rows(folder, False))
    script.table("_LoadIndex_Chinese", LOAD_INDEX_COLUMNS, load_index_rows(folder, True))


def translated_names(folder):
    """(English key, Chinese text) of every nation and city."""
    pairs = []
    for c in cities(folder):
        pairs += [(c["nation"], c["nation_zh"]), (c["city"], c["city_zh"])]
    return pairs
