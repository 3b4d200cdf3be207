#!/usr/bin/env python3
"""Writes src/exchange/HtmlEntityTable.cpp: every named character reference of HTML
(the WHATWG table of names such as "eacute" or "NotEqualTilde") with the one or two code
points it stands for, sorted by name in byte order so that the import can look a name up by
binary search.

The table comes from Python's own copy of it, html.entities.html5; only the names written with
their closing ";" are taken (the few legacy names HTML also accepts without it are the same
names again).

Run by hand from the top of the checkout when the table should be brought up to date (the build
never runs it), then commit the script's output with the change:

    python3 tools/gen_html_entities.py

It writes the file anew each time; the output depends only on the Python version's table.
"""

import html.entities
import pathlib
import sys

# HtmlEntity::NameRoom in src/exchange/HtmlEntityTable.h: a name and its closing 0.
NAME_ROOM = 32

OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "src" / "exchange" / "HtmlEntityTable.cpp"

HEAD = """\
// Written by tools/gen_html_entities.py from Python {version}'s html.entities.html5; do not edit
// by hand, run the script again instead.

#include "exchange/HtmlEntityTable.h"

namespace quorvin::exchange {{

namespace {{

// Sorted by name in byte order; a name that stands for one code point has 0 as its second.
// clang-format off
constexpr HtmlEntity Entities[] = {{
"""

TAIL = """\
}};
// clang-format on

}} // namespace

std::span<const HtmlEntity> htmlEntities()
{{
    return Entities;
}}

}} // namespace quorvin::exchange
"""


def entities():
    table = {}
    for key, text in html.entities.html5.items():
        if not key.endswith(";"):
            continue
        name = key[:-1]
        if not name.isascii() or not name.isalnum():
            sys.exit(f"unexpected entity name {key!r}")
        if len(name) >= NAME_ROOM:
            sys.exit(f"entity name {name!r} does not fit HtmlEntity::NameRoom ({NAME_ROOM})")
        points = [ord(c) for c in text]
        if not 1 <= len(points) <= 2:
            sys.exit(f"entity {key!r} stands for {len(points)} code points")
        table[name] = points
    # Byte order: the C++ side compares names character by character as ASCII.
    return sorted(table.items(), key=lambda item: item[0].encode("ascii"))


def main():
    lines = [HEAD.format(version=f"{sys.version_info.major}.{sys.version_info.minor}")]
    for name, points in entities():
        second = f"0x{points[1]:X}" if len(points) == 2 else "0"
        lines.append(f'    {{"{name}", 0x{points[0]:X}, {second}}},\n')
    lines.append(TAIL.format())
    OUTPUT.write_text("".join(lines), encoding="ascii")
    print(f"{OUTPUT}: {len(lines) - 2} names")


if __name__ == "__main__":
    main()
