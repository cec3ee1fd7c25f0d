#!/usr/bin/env python3
"""Writes the typical-year weather data of the catalogue's cities (the hourly-load library's
city_weather.dat, delivered scrambled as ut.dat).

We hold no measured weather years, so each city's year is derived from its design data in
cities.tsv by the model below (data/README.md tells why and how well it fits); the library
then turns each day's highest and lowest temperature into hours.

Model, per city (temperatures in C, days 0 = 1 January):
- daily range: 3.5 + half the summer wet-bulb depression, within 5..15 K (humid coasts have
  small, deserts large daily swings);
- the hottest month's mean daily maximum lies min(2, 0.1 dT) below the summer design dry bulb,
  the coldest month's mean daily minimum min(4, 0.15 dT) above the winter one (dT: the
  design summer minus winter dry bulb);
- between them the days follow a cosine over the year, hottest on 20 July and coldest on
  19 January (the other way round south of the equator);
- a seven-day heat wave lifts the hottest day's maximum to the summer design dry bulb, a cold
  spell drops the coldest day to the winter one, so the design hours lie in the year.

The file (format "CWD1", read by hourly/WeatherFile.cpp) holds every number as a
little-endian 16-bit integer of tenths: per city the name's length in one byte and the name,
longitude, design summer and winter dry bulb, the 365 daily maxima and the 365 daily minima.
It is binary because the library unpacks it for every call.
"""
import csv
import math
import struct
import sys

DAYS = 365
HOTTEST_NORTH = 200  # 20 July
HOTTEST_SOUTH = 18   # 19 January
EVENT_HALF_WIDTH = 3  # days either side of the design day


def city_year(sdb, swb, wdb, lat):
    spread = sdb - wdb
    hot_mean_max = sdb - min(2.0, 0.1 * spread)
    cold_mean_min = wdb + min(4.0, 0.15 * spread)
    daily_range = min(max(3.5 + 0.5 * (sdb - swb), 5.0), 15.0)
    daily_range = min(daily_range, hot_mean_max - cold_mean_min)
    amplitude = hot_mean_max - cold_mean_min - daily_range
    hottest = HOTTEST_NORTH if lat >= 0 else HOTTEST_SOUTH
    coldest = (hottest + 183) % DAYS
    events = ((hottest, sdb - hot_mean_max), (coldest, wdb - cold_mean_min))
    maxima, minima = [], []
    for day in range(DAYS):
        season = (1 + math.cos(2 * math.pi * (day - hottest) / DAYS)) / 2
        top = cold_mean_min + daily_range + season * amplitude
        for centre, lift in events:
            apart = min(abs(day - centre), DAYS - abs(day - centre))
            if apart <= EVENT_HALF_WIDTH:
                top += lift * math.cos(math.pi * apart / (2 * (EVENT_HALF_WIDTH + 1))) ** 2
        maxima.append(top)
        minima.append(top - daily_range)
    return maxima, minima


def tenths(values):
    return struct.pack("<%dh" % len(values), *(round(v * 10) for v in values))


def main(cities_tsv, out_path):
    with open(cities_tsv, encoding="utf-8") as f:
        rows = csv.DictReader((line for line in f if not line.startswith("#")), delimiter="\t")
        data = bytearray(b"CWD1")
        for row in rows:
            sdb, swb, wdb = float(row["sdb"]), float(row["swb"]), float(row["wdb"])
            maxima, minima = city_year(sdb, swb, wdb, float(row["lat"]))
            name = row["city"].encode("utf-8")
            data += bytes([len(name)]) + name
            data += tenths([float(row["lon"]), sdb, wdb] + maxima + minima)
    with open(out_path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
