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
    """Share of the rated power input at a combination ratio. An inverter unit runs more
    efficiently at part load: at 50 % it draws about 40 % of its rated input, so the EER
    rises by a third; above 100 % the reserve costs more input than it gives capacity."""
    r = pre / 100.0
    return r ** 1.32 if r <= 1 else 1 + 0.35 * (r - 1)


def cool_outdoor(db):
    """Capacity falls by 0.75 %/K above 20 C, more gently below, where the head pressure
    control holds the condensing temperature up."""
    if db >= 20:
        return 1 + 0.0075 * (35 - db)
    return 1 + 0.0075 * 15 + 0.002 * (20 - db)


def cool_outdoor_power(db):
    return 1 + 0.012 * (db - 35)


# Integrated heating capacity through frost and defrost: moist air between about -10 and
# +7 C frosts the coil, worst near 0 to +5 C; colder air holds too little water to matter.
DEFROST = [(-10, 1.0), (0, 0.94), (5, 0.94), (7, 1.0)]


def defrost(db):
    for (t0, f0), (t1, f1) in zip(DEFROST, DEFROST[1:]):
        if t0 <= db <= t1:
            return f0 + (f1 - f0) * (db - t0) / (t1 - t0)
    return 1.0


def heat_outdoor(db):
    """Capacity falls 1 %/K below the rating point (73 % at -20 C, where the COP is about
    70 % of the rated one), with the defrost dip on top."""
    return (1 + 0.01 * (db - 7)) * defrost(db)


def heat_outdoor_power(db):
    # the compressor runs at full speed in the cold: input stays nearly flat, a little higher
    return 1 - 0.0015 * (db - 7)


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
