"""Design weather of cities and load indices per nation and room function."""

import math
import os
import sys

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


def wet_bulb(dry, ratio, pressure):
    """Wet bulb (C) of air at dry bulb `dry` (C) holding `ratio` kg of water per kg of dry air
    at station pressure `pressure` (Pa). Thin air cools the wet bulb more: at Lhasa's 653 hPa a
    winter wet bulb lies about 1 K below the sea-level value. Below 0 C the bulb is ice; just
    above 0 C the ice bulb and the water bulb can both balance the air, and the ice bulb is
    taken."""
    ice = dry < 0 or _ratio_at_wet_bulb(dry, 0.0, pressure, True) >= ratio
    low, high = (dry - 40.0, min(dry, 0.0)) if ice else (0.0, dry)
    for _ in range(60):
        mid = (low + high) / 2
        if _ratio_at_wet_bulb(dry, mid, pressure, ice) > ratio:
            high = mid
        else:
            low = mid
    return (low + high) / 2


def winter_vapour(city):
    """Vapour pressure (Pa) of the row's winter design air: that of its handbook humidification
    dew point (below 0 C a frost point, over ice) where the row has one, so the air keeps the
    record's moisture at the colder heating dry bulb; else the row's typical relative humidity
    (over water, as weather stations report it) at the heating dry bulb. Air cannot hold more
    than saturation at the heating dry bulb (over ice at 0 C and below, as the program reckons
    it), so a row asking for more is a fault of the data and is refused."""
    dry = float(city["wdb"])
    if city["hdp"] != "-":
        dew_point = float(city["hdp"])
        if dew_point > dry:
            raise ValueError(f"{city['city']}: humidification dew point {dew_point} C lies above "
                             f"the heating dry bulb {dry} C")
        return _saturation(dew_point, dew_point < 0)
    humidity = float(city["wrh"])
    over_water = _saturation(dry, False)
    most = _saturation(dry, dry <= 0)
    vapour = humidity / 100 * over_water
    if vapour > most:
        surface = "ice" if dry <= 0 else "water"
        ceiling = 100 * most / over_water
        raise ValueError(f"{city['city']}: winter relative humidity {humidity:g} % lies above "
                         f"saturation over {surface} at the heating dry bulb {dry} C "
                         f"(at most {ceiling:.1f} %)")
    return vapour


def cities(folder):
    return read_tsv(os.path.join(folder, "cities.tsv"))


def winter_wet_bulb(city, pressure):
    ratio = _humidity_ratio(winter_vapour(city), pressure)
    return wet_bulb(float(city["wdb"]), ratio, pressure)


def meteorology_rows(folder):
    rows = []
    for c in cities(folder):
        pressure = float(c["press"]) * 100
        rows.append((c["nation"], c["city"], c["lon"], c["lat"], f"{pressure:.0f}", c["wind"],
                     c["sdb"], c["swb"], c["wdb"],
                     f"{winter_wet_bulb(c, pressure):.1f}"))
    return rows


def _round5(x):
    return int(5 * round(x / 5))


ROOM_TEMPERATURE = 20.0
COOLING_BASE_DRY_BULB = 26.0


def _fitted_rules(listed, weather):
    """The base temperature difference dT0 and the cooling line a + b (sdb - 26) that fit the
    listed factors of the nations with a reference city best (least squares), and the range of
    the listed cooling factors."""
    fit = [(weather[n["nation"]], float(n["cooling"]), float(n["heating"]))
           for n in listed if n["city"] != "-"]
    spans = [max(0.0, ROOM_TEMPERATURE - float(c["wdb"])) for c, _, _ in fit]
    delta_t0 = sum(x * x for x in spans) / sum(x * h for x, (_, _, h) in zip(spans, fit))
    excess = [float(c["sdb"]) - COOLING_BASE_DRY_BULB for c, _, _ in fit]
    mean_x = sum(excess) / len(fit)
    mean_y = sum(k for _, k, _ in fit) / len(fit)
    slope = (sum((x - mean_x) * (k - mean_y) for x, (_, k, _) in zip(excess, fit))
             / sum((x - mean_x) ** 2 for x in excess))
    cooling = [float(n["cooling"]) for n in listed]
    return delta_t0, mean_y - slope * mean_x, slope, (min(cooling), max(cooling))


def load_index_factors(folder):
    """Each nation of the city data with its cooling and heating factors, in the order of
    load-index-nations.tsv; and the fit (dT0, a, b) that gave the derived ones.

    A nation listed with factors keeps them: projects hold indices taken from them. A nation
    with "-" gets them from the design weather of its reference city, consistent with the
    listed nations other than China (the base figures are no one city's climate):
    heating = max(0, (20 - wdb) / dT0), the heating load being transmission and ventilation
    in proportion to the design difference between the room and the heating dry bulb, with
    dT0 the one difference that fits the listed heating factors best (least squares through
    the origin), uncapped, so a winter colder than any listed city's asks more; cooling =
    a + b (sdb - 26), a and b fitted by least squares to the listed cooling factors, kept
    within their range. The summer dry bulb fits the listed cooling factors better than the
    coincident wet bulb does (less than half the squared error), and a cooling index of a
    first estimate follows the envelope's gains, which the dry bulb drives. Every nation of
    the city data needs a row, so each is offered in the load index list."""
    rows = read_tsv(os.path.join(folder, "load-index-nations.tsv"))
    places = {}
    for c in cities(folder):
        places.setdefault(c["nation"], {})[c["city"]] = c
    missing = [nation for nation in places if nation not in {n["nation"] for n in rows}]
    if missing:
        raise ValueError(f"{', '.join(missing)}: nations of cities.tsv without a row in "
                         "load-index-nations.tsv, so without load indices")
    weather = {}
    for n in rows:
        if n["city"] == "-" and n["cooling"] == "-":
            raise ValueError(f"{n['nation']}: factors to derive but no reference city")
        if n["city"] != "-":
            weather[n["nation"]] = places.get(n["nation"], {}).get(n["city"])
            if weather[n["nation"]] is None:
                raise ValueError(f"{n['nation']}: its reference city {n['city']} is none of "
                                 "its cities in cities.tsv")
    listed = [n for n in rows if n["cooling"] != "-"]
    delta_t0, a, b, (low, high) = _fitted_rules(listed, weather)
    factors = []
    for n in rows:
        if n["cooling"] != "-":
            factors.append((n["nation"], float(n["cooling"]), float(n["heating"])))
            continue
        city = weather[n["nation"]]
        cooling = a + b * (float(city["sdb"]) - COOLING_BASE_DRY_BULB)
        heating = max(0.0, ROOM_TEMPERATURE - float(city["wdb"])) / delta_t0
        factors.append((n["nation"], min(high, max(low, cooling)), heating))
    return factors, (delta_t0, a, b)


def load_indices(folder):
    """Each nation's load indices: (nation, function, cooling, heating) in W/m2, by the keys the
    languages' texts name them with."""
    functions = read_tsv(os.path.join(folder, "load-index.tsv"))
    return [(nation, f["function"], _round5(float(f["cooling"]) * cooling),
             _round5(float(f["heating"]) * heating))
            for nation, cooling, heating in load_index_factors(folder)[0] for f in functions]


def add_tables(script, folder, texts_by_language):
    """texts_by_language: key -> text of each language, English first. `_LoadIndex` holds the
    English names, `_LoadIndex_<Language>` those of every other language."""
    script.table("_Meteorology", METEOROLOGY_COLUMNS, meteorology_rows(folder))
    # Worked out once: the languages differ only in the names.
    indices = load_indices(folder)
    for language, texts in texts_by_language.items():
        name = "_LoadIndex" if language == "English" else "_LoadIndex_" + language
        script.table(name, LOAD_INDEX_COLUMNS,
                     [(texts[function], str(cooling), str(heating), texts[nation])
                      for nation, function, cooling, heating in indices])


def data_keys(folder):
    """Names shown through the translation service: nations, cities, room functions."""
    keys = []
    for c in cities(folder):
        keys += [c["nation"], c["city"]]
    keys += [f["function"] for f in read_tsv(os.path.join(folder, "load-index.tsv"))]
    return keys


if __name__ == "__main__":
    # places.py <catalogue folder>: the fit and every nation's factors, to check a change of the
    # listed factors or of a reference city.
    nations, (dt0, a, b) = load_index_factors(sys.argv[1])
    print(f"dT0 = {dt0:.2f} K, cooling = {a:.3f} + {b:.4f} (sdb - 26)")
    for name, cooling, heating in nations:
        print(f"{name}\t{cooling:.3f}\t{heating:.3f}")
