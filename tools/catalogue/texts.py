"""Translation tables: texts by English key, languages offered, new-project defaults, from the
translation sources in data/translations/."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations"))

import languages  # noqa: E402
from sqltext import KEY  # noqa: E402


def add_tables(script, data_keys):
    """data_keys: data texts shown through the translation service; each must be a key."""
    keys = languages.keys()
    missing = sorted(set(data_keys) - set(keys))
    if missing:
        raise ValueError(f"data texts without a key in data/translations/English.tsv: {missing}")
    names = languages.languages()
    columns = {name: languages.texts(name) for name in names}
    # Column 1 holds the keys the code passes; English has a column of its own, as every language,
    # for the keys that are no English text (a catalogue city whose key joins its words).
    rows = [tuple([key] + [columns[n].get(key, "") for n in names]) for key in keys]
    script.table("_TRANSLATE", [KEY, ("Key", "TEXT")] + [(n, "TEXT") for n in names], rows)
    # every language that has a file is offered; the check tool and the tests hold it complete
    script.table("_TRANSLATE_LANGUAGE", [KEY, ("LANGUAGE", "TEXT"), ("ISSELECT", "TEXT")],
                 [(n, "YES") for n in names])
    rows = languages.rows()
    script.table("_TRANSLATE_DEFAULT_PARAMETER",
                 [KEY, ("LANGUAGE", "TEXT"), ("Nation", "TEXT"), ("ProjectName", "TEXT"),
                  ("City", "TEXT")],
                 [(n, columns[n].get(rows[n]["nation"]), rows[n]["project"],
                   columns[n].get(rows[n]["city"])) for n in names if n in rows])
    return columns
