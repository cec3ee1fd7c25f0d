#!/usr/bin/env python3
"""Lists what a language lacks or gets wrong, so that a translator knows what to write:

    missing.py [--sources <repository>] [Language ...]

Without languages every language of data/translations/ is checked. For each it lists keys
without a text (as lines to fill in, `"key"<TAB>""`), keys that English.tsv does not hold,
keys written twice, texts whose placeholders (%s, %d, %.1f, %1 ...) differ from the key's in
kind or order, texts equal to the English one that are no unit, number or name, a missing
row in languages.tsv, help pages and the texts of the Word and Excel templates. With --sources
it also lists the keys that the code passes to Translate as literals and English.tsv lacks.
Exit status 1 when anything is listed."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import languages  # noqa: E402

DATA = os.path.join(languages.FOLDER, "..")

# Texts every language may keep as in English: units, the product title, programs, series and
# capacity-table columns named by code. Place names (the nations and cities of the catalogue)
# and texts without letters may be kept too.
SAME_AS_ENGLISH = {
    "K", "W", "kW", "m", "mm", "kg", "Pa", "m^3/h", "CFM", "dB(A)", "dBA",
    "OK", "Tevoxa 1.0", "Word", "Excel",
    "VRF-A", "VRF-R", "VRF-W", "VRF-M", "VRF-L",
    "RTC", "RSC", "ATC", "ASC", "RTH", "ATH",
}

# Words a language really writes as English does, language by language.
AGREES_WITH_ENGLISH = {
    "French": {"LONGITUDE", "LATITUDE", "Orientation", "V_ph_Hz", "V_Hz_ph", "Restaurant"},
    "Spanish": {"Panel", "GAS", "GAS1", "GAS2", "NO"},
    "Italian": {"Database", "Ampere", "GAS", "GAS1", "GAS2", "Cinema", "NO"},
    "Portuguese": {"LONGITUDE", "LATITUDE", "Ampere", "Cinema"},
    "Polish": {"Model", "Panel", "Supermarket"},
    "Turkish": {"No.", "No", "Model", "Panel"},
    "German": {"April", "August", "September", "November"},
}

# Translate( QStringLiteral( "..." "..." ) and the other spellings of a literal argument
LITERAL_CALL = re.compile(
    r'\bTranslate\(\s*(?:QStringLiteral|QString::fromLatin1|QString::fromUtf8|QLatin1String'
    r'|QString)?\s*\(?\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+)[),]')
# Translate(cond ? QStringLiteral("a") : QStringLiteral("b"))
CHOICE_CALL = re.compile(
    r'\bTranslate\([^;()]*\?\s*QStringLiteral\(("(?:[^"\\\n]|\\.)*")\)\s*:'
    r'\s*QStringLiteral\(("(?:[^"\\\n]|\\.)*")\)\)')
STRING = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "'": "'", "0": "\0"}


def _unescape(literal):
    out, i = [], 0
    while i < len(literal):
        c = literal[i]
        if c == "\\" and i + 1 < len(literal):
            nxt = literal[i + 1]
            if nxt == "u":
                out.append(chr(int(literal[i + 2:i + 6], 16)))
                i += 6
                continue
            out.append(ESCAPES.get(nxt, nxt))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def source_keys(repository):
    """(file, key) of every literal the code passes to Translate; tests and builds left out."""
    found = []
    for root, dirs, files in os.walk(repository):
        dirs[:] = sorted(d for d in dirs if not d.startswith((".", "build")) and d != "tests")
        for name in sorted(files):
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.join(root, name)
            with open(path, encoding="utf-8") as f:
                code = f.read()
            for call in LITERAL_CALL.finditer(code):
                key = "".join(_unescape(s) for s in STRING.findall(call.group(1)))
                found.append((os.path.relpath(path, repository), key))
            for call in CHOICE_CALL.finditer(code):
                found += [(os.path.relpath(path, repository), _unescape(s[1:-1]))
                          for s in call.groups()]
    return found


def place_names():
    path = os.path.join(DATA, "product", "catalogue", "cities.tsv")
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n").split("\t") for line in f if not line.startswith("#")]
    columns = [lines[0].index("nation"), lines[0].index("city")]
    return {row[c] for row in lines[1:] for c in columns}


def kept_in_english(key):
    return key in SAME_AS_ENGLISH or not re.search(r"[^\W\d_]", key)


def _named_texts(path):
    with open(path, encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t", 1) for line in f if line.strip()]
    return {row[0]: row[1] if len(row) > 1 else "" for row in rows}


def office_problems(language):
    """The texts of the Word and Excel templates: every name of the English file, written."""
    folder = os.path.join(DATA, "office", "texts")
    if not os.path.isfile(os.path.join(folder, "English.txt")):
        return []
    path = os.path.join(folder, language + ".txt")
    if not os.path.isfile(path):
        return [f"data/office/texts/{language}.txt: missing"]
    own = _named_texts(path)
    return [f"data/office/texts/{language}.txt: no text for {name}"
            for name in _named_texts(os.path.join(folder, "English.txt")) if not own.get(name)]


def language_problems(language, keys):
    """Lines describing what `language` lacks or gets wrong."""
    problems = []
    path = f"data/translations/{language}.tsv"
    seen = {}
    for line, key, text in languages.entries(language):
        if key in seen:
            problems.append(f"{path}:{line}: key written twice (first on line {seen[key]}): {key!r}")
        seen[key] = line
        if key not in keys:
            problems.append(f"{path}:{line}: not a key of English.tsv: {key!r}")
    texts = languages.texts(language)
    places = place_names()
    for key in keys:
        text = texts.get(key, "")
        if not text:
            continue
        if languages.placeholders(text) != languages.placeholders(key):
            problems.append(f"{path}:{seen[key]}: placeholders {languages.placeholders(text)} "
                            f"differ from the key's {languages.placeholders(key)}: {key!r}")
        if (text == key and not kept_in_english(key) and key not in places
                and key not in AGREES_WITH_ENGLISH.get(language, ())):
            problems.append(f"{path}:{seen[key]}: left in English: {key!r}")
    row = languages.rows().get(language)
    if not row:
        problems.append(f"data/translations/languages.tsv: no row for {language}")
    elif not row["code"] or not row["project"] or any(row[c] not in keys for c in ("nation", "city")):
        problems.append(f"data/translations/languages.tsv: {language}'s row lacks its code or "
                        "project name, or its nation or city is no key")
    english_help = os.path.join(DATA, "help", "English")
    for page in sorted(os.listdir(english_help)):
        own = os.path.join(DATA, "help", language, page)
        if not os.path.isfile(own):
            problems.append(f"data/help/{language}/{page}: missing")
        elif open(own, "rb").read() == open(os.path.join(english_help, page), "rb").read():
            problems.append(f"data/help/{language}/{page}: a copy of the English page")
    problems += office_problems(language)
    untranslated = [k for k in keys if not texts.get(k)]
    if untranslated:
        problems.append(f"# {path}: {len(untranslated)} keys without a text; fill in and add:")
        problems += [f"{languages.json_text(k)}\t\"\"" for k in untranslated]
    return problems


def main(argv):
    args = argv[1:]
    repository = None
    if args[:1] == ["--sources"]:
        repository, args = args[1], args[2:]
    keys = languages.keys()
    problems = []
    if repository:
        known = set(keys)
        problems += [f"{path}: Translate's key is not in data/translations/English.tsv: {key!r}"
                     for path, key in source_keys(repository) if key not in known]
    for language in args or [n for n in languages.languages() if n != "English"]:
        problems += language_problems(language, keys)
    for line in problems:
        print(line)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
