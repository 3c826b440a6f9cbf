#!/bin/sh
# Writes the manual page of kamzar-cli from its own --pomoc texts, so that the page says what
# the installed program does: podrecznik-cli.sh KAMZAR_CLI WERSJA WYNIK
set -eu
cli=$1
wersja=$2
wynik=$3

# Text for roff: backslashes and minus signs escaped, a leading dot or quote kept as text.
roff() {
  sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"
}

# The text below the usage line and the empty line after it.
bez_uzycia() {
  sed -e '1{/^Użycie:/d}' | sed -e '1{/^$/d}'
}

# Exported so that the report command, which paints offscreen, needs no display here either.
QT_QPA_PLATFORM=offscreen
export QT_QPA_PLATFORM

pomoc=$("$cli" --pomoc)
polecenia=$(printf '%s\n' "$pomoc" | sed -n '/^Polecenia:/,/^$/p' | sed -e '1d' -e '/^$/d' -e 's/^ *//')
[ -n "$polecenia" ] || { echo "kamzar-cli --pomoc lists no commands" >&2; exit 1; }

{
  printf '.TH KAMZAR\\-CLI 1 "" "kamzar %s" "ZAMB SARVO"\n' "$wersja"
  echo '.nh'
  echo '.ad l'
  echo '.SH NAZWA'
  echo 'kamzar\-cli \- konfigurator studzienek kanalizacyjnych ZAMB SARVO bez okna: studnie, katalog, projekty, zestawienia i raporty'
  echo '.SH SKŁADNIA'
  echo '.B kamzar\-cli'
  echo '.I POLECENIE'
  echo '.RI [ ARGUMENTY "] [" OPCJE ]'
  echo '.SH OPIS'
  echo 'Wsadowa obsługa tej samej instalacji i tego samego folderu lokalnego co program'
  echo '.BR kamzar (1).'
  echo 'Wynik to JSON w UTF\-8 na standardowym wyjściu.'
  echo '.PP'
  echo '.nf'
  printf '%s\n' "$pomoc" | bez_uzycia | roff
  echo '.fi'
  echo '.SH POLECENIA'
  printf '%s\n' "$polecenia" | while IFS= read -r linia; do
    # The command's words are the leading lower-case words of its line.
    slowa=$(printf '%s\n' "$linia" | awk '{ s = ""; for (i = 1; i <= NF && $i ~ /^[a-z][a-z-]*$/; ++i) s = s (s ? " " : "") $i; print s }')
    # shellcheck disable=SC2086
    opis=$("$cli" $slowa --pomoc)
    printf '.SS %s\n' "$(printf '%s\n' "$linia" | roff)"
    printf '%s\n' "$opis" | sed -n 's/^Użycie: //p' | roff | sed 's/^/.B /'
    echo '.PP'
    echo '.nf'
    printf '%s\n' "$opis" | bez_uzycia | roff
    echo '.fi'
  done
  echo '.SH PLIKI'
  echo '.TP'
  echo '.I /usr/share/kamzar/'
  echo 'pliki instalacji: ustawienia instalacyjne'
  echo '.IR Kamzar.Stale.ini ,'
  echo 'katalog fabryczny w'
  echo '.I Start/'
  echo 'i rysunki w'
  echo '.IR Obrazki/ .'
  echo '.TP'
  echo '.I $XDG_DATA_HOME/ZAMB_Sarvo/'
  echo 'folder lokalny użytkownika (zwykle'
  echo '.IR ~/.local/share/ZAMB_Sarvo ):'
  echo 'ustawienia, kopia robocza katalogu w'
  echo '.I Bazy/'
  echo 'i katalogi zarchiwizowane w'
  echo '.IR Archiwum/ .'
  echo '.SH KOD WYJŚCIA'
  echo '0: wykonano; 1: błąd użycia lub zapisu wyniku; 2: odmowa (komunikat po polsku na standardowym wyjściu błędów).'
  echo '.SH ZOBACZ TAKŻE'
  echo '.BR kamzar (1)'
} >"$wynik.tmp"
mv "$wynik.tmp" "$wynik"
