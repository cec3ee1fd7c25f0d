"""Capacity tables of outdoor models, shaped like makers' published tables.

Every value is the rated value times separable factors of the combination ratio, the
outdoor (or water inlet) temperature and the indoor temperature. Each factor is 1 at the
rating point, so the table's rated row reproduces the nominal capacity and power exactly.
"""

from sqltext import KEY

RATIOS = [50, 60, 70, 80, 90, 100, 110, 120, 130]
COOL_OUTDOOR = [-5, 0, 5, 10, 15, 20, 25, 30, 35, 40, 43, 46]
HEAT_OUTDOOR = [-20, -15, -10, -7, -5, 0, 5, 7, 10, 15]
WATER_INLET = [10, 15, 20, 25, 30, 35, 40, 45]
COOL_INDOOR = [14, 16, 18, 19, 20, 22]   # indoor wet bulb, C
HEAT_INDOOR = [16, 18, 20, 22, 24]       # indoor dry bulb, C

def ratio_capacity(pre):
    """Share of the rated capacity delivered at a combination ratio (percent): the indoor
    units limit it below 100 %, the compressor's reserve above."""
    r = pre / 100.0
    return r ** 0.92 if r <= 1 else 1 + 0.25 * (r - 1)


def ratio_power(pre):
    r = pre / 100.0
    return r ** 0.8 if r <= 1 else 1 + 0.35 * (r - 1)


def cool_outdoor(db):
    """Capacity falls by 0.75 %/K above 20 C, more gently below, where the head pressure
    control holds the condensing temperature up."""
    if db >= 20:
        return 1 + 0.0075 * (35 - db)
    return 1 + 0.0075 * 15 + 0.002 * (20 - db)


def cool_outdoor_power(db):
    return 1 + 0.012 * (db - 35)


def heat_outdoor(db):
    return 1 + 0.014 * (db - 7)


def heat_outdoor_power(db):
    return 1 + 0.005 * (db - 7)


def cool_water(t):
    return 1 + 0.006 * (30 - t)


def cool_water_power(t):
    return 1 + 0.015 * (t - 30)


def heat_water(t):
    return 1 + 0.012 * (t - 20)


def heat_water_power(t):
    return 1 + 0.004 * (t - 20)


def cool_indoor(wb):
    return 1 + 0.03 * (wb - 19)


def cool_indoor_power(wb):
    return 1 + 0.01 * (wb - 19)


def sensible_share(wb):
    # a dry room (low wet bulb) takes almost only sensible heat
    return 0.75 - 0.025 * (wb - 19)


def heat_indoor(t):
    return 1 - 0.01 * (t - 20)


def heat_indoor_power(t):
    return 1 + 0.015 * (t - 20)


def _r(x):
    return round(x, 2)


def cooling_table(unit, water):
    key = "Water_Inlet_Temperature" if water else "DB"
    cols = [KEY, ("pre", "REAL"), (key, "REAL")]
    if water:
        cols.append(("Water_Flow", "REAL"))
    for t in COOL_INDOOR:
        cols += [(f"{t}TC", "REAL"), (f"{t}SC", "REAL"), (f"{t}PI", "REAL")]
    outdoor = WATER_INLET if water else COOL_OUTDOOR
    f_out, f_pow = (cool_water, cool_water_power) if water else (cool_outdoor, cool_outdoor_power)
    rows = []
    for pre in RATIOS:
        for o in outdoor:
            row = [float(pre), float(o)] + ([unit["flow"]] if water else [])
            for t in COOL_INDOOR:
                tc = unit["cool"] * ratio_capacity(pre) * f_out(o) * cool_indoor(t)
                pi = unit["pcool"] * ratio_power(pre) * f_pow(o) * cool_indoor_power(t)
                row += [_r(tc), _r(tc * sensible_share(t)), _r(pi)]
            rows.append(tuple(row))
    return cols, rows


def heating_table(unit, water):
    key = "Water_Inlet_Temperature" if water else "DB"
    cols = [KEY, ("pre", "REAL"), (key, "REAL")]
    if water:
        cols.append(("Water_Flow", "REAL"))
    for t in HEAT_INDOOR:
        cols += [(f"{t}TC", "REAL"), (f"{t}PI", "REAL")]
    outdoor = WATER_INLET if water else HEAT_OUTDOOR
    f_out, f_pow = (heat_water, heat_water_power) if water else (heat_outdoor, heat_outdoor_power)
    rows = []
    for pre in RATIOS:
        for o in outdoor:
            row = [float(pre), float(o)] + ([unit["flow"]] if water else [])
            for t in HEAT_INDOOR:
                tc = unit["heat"] * ratio_capacity(pre) * f_out(o) * heat_indoor(t)
                pi = unit["pheat"] * ratio_power(pre) * f_pow(o) * heat_indoor_power(t)
                row += [_r(tc), _r(pi)]
            rows.append(tuple(row))
    return cols, rows


def table_name(model):
    """Performance-table stem of a model: / - . ( ) become _, blanks go."""
    for ch in "/-.()":
        model = model.replace(ch, "_")
    return model.replace(" ", "")
