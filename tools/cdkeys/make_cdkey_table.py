#!/usr/bin/env python3
"""Writes the shipped gift-code table from the codes' source.

The source (default tools/cdkeys/cdkeys.source.json, never shipped) lists rows with the plain
code under "cdkey". The shipped table (assets/Config/Tables/01/tbl_tblcdkeyconfig.json) gets,
for each row, a fresh random salt and hash = SHA-256 hex of salt + the trimmed code; the code
itself is left out. The game hashes the trimmed input with each row's salt and compares.

usage: make_cdkey_table.py [source.json] [table.json]
"""
import hashlib
import json
import os
import secrets
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main(argv):
    source = argv[1] if len(argv) > 1 else os.path.join(ROOT, "tools/cdkeys/cdkeys.source.json")
    target = argv[2] if len(argv) > 2 else os.path.join(ROOT, "assets/Config/Tables/01/tbl_tblcdkeyconfig.json")
    with open(source, encoding="utf-8") as f:
        rows = json.load(f)
    out = []
    for row in rows:
        code = row["cdkey"].strip()
        if not code:
            sys.exit("row %s: empty code" % row.get("id"))
        salt = secrets.token_hex(16)
        shipped = {"id": row["id"], "salt": salt,
                   "hash": hashlib.sha256((salt + code).encode("utf-8")).hexdigest()}
        for key, value in row.items():
            if key not in ("id", "cdkey"):
                shipped[key] = value
        out.append(shipped)
    with open(target, "w", encoding="utf-8") as f:
        f.write("[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in out) + "\n]\n")


if __name__ == "__main__":
    main(sys.argv)
