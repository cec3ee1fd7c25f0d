"""Product index, product tables, performance tables, three-to-two map and prices."""

import csv
import json
import math
import os

import performance
import pipes
from sqltext import KEY

INDEX_COLUMNS = [KEY, ("_TableName", "TEXT"), ("_ProductName", "TEXT"), ("_Contents", "TEXT"),
                 ("_Refrigerant", "TEXT"), ("_INOROUT", "TEXT"), ("_STYLE", "TEXT"),
                 ("_BMP", "TEXT"), ("BookName", "TEXT"), ("PipeCalRule", "TEXT"),
                 ("_AdditionalCharge", "TEXT"), ("ISHIDE", "TEXT"), ("ISTHREEPIPE", "TEXT"),
                 ("ISMP4", "TEXT"), ("MAXRATIO", "TEXT"), ("ISWSERIES", "TEXT")]

THREE_TO_TWO_COLUMNS = [KEY, ("_3ProductName", "TEXT"), ("_3Contents", "TEXT"),
                        ("_3Model", "TEXT"), ("_INOROUT", "TEXT"), ("_2ProductName", "TEXT"),
                        ("_2Contents", "TEXT"), ("_2Model", "TEXT")]

PRICE_COLUMNS = ["Series", "Product", "Model", "UnitPrice", "Ratio"]

MODEL = "Model+Model+Model"
OUTDOOR_PIPE_JOINT_LIMIT_HP = 44   # module joints above this combined size are the large kit
OIL_AND_GAS_BALANCE = f"{pipes.size('9.52')},{pipes.size('19.05')}"
T_SHAPED_PART = "TS-01"
COMBINATION_PICTURE = "out_combination.bmp"


def read_tsv(path):
    with open(path, encoding="utf-8") as f:
        lines = [line for line in f if not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t"))


def fmt(x, digits=1):
    return f"{x:.{digits}f}"


def cfm(m3h):
    return str(round(m3h / 1.699))


def rla(watts, phases):
    volts = 400 * math.sqrt(3) * 0.9 if phases == 3 else 230 * 0.95
    return f"{watts / volts:.2f}"


def sound_sum(levels):
    return str(round(10 * math.log10(sum(10 ** (x / 10) for x in levels))))


class Catalogue:
    def __init__(self, folder):
        with open(os.path.join(folder, "series.json"), encoding="utf-8") as f:
            self.params = json.load(f)
        self.tables = self.params["tables"]
        self.index = self.params["index"]
        self.rules = self.params["rules"]
        # the sizing rule of each product table (the first index row naming it)
        self.rule_of = {}
        for r in self.index:
            self.rule_of.setdefault(r[0], r[8])
        self.models = {}           # table -> list of unit dicts
        for row in read_tsv(os.path.join(folder, "indoor.tsv")):
            self.models.setdefault(row["table"], []).append(self._indoor(row))
        for row in read_tsv(os.path.join(folder, "outdoor.tsv")):
            self.models.setdefault(row["table"], []).append(self._outdoor(row))
        for name, t in self.tables.items():
            if t["kind"] == "combinations":
                modules = {u["model"]: u for u in self.models[t["modules"]]}
                self.models[name] = [self._combination(r, modules, t)
                                     for r in read_tsv(os.path.join(folder, "combinations.tsv"))]

    @staticmethod
    def _indoor(r):
        u = {k: r[k] for k in ("model", "dimension")}
        for k in ("cool", "heat", "power", "airflow", "sound", "esp", "weight"):
            u[k] = float(r[k])
        return u

    @staticmethod
    def _outdoor(r):
        u = {k: r[k] for k in ("model", "dimension", "permitted")}
        for k in ("hp", "cool", "heat", "pcool", "pheat", "airflow", "sound", "weight", "maxiu"):
            u[k] = float(r[k])
        u["flow"] = u["airflow"]
        return u

    @staticmethod
    def _combination(r, modules, table):
        parts = [modules[m] for m in r["modules"].split("+")]
        # the set stands side by side: widths add up, the tallest and deepest module count
        sizes = [[int(x) for x in p["dimension"].split("*")] for p in parts]
        dimension = "*".join(str(f(s[i] for s in sizes)) for i, f in ((0, sum), (1, max), (2, max)))
        u = {"model": r["model"], "modules": parts, "permitted": table["permitted"],
             "dimension": dimension, "flow": 0}
        for k in ("hp", "cool", "heat", "pcool", "pheat", "airflow", "weight"):
            u[k] = round(sum(p[k] for p in parts), 2)
        u["sound"] = float(sound_sum([p["sound"] for p in parts]))
        u["maxiu"] = min(64.0, round(u["hp"] * 13 / 8))
        return u

    # --- tables -----------------------------------------------------------------------

    def index_rows(self):
        return [tuple(r) for r in self.index]

    def product_tables(self):
        """(name, columns, rows) of every product table, in index order."""
        out = []
        for name, t in self.tables.items():
            builder = {"indoor": self._indoor_table, "outdoor": self._outdoor_table,
                       "modules": self._module_table,
                       "combinations": self._combination_table}[t["kind"]]
            cols, rows = builder(name, t)
            out.append((name, cols, rows))
        return out

    def _indoor_table(self, name, t):
        cols = [MODEL, "Capacity+Cooling+kW"]
        if t.get("fan_speeds"):
            cols += ["Capacity+Cooling+kW+Mid", "Capacity+Cooling+kW+Low"]
        if not t.get("no_sensible"):
            cols.append("Capacity+Cooling+kW+SH")
        cols.append("Capacity+Heating+kW")
        if t.get("fan_speeds"):
            cols += ["Capacity+Heating+kW+Mid", "Capacity+Heating+kW+Low"]
        cols += ["Performance+AirFlowVolume+m^3/h", "Performance+AirFlowVolume+CFM",
                 "Performance+NoiseLevel+dB(A)", "Performance+StaticPressure+Pa"]
        if t.get("panel"):
            cols += ["NetDimension+Body(WxHxD)+mm", "NetDimension+Panel(WxHxD)+mm",
                     "NetWeight+Body+kg", "NetWeight+Panel+kg"]
        else:
            cols += ["NetDimension+WxHxD+mm", "NetWeight+NetWeight+kg"]
        cols += ["PowerSupply+PowerSupply+V_ph_Hz", "Cooling+RLA+Ampere",
                 "RatedPower+RatedPower+W", "PipeDiameter+LiquidSide+mm",
                 "PipeDiameter+GasSide+mm", "PipeDiameter+DrainageWaterSide+mm"]
        if t.get("price_column"):
            cols.append("_PRICE")
        cols.append("_BMP")
        rows = []
        for u in self.models[name]:
            liquid, gas = pipes.indoor_pipes(u["cool"], self.rule_of[name])
            sensible = t.get("sensible", pipes.SENSIBLE_SHARE)
            v = {MODEL: u["model"], "Capacity+Cooling+kW": fmt(u["cool"]),
                 "Capacity+Cooling+kW+Mid": fmt(u["cool"] * 0.9, 2),
                 "Capacity+Cooling+kW+Low": fmt(u["cool"] * 0.8, 2),
                 "Capacity+Cooling+kW+SH": fmt(u["cool"] * sensible, 2),
                 "Capacity+Heating+kW": fmt(u["heat"]),
                 "Capacity+Heating+kW+Mid": fmt(u["heat"] * 0.9, 2),
                 "Capacity+Heating+kW+Low": fmt(u["heat"] * 0.8, 2),
                 "Performance+AirFlowVolume+m^3/h": f"{u['airflow']:g}",
                 "Performance+AirFlowVolume+CFM": cfm(u["airflow"]),
                 "Performance+NoiseLevel+dB(A)": f"{u['sound']:g}",
                 "Performance+StaticPressure+Pa": f"{u['esp']:g}",
                 "NetDimension+WxHxD+mm": u["dimension"],
                 "NetDimension+Body(WxHxD)+mm": u["dimension"],
                 "NetDimension+Panel(WxHxD)+mm": t.get("panel", ["", 0])[0],
                 "NetWeight+NetWeight+kg": f"{u['weight']:g}",
                 "NetWeight+Body+kg": f"{u['weight']:g}",
                 "NetWeight+Panel+kg": f"{t.get('panel', ['', 0])[1]:g}",
                 "PowerSupply+PowerSupply+V_ph_Hz": t.get("supply", "220-240/1/50"),
                 "Cooling+RLA+Ampere": rla(u["power"], 1),
                 "RatedPower+RatedPower+W": f"{u['power']:g}",
                 "PipeDiameter+LiquidSide+mm": liquid, "PipeDiameter+GasSide+mm": gas,
                 "PipeDiameter+DrainageWaterSide+mm": t.get("drain", "25"),
                 "_PRICE": f"{self.price(name, u):g}", "_BMP": t["picture"]}
            rows.append(tuple(v[c] for c in cols))
        return [KEY] + [(c, "TEXT") for c in cols], rows

    def _data_columns(self, t):
        flow = "WaterFlow+Rated+m^3/h" if t.get("water") else "Performance+AirFlowVolume+m^3/h"
        return [MODEL, "Capacity+Cooling+kW", "Capacity+Heating+kW", "PowerInput+Cooling+kW",
                "PowerInput+Heating+kW", flow, "Performance+NoiseLevel+dB(A)",
                "NetDimension+WxHxD+mm", "NetWeight+NetWeight+kg",
                "PowerSupply+PowerSupply+V_ph_Hz", "Cooling+RLA+Ampere",
                "RatedPower+RatedPower+W", "PipeDiameter+LiquidSide+mm",
                "PipeDiameter+GasSide+mm"]

    def _data_values(self, u, t, rule):
        liquid, gas, _ = pipes.main_pipes(u["hp"], rule)
        phases = 3 if t["supply"].split("/")[1] == "3" else 1
        return [u["model"], fmt(u["cool"]), fmt(u["heat"]), fmt(u["pcool"], 2),
                fmt(u["pheat"], 2), f"{u['airflow']:g}", f"{u['sound']:g}", u["dimension"],
                f"{u['weight']:g}", t["supply"], rla(u["pcool"] * 1000, phases),
                f"{u['pcool'] * 1000:g}", pipes.size(liquid), pipes.size(gas)]

    OUTDOOR_EXTRA = ["MaxIndoorUnitNos+MaxIndoorUnitNos+Pieces", "PERMITTEDCALRULE", "_Model",
                     "PIPE", "BRANCH", "_GasPipe", "_TShaps", "_OUTBMP", "_Gasbmp", "_BMP"]

    def _outdoor_table(self, name, t):
        cols = self._data_columns(t) + self.OUTDOOR_EXTRA
        rows = []
        for u in self.models[name]:
            picture = outdoor_picture(name, u)
            rows.append(tuple(self._data_values(u, t, self.rule_of[name]) + [
                f"{u['maxiu']:g}", u["permitted"], "", "", "", "", "", "", "", picture]))
        return [KEY] + [(c, "TEXT") for c in cols], rows

    def _module_table(self, name, t):
        """The modules, then the combinations again: the unit record of a combination reads
        its specification from this table, the module list and pipes from its own."""
        cols = self._data_columns(t) + ["_BMP"]
        rule = self.rule_of[name]
        rows = [tuple(self._data_values(u, t, rule) + [outdoor_picture(name, u)])
                for u in self.models[name]]
        for combined in (n for n, c in self.tables.items() if c.get("modules") == name):
            rows += [tuple(self._data_values(u, t, rule) + [COMBINATION_PICTURE])
                     for u in self.models[combined]]
        return [KEY] + [(c, "TEXT") for c in cols], rows

    def _combination_table(self, name, t):
        cols = self._data_columns(t) + self.OUTDOOR_EXTRA
        rule = self.rule_of[t["modules"]]
        rows = []
        for u in self.models[name]:
            mods = u["modules"]
            n = len(mods)
            pipe_parts, branch_parts = [], []
            for k in range(2, n + 1):
                hp = sum(m["hp"] for m in mods[n - k:])
                liquid, gas, _ = pipes.main_pipes(hp, rule)
                pipe_parts.append(f"{pipes.size(gas)},{pipes.size(liquid)}")
                kit = 1 if hp <= OUTDOOR_PIPE_JOINT_LIMIT_HP else 2
                branch_parts.append(f"{t['joint']}-{kit:02d}")
            rows.append(tuple(self._data_values(u, t, rule) + [
                f"{u['maxiu']:g}", u["permitted"], "+".join(m["model"] for m in mods),
                "+".join(pipe_parts), "+".join(branch_parts), OIL_AND_GAS_BALANCE,
                "+".join([T_SHAPED_PART] * (n - 1)), f"combination{n}.bmp", f"gaspipe{n}.bmp",
                COMBINATION_PICTURE]))
        return [KEY] + [(c, "TEXT") for c in cols], rows

    def module_joints(self, product_tables):
        """The branch kits between modules, from the rows product_tables() wrote."""
        kits = set()
        for name, cols, rows in product_tables:
            if self.tables[name]["kind"] == "combinations":
                at = [c for c, _ in cols].index("BRANCH") - 1  # rows carry no key
                kits.update(p for row in rows for p in row[at].split("+"))
        return sorted(kits)

    # --- performance -------------------------------------------------------------------

    def performance_tables(self):
        out = []
        water_tables = {r[0] for r in self.index if r[14] == "YES"}
        for name, t in self.tables.items():
            if t["kind"] not in ("outdoor", "modules"):
                continue
            water = name in water_tables
            for u in self.models[name]:
                stem = performance.table_name(u["model"])
                out.append((stem + "_C",) + performance.cooling_table(u, water))
                out.append((stem + "_H",) + performance.heating_table(u, water))
        return out

    # --- capacity classes, three-to-two, prices ----------------------------------------

    def capacity_classes(self):
        pairs = {}
        for name, t in self.tables.items():
            if t["kind"] in ("outdoor", "modules", "combinations"):
                for u in self.models[name]:
                    pairs.setdefault(round(u["cool"], 1), u["hp"])
        return sorted(pairs.items())

    def three_to_two_rows(self):
        rows = []
        for three_table, two_table in self.params["three_to_two"].items():
            three = [r for r in self.index if r[0] == three_table][0]
            two = [r for r in self.index if r[0] == two_table][0]
            by_cap = {round(u["cool"], 1): u["model"] for u in self.models[two_table]}
            for u in self.models[three_table]:
                rows.append((three[1], three[2], u["model"], "OUT", two[1], two[2],
                             by_cap[round(u["cool"], 1)]))
            for r in self.index:
                if r[2] == three[2] and r[4] == "IN":
                    partner = [x for x in self.index if x[0] == r[0] and x[1] == r[1]
                               and x[2] == two[2] and x[3] == r[3] and x[4] == "IN"
                               and x[10] != "YES" and x[11] != "YES"][0]
                    rows += [(r[1], r[2], u["model"], "IN", partner[1], partner[2], u["model"])
                             for u in self.models[r[0]]]
        return rows

    def price(self, table, u):
        t = self.tables[table]
        base, per_kw = t["price"]
        if t["kind"] == "combinations":
            return base + sum(self.price(t["modules"], m) for m in u["modules"])
        return round((base + per_kw * u["cool"]) / 10) * 10

    def price_rows(self):
        rows = []
        for r in self.index:
            tables = [r[0]]
            if self.tables[r[0]]["kind"] == "modules":
                tables = [n for n, t in self.tables.items() if t.get("modules") == r[0]] + tables
            for table in tables:
                t = self.tables[table]
                for u in self.models[table]:
                    if u["model"] in t.get("unpriced", []):
                        continue
                    rows.append((r[2], r[1], u["model"], float(self.price(table, u)),
                                 float(t.get("price_ratio", 1.0))))
        rows.sort(key=lambda x: (x[0], x[1]))
        return rows


def outdoor_picture(table, u):
    if table.startswith(("VRFA", "VRFR")):
        return "out_double.bmp" if u["hp"] >= 12 else "out_single.bmp"
    return {"VRFW_OUT": "out_water.bmp", "VRFM_OUT": "out_mini.bmp", "VRFL_OUT": "out_mini.bmp",
            "MULTI_OUT": "out_multi.bmp", "UNIT_OUT": "out_multi.bmp"}[table]
