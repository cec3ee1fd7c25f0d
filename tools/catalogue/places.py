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


def _saturation(t, over_ice):
    """Saturation vapour pressure (Pa) over water or ice at t (C), ASHRAE Handbook
    Fundamentals (Hyland and Wexler)."""
    k = t + 273.15
    if over_ice:
        return math.exp(-5.6745359e3 / k + 6.3925247 - 9.677843e-3 * k + 6.2215701e-7 * k ** 2
                        + 2.0747825e-9 * k ** 3 - 9.484024e-13 * k ** 4 + 4.1635019 * math.log(k))
    return math.exp(-5.8002206e3 / k + 1.3914993 - 4.8640239e-2 * k + 4.1764768e-5 * k ** 2
                    - 1.4452093e-8 * k ** 3 + 6.5459673 * math.log(k))


def _humidity_ratio(vapour, pressure):
    return 0.621945 * vapour / (pressure - vapour)


def _ratio_at_wet_bulb(dry, wet, pressure, ice):
    """Humidity ratio of air at dry bulb `dry` whose wet bulb is `wet`: the energy balance of
    the wet-bulb thermometer, its wick water or, with `ice`, ice (ASHRAE Handbook
    Fundamentals)."""
    saturated = _humidity_ratio(_saturation(wet, ice), pressure)
    if not ice:
        return (((2501 - 2.326 * wet) * saturated - 1.006 * (dry - wet))
                / (2501 + 1.86 * dry - 4.186 * wet))
    return (((2830 - 0.24 * wet) * saturated - 1.006 * (dry - wet))
            / (2830 + 1.86 * dry - 2.1 * wet))


def wet_bulb(dry, rh, pressure):
    """Wet bulb (C) of air at dry bulb `dry` (C), relative humidity `rh` (%, over water, as
    weather stations report it) and station pressure `pressure` (Pa). Thin air cools the
    wet bulb more: at Lhasa's 653 hPa a winter wet bulb lies about 1 K below the sea-level
    value. Below 0 C the bulb is ice; just above 0 C the ice bulb and the water bulb can both
    balance the air, and the ice bulb is taken."""
    ratio = _humidity_ratio(rh / 100 * _saturation(dry, False), pressure)
    ice = dry < 0 or _ratio_at_wet_bulb(dry, 0.0, pressure, True) >= ratio
    low, high = (dry - 40.0, min(dry, 0.0)) if ice else (0.0, dry)
    for _ in range(60):
        mid = (low + high) / 2
        if _ratio_at_wet_bulb(dry, mid, pressure, ice) > ratio:
            high = mid
        else:
            low = mid
    return (low + high) / 2


def humidification_rh(dew_point, dry):
    """Relative humidity (%, over water, as weather stations report it) of air at dry bulb
    `dry` whose dew point is `dew_point`. Below 0 C the handbook's humidification dew point is a
    frost point: its vapour pressure is saturation over ice."""
    return 100 * _saturation(dew_point, dew_point < 0) / _saturation(dry, False)


def winter_rh(city):
    """The row's winter relative humidity: that of its handbook humidification dew point at the
    mean coincident dry bulb where the row has them, else the row's own value."""
    if city["hdp"] != "-":
        return humidification_rh(float(city["hdp"]), float(city["hdb"]))
    return float(city["wrh"])


def cities(folder):
    return read_tsv(os.path.join(folder, "cities.tsv"))


def meteorology_rows(folder):
    rows = []
    for c in cities(folder):
        pressure = float(c["press"]) * 100
        rows.append((c["nation"], c["city"], c["lon"], c["lat"], f"{pressure:.0f}", c["wind"],
                     c["sdb"], c["swb"], c["wdb"],
                     f"{wet_bulb(float(c['wdb']), winter_rh(c), pressure):.1f}"))
    return rows


def _round5(x):
    return int(5 * round(x / 5))


def load_index_rows(folder, texts):
    """The load indices of every nation with room functions and nations in a language's texts."""
    functions = read_tsv(os.path.join(folder, "load-index.tsv"))
    nations = read_tsv(os.path.join(folder, "load-index-nations.tsv"))
    rows = []
    for n in nations:
        for f in functions:
            rows.append((texts[f["function"]],
                         str(_round5(float(f["cooling"]) * float(n["cooling"]))),
                         str(_round5(float(f["heating"]) * float(n["heating"]))),
                         texts[n["nation"]]))
    return rows


def add_tables(script, folder, texts_by_language):
    """texts_by_language: key -> text of each language, English first. `_LoadIndex` holds the
    English names, `_LoadIndex_<Language>` those of every other language."""
    script.table("_Meteorology", METEOROLOGY_COLUMNS, meteorology_rows(folder))
    for language, texts in texts_by_language.items():
        name = "_LoadIndex" if language == "English" else "_LoadIndex_" + language
        script.table(name, LOAD_INDEX_COLUMNS, load_index_rows(folder, texts))


def data_keys(folder):
    """Names shown through the translation service: nations, cities, room functions."""
    keys = []
    for c in cities(folder):
        keys += [c["nation"], c["city"]]
    keys += [f["function"] for f in read_tsv(os.path.join(folder, "load-index.tsv"))]
    keys += [n["nation"] for n in read_tsv(os.path.join(folder, "load-index-nations.tsv"))]
    return keys
