/*
 * Keeps the user's changeable settings: groups of questions, defaults, internet and proxy,
 * network-import rules, undo history, recovery timing and the recently used projects. All of them
 * are read from one INI file in the constructor. Each group is described once by a field list that
 * drives both reading and writing through overloads chosen by field type. Every save writes its
 * own keys into the in-memory file and then writes the whole file as UTF-8, readable by the owner
 * only. The proxy password has two stored forms, an old scrambled one and a marked base64 one, and
 * a value damaged by a code-page read is repaired on load.
 */
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include "Dane/TDane.h"
#include "Logi/TLog.h"
#include "Platforma/ZapisBezpieczny.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"

#include <QRegularExpression>
#include <QUrl>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <optional>

namespace {
// This pointer is separate from the installation-settings pointer of the same name; each lives in
// its own file's anonymous namespace.
TUstawieniaZmienne* gUstawienia = nullptr;

const QString kKomunikaty = QStringLiteral("Komunikaty");
const QString kDomyslne = QStringLiteral("Domyslne");
const QString kHistoria = QStringLiteral("Historia");
const QString kOdzysk = QStringLiteral("Odzysk");
const QString kMinutyKopii = QStringLiteral("MinutyKopii");
// A day at most, as the options window offers: more would overflow the timer's milliseconds.
constexpr int MaksMinutyKopii = 24 * 60;
const QString kGodzinyBlokady = QStringLiteral("GodzinyBlokady");
// Hours in a year at most.
constexpr int MaksGodzinyBlokady = 24 * 365;
const QString kInternet = QStringLiteral("Internet");
const QString kOstatnio = QStringLiteral("Ostatnio uzywane");
const QString kProjekt = QStringLiteral("Projekt");
const QString kHaslo = QStringLiteral("ProxyHaslo");
const QString kImportSieci = QStringLiteral("ImportSieci");
const QString kImportSieciLinie = QStringLiteral("ImportSieci Linie");
const QString kImportSieciMaterialy = QStringLiteral("ImportSieci Materialy");

// One list of keys per group serves both reading and writing.
const auto polaKomunikatow = [](auto& g, auto&& f) {
    // The string is the INI key. Renaming one leaves the value stored under the old key unread,
    // and the field falls back to its in-code default.
    f("cbPytZamkProgr", g.PytZamkProgr);
    f("cbPytZapStudDoProj", g.PytZapStudDoProj);
    f("cbPytZapisPrzyZamk", g.PytZapisPrzyZamk);
    f("cbPytKasStud", g.PytKasStud);
    f("cbPytKasElem", g.PytKasElem);
    f("cbInfoZapDoProj", g.InfoZapDoProj);
};

const auto polaDomyslnych = [](auto& g, auto&& f) {
    f("DefStudRzDna", g.DefStudRzDna);
    f("DefStudRzTerenu", g.DefStudRzTerenu);
    f("DefStudTypStud", g.DefStudTypStud);
    f("DefStudKlasaZwie", g.DefStudKlasaZwie);
    f("DefProjNazwa", g.DefProjNazwa);
    f("SpadekKaskadyM", g.SpadekKaskadyM);
    f("WyporEurokod", g.WyporEurokod);
    f("WyporWspWyporu", g.WyporWspWyporu);
    f("WyporWspCiezaru", g.WyporWspCiezaru);
    f("WyporWspProsty", g.WyporWspProsty);
    f("FormatEksportu", g.FormatEksportu);
};

// The password is stored scrambled and is handled apart.
const auto polaInternetu = [](auto& g, auto&& f) {
    f("Aktywny", g.Aktywny);
    f("Proxy", g.Proxy);
    f("ProxySerwer", g.ProxySerwer);
    f("ProxyPort", g.ProxyPort);
    f("ProxyAutentykacja", g.ProxyAutentykacja);
    f("ProxyUzytkownik", g.ProxyUzytkownik);
};

// The overload is picked by the field's type, so a bool field uses ReadBool, ProxyPort uses
// ReadInteger and the double fields use ReadFloat.
bool czytaj(const TIniFile& ini, const QString& s, const QString& k, bool d) { return ini.ReadBool(s, k, d); }
int czytaj(const TIniFile& ini, const QString& s, const QString& k, int d) { return ini.ReadInteger(s, k, d); }
double czytaj(const TIniFile& ini, const QString& s, const QString& k, double d) { return ini.ReadFloat(s, k, d); }
QString czytaj(const TIniFile& ini, const QString& s, const QString& k, const QString& d) {
    return ini.ReadString(s, k, d);
}

void zapisz(TIniFile& ini, const QString& s, const QString& k, bool v) { ini.WriteBool(s, k, v); }
void zapisz(TIniFile& ini, const QString& s, const QString& k, int v) { ini.WriteInteger(s, k, v); }
void zapisz(TIniFile& ini, const QString& s, const QString& k, double v) { ini.WriteFloat(s, k, v); }
void zapisz(TIniFile& ini, const QString& s, const QString& k, const QString& v) { ini.WriteString(s, k, v); }

// Read only at creation, while every field still holds its value for a missing key.
template <class G, class P>
void czytajGrupe(const TIniFile& ini, const QString& sekcja, G& grupa, P pola) {
    // The field's current value is the default, so a missing key leaves it unchanged.
    pola(grupa, [&](const char* klucz, auto& pole) { pole = czytaj(ini, sekcja, QLatin1String(klucz), pole); });
}

template <class G, class P>
void zapiszGrupe(TIniFile& ini, const QString& sekcja, const G& grupa, P pola) {
    pola(grupa, [&](const char* klucz, const auto& pole) { zapisz(ini, sekcja, QLatin1String(klucz), pole); });
}

// The INI reader splits lines and trims values, so a stored value must hold no control
// characters and no white space at either end.
bool miesciSieWLinii(const QString& s) {
    // A tab or newline (below 0x20) fails this check, and so does " abc", because trimming would
    // change it on reading.
    for (const QChar c : s)
        if (c.unicode() < 0x20) return false;
    return s == s.trimmed();
}

// True when every character fits in one Latin-1 byte, which the old scrambled form requires.
bool ponizej256(const QString& s) {
    for (const QChar c : s)
        if (c.unicode() > 0xFF) return false;
    return true;
}

// The new stored form of the password; nothing when it is damaged.
std::optional<QString> odszyfrujNowy(const QString& Zapis, const QString& Znacznik, uint16_t Klucz) {
    // Strips the marker and decodes strictly, so any non-base64 character gives nothing. The
    // unscrambled bytes must then be valid UTF-8, otherwise the result is also nothing.
    const auto b64 = QByteArray::fromBase64Encoding(Zapis.mid(Znacznik.size()).toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    if (!b64) return std::nullopt;
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString haslo = utf8.decode(TSystemHelpers::DecryptStr(QString::fromLatin1(*b64), Klucz).toLatin1());
    if (utf8.hasError()) return std::nullopt;
    return haslo;
}

bool nieczytelne(const QString& Zapis, const QString& Znacznik, uint16_t Klucz) {
    // True only for a marker-form value that fails to decode; a value in the old form is never
    // reported as unreadable.
    return Zapis.startsWith(Znacznik) && !odszyfrujNowy(Zapis, Znacznik, Klucz);
}

// A file with one line in the old code page is read in that code page as a whole, which turns the
// UTF-8 of a password written in the new form into other characters. Those bytes are found again
// by encoding the value back; the old form never holds the marker, so nothing else matches.
QString zapisHasla(const QString& Wartosc, const QString& Znacznik) {
    // A value already starting with the marker needs no repair. When the windows-1250 codec is
    // unavailable, the value is returned as read.
    if (Wartosc.startsWith(Znacznik)) return Wartosc;
    QStringEncoder ansi("windows-1250");
    if (!ansi.isValid()) return Wartosc;
    const QByteArray bajty = ansi.encode(Wartosc);
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString jakoUtf8 = utf8.decode(bajty);
    // The repaired text is used only when both conversions succeed and the result carries the
    // marker; everything else is returned unchanged.
    return !ansi.hasError() && !utf8.hasError() && jakoUtf8.startsWith(Znacznik) ? jakoUtf8 : Wartosc;
}
}  // namespace

// Old stored values are scrambled to characters below 256 only, so they never start with it.
QString TUstawieniaZmienne::ZnacznikHasla() { return QStringLiteral("\u2022B64:"); }

TUstawieniaZmienne* UstawieniaZmienne() { return gUstawienia; }
void UstawUstawieniaZmienne(TUstawieniaZmienne* u) { gUstawienia = u; }

// These factory values differ from the missing-key defaults for PytKasStud, PytKasElem and
// InfoZapDoProj. Nothing is written until ZapiszKomunikaty runs.
void TUstKomunikaty::Domyslne() {
    PytZamkProgr = true;
    PytZapStudDoProj = false;
    PytZapisPrzyZamk = true;
    PytKasStud = false;
    PytKasElem = false;
    InfoZapDoProj = false;
}

// Unlike the member initialisers, the factory values switch checking on and set the port to 0. The
// password is cleared in memory only.
void TUstInternet::Domyslne() {
    Aktywny = true;
    Proxy = false;
    ProxySerwer.clear();
    ProxyPort = 0;
    ProxyAutentykacja = false;
    ProxyUzytkownik.clear();
    ProxyHaslo.clear();
}

// The result of loading is not checked here; every group read still runs, and any key the file
// does not give keeps its in-code default.
TUstawieniaZmienne::TUstawieniaZmienne(const QString& SciezkaPliku, int OstatnioOtwieraneMax, uint16_t KluczSzyfru)
    : WzorceUpustow(new TWzorceUpustowList()), FOstatnioOtwieraneMax(OstatnioOtwieraneMax), FKluczSzyfru(KluczSzyfru) {
    IniFileZmienne.SetFileName(SciezkaPliku);
    OtworzIniFileZmienne();
    CzytajKomunikaty();
    CzytajDomyslne();
    CzytajIniOstatnioUzyw();
    CzytajInternet();
    CzytajWzorce();
    CzytajHistorie();
    CzytajImportSieci();
    // Clamped on reading: 2000 minutes becomes 1440 and -3 becomes 0.
    MinutyKopiiRatunkowej = std::clamp(IniFileZmienne.ReadInteger(kOdzysk, kMinutyKopii, MinutyKopiiRatunkowej), 0, MaksMinutyKopii);
    // 0 becomes 1 and 10000 becomes 8760. This value is only read, never written back.
    GodzinyBlokady = std::clamp(IniFileZmienne.ReadInteger(kOdzysk, kGodzinyBlokady, GodzinyBlokady), 1, MaksGodzinyBlokady);
}

TUstawieniaZmienne::TUstawieniaZmienne(const TUstawieniaStale& Stale)
    : TUstawieniaZmienne(Stale.SciezkaPlikuZmienneIni, Stale.OstationOtwieraneMax, Stale.KluczSzyfru) {}

TUstawieniaZmienne::~TUstawieniaZmienne() {
    if (gUstawienia == this) gUstawienia = nullptr;
}

bool TUstawieniaZmienne::OtworzIniFileZmienne() {
    // Reloads from the file name set in the constructor.
    if (IniFileZmienne.Load(IniFileZmienne.FileName())) return true;
    Log().AddError(QStringLiteral("Otwieranie pliku ini"));
    return false;
}

void TUstawieniaZmienne::CzytajKomunikaty() { czytajGrupe(IniFileZmienne, kKomunikaty, Komunikaty, polaKomunikatow); }

void TUstawieniaZmienne::CzytajDomyslne() { czytajGrupe(IniFileZmienne, kDomyslne, Domysle, polaDomyslnych); }

void TUstawieniaZmienne::CzytajInternet() {
    czytajGrupe(IniFileZmienne, kInternet, Internet, polaInternetu);
    // A repaired value is written only into the in-memory file, so it reaches the disk with the
    // next save of any group. The decoded password lands in memory, and a damaged value gives an
    // empty password plus a log entry.
    const QString wartosc = IniFileZmienne.ReadString(kInternet, kHaslo);
    const QString zapis = zapisHasla(wartosc, ZnacznikHasla());
    // The next save writes the file in UTF-8 and the password with it as it was stored.
    if (zapis != wartosc) IniFileZmienne.WriteString(kInternet, kHaslo, zapis);
    Internet.ProxyHaslo = OdszyfrujHaslo(zapis, FKluczSzyfru);
}

void TUstawieniaZmienne::CzytajHistorie() {
    // No range check happens here; whatever length the file holds becomes the length of histories
    // made later.
    THistoriaUstawienia::DlugoscKolejki = IniFileZmienne.ReadInteger(kHistoria, QStringLiteral("DlugoscKolejki"),
                                                                     THistoriaUstawienia::DomyslnaDlugoscKolejki);
    // The user's own choice from the last run; undo is on until the user switches it off.
    THistoriaUstawienia::Wlaczona = IniFileZmienne.ReadBool(kHistoria, QStringLiteral("Wlaczona"), true);
}

void TUstawieniaZmienne::CzytajWzorce() {
    // Without a database, the empty list created in the initialiser list stays, so WzorceUpustow
    // is never null.
    if (Dane()) WzorceUpustow = TWzorceUpustowList::CzytajListe();
}

void TUstawieniaZmienne::ZapiszWzorceUpustow() { WzorceUpustow->ZapiszDoBazy(); }

void TUstawieniaZmienne::ZapiszWzorceUpustow(const TWzorceUpustowList& Nowe) {
    Nowe.ZapiszDoBazy();
    WzorceUpustow->Assign(Nowe);
}

// An empty description means success. Without a file name nothing is written and "brak nazwy
// pliku" is logged as the reason.
bool TUstawieniaZmienne::ZapiszPlik() {
    // The file holds the proxy password: only its owner may read it.
    const QString opis = IniFileZmienne.FileName().isEmpty()
                             ? QStringLiteral("brak nazwy pliku")
                             : ZapisBezpieczny::Zapisz(IniFileZmienne.FileName(), IniFileZmienne.ToText().toUtf8(),
                                                       QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!opis.isEmpty()) Log().AddError(QStringLiteral("Zapis pliku ini : ") + IniFileZmienne.FileName() + QStringLiteral(" : ") + opis);
    return opis.isEmpty();
}

bool TUstawieniaZmienne::ZapiszKomunikaty() {
    zapiszGrupe(IniFileZmienne, kKomunikaty, Komunikaty, polaKomunikatow);
    return ZapiszPlik();
}

bool TUstawieniaZmienne::ZapiszUstawieniaInternetu() {
    zapiszGrupe(IniFileZmienne, kInternet, Internet, polaInternetu);
    // A stored password that could not be read stays as stored until the user types a new one.
    const bool zostaw = Internet.ProxyHaslo.isEmpty() &&
                        nieczytelne(IniFileZmienne.ReadString(kInternet, kHaslo), ZnacznikHasla(), FKluczSzyfru);
    if (!zostaw) IniFileZmienne.WriteString(kInternet, kHaslo, SzyfrujHaslo(Internet.ProxyHaslo, FKluczSzyfru));
    return ZapiszPlik();
}

bool TUstawieniaZmienne::ZapiszIniUstawieniaHistorii() {
    IniFileZmienne.WriteInteger(kHistoria, QStringLiteral("DlugoscKolejki"), THistoriaUstawienia::DlugoscKolejki);
    IniFileZmienne.WriteBool(kHistoria, QStringLiteral("Wlaczona"), THistoriaUstawienia::Wlaczona);
    return ZapiszPlik();
}

void TUstawieniaZmienne::CzytajImportSieci() {
    TUstImportuSieci& u = ImportSieci;
    u.Klasa = IniFileZmienne.ReadString(kImportSieci, QStringLiteral("Klasa"));
    u.DomyslnaSciana = IniFileZmienne.ReadString(kImportSieci, QStringLiteral("DomyslnaSciana"));
    // Limited to -1..1, so a hand-edited 5 becomes 1.
    u.WiekszaLinia = std::clamp(IniFileZmienne.ReadInteger(kImportSieci, QStringLiteral("WiekszaLinia"), -1), -1, 1);
    for (const QString& k : IniFileZmienne.ReadSection(kImportSieciLinie)) {
        bool ok = false;
        // Keys that are not integers are skipped silently.
        const int mm = k.toInt(&ok);
        if (ok) u.Linie.insert(mm, IniFileZmienne.ReadString(kImportSieciLinie, k));
    }
    // Materials are keys as the user's files spell them: kept percent-encoded, so that "=" or
    // "[" in one never breaks the file.
    for (const QString& k : IniFileZmienne.ReadSection(kImportSieciMaterialy))
        u.Materialy.insert(QUrl::fromPercentEncoding(k.toLatin1()), IniFileZmienne.ReadString(kImportSieciMaterialy, k));
}

bool TUstawieniaZmienne::ZapiszImportSieci() {
    const TUstImportuSieci& u = ImportSieci;
    IniFileZmienne.WriteString(kImportSieci, QStringLiteral("Klasa"), u.Klasa);
    IniFileZmienne.WriteString(kImportSieci, QStringLiteral("DomyslnaSciana"), u.DomyslnaSciana);
    IniFileZmienne.WriteInteger(kImportSieci, QStringLiteral("WiekszaLinia"), u.WiekszaLinia);
    // The whole section is erased first, so diameters and materials removed in memory do not
    // survive in the file.
    IniFileZmienne.EraseSection(kImportSieciLinie);
    for (auto it = u.Linie.begin(); it != u.Linie.end(); ++it) IniFileZmienne.WriteString(kImportSieciLinie, QString::number(it.key()), it.value());
    IniFileZmienne.EraseSection(kImportSieciMaterialy);
    for (auto it = u.Materialy.begin(); it != u.Materialy.end(); ++it)
        IniFileZmienne.WriteString(kImportSieciMaterialy, QString::fromLatin1(QUrl::toPercentEncoding(it.key())), it.value());
    return ZapiszPlik();
}

bool TUstawieniaZmienne::ZapiszDomyslne() {
    zapiszGrupe(IniFileZmienne, kDomyslne, Domysle, polaDomyslnych);
    return ZapiszPlik();
}

bool TUstawieniaZmienne::ZapiszUstawieniaOdzysku() {
    // Clamped before writing, so memory and file hold the same value. GodzinyBlokady is not
    // written.
    MinutyKopiiRatunkowej = std::clamp(MinutyKopiiRatunkowej, 0, MaksMinutyKopii);
    IniFileZmienne.WriteInteger(kOdzysk, kMinutyKopii, MinutyKopiiRatunkowej);
    return ZapiszPlik();
}

void TUstawieniaZmienne::CzytajIniOstatnioUzyw() {
    OstatnioUzywane.clear();
    // Reads Projekt1 onward and stops at the first empty key or after FOstatnioOtwieraneMax
    // entries, whichever comes first.
    for (int i = 1; i <= FOstatnioOtwieraneMax; ++i) {
        const QString s = IniFileZmienne.ReadString(kOstatnio, kProjekt + QString::number(i));
        if (s.isEmpty()) break;
        OstatnioUzywane.append(s);
    }
}

bool TUstawieniaZmienne::ZapiszIniOstatnioUzyw() {
    // Keys beyond the list would come back as stale entries after the gap is filled.
    static const QRegularExpression kluczProjektu(QStringLiteral("^Projekt\\d+$"),
                                                  QRegularExpression::CaseInsensitiveOption);
    // Matching ignores case, so "projekt7" is removed too; other keys of the section are kept.
    for (const QString& k : IniFileZmienne.ReadSection(kOstatnio))
        if (kluczProjektu.match(k).hasMatch()) IniFileZmienne.DeleteKey(kOstatnio, k);
    for (int i = 0; i < OstatnioUzywane.size(); ++i)
        IniFileZmienne.WriteString(kOstatnio, kProjekt + QString::number(i + 1), OstatnioUzywane.at(i));
    return ZapiszPlik();
}

int TUstawieniaZmienne::SzukajIniScOstatnioUzyw(const QString& Sciezka) const {
    // Exact, case-sensitive path comparison; -1 when the path is absent.
    return static_cast<int>(OstatnioUzywane.lastIndexOf(Sciezka));
}

void TUstawieniaZmienne::DodajIniOstatnioUzyw(const QString& Sciezka) {
    // A maximum below 1 keeps no history at all.
    if (FOstatnioOtwieraneMax < 1) {
        OstatnioUzywane.clear();
        return;
    }
    const int k = SzukajIniScOstatnioUzyw(Sciezka);
    if (k >= 0) {
        // A path already in the list moves to the front without duplication, so the size is
        // unchanged.
        OstatnioUzywane.move(k, 0);
        return;
    }
    // With a maximum of 3, [a, b, c] plus d becomes [d, a, b, c] and then [d, a, b].
    OstatnioUzywane.prepend(Sciezka);
    while (OstatnioUzywane.size() > FOstatnioOtwieraneMax) OstatnioUzywane.removeLast();
}

QString TUstawieniaZmienne::SzyfrujHaslo(const QString& Haslo, uint16_t Klucz) {
    // The old form is used only when every character fits in Latin-1 and the scrambled text has no
    // control characters or edge spaces. For example, "zażółć" contains 'ż' above 0xFF and so
    // always takes the marked form.
    if (ponizej256(Haslo)) {
        const QString stara = TSystemHelpers::EncryptStr(Haslo, Klucz);
        if (miesciSieWLinii(stara)) return stara;
    }
    // The UTF-8 bytes are carried as Latin-1 characters so the scrambler sees one character per
    // byte; base64 then keeps the stored line printable.
    const QString bajty = QString::fromLatin1(Haslo.toUtf8());
    const QByteArray zaszyfrowane = TSystemHelpers::EncryptStr(bajty, Klucz).toLatin1();
    return ZnacznikHasla() + QString::fromLatin1(zaszyfrowane.toBase64());
}

QString TUstawieniaZmienne::OdszyfrujHaslo(const QString& Zapis, uint16_t Klucz) {
    const QString znacznik = ZnacznikHasla();
    // Without the marker, the value is the old form and is unscrambled directly.
    if (!Zapis.startsWith(znacznik)) return TSystemHelpers::DecryptStr(Zapis, Klucz);
    const std::optional<QString> haslo = odszyfrujNowy(Zapis, znacznik, Klucz);
    if (!haslo) {
        Log().AddError(QStringLiteral("Nieczytelne hasło proxy w ustawieniach"));
        return {};
    }
    return *haslo;
}
