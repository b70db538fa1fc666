# deps.sh: installs the Debian packages Lexigrid needs when any is missing (sourced by play and test).
# apt-get as root, else through sudo; without either it prints the apt-get line and stops.
# file: cpack -G DEB reads the programs with it to find the libraries the .deb depends on.
lexigrid_packages="build-essential cmake g++ libgtest-dev libgmock-dev libbenchmark-dev \
qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core poppler-utils \
file"
# scripts/fuzz also needs clang and its libFuzzer runtime.
lexigrid_fuzz_packages="clang libclang-rt-14-dev"

lexigrid_install_deps() {
  local missing=() p
  for p in $lexigrid_packages $*; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local line="apt-get install -y ${missing[*]}"
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive $line
  elif command -v sudo >/dev/null 2>&1; then
    sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive $line
  else
    echo "Lexigrid needs these Debian packages. As root, run:"
    echo "  apt-get update && $line"
    exit 1
  fi
}
