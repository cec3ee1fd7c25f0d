#!/usr/bin/env python3
"""The catalogue generator on the design weather of cities, run as the build runs it on a copy
of the catalogue with one row changed: winter air can hold no more moisture than saturation at
its heating dry bulb (over ice at 0 C and below), so a row asking for more stops the build
with the city and the rule named, and a row at saturation gives a wet bulb equal to its dry
bulb. Every nation of the cities has load indices, from a reference city of its own."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "..", "build_catalogue.py")
CATALOGUE = os.path.join(HERE, "..", "..", "..", "data", "product", "catalogue")


def generate(city, changes, table="cities.tsv", key="city"):
    """Runs the generator with the row of `table` whose `key` column holds `city` changed
    (column -> text; None drops the row): its exit status, its error output and the
    _Meteorology row of the city written (None when none was)."""
    with tempfile.TemporaryDirectory() as folder:
        catalogue = os.path.join(folder, "catalogue")
        shutil.copytree(CATALOGUE, catalogue)
        path = os.path.join(catalogue, table)
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        header = next(line for line in lines if not line.startswith("#")).split("\t")
        changed = 0
        for i, line in enumerate(lines):
            fields = line.split("\t")
            if len(fields) == len(header) and fields[header.index(key)] == city:
                for column, text in (changes or {}).items():
                    fields[header.index(column)] = text
                lines[i] = "\t".join(fields) if changes is not None else None
                changed += 1
        assert changed == 1, f"{city} is no row of {table}"
        lines = [line for line in lines if line is not None]
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        sql = os.path.join(folder, "product.sql")
        run = subprocess.run([sys.executable, "-B", GENERATOR, "product", catalogue, sql],
                             capture_output=True, text=True, check=False)
        row = None
        if os.path.exists(sql):
            with open(sql, encoding="utf-8") as f:
                for line in f:
                    if line.startswith('INSERT INTO "_Meteorology"') and f"'{city}'" in line:
                        row = re.findall(r"'([^']*)'", line.partition("VALUES")[2])
        return run.returncode, run.stderr, row


class WinterMoisture(unittest.TestCase):
    def test_rows_above_saturation_are_refused_by_name(self):
        cases = [
            # the old Canadian rows: 70 % is the most below saturation over ice at -31.8 C
            ("Edmonton", {"wrh": "75"}, ["75 %", "saturation over ice", "-31.8 C", "73.1 %"]),
            ("Winnipeg", {"wrh": "74"}, ["74 %", "saturation over ice", "-31.6 C"]),
            ("Wellington", {"wrh": "101"}, ["101 %", "saturation over water"]),
            ("Berlin", {"hdp": "-12.0"}, ["dew point -12.0 C", "heating dry bulb -12.4 C"]),
        ]
        for city, changes, words in cases:
            with self.subTest(city=city, changes=changes):
                status, error, row = generate(city, changes)
                self.assertNotEqual(status, 0)
                self.assertIsNone(row)
                self.assertIn(city, error)
                for word in words:
                    self.assertIn(word, error)
                self.assertNotIn("Traceback", error)

    def test_rows_up_to_saturation_are_written(self):
        cases = [
            # (city, changes, saturated: the wet bulb is the dry bulb); Edmonton's 73 % lies just
            # below saturation over ice
            ("Edmonton", {"wrh": "73"}, False),
            ("Wellington", {"wrh": "100"}, True),
            ("Berlin", {"hdp": "-12.4"}, True),
        ]
        for city, changes, saturated in cases:
            with self.subTest(city=city, changes=changes):
                status, error, row = generate(city, changes)
                self.assertEqual(status, 0, error)
                self.assertIsNotNone(row)
                dry, wet = row[8], row[9]
                if saturated:
                    self.assertEqual(wet, dry)
                else:
                    self.assertLessEqual(float(wet), float(dry))


class LoadIndexNations(unittest.TestCase):
    def test_nations_without_indices_or_their_city_are_refused_by_name(self):
        cases = [
            # (nation, changes of its row, words of the error)
            ("Germany", None, ["Germany", "cities.tsv", "load-index-nations.tsv"]),
            ("Germany", {"city": "Paris"}, ["Germany", "Paris", "cities.tsv"]),
            ("Russia", {"city": "-"}, ["Russia", "no reference city"]),
        ]
        for nation, changes, words in cases:
            with self.subTest(nation=nation, changes=changes):
                status, error, _ = generate(nation, changes, "load-index-nations.tsv", "nation")
                self.assertNotEqual(status, 0)
                for word in words:
                    self.assertIn(word, error)
                self.assertNotIn("Traceback", error)


if __name__ == "__main__":
    unittest.main()
