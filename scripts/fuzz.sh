#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for the given time, all
# at once, one core each. Usage: scripts/fuzz.sh [seconds per target, default 600] [target...]
# Targets: picture, document. Inputs that crash, take over 2 s or pass the memory limit land
# in build-fuzz/findings/<target>; the regression corpus tests/data/fuzz/<target> seeds each
# run (and the ordinary tests replay it). Pictures may grow to 1 MB, room for the small files
# that claim huge pictures; documents to 64 KB, room for all 1,400 lines with long captions,
# and a whole document made here seeds the document run so that it reaches the writer. Inputs
# may take the whole length from the start: libFuzzer's usual slow widening would keep them
# within a few KB for a run of minutes.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(picture document)

# The program's own packages, then clang and its libFuzzer runtime.
"$here/scripts/setup.sh" --program --packages-only
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="$here/build-fuzz"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTW_FUZZ=ON -DBUILD_TESTING=OFF -DTW_BENCHMARKS=OFF
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

# A document of all 50 records that reads whole, written as the program writes it:
# captions and faces in GBK, and every number field with a value of its kind, negative and
# fractional ones included.
numbers() {
  local v
  for v; do
    if ((v < 0)); then printf '%d \r\n' "$v"; else printf ' %d \r\n' "$v"; fi
  done
}
whole_document() {
  local s
  for ((s = 0; s < 50; s++)); do
    printf '\xce\xc4\xd7\xd6%02d\r\nText %d\r\n\xcb\xce\xcc\xe5\r\nArial\r\n' "$s" "$s"
    numbers $((9 + s % 40)) $((10 + s)) $((s % 2)) $((s / 2 % 2)) $((s / 4 % 2)) \
      $((s % 3 == 0)) $((s / 3 % 2)) $((s / 5 % 2)) $((s * 335544)) $((16777215 - s)) \
      $((s < 45)) $((s % 7 != 0)) $((s * 13 - 100)) $((s * 11)) $((s * 9 - 50)) $((s * 7)) \
      $((s % 3 == 0)) $((s % 4 == 1)) $((8421504 + s)) $((s * 1024)) $((s % 5 - 2)) $((s % 3))
    printf ' 1.5 \r\n-.25 \r\n'
  done
}
mkdir -p "$build/seeds/document"
whole_document >"$build/seeds/document/whole.tqw"

declare -A max_len=([picture]=1048576 [document]=65536)
export QT_QPA_PLATFORM=offscreen
pids=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t" findings="$build/findings/$t" seeds="$build/seeds/$t"
  mkdir -p "$corpus" "$findings" "$seeds"
  "$build/fuzz/fuzz_$t" "$corpus" "$here/tests/data/fuzz/$t" "$seeds" \
    -max_total_time="$seconds" -max_len="${max_len[$t]}" -len_control=0 -timeout=2 -rss_limit_mb=2560 \
    -artifact_prefix="$findings/" -print_final_stats=1 >"$build/fuzz-$t.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: no finding; $(grep -E 'stat::number_of_executed_units' "$build/fuzz-${targets[$i]}.log" | awk '{print $2}') runs"
  else
    echo "${targets[$i]}: FINDING, see $build/fuzz-${targets[$i]}.log and $build/findings/${targets[$i]}"
    status=1
  fi
done
exit $status
