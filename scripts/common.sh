# Shared by run.sh and test.sh: install missing Debian packages, configure and build.
KAMZAR_PAKIETY=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  libsqlite3-dev sqlite3 libzip-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth python3 imagemagick poppler-utils fonts-dejavu-core libxml2-utils
  libxlsxwriter-dev libglpk-dev python3-ezdxf python3-openpyxl gdal-bin python3-gdal
)

# Without arguments the build's packages; a script that needs more names its own.
kamzar_instaluj_pakiety() {
  local lista=("$@")
  [ ${#lista[@]} -gt 0 ] || lista=("${KAMZAR_PAKIETY[@]}")
  local brak=()
  for p in "${lista[@]}"; do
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
  # ccache keeps its cache in the user's cache folder; paths relative to the checkout and no
  # working-folder hash let another clone or worktree of the same tree reuse the objects.
  export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  export CCACHE_NOHASHDIR=1
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
  local launcher=()
  if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" "$@"
  cmake --build build -j "$(nproc)"
}

# web-ifc from the npm registry for the IFC test's independent reader, into build/npm; without
# npm the test says it skipped.
kamzar_npm_testy() {
  command -v npm >/dev/null 2>&1 || { echo "npm missing: the IFC test skips web-ifc"; return 0; }
  [ -d build/npm/node_modules/web-ifc ] && return 0
  mkdir -p build/npm
  (cd build/npm && npm install --no-audit --no-fund web-ifc) || echo "web-ifc not installed: the IFC test skips it"
}
