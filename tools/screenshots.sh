#!/bin/sh
# Pictures of the demo store as the organizer shows it: the Month, Week, Bar Week, Dates and
# Day views, the Task List in each grouping and the Task Tree, the Contact List in each grouping
# (with the letter bar and with the type-search bar) and the Contact Tree, at 240 x 320 and
# 320 x 240. Each picture is taken by the organizer's own --screenshot run on a scratch profile,
# so the user's settings and store are never touched.
#
# usage: tools/screenshots.sh [BIN_DIR] [OUT_DIR]
#   BIN_DIR  the folder with KorvPIM and korvpim-store (default build/bin)
#   OUT_DIR  where the PNG files go (default screenshots)
set -eu
bin=${1:-build/bin}
out=${2:-screenshots}
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One demo store for every picture, made around today.
HOME="$scratch" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
    "$bin/korvpim-store" --db "$scratch/demo.db" demo >/dev/null

# shot NAME VIEWTYPE SCHEDVIEW TASKSORT TASKTREE [--landscape [EXTRA SETTINGS LINES]]
shot() {
    profile="$scratch/profile"
    rm -rf "$profile"
    mkdir -p "$profile/config/Halvorix" "$profile/data" "$profile/run"
    chmod 700 "$profile/run"
    printf '[Settings]\nVIEWTYPE=%s\nSCHEDVIEW=%s\nTASKSORT=%s\nTASKTREE=%s\n%b\n' "$2" "$3" "$4" "$5" "${7:-}" \
        > "$profile/config/Halvorix/KorvPIM.conf"
    cp "$scratch/demo.db" "$profile/demo.db"
    # The demo's category colours and pictures (side files of the data folder).
    cp -r "$scratch/data/KorvPIM" "$profile/data/"
    HOME="$profile" XDG_CONFIG_HOME="$profile/config" XDG_DATA_HOME="$profile/data" \
        XDG_RUNTIME_DIR="$profile/run" QT_QPA_PLATFORM=offscreen \
        "$bin/KorvPIM" --db "$profile/demo.db" ${6:-} --screenshot "$out/$1.png"
}

# Areas: 0 Schedule, 1 Tasks. Schedule views: 0 Month, 1 Week, 2 Bar Week, 3 Dates, 5 Day. Task orders: 0 name,
# 1 priority, 2 category, 3 sensitivity, 4 completion, 6 due date.
for screen in portrait landscape; do
    flag=""
    size=240x320
    if [ "$screen" = landscape ]; then
        flag=--landscape
        size=320x240
    fi
    shot "dates-$size" 0 3 1 0 $flag
    shot "day-$size" 0 5 1 0 $flag
    shot "month-$size" 0 0 1 0 $flag
    shot "week-$size" 0 1 1 0 $flag
    shot "barweek-$size" 0 2 1 0 $flag
    for order in 0:name 1:priority 2:category 3:sensitivity 4:completed 6:due-date; do
        shot "tasks-${order#*:}-$size" 1 3 "${order%%:*}" 0 $flag
    done
    shot "tasks-tree-$size" 1 3 1 1 $flag
    # Contacts: CTSSORT 0 name (with the letter bar), 1 company, 2 category (with the
    # type-search bar), and the tree.
    shot "contacts-name-$size" 2 3 1 0 "$flag" 'CTSSORT=0\nABCBAR=1'
    shot "contacts-company-$size" 2 3 1 0 "$flag" 'CTSSORT=1'
    shot "contacts-category-$size" 2 3 1 0 "$flag" 'CTSSORT=2\nCTSTYPEBAR=1'
    shot "contacts-tree-$size" 2 3 1 0 "$flag" 'CTSSORT=1\nCONTACTTREE=1'
done
echo "pictures in $out"
