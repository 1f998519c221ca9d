#!/usr/bin/env bash
# Builds Tarnel, then starts it (./build.sh run), passes its whole test suite
# (./build.sh test), installs it (./build.sh install [PREFIX], /usr/local by default) or
# runs each fuzz target for long (./build.sh fuzz [SECONDES], 600 by default).
# Installs the Debian packages it needs when they are missing.
set -euo pipefail
cd "$(dirname "$0")"

PAQUETS=(g++ cmake make pkg-config clang-format libgtkmm-2.4-dev libicu-dev zlib1g-dev
         googletest libgtest-dev libbenchmark-dev xvfb xauth clang libclang-rt-14-dev
         libchm-dev fp-utils xdotool desktop-file-utils)
FUZZ_SECONDES_TEST=20
FUZZ_SECONDES_LONG=600
JOBS=$(nproc)

installer_paquets() {
  local manquants=()
  for p in "${PAQUETS[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${manquants[@]}"
  else
    echo "Paquets manquants. Installez-les, puis relancez :" >&2
    echo "  sudo apt-get install -y ${manquants[*]}" >&2
    exit 1
  fi
}

construire() {  # folder, build type, extra cmake options...
  local dossier=$1 type=$2; shift 2
  cmake -S . -B "$dossier" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dossier" -j "$JOBS"
}

# A libFuzzer run of each fuzz target for the seconds given (clang, with the sanitizers);
# the inputs it finds go to a scratch folder, and a crash to build-fuzz/. The scratch folder
# merged into the corpus (-merge=1 into an empty folder) gives the inputs worth keeping.
fuzzer() {
  local secondes=$1
  local cibles=(FuzzLexique FuzzConjugaison FuzzModele FuzzParametres FuzzRecherche FuzzReponses FuzzHtml)
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTARNEL_WERROR=ON -DTARNEL_FUZZ=ON -DTARNEL_SANITIZE=ON -DTARNEL_BENCH=OFF -DTARNEL_GUI=OFF >/dev/null
  cmake --build build-fuzz -j "$JOBS" --target "${cibles[@]}"
  for cible in "${cibles[@]}"; do
    local trouvees="build-fuzz/trouvees/$cible"
    mkdir -p "$trouvees"
    "build-fuzz/tests/fuzz/$cible" -max_total_time="$secondes" -artifact_prefix=build-fuzz/ -print_final_stats=1 \
      "$trouvees" "tests/fuzz/corpus/$cible"
  done
}

verifier_format() {
  git ls-files '*.cpp' '*.h' | xargs -r clang-format --dry-run -Werror
}

case "${1:-}" in
  run)
    installer_paquets
    # A user's build: a warning of a newer compiler must not stop it.
    construire build RelWithDebInfo -DTARNEL_WERROR=OFF
    exec build/tarnel/tarnel "${@:2}"
    ;;
  test)
    installer_paquets
    verifier_format
    tests/verifier_couches.sh
    construire build RelWithDebInfo -DTARNEL_WERROR=ON
    ctest --test-dir build --output-on-failure -j "$JOBS"
    # The core again under AddressSanitizer and UndefinedBehaviorSanitizer.
    construire build-sanitizers RelWithDebInfo -DTARNEL_WERROR=ON -DTARNEL_SANITIZE=ON -DTARNEL_BENCH=OFF \
      -DTARNEL_GUI=OFF
    ctest --test-dir build-sanitizers --output-on-failure -j "$JOBS" -L core
    # The type a packager builds, at -O3 where other warnings show: built, not tested again;
    # the core, the tools and tarnel-cli, which hold the code -O3 reasons about, to keep CI short.
    construire build-release Release -DTARNEL_WERROR=ON -DTARNEL_BENCH=OFF -DTARNEL_TESTS=OFF -DTARNEL_GUI=OFF
    fuzzer "$FUZZ_SECONDES_TEST"
    ;;
  fuzz)
    secondes=${2:-$FUZZ_SECONDES_LONG}
    if ! [[ $secondes =~ ^[1-9][0-9]*$ ]]; then
      echo "durée invalide « $secondes » : un nombre de secondes est attendu" >&2
      exit 2
    fi
    installer_paquets
    fuzzer "$secondes"
    ;;
  install)
    installer_paquets
    construire build RelWithDebInfo -DTARNEL_WERROR=OFF
    cmake --install build --prefix "${2:-/usr/local}"
    ;;
  *)
    echo "usage : ./build.sh run | test | install [PRÉFIXE] | fuzz [SECONDES]" >&2
    exit 2
    ;;
esac
