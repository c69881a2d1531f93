"""Remakes the seeds of the store fuzzer (fuzz/seeds/FuzzStore): real stores from several
moments of play, and copies of one damaged in each way a store has been found damaged or
edited, so that the fuzzer starts from inputs that reach the reading of every value.

    python3 tools/fuzz_store_seeds.py [GAME]     (default build/debug/idlefactory)

Each store is rewritten with small pages so that the seeds stay small. A seed may carry a
write-ahead log after the store's bytes, behind the marker below (the fuzzer splits it off
into progress.db-wal).
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "fuzz", "seeds", "FuzzStore")
WAL_MARKER = b"IDLEFACTORY-WAL:"  # the fuzzer's own marker, see fuzz/FuzzStore.cpp
INT, TEXT = 0, 2


def play(game, save, *args):
    subprocess.run([game, "--headless", "--seed", "1", "--save-dir", save, *args], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def compact(path):
    db = sqlite3.connect(path)
    db.execute("PRAGMA journal_mode=DELETE")
    db.execute("PRAGMA page_size=512")
    db.execute("VACUUM")
    db.close()


def edit(path, sql, params=()):
    db = sqlite3.connect(path)
    db.execute(sql, params)
    db.commit()
    db.close()


def put(path, key, kind, value):
    edit(path, "INSERT INTO prefs(key, kind, value) VALUES(?, ?, ?) ON CONFLICT(key) DO UPDATE "
               "SET kind = excluded.kind, value = excluded.value", (key, kind, value))


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main(argv):
    game = argv[1] if len(argv) > 1 else os.path.join(ROOT, "build", "debug", "idlefactory")
    work = tempfile.mkdtemp()
    try:
        stores = {}
        for name, args in [("new-game", ["--frames", "30"]),
                           ("greedy-10min", ["--seconds", "600", "--autoplay", "greedy"]),
                           ("greedy-1h", ["--seconds", "3600", "--autoplay", "greedy:research=1,ceo=1"])]:
            save = os.path.join(work, name)
            play(game, save, *args)
            stores[name] = os.path.join(save, "progress.db")
        # The last world, half built, with CEOs, research and boosts, as the screenshot
        # scripts prepare late saves; then played so the game writes it in its own way.
        late = os.path.join(work, "late-world")
        play(game, late, "--seconds", "1")
        keys = ["CUR_WORLD_ID_KEY=104", "CURRENT_FACTORY_ID_KEY=13", "HireCEOCount=9", "text=Diamond=4000",
                "text=Gold=1500000000000000000000000000000000000000000000000000000000000000000000000000000000000"]
        for floor in range(1, 126):
            keys.append(f"FLOOR_LEVEL_{floor}_{(floor - 1) // 10 + 1}={25 if floor <= 120 else 10}")
            if floor <= 120:
                keys.append(f"FLOOR_PRESTIGE_LEVEL_{floor}_{(floor - 1) // 10 + 1}=2")
        keys += [f"CEOLv_{i}=3" for i in range(1, 10)] + [f"BoostBackpack_{i}=2" for i in range(1, 10)]
        keys += [f"{i}_UpgradeLv=5" for i in (501, 502, 503, 901, 902, 905)]
        keys.append("text=FLOOR_UNLOCK_TIME_126_13=1798850000")
        subprocess.run([sys.executable, os.path.join(ROOT, "tools", "save_keys.py"), late, *keys], check=True)
        play(game, late, "--seconds", "5")
        stores["late-world"] = os.path.join(late, "progress.db")
        for path in stores.values():
            compact(path)

        seeds = {name: read(path) for name, path in stores.items()}
        base = stores["greedy-10min"]
        # Values out of range, too large, negative, of the wrong kind: each on a copy.
        damage = {
            "factory-999": [("CURRENT_FACTORY_ID_KEY", INT, 999)],
            "world-999": [("CUR_WORLD_ID_KEY", INT, 999)],
            "ceo-level-99": [("CEOLv_1", INT, 99)],
            "hire-count-max": [("HireCEOCount", INT, 2147483647)],
            "grade-max": [("Grade", INT, 2147483647)],
            "floor-level-huge": [("FLOOR_LEVEL_2_1", INT, 99999999999)],
            "countdown-year-5138": [("FLOOR_UNLOCK_TIME_4_1", TEXT, "99999999999")],
            "unlock-stamp-max": [("FLOOR_UNLOCK_TIME_4_1", TEXT, "9223372036854775807")],
            "offline-year-2100": [("OfflineDate", TEXT, "4102444800")],
            "offline-min": [("OfflineDate", TEXT, "-9223372036854775808")],
            "negative-stamps": [("OfflineDate", TEXT, "-1"), ("BoostLastTime_Boost_x2", TEXT, "-86400"),
                                ("BoostTotalTime_Boost_x2", TEXT, "-5")],
            "cash-1e400": [("Gold", TEXT, "1e400"), ("Diamond", TEXT, "-1e400")],
            "cash-400-digits": [("Gold", TEXT, "9" * 400), ("Factory_FACTORY_COIN_KEY1", TEXT, "nan")],
            "wrong-kinds": [("Gold", INT, 5), ("FLOOR_LEVEL_1_1", TEXT, "abc"), ("OfflineDate", INT, 7),
                            ("CEOLv_1", 1, 2.5), ("HireCEOCount", 9, "x")],
        }
        for name, values in damage.items():
            path = os.path.join(work, name + ".db")
            shutil.copyfile(base, path)
            for key, kind, value in values:
                put(path, key, kind, value)
            seeds[name] = read(path)
        clock = os.path.join(work, "clock-year-9999.db")
        shutil.copyfile(base, clock)
        edit(clock, "UPDATE meta SET value = ? WHERE name = 'latest_clock_us'", (253402300799 * 1000000,))
        seeds["clock-year-9999"] = read(clock)
        # A file cut short: inside the header, and after the first pages.
        seeds["truncated-header"] = seeds["greedy-10min"][:60]
        seeds["truncated-pages"] = seeds["greedy-10min"][:1536]
        # A log left behind by a game that stopped before checkpointing, and one that
        # belongs to another store.
        live = os.path.join(work, "live.db")
        shutil.copyfile(base, live)
        db = sqlite3.connect(live)
        db.execute("PRAGMA journal_mode=WAL")
        db.execute("PRAGMA wal_autocheckpoint=0")
        db.execute("UPDATE prefs SET value = '777' WHERE key = 'Gold'")
        db.commit()
        seeds["stale-wal"] = read(live) + WAL_MARKER + read(live + "-wal")
        seeds["foreign-wal"] = read(stores["new-game"]) + WAL_MARKER + read(live + "-wal")
        db.close()

        shutil.rmtree(OUT, ignore_errors=True)
        os.makedirs(OUT)
        for name, data in seeds.items():
            with open(os.path.join(OUT, name), "wb") as f:
                f.write(data)
        print(f"{len(seeds)} seeds, {sum(len(d) for d in seeds.values())} bytes, in {os.path.relpath(OUT, ROOT)}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv)
