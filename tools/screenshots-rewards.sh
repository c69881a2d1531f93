#!/usr/bin/env bash
# Remakes the reward windows' pictures in docs/screenshots from real headless runs: the
# welcome-back offer after two hours away (with ads and without), the flying bonus's window for each of its three
# bonuses, the windows behind the gift, chest, guide and news tips, and the prestige offer.
#   tools/screenshots-rewards.sh            (needs python3 for editing the saves)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out="$root/docs/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() { "$root/scripts/play" --headless "$@"; }
# Sets integer keys of a stopped game's progress store: store DIR KEY=VALUE...
store() { python3 "$root/tools/save_keys.py" "$@"; }
# A game with income: the first factory's first five floors built.
base="$work/base"
play --seconds 1 --save-dir "$base" >/dev/null
store "$base" FLOOR_LEVEL_1_1=12 FLOOR_LEVEL_2_1=8 FLOOR_LEVEL_3_1=5 FLOOR_LEVEL_4_1=3 FLOOR_LEVEL_5_1=1
fresh() { rm -rf "$work/$1"; cp -r "$base" "$work/$1"; echo "$work/$1"; }

# Two hours away: the offer opens on return. With an ad to watch it offers x2 once the test
# network has filled (3 s in); with ads off a plain collect stands in.
for ads in "fill=1,latency=0.5:reward-offline" "off:reward-offline-noads"; do
    save=$(fresh offline)
    play --seconds 3 --save-dir "$save" >/dev/null
    printf 'wait 3\nshot %s\n' "$out/${ads##*:}.png" >"$work/offline.script"
    play --save-dir "$save" --clock-offset 7200 --ads "${ads%%:*}" --script "$work/offline.script" >/dev/null
done

# The flying bonus comes a minute in; the seed decides which bonus it offers.
for kind in "Free Cash:cash" "Boost:boost" "Auto Collect:autocollect"; do
    title=${kind%%:*} name=${kind##*:}
    printf 'wait 63\ntap Win_MainWindow/Root/FlyReward/Button\nwait 1\nexpect Win_FlyRewardWindow/Root/BG/title text %s\nshot %s\n' \
        "$title" "$out/reward-fly-$name.png" >"$work/fly.script"
    for seed in $(seq 1 40); do
        save=$(fresh fly)
        play --seed "$seed" --save-dir "$save" --script "$work/fly.script" >/dev/null 2>&1 && break
    done
done

# The tips: the cash gift comes after 130 s, the chest after 180 s, news after 180 s
# and the guides on their own timers; each picture is the first of its kind on screen.
tip() {  # tip WINDOW FILE SECONDS
    for n in 2 3 4 5; do
        save=$(fresh tip)
        printf 'wait %s\ntap Win_MainWindow/Root/Top/LeftPanel/Tip/tip#%s/BtnInformation\nwait 2.5\nexpect Win_%s active\nshot %s\n' \
            "$3" "$n" "$1" "$2" >"$work/tip.script"
        play --seed 3 --save-dir "$save" --script "$work/tip.script" >/dev/null 2>&1 && return 0
    done
    echo "no $1 on screen after $3 s" >&2
}
tip TipGiftWindow "$out/reward-gift.png" 132
tip GoldItemWindow "$out/reward-chest.png" 182
tip TipGuideWindow "$out/reward-guide.png" 125
# News waits while a gift or guide is on screen: close the first guide, take the gift and
# sell the chest, and the headline comes about 200 s in (the seed fixes the order).
t="Win_MainWindow/Root/Top/LeftPanel/Tip"
save=$(fresh news)
cat >"$work/news.script" <<SCRIPT
wait 131
tap $t/tip#2/BtnInformation
wait 0.6
tap Win_TipGuideWindow/Root/BG/btnClose
wait 0.6
tap $t/tip#3/BtnInformation
wait 2.5
tap Win_TipGiftWindow/Root/BG/btnOK
wait 46
tap $t/tip#3/BtnInformation
wait 1
tap Win_GoldItemWindow/Root/btnOK
wait 18
tap $t/tip#3/BtnInformation
wait 1
expect Win_TipNewsWindow active
shot $out/reward-news.png
SCRIPT
play --seed 3 --save-dir "$save" --script "$work/news.script" >/dev/null

# A floor at its last level offers prestige by the button on its label.
save=$(fresh prestige)
store "$save" FLOOR_LEVEL_3_1=25 FLOOR_PRESTIGE_LEVEL_3_1=1
printf 'wait 2\ntap Pool/Factory_1_1(Clone)/Floors/Floor_Toilet(Clone)#3/productLineUI/btnReset\nwait 1\nshot %s\n' \
    "$out/reward-prestige.png" >"$work/prestige.script"
play --save-dir "$save" --script "$work/prestige.script" >/dev/null
echo "screenshots in $out"
