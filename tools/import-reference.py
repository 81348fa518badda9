#!/usr/bin/env python3
"""Writes resources/zarth.txt, the plain source of the element properties, from the project's
cross-checked reference table (a tab-separated file with a header line; see its provenance notes)
and the cross-check file beside it (elements-crosscheck.tsv).

    tools/import-reference.py <elements-reference.tsv> resources/zarth.txt

Run by hand when the reference changes; the build only reads resources/. A value the reference
leaves empty is left out, so readers see their default and no number is invented. An element the
reference lists under a current IUPAC name ("modern_name", for example "Copernicium (Cn)") takes
that name and symbol; the name it was shown under before goes to key 14, for the search and the
properties window. The report says what was filled, what was shortened to fit the window, and
which values no second source confirms.
"""
import csv
import os
import re
import sys

COUNT = 118
FIELDS = [  # key: column
    (1, "name"), (2, "symbol"), (3, "atomic_weight"), (4, "boiling_K"), (5, "ionisation1_eV"),
    (6, "electronegativity"), (7, "atomic_radius_A"), (8, "configuration"), (9, "melting_K"),
    (10, "density_kg_m3"), (11, "discoverer"), (12, "year"), (13, "ionisation2_eV"),
]
FORMER_NAME_KEY = 14
INFO = ["Name", "Symbol", "Atomic Weight", "Boiling Point", "Ionisation Potential",
        "Electronegativity", "Atomic Radius", "Electronic Configuration", "Melting Point",
        "Density"]
# The properties window shows at most 99 characters of a value.
LONGEST = 99
# Elements from here on are known only from a few atoms: their configurations are predictions.
FIRST_PREDICTED = 104
# The customary short forms of laboratories that credit lists spell out, tried in this order
# (and only as far as needed) where a list of discoverers is too long for the window.
SHORTER = [
    ("Joint Institute for Nuclear Research", "JINR"),
    ("Oak Ridge National Laboratory", "Oak Ridge"),
    ("Lawrence Livermore National Laboratory", "Lawrence Livermore"),
]
MODERN_NAME = re.compile(r"^([A-Z][a-z]+) \(([A-Z][a-z]{0,2})\)$")


def initials(people):
    """Shortens given names to initials, for a discoverer list too long for the window's 99."""
    out = []
    for person in people.split(", "):
        suffix = " et al." if person.endswith(" et al.") else ""
        person = person[: len(person) - len(suffix)]
        words = person.split(" ")
        if len(words) >= 2 and all(w[:1].isupper() for w in words) and "GSI" not in words:
            person = " ".join([w[0] + "." for w in words[:-1]] + [words[-1]])
        out.append(person + suffix)
    return ", ".join(out)


def shorten_discoverers(value):
    for long_form, short_form in SHORTER:
        if len(value) <= LONGEST:
            return value
        value = value.replace(long_form, short_form)
    return value if len(value) <= LONGEST else initials(value)


def read_tsv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t"))


def current_names(rows):
    """Name and symbol of each element today, and the former name of those renamed."""
    names = {}
    for r in rows:
        n = int(r["number"])
        name, symbol, former = r["name"], r["symbol"], None
        if r["modern_name"]:
            m = MODERN_NAME.match(r["modern_name"])
            if not m:
                sys.exit(f"element {n}: modern_name is not 'Name (Symbol)': {r['modern_name']!r}")
            former = (name, symbol)
            name, symbol = m.groups()
            if former[0] == name:
                sys.exit(f"element {n}: modern_name repeats its name")
        names[n] = (name, symbol, former)
    for i, what in ((0, "name"), (1, "symbol")):
        seen = {}
        for n, entry in names.items():
            spellings = [entry[i]] + ([entry[2][i]] if entry[2] else [])
            for s in spellings:
                if s.lower() in seen:
                    sys.exit(f"elements {seen[s.lower()]} and {n} share the {what} {s!r}")
                seen[s.lower()] = n
    return names


def cross_check(rows, checks):
    """The cross-check file must quote the reference as it stands; counts what it compared."""
    by_number = {int(r["number"]): r for r in rows}
    compared, differing = set(), []
    for c in checks:
        n, field, value = int(c["number"]), c["field"], c["value"]
        if value == "":
            continue
        if by_number[n][field] != value:
            sys.exit(f"element {n} {field}: the cross-check quotes {value!r}, "
                     f"the reference holds {by_number[n][field]!r}")
        compared.add((n, field))
        if c["flag"]:
            differing.append(f"{n} {field} {value} ({c['check_source']}: {c['check_value']})")
    checked_fields = {c["field"] for c in checks}
    unchecked = [f"{int(r['number'])} {field} {r[field]}"
                 for r in rows for field in sorted(checked_fields)
                 if r[field] and (int(r["number"]), field) not in compared]
    return len(compared), differing, unchecked


def main(src, dst):
    rows = read_tsv(src)
    if [int(r["number"]) for r in rows] != list(range(1, COUNT + 1)):
        sys.exit(f"expected elements 1 to {COUNT} in order")
    checks = read_tsv(os.path.join(os.path.dirname(src), "elements-crosscheck.tsv"))
    names = current_names(rows)

    out = ["[Info]"] + [f"{k}={name}" for k, name in enumerate(INFO, 1)]
    filled = 0
    shortened = []
    for r in rows:
        n = int(r["number"])
        name, symbol, former = names[n]
        out.append(f"[{n}]")
        values = [(key, r[col]) for key, col in FIELDS]
        values[0], values[1] = (1, name), (2, symbol)
        if former:
            values.append((FORMER_NAME_KEY, former[0]))
        for key, value in values:
            if value == "":
                continue
            if key == 11 and len(value) > LONGEST:
                value = shorten_discoverers(value)
                shortened.append(f"{n}: {value}")
            if key == 8 and n >= FIRST_PREDICTED:
                value += " (predicted)"
            if value != value.strip() or value[:1] in "\"'" or len(value) > LONGEST:
                sys.exit(f"element {n} key {key}: value would not read back as written: {value!r}")
            value.encode("latin-1")
            out.append(f"{key}={value}")
            filled += key != FORMER_NAME_KEY
    with open(dst, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")

    compared, differing, unchecked = cross_check(rows, checks)
    print(f"{dst}: {filled} of {COUNT * len(FIELDS)} values filled")
    renamed = [f"{n} {v[0]} ({v[1]}), formerly {v[2][0]} ({v[2][1]})" for n, v in names.items() if v[2]]
    print(f"renamed ({len(renamed)}):", *renamed, sep="\n  ")
    print(f"discoverers shortened to {LONGEST} characters ({len(shortened)}):", *shortened, sep="\n  ")
    print(f"cross-checked: {compared} values compared with another source, {len(differing)} "
          f"comparisons differ (>2 % or not the same; the provenance notes explain them)")
    print(f"no second source ({len(unchecked)}):", *unchecked, sep="\n  ")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
