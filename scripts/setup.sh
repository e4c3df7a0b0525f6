# Shared by ./run and ./check: installs what is missing and builds a preset. Sourced from the top of the checkout.

say() { printf '\n== %s\n' "$*"; }

install_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  say "Building $preset"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  ninja -C "build/$preset" --quiet "$@"
}
