# Shared by ./play, ./check and tools/bake, which source it from the top of the repository.

# install_packages [JOB]: installs what is missing of packages.txt. A package marked with a job is only for that job.
install_packages() {
  local missing=() package job
  while read -r package _ job; do
    [[ -z $package || $package == \#* || ( -n $job && $job != "${1:-}" ) ]] && continue
    [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done < packages.txt
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here: as root, run  apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: everything when no target is named.
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}
}
