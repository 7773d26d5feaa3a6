#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, all at once, each on its own seed corpus, and
# fails when any of them finds an input that crashes, breaks an invariant, leaks, hangs or
# runs out of memory. The inputs each target finds worth keeping stay in the build folder,
# so the next run goes on from them.
# Usage: fuzz/run-fuzzers.sh [BUILD_DIR]   (FUZZ_SECONDS per target, default 60)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build-fuzz}" && pwd)
seconds=${FUZZ_SECONDS:-60}
shared=${VELLIX_SHARED_CORPUS:-$root/../shared/corpus}
work=$build/fuzz-runs

# target  longest input  seed files (paths under the repository, then the shared corpus)
targets=(inifile projectfile scanner layout replay decoding pdf)
declare -A max_len=([inifile]=4096 [projectfile]=4096 [scanner]=16384 [layout]=2048 [replay]=2048
                    [decoding]=16384 [pdf]=2048)
# Whether libFuzzer looks for a leak after an input that left memory allocated. The layout,
# the replay and the PDF writer fill the caches of fonts and glyphs with every new font they
# meet, which is no leak, and the search through the heap would take most of their time;
# their leaks are still looked for when they end.
declare -A leak_checks=([inifile]=1 [projectfile]=1 [scanner]=1 [layout]=0 [replay]=0
                        [decoding]=1 [pdf]=0)
declare -A patterns=(
  [inifile]='*.INI *.ini'
  [projectfile]='*.vbp *.VBP *.mak *.MAK'
  [scanner]='*.bas *.BAS *.frm *.FRM *.cls *.CLS *.ctl *.CTL'
  [layout]='*.bas *.BAS *.cls *.CLS *.frm *.FRM'
  [replay]=''
  [decoding]='*.bas *.BAS *.frm *.FRM *.cls *.CLS *.vbp *.VBP *.mak *.MAK *.txt *.TXT'
  # Any bytes make a document of random pages; a source file's are as good as any.
  [pdf]='*.bas *.BAS *.frm *.FRM'
)

# The seeds of a target, copied flat into one folder: the target's own, then the example's,
# the fixtures' and the shared corpus's files of its kinds, smaller than its longest input.
collect_seeds() {
  local target=$1 into=$2
  rm -rf "$into"
  mkdir -p "$into"
  if [ -d "$root/fuzz/seeds/$target" ]; then cp "$root/fuzz/seeds/$target"/* "$into"/; fi
  local pattern source n=0
  for source in "$root/examples" "$root/tests/fixtures" "$shared"; do
    [ -d "$source" ] || continue
    for pattern in ${patterns[$target]}; do
      while IFS= read -r -d '' file; do
        n=$((n + 1))
        cp "$file" "$into/seed-$n-$(basename "$file")"
      done < <(find "$source" -type f -name "$pattern" -size -"${max_len[$target]}"c -print0)
    done
  done
}

mkdir -p "$work/crashes" "$work/logs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/lsan.supp}

echo "fuzz: ${#targets[@]} targets for ${seconds} s each, in parallel; logs in $work/logs"
pids=()
for target in "${targets[@]}"; do
  collect_seeds "$target" "$work/seeds/$target"
  mkdir -p "$work/corpus/$target"
  dict=()
  if [ -f "$root/fuzz/dict/$target.dict" ]; then dict=(-dict="$root/fuzz/dict/$target.dict"); fi
  (cd "$work" && "$build/fuzz/fuzz-$target" \
      -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 \
      -max_len="${max_len[$target]}" -detect_leaks="${leak_checks[$target]}" \
      -print_final_stats=1 "${dict[@]}" \
      -artifact_prefix="$work/crashes/$target-" \
      "$work/corpus/$target" "$work/seeds/$target" > "$work/logs/$target.log" 2>&1) &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/logs/$target.log" | tail -1 || true)
  if [ "$status" -ne 0 ]; then
    failed=1
    echo "fuzz: $target FOUND A FAULT (exit $status); see $work/logs/$target.log"
    grep -E 'ERROR:|check failed|SUMMARY' "$work/logs/$target.log" | head -5 | sed 's/^/  /'
  else
    echo "fuzz: $target: ${done_line:-no final line}"
  fi
done
if [ -n "$(ls -A "$work/crashes")" ]; then
  echo "fuzz: inputs that failed are in $work/crashes"
fi
exit "$failed"
