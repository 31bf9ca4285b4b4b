#!/usr/bin/env bash
# Runs the window soaks over many seeds, every row once per seed, in a built
# tree. Usage: tools/soak.sh [--sanitize] [--jobs N] [SEEDS]
#   SEEDS: one seed, a list or ranges, as ROSTER_SOAK_SEED takes them
#   (default 1000-1299). Prints each failing row, then the count of failing
#   rows and seeds per soak; exits non-zero when any row failed.
# One row alone again: ROSTER_SOAK_FIXED=0 ROSTER_SOAK_SEED=SEED
#   build/bin/tst_rostercontrol_soak "soak:normal class, seed SEED"
#   (ROSTER_SOAK_TRACE=1 -maxwarnings 0 prints every step).
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build
jobs=4
while [ $# -gt 0 ]; do
    case "$1" in
    --sanitize) dir=build-asan; shift ;;
    --jobs) jobs=$2; shift 2 ;;
    *) break ;;
    esac
done
seeds=${1:-1000-1299}

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

# Every seed on its own, so that a crash costs one seed only.
expanded=$(python3 - "$seeds" <<'EOF'
import sys
for part in sys.argv[1].split(','):
    ends = part.strip().split('-')
    first, last = int(ends[0]), int(ends[-1])
    print(*range(first, last + 1), sep='\n')
EOF
)

out=$(mktemp -d)
# Copies, so that a rebuild meanwhile changes nothing of this run.
cp "$dir/bin/tst_rostercontrol_soak" "$dir/bin/tst_rosterwidget_soak" "$out/"
mkdir "$out/lib"
cp -P "$dir"/lib/*.so* "$out/lib/"
export LD_LIBRARY_PATH=$out/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
run_one() {
    local test=$1 seed=$2
    if ! ROSTER_SOAK_FIXED=0 ROSTER_SOAK_SEED=$seed "$out/$test" >"$out/$test.$seed.log" 2>&1; then
        if grep -q "^FAIL!" "$out/$test.$seed.log"; then
            grep "^FAIL!" "$out/$test.$seed.log" | cut -c1-300
        else
            echo "CRASH  : $test seed $seed (log: $out/$test.$seed.log)"
        fi
    fi
}
export -f run_one
export out

for test in tst_rostercontrol_soak tst_rosterwidget_soak; do
    echo "$expanded" | xargs -P "$jobs" -I{} bash -c "run_one $test {}"
done | tee "$out/failures.txt"
for test in RosterControlSoak:tst_rostercontrol_soak RosterWidgetSoak:tst_rosterwidget_soak; do
    rows=$(grep -a "tst_${test%%:*}::\|${test#*:} seed" "$out/failures.txt" || true)
    echo "${test#*:}: $(grep -c . <<<"$rows" || true) rows failed," \
        "in $(sed -nE 's/.*seed ([0-9]+).*/\1/p' <<<"$rows" | sort -u | grep -c . || true) seeds"
done
echo "logs in $out"
! grep -q . "$out/failures.txt"
