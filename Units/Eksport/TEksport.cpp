#include "Eksport/TEksport.h"

#include "Dane/TDane.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Platforma/Wyjatek.h"
#include "Platforma/ZapisBezpieczny.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>

namespace {

const QString NamespaceArkusza = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");

QString FormatujLiczbe(const QLocale& ALocale, double AWartosc, int AMiejsca) {
    QLocale l(ALocale);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(AWartosc, 'f', AMiejsca);
}

// A field holding the separator, a line break or a quote is quoted, its quotes doubled, so that
// a name can not shift the columns or lines. Texts beginning with "=", "+", "-" or "@" stay as
// typed: the columns carry names and numbers exactly as the project holds them.
QString PoleCSV(const QString& ATekst) {
    static const QString specjalne = QStringLiteral("\t\r\n\"");
    if (std::none_of(ATekst.cbegin(), ATekst.cend(), [](QChar c) { return specjalne.contains(c); })) return ATekst;
    return QLatin1Char('"') + QString(ATekst).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// XML 1.0 can not carry most control characters even escaped; they are dropped.
QString TekstXML(const QString& ATekst) {
    QString w;
    w.reserve(ATekst.size());
    for (qsizetype i = 0; i < ATekst.size(); ++i) {
        const QChar c = ATekst.at(i);
        if (c.isHighSurrogate() && i + 1 < ATekst.size() && ATekst.at(i + 1).isLowSurrogate()) {
            w += c;
            w += ATekst.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        const bool dozwolony = u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF);
        if (dozwolony) w += c;
    }
    return w;
}

QString NazwaElementuKinetyLubZwienczenia(const TStudnia* AStudnia, TTypElementu ATyp) {
    const TElement* e = AStudnia->Elementy()->DajPierwszyElement(TTypyElementow{ATyp});
    return e ? e->Nazwa() : QString();
}

}  // namespace

QString TEksport::NazwaZwienczenia(const TStudnia* AStudnia, bool AWidokOptymalizowany) {
    TTypyZwienczenia t{tzPokrywa, tzStozek, tzWlaz, tzWpust};
    if (!AWidokOptymalizowany) t.Dodaj(tzInny);
    const TElement* z = AStudnia->Elementy()->DajPierwszeZwienczenieTypu(t);
    return z ? z->Nazwa() : QString();
}

TEksport::TEksport(const TProjekt* AProjekt, bool AWidokOptymalizowany) : WidokOptymalizowany(AWidokOptymalizowany), FProjekt(AProjekt) {}

QString TEksport::DajCSV(TTypZestawienia TypZestawienia) const { return DoCSV(DajArkusz(TypZestawienia, false)); }

QString TEksport::DajXLS(TTypZestawienia Zestawienie) const { return DoXLS(FProjekt->Nazwa(), DajArkusz(Zestawienie, true)); }

QString TEksport::Daj(TTypZestawienia Zestawienie, TTypUnitEksport Format) const {
    return Format == teXLS ? DajXLS(Zestawienie) : DajCSV(Zestawienie);
}

TEksport::TWiersz TEksport::Naglowek(const QStringList& Teksty) {
    TWiersz w;
    for (const QString& t : Teksty) w.Komorki.append(Tekst(t));
    return w;
}

TEksport::TArkusz TEksport::DajArkusz(TTypZestawienia Zestawienie, bool Xls) const {
    switch (Zestawienie) {
        case tzStudzienki:
            return DajStudzienki(Xls);
        case tzZestawienieElementow:
            return DajZestawienieElementow(Xls);
        case tzSzczegolowazSpecyfikacja:
            return DajSpecyfikacje(Xls);
        default:
            return {};
    }
}

TEksport::TArkusz TEksport::DajStudzienki(bool Xls) const {
    TArkusz a{Naglowek({QStringLiteral("Lp."), QStringLiteral("Nazwa studzienki"), QStringLiteral("Wysokość"), QStringLiteral("Typ"),
                        QStringLiteral("Klasa"), QStringLiteral("Kineta"), QStringLiteral("Zwieńczenie"), QStringLiteral("Ilość"),
                        QStringLiteral("Cena 1 szt. netto"), QStringLiteral("Łączna cena netto")})};
    const TStudList* studnie = FProjekt->StudList();
    for (int i = 0; i < studnie->Count(); ++i) {
        const TStudnia* s = studnie->Items(i);
        TWiersz w;
        w.Komorki = {Liczba(i + 1, 0),
                     Tekst(s->Nazwa()),
                     Liczba(s->HStudniM(), 2),
                     Tekst(s->TypStudniStr()),
                     Tekst(s->KlasaZwienczeniaStr()),
                     Tekst(NazwaElementuKinetyLubZwienczenia(s, elKineta)),
                     Tekst(NazwaZwienczenia(s, WidokOptymalizowany)),
                     Liczba(s->LiczbaSztuk(), 0),
                     Liczba(WidokOptymalizowany ? s->DajOCeneJedn() : s->DajCeneJedn(), 2),
                     Liczba(WidokOptymalizowany ? s->DajOCene() : s->DajCene(), 2)};
        w.SeparatorNaKoncu = !Xls;
        a.append(w);
    }
    return a;
}

TEksport::TArkusz TEksport::DajZestawienieElementow(bool Xls) const {
    TArkusz a;
    if (Xls)
        a.append(Naglowek({QStringLiteral("Lp."), QStringLiteral("SAP"), QStringLiteral("Nazwa elementu"), QStringLiteral("Ilość"),
                           QStringLiteral("Cena netto"), QStringLiteral("Rabat"), QStringLiteral("Cena netto po rabacie")}));
    else
        a.append(Naglowek({QStringLiteral("Lp."), QStringLiteral("SAP"), QStringLiteral("Nazwa elementu"), QStringLiteral("Cena jednostkowa"),
                           QStringLiteral("Ilość"), QStringLiteral("Cena zbiorcza"), QStringLiteral("Rabat"),
                           QStringLiteral("Cena jedn. po rabacie"), QStringLiteral("Cena zb. po rabacie")}));
    const TElemList* lista = WidokOptymalizowany ? FProjekt->OZestawienie() : FProjekt->Zestawienie;
    for (int i = 0; i < lista->Count(); ++i) {
        const TElement* e = lista->Items(i);
        const double upust = FProjekt->DajUpust(e->KategoriaUpustu());
        TWiersz w;
        if (Xls)
            w.Komorki = {Liczba(i + 1, 0),           Tekst(e->SAP()),  Tekst(e->Nazwa()),    Liczba(e->LSztuk(), 0),
                         Liczba(e->CenaJednostkowaBezUpustu(), 2), Liczba(upust, 1), Liczba(e->Cena(), 2)};
        else
            w.Komorki = {Liczba(i + 1, 0),
                         Tekst(e->SAP()),
                         Tekst(e->Nazwa()),
                         Liczba(e->CenaJednostkowaBezUpustu(), 2),
                         Liczba(e->LSztuk(), 0),
                         Liczba(e->CenaBezUpustu(), 2),
                         Liczba(upust, 1),
                         Liczba(e->CenaJednostkowa(), 2),
                         Liczba(e->Cena(), 2)};
        a.append(w);
    }
    return a;
}

TEksport::TArkusz TEksport::DajSpecyfikacje(bool Xls) const {
    TArkusz a;
    const TStudList* studnie = FProjekt->StudList();
    for (int i = 0; i < studnie->Count(); ++i) {
        const TStudnia* s = studnie->Items(i);
        a.append(Naglowek({QStringLiteral("Nazwa studzienki:"), QStringLiteral("Typ studzienki:"), QStringLiteral("Wysokość studzienki:"),
                           Xls ? QStringLiteral("Typ/Klasa zwieńczenia:") : QStringLiteral("Typ/Klasa zwienczenia:")}));
        a.append({{Tekst(s->Nazwa()), Tekst(s->TypStudniStr()), Liczba(s->HStudniM(), 2), Tekst(s->KlasaZwienczeniaStr())}});
        if (!Xls) a.append(TWiersz{});
        a.append(Naglowek({QStringLiteral("Lp."), QStringLiteral("SAP"), QStringLiteral("Nazwa"), QStringLiteral("HMin"), QStringLiteral("HMax"),
                           QStringLiteral("Cena netto"), QStringLiteral("Rabat"), QStringLiteral("Cena netto po rabacie")}));
        for (const TElemList* lista : WidokOptymalizowany ? std::array{s->OElementy(), s->ODodatki()} : std::array{s->Elementy(), s->Dodatki()}) {
            for (int j = 0; j < lista->Count(); ++j) {
                const TElement* e = lista->Items(j);
                a.append({{Liczba(i + 1, 0), Tekst(e->SAP()), Tekst(e->Nazwa()), Liczba(e->DajHMin(), 0), Liczba(e->DajHMax(), 0),
                           Liczba(e->CenaBezUpustu(), 2), Liczba(FProjekt->DajUpust(e->KategoriaUpustu()), 1), Liczba(e->Cena(), 2)}});
            }
        }
        a.append(Xls ? TWiersz{{Tekst(QString())}} : TWiersz{});
    }
    return a;
}

QString TEksport::DoCSV(const TArkusz& Arkusz) const {
    const QLocale l;
    QString w;
    for (const TWiersz& wiersz : Arkusz) {
        QStringList pola;
        for (const TKomorka& k : wiersz.Komorki) pola.append(k.Miejsca < 0 ? PoleCSV(k.Tekst) : FormatujLiczbe(l, k.Liczba, k.Miejsca));
        w += pola.join(SEPARATOR);
        if (wiersz.SeparatorNaKoncu) w += SEPARATOR;
        w += QStringLiteral("\r\n");
    }
    return w;
}

QString TEksport::DoXLS(const QString& NazwaArkusza, const TArkusz& Arkusz) {
    const QLocale l = QLocale::c();
    QString w = QStringLiteral("<?xml version=\"1.0\"?>");
    QXmlStreamWriter x(&w);
    x.setAutoFormatting(false);
    x.writeNamespace(NamespaceArkusza, QStringLiteral("ss"));
    x.writeStartElement(NamespaceArkusza, QStringLiteral("Workbook"));
    x.writeStartElement(NamespaceArkusza, QStringLiteral("Worksheet"));
    x.writeAttribute(NamespaceArkusza, QStringLiteral("Name"), TekstXML(NazwaArkusza));
    x.writeStartElement(NamespaceArkusza, QStringLiteral("Table"));
    x.writeCharacters(QString());  // "<ss:Table></ss:Table>" rather than "<ss:Table/>" when empty
    for (const TWiersz& wiersz : Arkusz) {
        x.writeStartElement(NamespaceArkusza, QStringLiteral("Row"));
        for (const TKomorka& k : wiersz.Komorki) {
            x.writeStartElement(NamespaceArkusza, QStringLiteral("Cell"));
            x.writeStartElement(NamespaceArkusza, QStringLiteral("Data"));
            x.writeAttribute(NamespaceArkusza, QStringLiteral("Type"), k.Miejsca < 0 ? QStringLiteral("String") : QStringLiteral("Number"));
            x.writeCharacters(k.Miejsca < 0 ? TekstXML(k.Tekst) : FormatujLiczbe(l, k.Liczba, k.Miejsca));
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    // Not writeEndDocument: it ends the text with a line break.
    for (int i = 0; i < 3; ++i) x.writeEndElement();
    return w;
}

QString TEksport::DajXMLZListy(const QList<QStringList>& Tabela) {
    TArkusz a;
    for (const QStringList& wiersz : Tabela) a.append(Naglowek(wiersz));
    return DoXLS(QStringLiteral("Baza Sarvo"), a);
}

void TEksport::SaveToFile(const QString& Sciezka, const QString& Lancuch) {
    const auto blad = [&](const QString& AOpis) {
        return EInOutError(QStringLiteral("Nie można zapisać pliku %1: %2").arg(QDir::toNativeSeparators(Sciezka), AOpis));
    };
    if (QFileInfo(Sciezka).isDir()) throw blad(QStringLiteral("to jest folder"));
    const QByteArray dane = QByteArray("\xEF\xBB\xBF") + Lancuch.toUtf8();
    // A failed export never leaves half a file, or none, in place of an earlier one.
    const QString opis = ZapisBezpieczny::Zapisz(Sciezka, dane);
    if (!opis.isEmpty()) throw blad(opis);
}

QString TEksport::DajNazwePlikuBazy(const QDate& DataBazy) {
    QString data = QLocale().toString(DataBazy, QLocale::ShortFormat);
    // Short date formats such as M/d/yy would otherwise turn the name into a path.
    for (QChar& c : data)
        if (QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('-');
    return QStringLiteral("BazaSarvo.") + data + QStringLiteral(".xls");
}

void TEksport::EksportujBaze(TDane& Dane, const QString& Sciezka) { SaveToFile(Sciezka, DajXMLZListy(Dane.DajListeElementowDoEksportu())); }
