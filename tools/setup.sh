# Shared by ./play and ./check; sourced from the repository's root.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install what packages.txt lists by hand." >&2
    return
  fi
  local wanted installed missing as_root=()
  wanted=$(sed 's/#.*//' packages.txt | xargs -n1 | sort -u)
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
  mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
  ((${#missing[@]})) || return 0

  if ((EUID == 0)); then
    echo "Installing missing packages: ${missing[*]}"
  elif command -v sudo >/dev/null; then
    echo "Installing missing packages through sudo: ${missing[*]}"
    as_root=(sudo)
  else
    echo "These packages are missing, and without sudo only root can install them:" >&2
    echo "  apt-get install ${missing[*]}" >&2
    return 1
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  local folder=$1 target=$2
  shift 2
  [ -f "$folder/build.ninja" ] || cmake -S . -B "$folder" -G Ninja --log-level=WARNING "$@"
  cmake --build "$folder" --target "$target" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}
