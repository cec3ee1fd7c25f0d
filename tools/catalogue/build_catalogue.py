#!/usr/bin/env python3
"""Writes the SQL text of Product.mdb's tables, or of the price rows of Price.mdb, from the
compact catalogue parameters in data/product/catalogue/. Standard library only; the output
depends only on the inputs, so every build writes the same text.

    build_catalogue.py product|price <catalogue folder> <sql out>
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import controllers  # noqa: E402
import pipes  # noqa: E402
import places  # noqa: E402
import products  # noqa: E402
import texts  # noqa: E402
from sqltext import Script  # noqa: E402


def product_script(folder):
    cat = products.Catalogue(folder)
    s = Script()
    s.table("_INDEX", products.INDEX_COLUMNS, cat.index_rows())
    product_tables = cat.product_tables()
    for name, cols, rows in product_tables:
        s.table(name, cols, rows)
    performance_tables = cat.performance_tables()
    for name, cols, rows in performance_tables:
        s.table(name, cols, rows)
    s.table("_3To2_INDEX", products.THREE_TO_TWO_COLUMNS, cat.three_to_two_rows())
    s.table("_Metric", pipes.METRIC_COLUMNS, pipes.metric_rows(cat.capacity_classes()))
    rule_rows = []
    for rule, joint, three_pipe, ms_joint in cat.rules:
        rule_rows += pipes.rule_rows(rule, joint, three_pipe, ms_joint)
    s.table("_PipeDimension", pipes.PIPE_DIMENSION_COLUMNS, rule_rows)
    s.table("_PERMITTED", pipes.PERMITTED_COLUMNS, pipes.permitted_rows())
    s.table("_AdditionalCharge", pipes.CHARGE_COLUMNS,
            pipes.charge_rows(charge_sets(cat, product_tables)))
    controllers.add_table(s, folder)
    keys = (data_keys(cat, product_tables) + places.data_keys(folder)
            + controllers.data_keys(folder))
    places.add_tables(s, folder, texts.add_tables(s, keys))
    return s.text()


def charge_sets(cat, product_tables):
    """Each charge set with its branch parts: the joint ladder of a rule's joint prefix, or
    the module kits of combinations when the prefix is theirs."""
    kits = cat.module_joints(product_tables)
    sets = {}
    for name, prefixes in cat.params["charge_sets"].items():
        branches = []
        for prefix in prefixes:
            own = [k for k in kits if k.startswith(prefix + "-")]
            if own:
                branches += [(k, cat.params["module_joint_charge"]) for k in own]
            else:
                branches += [(f"{prefix}-{n}", kg) for n, kg in cat.params["joint_charge"].items()]
        tshapes = [products.T_SHAPED_PART] if name == "R410A_STD" else []
        sets[name] = (branches, tshapes)
    return sets


def data_keys(cat, product_tables):
    """Header levels, product and series names: data texts shown through the translation
    service."""
    keys = []
    for _, cols, _ in product_tables:
        for col, _ in cols[1:]:
            keys += col.split("+")
    for r in cat.index:
        keys += [r[1], r[2]]
    return keys


def price_script(folder):
    s = Script()
    s.insert("price", products.PRICE_COLUMNS, products.Catalogue(folder).price_rows())
    return s.text()


def main(argv):
    scripts = {"product": product_script, "price": price_script}
    if len(argv) != 4 or argv[1] not in scripts:
        sys.stderr.write(__doc__)
        return 2
    try:
        text = scripts[argv[1]](argv[2])
    except ValueError as fault:  # a fault of the catalogue's data, told in its words
        sys.stderr.write(f"build_catalogue.py: {fault}\n")
        return 1
    with open(argv[3], "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
