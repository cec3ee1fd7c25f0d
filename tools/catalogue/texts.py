"""Translation tables: texts by English key, languages offered, new-project defaults."""

import json
import os

from sqltext import KEY

# Languages with a column in the translation table, in chooser order. Only languages whose
# every text is written are offered; German waits for its texts.
LANGUAGES = [("English", "YES"), ("Chinese", "YES"), ("German", "NO")]

# New-project defaults per offered language: nation and city as shown in that language.
DEFAULTS = [("English", "United Kingdom", "New project", "London"),
            ("Chinese", "中国", "新工程", "广州")]


def read_translations(folder):
    pairs = []
    with open(os.path.join(folder, "translations.tsv"), encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if not line.startswith("#")]
    for line in lines[1:]:
        english, chinese = line.split("\t")
        pairs.append((json.loads(english), json.loads(chinese)))
    return pairs


def add_tables(script, folder, data_pairs, data_keys):
    """data_pairs: (key, Chinese) named beside the data; data_keys: data texts that must
    find their Chinese in translations.tsv."""
    rows, chinese = [], {}
    for key, text in read_translations(folder) + data_pairs:
        if key in chinese:
            if chinese[key] != text:
                raise ValueError(f"two Chinese texts for {key!r}")
            continue
        chinese[key] = text
        rows.append((key, text, ""))
    missing = sorted({k for k in data_keys if k not in chinese})
    if missing:
        raise ValueError(f"no Chinese text for {missing}")
    columns = [KEY] + [(name, "TEXT") for name, _ in LANGUAGES]
    script.table("_TRANSLATE", columns, rows)
    script.table("_TRANSLATE_LANGUAGE", [KEY, ("LANGUAGE", "TEXT"), ("ISSELECT", "TEXT")],
                 LANGUAGES)
    script.table("_TRANSLATE_DEFAULT_PARAMETER",
                 [KEY, ("LANGUAGE", "TEXT"), ("Nation", "TEXT"), ("ProjectName", "TEXT"),
                  ("City", "TEXT")], DEFAULTS)
