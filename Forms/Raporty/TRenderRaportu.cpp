#include "Raporty/TRenderRaportu.h"

#include "Platforma/Wyjatek.h"

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <cmath>

namespace {

QFont Czcionka(double APunkty, bool APogrubiona = false, bool AKursywa = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(APunkty);
    f.setBold(APogrubiona);
    f.setItalic(AKursywa);
    return f;
}

const QFont& Zwykla() {
    static const QFont f = Czcionka(8);
    return f;
}
const QFont& Gruba() {
    static const QFont f = Czcionka(8, true);
    return f;
}

QString Html(const QString& ATekst) { return ATekst.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>")); }
QString B(const QString& ATekst) { return QStringLiteral("<b>") + Html(ATekst) + QStringLiteral("</b>"); }

// A value and its unit never part at a line end: joined by a no-break space.
QString ZJednostka(const QString& AWartosc, const QString& AJednostka) { return AWartosc + QChar(0x00A0) + AJednostka; }
QString Zl(const QString& AKwota) { return ZJednostka(AKwota, QStringLiteral("zł")); }

constexpr const char* KontaktProducenta =
    "ZAMB SARVO\nSystemy studzienek kanalizacyjnych z tworzyw sztucznych\nDział Techniczno-Handlowy";

struct TSekcjaFormularza {
    const char* Zbior;
    const char* Naglowek;
    const char* Obrazek;
    const char* Grupa;
};

constexpr TSekcjaFormularza SekcjeFormularzy[] = {
    {"Formularze Rury R600", "Zamówienie / Zapytanie o kinetę monolit z rurą trzonową Rivol 600", "ZAMB_KR600-RK.wmf",
     "Kineta R600 z dowolną rurą trzonową"},
    {"Formularze Rury R425", "Zamówienie / Zapytanie o kinetę monolit z rurą trzonową Rivol 425", "ZAMB_KR425-RK.wmf",
     "Kineta R425 z dowolną rurą trzonową"},
    {"Formularze Krocce R600", "Zamówienie / zapytanie o kinetę Rivol 600 z dodatkowymi króćcami", "ZAMB_R600-SW_QT-KR.wmf",
     "Kineta R600 z dodatkowymi króćcami"},
    {"Formularze Krocce R425", "Zamówienie / zapytanie o kinetę Rivol 425 z dodatkowymi króćcami", "ZAMB_R425-SW_QT-KR.wmf",
     "Kineta R425 z dodatkowymi króćcami"},
    {"Formularze Krocce J400", "Zamówienie / zapytanie o kinetę Jorva 400 z dodatkowymi króćcami", "ZAMB_R400-SW_QT-KR.wmf",
     "Kineta Jorva 400 z dodatkowymi króćcami"},
    {"Formularze Rozprezne R1000NG", "Zamówienie / zapytanie o kinetę rozprężną Rivol 1000NG", "ZAMB_RIVOL1000-ROZPR-01.wmf",
     "Kineta rozprężna"},
    {"Formularze Rozprezne R600", "Zamówienie / zapytanie o kinetę rozprężną Rivol 600", "ZAMB_StudniaRivol600rozpr.wmf",
     "Kineta rozprężna"},
};

// Columns of an order-form element: group title (or none), column title, field, width share.
struct TKolumnaFormularza {
    QString Grupa;
    QString Tytul;
    QString Pole;
    double Udzial;
};

QList<TKolumnaFormularza> KolumnyFormularza(const QString& AZbior, const QString& AGrupa) {
    const bool r425 = AZbior == QLatin1String("Formularze Rury R425");
    const QString id = r425 ? QStringLiteral("Indeks") : QStringLiteral("SAP");
    if (AZbior.startsWith(QLatin1String("Formularze Rury")))
        return {{{}, QStringLiteral("Lp."), QStringLiteral("Lp."), 1},
                {AGrupa, id, id, 2},
                {AGrupa, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 5},
                {QStringLiteral("Kineta bazowa"), id, id + QStringLiteral("Baz"), 2},
                {QStringLiteral("Kineta bazowa"), QStringLiteral("Nazwa"), QStringLiteral("NazwaBaz"), 5},
                {{}, QStringLiteral("Długość"), QStringLiteral("Dlugosc"), 2},
                {{}, QStringLiteral("Ilość sztuk"), QStringLiteral("Ilosc"), 1.6}};
    if (AZbior.startsWith(QLatin1String("Formularze Krocce")))
        return {{{}, QStringLiteral("Lp."), QStringLiteral("Lp."), 1},
                {AGrupa, QStringLiteral("SAP"), QStringLiteral("SAP"), 2},
                {AGrupa, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 5},
                {QStringLiteral("Kineta bazowa"), QStringLiteral("SAP"), QStringLiteral("SAPBaz"), 2},
                {QStringLiteral("Kineta bazowa"), QStringLiteral("Nazwa"), QStringLiteral("NazwaBaz"), 5},
                {QStringLiteral("Króćce"), QStringLiteral("1"), QStringLiteral("Krociec1"), 1.5},
                {QStringLiteral("Króćce"), QStringLiteral("2"), QStringLiteral("Krociec2"), 1.5},
                {{}, QStringLiteral("Ilość sztuk"), QStringLiteral("Ilosc"), 1.6}};
    return {{{}, QStringLiteral("Lp."), QStringLiteral("Lp."), 1},
            {AGrupa, QStringLiteral("SAP"), QStringLiteral("SAP"), 2},
            {AGrupa, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), 4},
            {QStringLiteral("Rurociąg tłoczny"), QStringLiteral("średnica"), QStringLiteral("RurTloczSrednica"), 1.6},
            {QStringLiteral("Rurociąg tłoczny"), QStringLiteral("materiał"), QStringLiteral("RurTloczMaterial"), 1.6},
            {QStringLiteral("Rurociąg tłoczny"), QStringLiteral("kąt α"), QStringLiteral("RurTloczKat"), 1.2},
            {QStringLiteral("Rurociąg grawitacyjny"), QStringLiteral("średnica"), QStringLiteral("RurGrawSrednica"), 1.6},
            {QStringLiteral("Rurociąg grawitacyjny"), QStringLiteral("materiał"), QStringLiteral("RurGrawMaterial"), 1.6},
            {QStringLiteral("Rurociąg grawitacyjny"), QStringLiteral("kąt β"), QStringLiteral("RurGrawKat"), 1.2},
            {{}, QStringLiteral("Ilość sztuk"), QStringLiteral("Ilosc"), 1.6}};
}

// Quantities, heights and money read better aligned right, titles over them as well.
bool KolumnaLiczb(const QString& ATytul) {
    static const QStringList liczby{QStringLiteral("Wysokość"), QStringLiteral("Ilość"), QStringLiteral("HMin"), QStringLiteral("HMax"),
                                    QStringLiteral("Rabat"), QStringLiteral("Długość"), QStringLiteral("Ilość sztuk")};
    return liczby.contains(ATytul) || ATytul.contains(QStringLiteral("ena"));
}

// Measures and paints bands on one device; sizes in device pixels.
class TMalarz {
public:
    TMalarz(QPagedPaintDevice& AUrzadzenie) : FUrzadzenie(AUrzadzenie), FMm(AUrzadzenie.logicalDpiY() / 25.4) {}

    double Mm(double AMm) const { return AMm * FMm; }

    double Wysokosc(const TRenderRaportu::TPasmo& P) const {
        double h = 0;
        for (const auto& k : P.Komorki) h = std::max(h, WysokoscKomorki(k));
        if (!P.Obrazek.isNull()) h = std::max(h, Mm(P.WysokoscObrazka));
        return h + Mm(P.Komorki.isEmpty() ? 0 : 1.2) + Mm(P.Odstep);
    }

    void Rysuj(QPainter& AP, const TRenderRaportu::TPasmo& P, double AY, double ASzer) const {
        const double h = Wysokosc(P) - Mm(P.Odstep);
        if (P.TloNaglowka) AP.fillRect(QRectF(0, AY, ASzer, h), QColor(230, 230, 230));
        if (!P.Obrazek.isNull()) {
            const double wys = Mm(P.WysokoscObrazka);
            QSizeF s = QSizeF(P.Obrazek.size()).scaled(QSizeF(ASzer, wys), Qt::KeepAspectRatio);
            AP.drawImage(QRectF(0, AY, s.width(), s.height()), P.Obrazek);
        }
        for (const auto& k : P.Komorki) {
            const QRectF r(Mm(k.X) + Mm(0.6), AY + Mm(0.6), Mm(k.Szer) - Mm(1.2), h);
            if (k.Html) {
                QTextDocument d;
                Przygotuj(d, k);
                AP.save();
                AP.translate(r.topLeft());
                d.drawContents(&AP);
                AP.restore();
            } else {
                AP.setFont(CzcionkaKomorki(k));
                AP.drawText(r, static_cast<int>(k.Wyrownanie) | Qt::TextWordWrap, k.Tekst);
            }
        }
        if (P.LiniaPod) AP.drawLine(QPointF(0, AY + h), QPointF(ASzer, AY + h));
        if (P.Ramka) AP.drawRect(QRectF(0, AY, ASzer, h));
        if (P.TloNaglowka) AP.drawLine(QPointF(0, AY + h), QPointF(ASzer, AY + h));
    }

private:
    double WysokoscKomorki(const TRenderRaportu::TKomorka& K) const {
        const double szer = std::max(1.0, Mm(K.Szer) - Mm(1.2));
        if (K.Html) {
            QTextDocument d;
            Przygotuj(d, K);
            return d.size().height();
        }
        const QFontMetricsF m(CzcionkaKomorki(K), &FUrzadzenie);
        if (K.Tekst.isEmpty()) return m.height();
        return m.boundingRect(QRectF(0, 0, szer, 1e9), static_cast<int>(K.Wyrownanie) | Qt::TextWordWrap, K.Tekst).height();
    }

    // A value with its unit (joined by a no-break space) that is wider than its column gets a
    // smaller font instead of running over the neighbouring column.
    QFont CzcionkaKomorki(const TRenderRaportu::TKomorka& K) const {
        QFont f(K.Czcionka, &FUrzadzenie);
        const bool wartosc = K.Tekst.contains(QChar(0x00A0)) && !K.Tekst.contains(QLatin1Char(' ')) && !K.Tekst.contains(QLatin1Char('\n'));
        if (!wartosc) return f;
        const double szer = std::max(1.0, Mm(K.Szer) - Mm(1.2));
        const double tekst = QFontMetricsF(f, &FUrzadzenie).horizontalAdvance(K.Tekst);
        if (tekst > szer) f.setPointSizeF(f.pointSizeF() * szer / tekst * 0.98);
        return f;
    }

    void Przygotuj(QTextDocument& D, const TRenderRaportu::TKomorka& K) const {
        D.documentLayout()->setPaintDevice(&FUrzadzenie);
        D.setDefaultFont(QFont(K.Czcionka, &FUrzadzenie));
        D.setDocumentMargin(0);
        D.setTextWidth(std::max(1.0, Mm(K.Szer) - Mm(1.2)));
        QString html = K.Tekst;
        if (K.Wyrownanie & Qt::AlignRight) html = QStringLiteral("<div align=\"right\">") + html + QStringLiteral("</div>");
        D.setHtml(html);
    }

    QPagedPaintDevice& FUrzadzenie;
    double FMm;
};

}  // namespace

TRenderRaportu::TRenderRaportu(TDaneRaportu ADane, QString AFolderObrazkow)
    : FDane(std::move(ADane)), FFolderObrazkow(std::move(AFolderObrazkow)) {
    FSzerokosc = DajOpisRaportu(FDane.Typ).Poziomo ? 277 : 190;
    Zbuduj();
}

QPageLayout TRenderRaportu::Uklad() const {
    return QPageLayout(QPageSize(QPageSize::A4), DajOpisRaportu(FDane.Typ).Poziomo ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

void TRenderRaportu::DodajTekst(const QString& ATekst, const QFont& ACzcionka, double AOdstep) {
    // A long text breaks into one band per paragraph, so it can run on over a page end.
    const QStringList akapity = QString(ATekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'));
    for (int i = 0; i < akapity.size(); ++i) {
        TPasmo a;
        a.Komorki << TKomorka{0, FSzerokosc, akapity[i], ACzcionka};
        if (i + 1 == akapity.size()) a.Odstep = AOdstep;
        FPasma << a;
    }
}

void TRenderRaportu::DodajTytul() {
    if (!FDane.Naglowek) return;
    TPasmo p;
    p.Komorki << TKomorka{0, FSzerokosc * 0.6, QString::fromUtf8(KontaktProducenta), Czcionka(8)};
    p.Komorki << TKomorka{FSzerokosc * 0.6, FSzerokosc * 0.4, QStringLiteral("ZAMB SARVO"), Czcionka(20, true),
                          Qt::AlignRight | Qt::AlignVCenter};
    p.LiniaPod = true;
    p.Odstep = 3;
    FPasma << p;
}

void TRenderRaportu::DodajBlokProjektu() {
    const TRekordRaportu& d = FDane.DaneProjektu;
    TPasmo p;
    QString lewa = QStringLiteral("Nazwa projektu : ") + B(d[QStringLiteral("Nazwa projektu")]);
    if (!d[QStringLiteral("Nazwa Pliku")].isEmpty()) lewa += QStringLiteral(", (") + Html(d[QStringLiteral("Nazwa Pliku")]) + QStringLiteral(")");
    // Labels and amounts in columns of their own: a long label breaks, an amount stays whole.
    QString prawa = QStringLiteral("<table align=\"right\" cellspacing=\"0\" cellpadding=\"0\">");
    for (const auto& [etykieta, pole] : {std::pair{"Cena katalogowa:", "CenaKat"}, std::pair{"Cena katalogowa z rabatem:", "CenaKatRabat"},
                                         std::pair{"Cena katalogowa po optymalizacji:", "OCenaKat"},
                                         std::pair{"Cena katalogowa po optymalizacji z rabatem:", "OCenaKatRabat"}})
        prawa += QStringLiteral("<tr><td align=\"right\">") + Html(QString::fromUtf8(etykieta)) +
                 QStringLiteral("</td><td align=\"right\" nowrap>&nbsp;") + B(Zl(d[QString::fromUtf8(pole)])) +
                 QStringLiteral("</td></tr>");
    prawa += QStringLiteral("</table>");
    p.Komorki << TKomorka{0, FSzerokosc * 0.5, lewa, Zwykla(), Qt::AlignLeft | Qt::AlignTop, true};
    p.Komorki << TKomorka{FSzerokosc * 0.5, FSzerokosc * 0.5, prawa, Zwykla(), Qt::AlignRight | Qt::AlignTop, true};
    p.Odstep = 2;
    FPasma << p;
    const auto blok = [this](const QString& ATytul, const QString& ATresc) {
        TPasmo t;
        t.Komorki << TKomorka{0, FSzerokosc, ATytul, Zwykla()};
        FPasma << t;
        DodajTekst(ATresc, Czcionka(8, false, true), 2);
    };
    if (FDane.OpisProjektu) blok(QStringLiteral("Opis projektu : "), d[QStringLiteral("Opis")]);
    if (FDane.DaneInwestora) blok(QStringLiteral("Dane inwestora :"), d[QStringLiteral("Dane Inwestora")]);
}

void TRenderRaportu::DodajStopkeProjektu(bool AInfoOCenniku) {
    const TRekordRaportu& d = FDane.DaneProjektu;
    TPasmo p;
    p.Odstep = 4;
    if (FDane.SporzadzilWidoczne)
        p.Komorki << TKomorka{0, FSzerokosc * 0.5, QStringLiteral("Zestawienie sporządził : ") + Html(d[QStringLiteral("Dane Projektanta")]),
                              Zwykla(), Qt::AlignLeft | Qt::AlignTop, true};
    QString prawa;
    if (FDane.MiejscowoscWidoczna) prawa = QStringLiteral("Miejscowość: ") + B(d[QStringLiteral("Miejscowość")]) + QStringLiteral("<br>");
    prawa += QStringLiteral("Data: ") + B(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    p.Komorki << TKomorka{FSzerokosc * 0.5, FSzerokosc * 0.5, prawa, Zwykla(), Qt::AlignRight | Qt::AlignTop, true};
    FPasma << p;
    if (FDane.Uwagi) {
        TPasmo t;
        t.Komorki << TKomorka{0, FSzerokosc, QStringLiteral("Uwagi : "), Zwykla()};
        FPasma << t;
        DodajTekst(d[QStringLiteral("Uwagi")], Czcionka(8, false, true), 2);
        if (AInfoOCenniku) DodajTekst(d[QStringLiteral("Info O Cenniku")], Czcionka(7));
    }
}

void TRenderRaportu::DodajWiersz(const QList<QPair<QString, double>>& AKolumny, const QStringList& AWartosci, const QFont& ACzcionka,
                                 int ATabela, bool ANaglowek) {
    TPasmo p;
    double x = 0;
    for (int i = 0; i < AKolumny.size(); ++i) {
        const double szer = AKolumny[i].second;
        const bool wPrawo = KolumnaLiczb(AKolumny[i].first);
        p.Komorki << TKomorka{x, szer, AWartosci.value(i), ACzcionka, (wPrawo ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop};
        x += szer;
    }
    p.Tabela = ATabela;
    p.NaglowekTabeli = ANaglowek;
    p.TloNaglowka = ANaglowek;
    p.ZNastepnym = ANaglowek;
    FPasma << p;
}

void TRenderRaportu::DodajTabele(const QString& ANaglowek, const QList<QPair<QString, double>>& AKolumny,
                                 const QList<QStringList>& AWiersze, const QString& ASuma) {
    const int t = FTabele++;
    TPasmo n;
    n.Komorki << TKomorka{0, FSzerokosc, ANaglowek, Czcionka(11, true)};
    n.ZNastepnym = true;
    n.Odstep = 1;
    FPasma << n;
    QStringList tytuly;
    for (const auto& k : AKolumny) tytuly << k.first;
    DodajWiersz(AKolumny, tytuly, Gruba(), t, true);
    for (const QStringList& w : AWiersze) DodajWiersz(AKolumny, w, Zwykla(), t, false);
    if (!ASuma.isNull()) {
        TPasmo s;
        s.Komorki << TKomorka{0, FSzerokosc, ASuma, Czcionka(9, true), Qt::AlignRight | Qt::AlignTop};
        s.Odstep = 4;
        FPasma << s;
    }
}

void TRenderRaportu::ZbudujSpecyfikacje(const TZbiorRaportu& AZbior) {
    TPasmo n;
    n.Komorki << TKomorka{0, FSzerokosc, QStringLiteral("Specyfikacja studzienek"), Czcionka(11, true)};
    n.Odstep = 1;
    FPasma << n;
    const QList<QPair<QString, double>> kolumny{
        {QStringLiteral("Lp."), 10},   {QStringLiteral("SAP"), 24},  {QStringLiteral("Nazwa"), 88},
        {QStringLiteral("Ilość"), 14}, {QStringLiteral("HMin"), 18}, {QStringLiteral("HMax"), 18},
        {QStringLiteral("Cena katalogowa"), 26}, {QStringLiteral("Rabat"), 16},
        {QStringLiteral("Cena katalogowa po rabacie"), 30}, {QStringLiteral("Cena łączna"), 33}};
    for (const TRekordRaportu& s : AZbior.Rekordy) {
        TPasmo b;
        const QStringList tytuly{QStringLiteral("Nazwa studzienki :"), QStringLiteral("Typ studzienki :"), QStringLiteral("Wysokość studzienki"),
                                 QStringLiteral("Typ/Klasa zwieńczenia"), QStringLiteral("Cena katalogowa z rabatem:")};
        const QStringList wartosci{s[QStringLiteral("Nazwa")], s[QStringLiteral("Typ")], ZJednostka(s[QStringLiteral("Wysokość")], QStringLiteral("m")),
                                   s[QStringLiteral("Klasa")], Zl(s[QStringLiteral("Cena")])};
        const double szer = FSzerokosc / tytuly.size();
        for (int i = 0; i < tytuly.size(); ++i)
            b.Komorki << TKomorka{i * szer, szer, Html(tytuly[i]) + QStringLiteral("<br>") + B(wartosci[i]), Zwykla(), Qt::AlignLeft | Qt::AlignTop, true};
        b.Ramka = true;
        b.ZNastepnym = true;
        b.Odstep = 1;
        FPasma << b;
        const int t = FTabele++;
        QStringList tt;
        for (const auto& k : kolumny) tt << k.first;
        DodajWiersz(kolumny, tt, Gruba(), t, true);
        for (const TRekordRaportu& e : s.Szczegoly)
            DodajWiersz(kolumny,
                        {e[QStringLiteral("Lp.")], e[QStringLiteral("SAP")], e[QStringLiteral("Nazwa")], e[QStringLiteral("Ilość")],
                         ZJednostka(e[QStringLiteral("HMin")], QStringLiteral("mm")), ZJednostka(e[QStringLiteral("HMax")], QStringLiteral("mm")),
                         Zl(e[QStringLiteral("Cena jedn. netto")]), ZJednostka(e[QStringLiteral("Rabat")], QStringLiteral("%")),
                         Zl(e[QStringLiteral("Cena jedn. netto po rabacie")]), Zl(e[QStringLiteral("Wartość")])},
                        Zwykla(), t, false);
        TPasmo c;
        c.Komorki << TKomorka{0, FSzerokosc, Zl(s[QStringLiteral("Cena")]), Czcionka(9, true), Qt::AlignRight | Qt::AlignTop};
        c.Odstep = 5;
        FPasma << c;
    }
}

void TRenderRaportu::ZbudujFormularze() {
    for (const TSekcjaFormularza& s : SekcjeFormularzy) {
        const TZbiorRaportu* z = FDane.Zbior(QString::fromUtf8(s.Zbior));
        // A section without records prints nothing, heading and picture included.
        if (!z || z->Rekordy.isEmpty()) continue;
        TPasmo n;
        n.Komorki << TKomorka{0, FSzerokosc, QString::fromUtf8(s.Naglowek), Czcionka(10, true)};
        n.ZNastepnym = true;
        n.Odstep = 1;
        FPasma << n;
        const QString plik = FFolderObrazkow + QLatin1Char('/') + QString::fromUtf8(s.Obrazek);
        QImage obraz;
        if (!obraz.load(plik) && !obraz.load(plik, "PNG"))
            throw Exception(QStringLiteral("Nie można wczytać rysunku formularza: ") + plik);
        TPasmo o;
        o.Obrazek = obraz;
        o.WysokoscObrazka = 55;
        o.Odstep = 3;
        FPasma << o;
        const QList<TKolumnaFormularza> kol = KolumnyFormularza(z->Nazwa, QString::fromUtf8(s.Grupa));
        double suma = 0;
        for (const auto& k : kol) suma += k.Udzial;
        QList<QPair<QString, double>> kolumny;
        for (const auto& k : kol) kolumny << qMakePair(k.Tytul, FSzerokosc * k.Udzial / suma);
        for (const TRekordRaportu& r : z->Rekordy) {
            // Two title lines: the group over its columns, a column without a group on the upper line.
            TPasmo g;
            double x = 0;
            for (int i = 0; i < kol.size(); ++i) {
                const double szer = kolumny[i].second;
                const bool pierwsza = i == 0 || kol[i - 1].Grupa != kol[i].Grupa || kol[i].Grupa.isEmpty();
                if (pierwsza) {
                    double w = szer;
                    for (int j = i + 1; j < kol.size() && !kol[i].Grupa.isEmpty() && kol[j].Grupa == kol[i].Grupa; ++j) w += kolumny[j].second;
                    g.Komorki << TKomorka{x, w, kol[i].Grupa.isEmpty() ? kol[i].Tytul : kol[i].Grupa, Gruba(), Qt::AlignHCenter | Qt::AlignTop};
                }
                x += szer;
            }
            g.TloNaglowka = true;
            g.ZNastepnym = true;
            FPasma << g;
            QStringList tytuly;
            for (const auto& k : kol) tytuly << (k.Grupa.isEmpty() ? QString() : k.Tytul);
            DodajWiersz(kolumny, tytuly, Gruba(), -1, true);
            FPasma.last().Tabela = -1;
            QStringList wartosci;
            for (const auto& k : kol) wartosci << r[k.Pole];
            DodajWiersz(kolumny, wartosci, Zwykla(), -1, false);
            for (const TRekordRaportu& info : r.Szczegoly) DodajTekst(info[QStringLiteral("Info")], Czcionka(8, false, true), 4);
        }
    }
    const TRekordRaportu& d = FDane.DaneProjektu;
    TPasmo k;
    k.Odstep = 2;
    if (FDane.DaneInwestoraFormularza)
        k.Komorki << TKomorka{0, FSzerokosc * 0.55,
                              QStringLiteral("Dane inwestora : \n") + d[QStringLiteral("Dane Inwestora")] + QStringLiteral("\n\nDane projektanta:\n") +
                                  d[QStringLiteral("Dane Projektanta")],
                              Zwykla()};
    k.Komorki << TKomorka{FSzerokosc * 0.55, FSzerokosc * 0.45,
                          QStringLiteral("Miejscowość: ") + d[QStringLiteral("Miejscowość")] + QStringLiteral("\nData: ") +
                              QLocale().toString(QDate::currentDate(), QLocale::ShortFormat),
                          Zwykla(), Qt::AlignRight | Qt::AlignTop};
    k.LiniaPod = true;
    FPasma << k;
    TPasmo podpis;
    podpis.Komorki << TKomorka{0, FSzerokosc, QStringLiteral("Podpis i pieczątka"), Zwykla(), Qt::AlignRight | Qt::AlignTop};
    FPasma << podpis;
}

void TRenderRaportu::Zbuduj() {
    FPasma.clear();
    DodajTytul();
    const TRekordRaportu& d = FDane.DaneProjektu;
    switch (FDane.Typ) {
    case tzStudzienki: {
        DodajBlokProjektu();
        QList<QStringList> wiersze;
        for (const TRekordRaportu& r : FDane.Zbiory.value(0).Rekordy)
            wiersze << QStringList{r[QStringLiteral("Lp.")], r[QStringLiteral("Nazwa")], ZJednostka(r[QStringLiteral("Wysokość")], QStringLiteral("m")),
                                   r[QStringLiteral("Typ")], r[QStringLiteral("Klasa")], r[QStringLiteral("Ilość")],
                                   Zl(r[QStringLiteral("Cena jednostkowa")]), Zl(r[QStringLiteral("Cena łączna")])};
        DodajTabele(QStringLiteral("Zestawienie studzienek"),
                    {{QStringLiteral("Lp."), 10}, {QStringLiteral("Nazwa"), 45}, {QStringLiteral("Wysokość"), 20}, {QStringLiteral("Typ studzienki"), 22},
                     {QStringLiteral("Klasa zwieńczenia"), 22}, {QStringLiteral("Ilość"), 14}, {QStringLiteral("Cena katalogowa"), 27},
                     {QStringLiteral("Łączna cena"), 30}},
                    wiersze, Zl(d[QStringLiteral("Wartość")]));
        DodajStopkeProjektu(true);
        break;
    }
    case tzZestawienieElementow: {
        DodajBlokProjektu();
        QList<QStringList> wiersze;
        for (const TRekordRaportu& r : FDane.Zbiory.value(0).Rekordy)
            wiersze << QStringList{r[QStringLiteral("Lp.")], r[QStringLiteral("SAP")], r[QStringLiteral("Nazwa elementu")], r[QStringLiteral("Ilość")],
                                   Zl(r[QStringLiteral("Cena jedn netto")]), Zl(r[QStringLiteral("Cena jedn po rabacie")]),
                                   Zl(r[QStringLiteral("Wartość netto")])};
        DodajTabele(QStringLiteral("Zbiorcze zestawienie elementów studzienek"),
                    {{QStringLiteral("Lp."), 10}, {QStringLiteral("SAP"), 22}, {QStringLiteral("Nazwa"), 70}, {QStringLiteral("Ilość"), 14},
                     {QStringLiteral("Cena katalogowa"), 24}, {QStringLiteral("Cena katalogowa po rabacie"), 25}, {QStringLiteral("Łączna cena"), 25}},
                    wiersze, Zl(d[QStringLiteral("Wartość")]));
        DodajStopkeProjektu(true);
        break;
    }
    case tzSzczegolowazSpecyfikacja:
        DodajBlokProjektu();
        ZbudujSpecyfikacje(FDane.Zbiory.value(0));
        DodajStopkeProjektu(false);
        break;
    case tzRaportFormularzRury:
    case tzRaportFormularzKrocce:
    case tzRaportFormularzRozpr: ZbudujFormularze(); break;
    }
}

int TRenderRaportu::Rysuj(QPagedPaintDevice& AUrzadzenie) {
    TMalarz m(AUrzadzenie);
    const QRect obszar = AUrzadzenie.pageLayout().paintRectPixels(AUrzadzenie.logicalDpiX());
    const double szer = obszar.width();
    const QFont stopka = Czcionka(7);
    const double hStopki = QFontMetricsF(stopka, &AUrzadzenie).height() + m.Mm(2);
    const double hGlowki = hStopki;
    const double dol = obszar.height() - hStopki;

    // Layout first, so every page knows how many there are.
    struct TUlozone {
        int Pasmo;
        double Y;
    };
    QList<QList<TUlozone>> strony{{}};
    double y = 0;
    int naglowek = -1;
    const auto nowaStrona = [&] {
        strony.append(QList<TUlozone>{});
        y = hGlowki;
    };
    QList<double> wys;
    wys.reserve(FPasma.size());
    for (const TPasmo& p : FPasma) wys << m.Wysokosc(p);
    for (int i = 0; i < FPasma.size(); ++i) {
        const TPasmo& p = FPasma[i];
        if (p.NaglowekTabeli && p.Tabela >= 0) naglowek = i;
        if (!p.NaglowekTabeli && naglowek >= 0 && p.Tabela != FPasma[naglowek].Tabela) naglowek = -1;
        double potrzeba = wys[i];
        if (p.ZNastepnym && i + 1 < FPasma.size()) potrzeba += wys[i + 1];
        if (y + potrzeba > dol && !strony.last().isEmpty() && y > hGlowki + 0.5) {
            nowaStrona();
            if (naglowek >= 0 && naglowek != i) {
                strony.last().append({naglowek, y});
                y += wys[naglowek];
            }
        }
        strony.last().append({i, y});
        y += wys[i];
    }

    QPainter pt(&AUrzadzenie);
    pt.setPen(QPen(Qt::black, m.Mm(0.2)));
    const QString tytul = DajOpisRaportu(FDane.Typ).Tytul;
    for (int s = 0; s < strony.size(); ++s) {
        if (s > 0) AUrzadzenie.newPage();
        pt.setFont(QFont(stopka, &AUrzadzenie));
        if (s > 0) {
            const QRectF g(0, 0, szer, hGlowki - m.Mm(1));
            pt.drawText(g, Qt::AlignLeft | Qt::AlignTop, FDane.DaneProjektu[QStringLiteral("Nazwa projektu")]);
            pt.drawText(g, Qt::AlignRight | Qt::AlignTop, tytul);
            pt.drawLine(QPointF(0, hGlowki - m.Mm(1)), QPointF(szer, hGlowki - m.Mm(1)));
        }
        pt.drawText(QRectF(0, dol + m.Mm(1), szer, hStopki), Qt::AlignHCenter | Qt::AlignBottom,
                    QStringLiteral("Strona %1 z %2").arg(s + 1).arg(strony.size()));
        for (const TUlozone& u : strony[s]) m.Rysuj(pt, FPasma[u.Pasmo], u.Y, szer);
    }
    pt.end();
    return static_cast<int>(strony.size());
}

void TRenderRaportu::ZapiszPdf(const QString& ASciezka) {
    QSaveFile plik(ASciezka);
    if (!plik.open(QIODevice::WriteOnly)) throw EInOutError(QStringLiteral("Nie można zapisać raportu: ") + ASciezka + QStringLiteral(" (") + plik.errorString() + QLatin1Char(')'));
    {
        QPdfWriter pdf(&plik);
        pdf.setResolution(300);
        pdf.setPageLayout(Uklad());
        pdf.setTitle(DajOpisRaportu(FDane.Typ).Tytul + QStringLiteral(" – ") + FDane.DaneProjektu[QStringLiteral("Nazwa projektu")]);
        pdf.setCreator(QStringLiteral("ZAMB SARVO"));
        Rysuj(pdf);
    }
    if (!plik.commit()) throw EInOutError(QStringLiteral("Nie można zapisać raportu: ") + ASciezka + QStringLiteral(" (") + plik.errorString() + QLatin1Char(')'));
}
