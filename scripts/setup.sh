# shellcheck shell=bash
# Installing and building, for ./run and .ci/run. The caller sets $root to the top of the tree.

# Debian 12's packages. The font is for the editor's labels.
readonly packages=(
  g++ cmake ninja-build ccache
  qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core libembree-dev
  nlohmann-json3-dev libcli11-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
# Only for the fuzz targets, which need clang's libFuzzer; llvm-16 names the lines of a finding.
readonly fuzz_packages=(clang-16 libclang-rt-16-dev llvm-16)

fail() {
  echo "$*" >&2
  exit 1
}

# install_missing PACKAGE...
install_missing() {
  command -v dpkg-query >/dev/null || return 0 # Elsewhere, CMake says what it lacks.
  local installed package missing=() as_root=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
  for package; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "Please install these packages as root: ${missing[*]}"
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...: says nothing when nothing is stale, and all else on standard error.
build() {
  local preset=$1 folder=$root/build/$1
  shift
  mkdir -p "$folder"
  (
    # A job scheduler may start many renders at once.
    flock 9
    install_missing "${packages[@]}"
    [[ $preset != fuzz ]] || install_missing "${fuzz_packages[@]}"
    if [[ ! -f $folder/build.ninja || -n ${BACKLOT_WERROR:-} ]]; then
      cmake -S "$root" --preset "$preset" --log-level=WARNING
    fi
    cmake --build "$folder" --target "$@" |
      sed -u -e '/Re-checking globbed directories/d' -e '/^ninja: no work to do/d'
  ) 9>"$folder/lock" >&2 </dev/null
}

# run_tests PRESET [CTEST OPTION]...
run_tests() {
  ctest --test-dir "$root/build/$1" --parallel "$(nproc)" --output-on-failure --no-tests=error \
    "${@:2}"
}

# The sanitizers of these compilers cannot place their shadow memory when a newer kernel spreads
# addresses over its whole range: COMMAND... (a program, or a function here) runs without that.
without_address_randomisation() {
  if setarch -R true 2>/dev/null; then
    export -f run_tests
    root=$root setarch -R bash -c '"$@"' bash "$@"
  else
    "$@"
  fi
}

# The readers that have fuzz targets, each with a folder of seeds.
fuzz_readers() {
  local folder
  for folder in "$root"/fuzz/corpus/*/; do basename "$folder"; done
}

# run_fuzzers SECONDS READER...: runs the readers' targets side by side, each for SECONDS with
# at most 2 s an input and 2 GiB, and fails when any of them finds an input that breaks it. A
# target starts from its seeds and its kept inputs; what it learns stays in build/fuzz/corpus,
# what it finds goes to build/fuzz/findings.
run_fuzzers() {
  local seconds=$1 reader pids=() failed=()
  local work=$root/build/fuzz
  shift
  for reader; do
    mkdir -p "$work/corpus/$reader" "$work/findings/$reader" "$work/logs"
    local kept=("$root/fuzz/corpus/$reader")
    [[ ! -d $root/fuzz/regressions/$reader ]] || kept+=("$root/fuzz/regressions/$reader")
    ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 without_address_randomisation \
      nice -n "${BACKLOT_FUZZ_NICE:-0}" "$work/fuzz/fuzz_$reader" \
      -max_total_time="$seconds" -timeout=2 -rss_limit_mb=2048 -print_final_stats=1 \
      -dict="$root/fuzz/dict/$reader.dict" -artifact_prefix="$work/findings/$reader/" \
      "$work/corpus/$reader" "${kept[@]}" \
      >"$work/logs/$reader.log" 2>&1 &
    pids+=($!)
  done
  local i=0
  for reader; do
    if ! wait "${pids[i]}"; then failed+=("$reader"); fi
    i=$((i + 1))
    # The last progress line: executions, coverage and features.
    printf '%-18s %s\n' "$reader" "$(grep -E '^#[0-9]+' "$work/logs/$reader.log" | tail -1)"
  done
  ((${#failed[@]} == 0)) && return 0
  for reader in "${failed[@]}"; do
    echo "$reader found an input that breaks it; see $work/logs/$reader.log and" \
      "$work/findings/$reader/" >&2
  done
  return 1
}
