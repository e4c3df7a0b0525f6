# Shared by ./run and ./check: installs what is missing and builds a preset. Sourced from the top of the checkout.

say() { printf '\n== %s\n' "$*"; }

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

install_packages() {
  local package missing=()
  for package in $(grep -v '^#' packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The packages that are wanted without their system services.
unpack_packages() {
  local folder=build/unpacked package packages
  [[ ! -d $folder ]] || return 0
  mapfile -t packages < <(sed -n 's/^# unpack: //p' packages.txt)

  say "Unpacking ${packages[*]}"
  as_root apt-get update -qq
  rm -rf "$folder.new" && mkdir -p "$folder.new"
  (cd "$folder.new" && apt-get download -qq -o APT::Sandbox::User="$(id -un)" "${packages[@]}")
  for package in "$folder.new"/*.deb; do dpkg-deb --extract "$package" "$folder.new"; done
  mv "$folder.new" "$folder"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  say "Building $preset"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  ninja -C "build/$preset" --quiet "$@"
}
