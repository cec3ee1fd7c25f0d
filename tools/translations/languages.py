"""Reader of the translation sources in data/translations/: English.tsv holds every key (the
English text the programs pass to Translate; a key that is no English text, its text too),
<Language>.tsv holds a language's texts by key, languages.tsv each language's code and
new-project values. Standard library only."""

import csv
import json
import os
import re

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data",
                      "translations")

# Columns and chooser rows: English and Chinese as they always stood, then the other languages
# in the order of the start screen's icon table; a language the table does not name follows in
# alphabetical order.
ORDER = ["English", "Chinese", "Italian", "Russian", "Spanish", "German", "French", "Korean",
         "Turkish", "Polish", "Portuguese"]

# printf conversions (no blank flag: "50 % of" is no conversion) and Qt's %1 ... %99
PLACEHOLDER = re.compile(r"%(?:[1-9][0-9]?|[-+#0]*[0-9]*(?:\.[0-9]+)?(?:ll|l|h)?[diouxXeEfgGcsp%])")


def placeholders(text):
    return PLACEHOLDER.findall(text)


def _rows(path):
    """(line number, fields) of a tab-separated file, comments and the header skipped."""
    with open(path, encoding="utf-8") as f:
        numbered = [(n, line.rstrip("\n")) for n, line in enumerate(f, 1)]
    rows = [(n, line.split("\t")) for n, line in numbered if line and not line.startswith("#")]
    return rows[1:]


def _text(field, path, line):
    try:
        value = json.loads(field)
    except json.JSONDecodeError as e:
        raise ValueError(f"{path}:{line}: not a JSON string: {field!r} ({e.msg})") from None
    if not isinstance(value, str):
        raise ValueError(f"{path}:{line}: not a JSON string: {field!r}")
    return value


def languages(folder=FOLDER):
    names = [f[:-4] for f in os.listdir(folder)
             if f.endswith(".tsv") and f[:1].isupper()]
    known = [n for n in ORDER if n in names]
    return known + sorted(n for n in names if n not in ORDER)


def _english(folder):
    """(key, English text) of English.tsv, in file order: the key itself unless a text follows."""
    path = os.path.join(folder, "English.tsv")
    out = []
    for n, fields in _rows(path):
        if len(fields) > 2:
            raise ValueError(f"{path}:{n}: a key, or a key and its text separated by one tab")
        key = _text(fields[0], path, n)
        out.append((key, _text(fields[1], path, n) if len(fields) == 2 else key))
    return out


def keys(folder=FOLDER):
    return [key for key, _ in _english(folder)]


def entries(language, folder=FOLDER):
    """(line, key, text) of a language's file, in file order."""
    path = os.path.join(folder, language + ".tsv")
    out = []
    for n, fields in _rows(path):
        if len(fields) != 2:
            raise ValueError(f"{path}:{n}: key and text, separated by one tab")
        out.append((n, _text(fields[0], path, n), _text(fields[1], path, n)))
    return out


def texts(language, folder=FOLDER):
    """key -> text; English maps a key to itself where English.tsv gives no text."""
    if language == "English":
        return dict(_english(folder))
    return {key: text for _, key, text in entries(language, folder)}


def rows(folder=FOLDER):
    """language -> its row of languages.tsv (code, nation, city, project)."""
    path = os.path.join(folder, "languages.tsv")
    with open(path, encoding="utf-8") as f:
        lines = csv.DictReader((line for line in f if not line.startswith("#")), delimiter="\t")
        return {r["language"]: r for r in lines}


def json_text(text):
    """A text as the files write it."""
    return json.dumps(text, ensure_ascii=False)
