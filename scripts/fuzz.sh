#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for the given time, all
# at once, one core each. Usage: scripts/fuzz.sh [seconds per target, default 600] [target...]
# Targets: picture, document. Inputs that crash or hang land in build-fuzz/findings/<target>;
# the regression corpus tests/data/fuzz/<target> seeds each run (and the ordinary tests
# replay it).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(picture document)

# The program's own packages, then clang and its libFuzzer runtime.
"$here/scripts/setup.sh" --packages-only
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
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTW_FUZZ=ON
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
pids=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t" findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  "$build/fuzz/fuzz_$t" "$corpus" "$here/tests/data/fuzz/$t" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2560 -artifact_prefix="$findings/" -print_final_stats=1 \
    >"$build/fuzz-$t.log" 2>&1 &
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
