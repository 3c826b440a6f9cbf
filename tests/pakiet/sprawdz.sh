#!/usr/bin/env bash
# The Debian package on this machine, the way a designer gets it: made from the built tree,
# installed with apt-get, used from /usr/bin by a fresh user with a private home, then removed.
# Nothing of it may stay behind but that user's local folder. Needs root (it installs into the
# system); as another user it is skipped. Run by .ci/run after the tests.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ "$(id -u)" -ne 0 ]; then
  echo "tests/pakiet/sprawdz.sh: skipped: installing the package into the system needs root."
  exit 0
fi
if dpkg-query -W -f='${Status}' kamzar 2>/dev/null | grep -q "ok installed"; then
  echo "tests/pakiet/sprawdz.sh: the kamzar package is installed already; this check would remove it." >&2
  exit 1
fi

. scripts/common.sh
# What this check itself uses: a second X client to answer the program's windows, and the
# desktop's own tools for the file type and the menu entry.
kamzar_instaluj_pakiety xdotool xdg-utils desktop-file-utils shared-mime-info
scripts/pakiet.sh
deb=$(ls "$PWD"/build/pakiet/kamzar_*.deb)
wersja=$(dpkg-deb -f "$deb" Version)

bledy=0
blad() { echo "FAILED: $*" >&2; bledy=$((bledy + 1)); }
ok() { echo "ok: $*"; }

uzytkownik="kamzar-spr-$$"
dom=$(mktemp -d /tmp/kamzar-dom.XXXXXX)
znacznik=$(mktemp /tmp/kamzar-znacznik.XXXXXX)
lista=$(mktemp /tmp/kamzar-lista.XXXXXX)
sprzatnij() {
  if dpkg-query -W -f='${Status}' kamzar 2>/dev/null | grep -q "ok installed"; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y kamzar >/dev/null || true
  fi
  # The X server of this check may have made the shared socket folder: it stays, as root's.
  [ ! -d /tmp/.X11-unix ] || [ "$(stat -c %U /tmp/.X11-unix)" != "$uzytkownik" ] || chown root:root /tmp/.X11-unix
  id "$uzytkownik" >/dev/null 2>&1 && userdel "$uzytkownik" 2>/dev/null || true
  rm -rf "$dom" "$znacznik" "$lista"
}
trap sprzatnij EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb"
dpkg -L kamzar >"$lista"
useradd --home-dir "$dom" --no-create-home --user-group --shell /bin/sh "$uzytkownik"
mkdir -p "$dom/tmp" "$dom/run"
chmod 700 "$dom/run"
chown -R "$uzytkownik:" "$dom"

# The user's session: a clean environment, programs from the system's PATH only.
jako() {
  (cd "$dom" && runuser -u "$uzytkownik" -- env -i HOME="$dom" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    TEMP="$dom/tmp" TMPDIR="$dom/tmp" XDG_RUNTIME_DIR="$dom/run" "$@")
}
lokalny="$dom/.local/share/ZAMB_Sarvo"
baza="$lokalny/Bazy/ZAMB_Sarvo.db"
baza_inst=/usr/share/kamzar/Start/ZAMB_Sarvo.db

[ "$(command -v kamzar-cli)" = /usr/bin/kamzar-cli ] && [ "$(command -v kamzar)" = /usr/bin/kamzar ] ||
  blad "the programs are not in /usr/bin"
w=$(jako kamzar-cli --wersja) && [ "$w" = "$wersja" ] && ok "kamzar-cli --wersja: $w" ||
  blad "kamzar-cli --wersja gave '$w' instead of '$wersja'"

if jako kamzar-cli katalog --typ R600 --klasa A15 >"$dom/katalog.json" &&
   python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); sys.exit(0 if "R600" in json.dumps(d) and len(json.dumps(d)) > 1000 else 1)' "$dom/katalog.json"; then
  ok "katalog R600 A15: $(wc -c <"$dom/katalog.json") bytes of JSON"
else
  blad "kamzar-cli katalog --typ R600 --klasa A15"
fi
[ -f "$baza" ] && [ -f "$lokalny/Kamzar.Zmienne.ini" ] && ok "local folder $lokalny" ||
  blad "the first start did not prepare the local folder $lokalny"

p="$dom/Projekty/Osiedle.prjx"
jako mkdir -p "$dom/Projekty"
if jako kamzar-cli projekt nowy "$p" --nazwa Osiedle >/dev/null &&
   jako kamzar-cli projekt dodaj "$p" --typ R600 --klasa A15 --wysokosc 1.85 --nazwa S7 >/dev/null &&
   jako kamzar-cli projekt pokaz "$p" >"$dom/pokaz.json" && grep -q '"S7"' "$dom/pokaz.json" &&
   jako kamzar-cli projekt raport "$p" --raport studzienki -o "$dom/Projekty/studzienki.pdf" >/dev/null &&
   pdftotext "$dom/Projekty/studzienki.pdf" "$dom/studzienki.txt" && grep -q S7 "$dom/studzienki.txt"; then
  ok "projekt nowy/dodaj/pokaz/raport"
else
  blad "projekt nowy/dodaj/pokaz/raport"
fi

# A newer package's catalogue replaces the working copy by its dates; the user's discount
# templates and predefined wells stay. The working copy is made one day older than the installed
# catalogue, as after an upgrade of the package.
sqlite3 "$baza" "
  INSERT INTO WzorceUpustow (Nazwa, UstawienieFabryczne) VALUES ('Mój wzorzec', '0');
  INSERT INTO Upusty (IdWzorzecUpustu, IdRodzajUpustu, Upust) SELECT 'Mój wzorzec', Id, 7 FROM Slown_RodzajeUpustow;
  DELETE FROM StudniePredefiniowane WHERE IdTypStudni = 'R600' AND IdKlasaZwienczenia = 'A15'
    AND rowid NOT IN (SELECT min(rowid) FROM StudniePredefiniowane WHERE IdTypStudni = 'R600' AND IdKlasaZwienczenia = 'A15');
  UPDATE Konfiguracja SET DataBazy = date(DataBazy, '-1 day');"
predef_uzytkownika=$(sqlite3 "$baza" "SELECT count(*) FROM StudniePredefiniowane")
jako kamzar-cli katalog --typ R600 >/dev/null || blad "kamzar-cli after a newer installed catalogue"
archiwum=$(ls -d "$lokalny"/Archiwum/ArcDB.* 2>/dev/null | head -1 || true)
if [ -n "$archiwum" ] && [ -f "$archiwum/ZAMB_Sarvo.db" ] &&
   [ "$(sqlite3 "$baza" 'SELECT DataBazy FROM Konfiguracja')" = "$(sqlite3 "$baza_inst" 'SELECT DataBazy FROM Konfiguracja')" ] &&
   [ "$(sqlite3 "$baza" "SELECT count(*) FROM Upusty WHERE IdWzorzecUpustu = 'Mój wzorzec' AND Upust = 7")" -gt 0 ] &&
   [ "$(sqlite3 "$baza" "SELECT count(*) FROM StudniePredefiniowane")" = "$predef_uzytkownika" ]; then
  ok "newer installed catalogue in place, the old one in $(basename "$archiwum"), templates and predefined wells kept"
else
  blad "refresh of the local catalogue from a newer installed one"
fi
[ "$(stat -c %U "$baza")" = "$uzytkownik" ] || blad "the working copy of the catalogue is not the user's"

# The program itself under X, from /usr/bin: /? answers with its help and ends; a first argument
# that is no switch is a project to open, so --help starts the program, which reports the
# missing file over its main window; the desktop's open of a .prjx (a double click) opens it.
cat >"$dom/okna.sh" <<'EOF'
#!/bin/bash
set -u
okno() { timeout 60 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1; }
/usr/bin/kamzar '/?' & pid=$!
w=$(okno '^ZAMB Sarvo$')
[ -n "$w" ] || { echo "kamzar /?: no help window"; kill $pid; exit 1; }
import -window root "$HOME/pomoc.png"
xdotool windowfocus --sync "$w" key Return
wait $pid; kod=$?
[ $kod -eq 0 ] || { echo "kamzar /? ended with code $kod"; exit 1; }

/usr/bin/kamzar --help & pid=$!
w=$(okno '^ZAMB SARVO$')
b=$(okno '^Uwaga$')
[ -n "$w" ] && [ -n "$b" ] || { echo "kamzar --help: no main window or no message"; kill $pid; exit 1; }
import -window root "$HOME/glowne.png"
kill $pid; wait $pid

xdg-open "$1" &
w=$(okno '^ZAMB SARVO - \[Osiedle ')
[ -n "$w" ] || { echo "xdg-open $1: the project did not open in the program"; exit 1; }
sleep 2
import -window root "$HOME/projekt.png"
kill "$(xdotool getwindowpid "$w")"
exit 0
EOF
chmod +x "$dom/okna.sh"
if jako xvfb-run -a -s "-screen 0 1600x1000x24" "$dom/okna.sh" "$p"; then
  ok "kamzar /?, kamzar --help and a .prjx opened by xdg-open under X (screenshots pomoc.png, glowne.png, projekt.png)"
else
  blad "kamzar under X"
fi
# KAMZAR_ZRZUTY=folder keeps the screenshots for a look.
if [ -n "${KAMZAR_ZRZUTY:-}" ]; then mkdir -p "$KAMZAR_ZRZUTY" && cp "$dom"/*.png "$KAMZAR_ZRZUTY"/ || true; fi

d=$(jako xdg-mime query default application/x-kamzar-projekt+zip || true)
[ "$d" = kamzar.desktop ] && ok "xdg-mime: .prjx opens with $d" || blad "xdg-mime query default gave '$d'"
t=$(jako xdg-mime query filetype "$p" 2>/dev/null || true)
[ -z "$t" ] || [ "$t" = application/x-kamzar-projekt+zip ] || blad "xdg-mime query filetype gave '$t'"
desktop-file-validate /usr/share/applications/kamzar.desktop && ok "desktop-file-validate" ||
  blad "desktop-file-validate"
# The pages are read from the package itself: a container's dpkg may leave manual pages out.
strona() { dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/man/man1/$1.1.gz" | gzip -dc; }
if strona kamzar-cli >"$dom/kamzar-cli.1" && grep -q 'projekt raport' "$dom/kamzar-cli.1" &&
   strona kamzar >"$dom/kamzar.1" && grep -q '/wyczysc' "$dom/kamzar.1"; then
  ok "manual pages kamzar(1) and kamzar-cli(1)"
  if command -v man >/dev/null; then
    uwagi=$(for s in kamzar kamzar-cli; do LANG=C.UTF-8 MANWIDTH=80 man --warnings -l "$dom/$s.1" 2>&1 >/dev/null; done)
    [ -z "$uwagi" ] || blad "man warns about the manual pages: $uwagi"
  fi
else
  blad "manual pages missing from the package"
fi

DEBIAN_FRONTEND=noninteractive apt-get purge -y kamzar
while IFS= read -r f; do
  if [ -L "$f" ] || [ -f "$f" ]; then blad "left after removing the package: $f"; fi
  case "$f" in *kamzar*) [ -d "$f" ] && blad "folder left after removing the package: $f" ;; esac
done <"$lista"
[ ! -e /usr/share/mime/application/x-kamzar-projekt+zip.xml ] || blad "the project file type stayed in the MIME database"
! grep -qs kamzar /usr/share/applications/mimeinfo.cache || blad "the .prjx association stayed in mimeinfo.cache"
zostalo=$(find /usr /etc /opt /var /srv -xdev -newer "$znacznik" \( -iname '*kamzar*' -o -iname '*zamb*' \) -print 2>/dev/null || true)
[ -z "$zostalo" ] || blad "left after removing the package: $zostalo"
# What the user's runs wrote stays in the user's home.
obce=$(find /tmp /var/tmp /dev/shm -xdev -user "$uzytkownik" -not -path "$dom" -not -path "$dom/*" \
  -not -path /tmp/.X11-unix -print 2>/dev/null || true)
[ -z "$obce" ] || blad "the user's files outside their home: $obce"
[ -f "$baza" ] && ok "package removed; the user's local folder stays" || blad "removing the package touched the local folder"

if [ "$bledy" -ne 0 ]; then
  echo "tests/pakiet/sprawdz.sh: $bledy failed" >&2
  exit 1
fi
echo "tests/pakiet/sprawdz.sh: package $wersja passed"
