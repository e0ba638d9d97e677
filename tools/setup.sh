# Shared by ./play, ./run-tests and .ci/run, which source it from the repository's root.

# Prints the packages of tools/packages.txt down to the end of one section.
needed_packages() {
  awk -v last="[$1]" '/^\[/ { if (seen) exit; seen = ($0 == last); next } !/^#/' tools/packages.txt
}

is_installed() {
  dpkg-query -W -f '${Status}\n' "$1" 2>/dev/null | grep -q 'ok installed'
}

is_debian_12() {
  grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# install_packages play|test|ci
install_packages() {
  local package missing=() as_root=()
  if ! is_debian_12; then
    if [ ! -f build/build.ninja ]; then
      echo "This is not Debian 12, so nothing is installed for you. K.V.T needs what Debian calls:"
      needed_packages "$1" | xargs | fold -s
    fi
    return
  fi

  for package in $(needed_packages "$1"); do
    is_installed "$package" || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing the missing packages: ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: configures when that is due, then builds what has changed.
# The target KVT, the game alone, needs none of the packages for tests.
build() {
  local preset=$1 folder=$2 options=()
  shift 2
  [ "$*" = KVT ] || options+=(-DKVT_TESTS=ON)
  [ -z "${CI:-}" ] || options+=(-DKVT_WERROR=ON)
  if [ ! -f "$folder/build.ninja" ] || [ ${#options[@]} -gt 0 ]; then
    cmake --preset "$preset" --log-level=WARNING "${options[@]}" >/dev/null
  fi
  cmake --build "$folder" ${1:+--target "$@"}
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
  local folder=$1
  shift
  # Tests run side by side, so idle OpenMP workers must leave their cores to the others.
  OMP_WAIT_POLICY=passive ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
