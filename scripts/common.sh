# Shared by run.sh and test.sh: install missing Debian packages, configure and build.
KAMZAR_PAKIETY=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libsqlite3-dev sqlite3 libzip-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3 imagemagick poppler-utils fonts-dejavu-core
)

kamzar_instaluj_pakiety() {
  local brak=()
  for p in "${KAMZAR_PAKIETY[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      brak+=("$p")
    fi
  done
  if [ ${#brak[@]} -eq 0 ]; then
    return 0
  fi
  local cmd="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ${brak[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages: ${brak[*]}"
    echo "Run as root, then start this script again:"
    echo "  sudo sh -c '$cmd'"
    exit 1
  fi
  echo "Installing: ${brak[*]}"
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y "${brak[@]}"
}

kamzar_buduj() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" "$@"
  cmake --build build -j "$(nproc)"
}
