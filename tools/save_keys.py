"""Writes keys into a stopped game's progress store, for preparing the saves that the
screenshot scripts start from.

    python3 tools/save_keys.py SAVE_DIR KEY=VALUE ... text=KEY=VALUE ...

KEY=VALUE stores an integer; text=KEY=VALUE stores text (the game keeps money and time
stamps as text). The values are bound as parameters, never spliced into the SQL.
"""
import sqlite3
import sys


def main(argv):
    if len(argv) < 2:
        sys.exit(__doc__)
    db = sqlite3.connect(argv[1].rstrip("/") + "/progress.db")
    for pair in argv[2:]:
        text = pair.startswith("text=")
        key, sep, value = pair[5 if text else 0:].partition("=")
        if not key or not sep:
            sys.exit(f"save_keys: {pair!r} is not KEY=VALUE")
        kind, stored = (2, value) if text else (0, int(value))
        db.execute("INSERT INTO prefs(key, kind, value) VALUES(?, ?, ?) "
                   "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value", (key, kind, stored))
    db.commit()


if __name__ == "__main__":
    main(sys.argv)
