# shellcheck shell=bash
# Installing and building, for ./run and .ci/run. The caller sets $root to the top of the tree.

# Debian 12's packages. The font is for the editor's labels.
readonly packages=(
  g++ cmake ninja-build ccache
  qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core libembree-dev
  nlohmann-json3-dev libcli11-dev libpng-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)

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
