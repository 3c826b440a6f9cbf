/*
 * Builds a LandXML 1.2 pipe network from the project's wells in three passes over the list. First,
 * wells are filtered into an accepted set keyed by current name and by the structure name the
 * network file gave. Next, pipes are kept only when both their ends map into that set. Last, each
 * accepted well collects its inverts, and a well left without one is dropped. Every well turned
 * away at any pass lands in Pominiete with its reason, and the returned struct carries the UTF-8
 * document and the counts of structures and pipes written.
 */
#include "Eksport/TEksportSieci.h"

#include "Eksport/TEksport.h"

#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Encje/TypyProste.h"
#include "Encje/UkladWspolrzednych.h"
#include "Import/TStudnieZSieci.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QXmlStreamWriter>

namespace {

// xs:double: a point, no grouping, whatever the user's locale.
QString Liczba(double AValue) { return QString::number(AValue, 'g', 15); }

// The schema's pipeNetworkType; a network that never said is a sanitary one.
QString TypSieci(const QString& ATyp) {
    // Matching ignores case, and the result is the lower-case schema value; anything else, e.g.
    // "Combined", becomes "other".
    const QString t = ATyp.toLower();
    if (t.isEmpty()) return QStringLiteral("sanitary");
    for (const char* z : {"sanitary", "storm", "water", "other"})
        if (t == QLatin1String(z)) return t;
    return QStringLiteral("other");
}

// Prices with two decimals and always a point, whatever the locale, e.g. 12.5 gives "12.50".
QString Cena(double AValue) { return QString::number(AValue, 'f', 2); }

// An accepted well with the inverts it will write: those the file gave for exported pipes, then
// defaults for the rest.
struct TStruktura {
    const TStudnia* Studnia;
    QVector<TInwertSieci> Inwerty;
};

}  // namespace

TEksportSieci TEksportSieci::Daj(const TProjekt& AProjekt) {
    TEksportSieci w;
    const TStudList& lista = *AProjekt.StudList();
    // Pipes name structures by their names in the network; the wells may have been renamed since.
    QHash<QString, const TStudnia*> zeStruktury;
    QSet<QString> nazwy;
    QVector<const TStudnia*> studnie;
    // The checks run in this order, so a well is reported only with the first reason that applies.
    // The first well in the list keeps a name or a structure, and later wells with the same one
    // are skipped.
    for (int i = 0; i < lista.Count(); ++i) {
        const TStudnia* s = lista.Items(i);
        if (!s->WezelSieci()) {
            w.Pominiete.append({s->Nazwa(), QStringLiteral("studnia nie pochodzi z sieci: nie ma położenia ani rur")});
        } else if (!s->WezelSieci()->MaCentrum) {
            w.Pominiete.append({s->Nazwa(), QStringLiteral("plik sieci nie podał jej położenia")});
        } else if (nazwy.contains(s->Nazwa())) {
            w.Pominiete.append({s->Nazwa(), QStringLiteral("nazwa powtarza się w projekcie")});
        } else if (zeStruktury.contains(s->WezelSieci()->Struktura)) {
            w.Pominiete.append({s->Nazwa(), QStringLiteral("kopia studni %1 z tego samego miejsca sieci").arg(zeStruktury.value(s->WezelSieci()->Struktura)->Nazwa())});
        } else {
            nazwy.insert(s->Nazwa());
            zeStruktury.insert(s->WezelSieci()->Struktura, s);
            studnie.append(s);
        }
    }
    // A pipe goes out only with the wells at both its ends.
    QVector<TRuraSieci> rury;
    QSet<QString> nazwyRur;
    for (const TStudnia* s : studnie)
        for (const TRuraSieci& r : s->WezelSieci()->Rury) {
            // A pipe is listed at the nodes of both its wells; nazwyRur keeps the first copy met,
            // so each pipe name goes out once. A pipe whose other end was skipped never goes out.
            if (nazwyRur.contains(r.Nazwa) || !zeStruktury.contains(r.Poczatek) || !zeStruktury.contains(r.Koniec)) continue;
            nazwyRur.insert(r.Nazwa);
            TRuraSieci rura = r;
            // Ends are rewritten from structure names to the wells' names, because refStart,
            // refEnd and the invert matching below compare against Nazwa().
            rura.Poczatek = zeStruktury.value(r.Poczatek)->Nazwa();
            rura.Koniec = zeStruktury.value(r.Koniec)->Nazwa();
            rury.append(rura);
        }
    QVector<TStruktura> struktury;
    for (const TStudnia* s : studnie) {
        TStruktura st{s, {}};
        QSet<QString> zInwertem;
        // Inverts for pipes that were not exported are dropped, so every refPipe names a written
        // Pipe.
        for (const TInwertSieci& i : s->WezelSieci()->Inwerty)
            if (nazwyRur.contains(i.Rura)) {
                st.Inwerty.append(i);
                zInwertem.insert(i.Rura);
            }
        // A pipe the file gave no invert here leaves at the well's bottom.
        for (const TRuraSieci& r : rury)
            if ((r.Poczatek == s->Nazwa() || r.Koniec == s->Nazwa()) && !zInwertem.contains(r.Nazwa))
                st.Inwerty.append({s->RzDnaM(), r.Poczatek == s->Nazwa(), r.Nazwa});
        // Every exported pipe adds an invert at both its ends, so a well dropped here has no pipe,
        // and no Pipe refers to a missing Struct.
        if (st.Inwerty.isEmpty())
            w.Pominiete.append({s->Nazwa(), QStringLiteral("żadna rura nie łączy jej z innymi eksportowanymi studniami")});
        else
            struktury.append(st);
    }
    // The check comes after all filtering, so a project whose network wells were all skipped
    // raises here too.
    if (struktury.size() < 2 || rury.isEmpty())
        throw Exception(QStringLiteral("Nie ma czego eksportować: sieć LandXML wymaga co najmniej dwóch studni z sieci połączonych rurą "
                                       "(studnie zaimportowane z pliku LandXML)"));

    QSet<QString> sieci, typy;
    for (const TStruktura& s : struktury) {
        sieci.insert(s.Studnia->WezelSieci()->Siec);
        typy.insert(s.Studnia->WezelSieci()->TypSieci);
    }
    // The network's name is the one shared by all exported wells when it is not empty, otherwise
    // the project's name; wells from networks "A" and "B" give the project name. The type falls
    // back to an empty text, which TypSieci turns into "sanitary".
    const QString nazwaSieci = sieci.size() == 1 && !sieci.begin()->isEmpty() ? *sieci.begin() : AProjekt.Nazwa();
    const QString typSieci = TypSieci(typy.size() == 1 ? *typy.begin() : QString());

    QXmlStreamWriter x(&w.Dokument);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(2);
    x.writeStartDocument();
    x.writeDefaultNamespace(QStringLiteral("http://www.landxml.org/schema/LandXML-1.2"));
    x.writeStartElement(QStringLiteral("LandXML"));
    // The date and time come from the local clock at export, so two exports of the same project
    // differ in these attributes.
    const QDateTime teraz = QDateTime::currentDateTime();
    x.writeAttribute(QStringLiteral("date"), teraz.date().toString(Qt::ISODate));
    x.writeAttribute(QStringLiteral("time"), teraz.time().toString(QStringLiteral("HH:mm:ss")));
    x.writeAttribute(QStringLiteral("version"), QStringLiteral("1.2"));
    x.writeStartElement(QStringLiteral("Units"));
    x.writeEmptyElement(QStringLiteral("Metric"));
    x.writeAttribute(QStringLiteral("areaUnit"), QStringLiteral("squareMeter"));
    x.writeAttribute(QStringLiteral("linearUnit"), QStringLiteral("meter"));
    x.writeAttribute(QStringLiteral("volumeUnit"), QStringLiteral("cubicMeter"));
    x.writeAttribute(QStringLiteral("temperatureUnit"), QStringLiteral("celsius"));
    x.writeAttribute(QStringLiteral("pressureUnit"), QStringLiteral("HPA"));
    x.writeAttribute(QStringLiteral("diameterUnit"), QStringLiteral("meter"));
    x.writeEndElement();
    // A coordinate system is written only for a nonzero EPSG code; its name is added only when one
    // is known for that code.
    if (const int epsg = AProjekt.UkladWspolrzednych()) {
        x.writeEmptyElement(QStringLiteral("CoordinateSystem"));
        if (const QString n = UkladWspolrzednych::Nazwa(epsg); !n.isEmpty()) x.writeAttribute(QStringLiteral("name"), n);
        x.writeAttribute(QStringLiteral("epsgCode"), QString::number(epsg));
    }
    x.writeEmptyElement(QStringLiteral("Application"));
    x.writeAttribute(QStringLiteral("name"), QStringLiteral("ZAMB SARVO"));
    x.writeAttribute(QStringLiteral("version"), QStringLiteral(KAMZAR_WERSJA));
    x.writeStartElement(QStringLiteral("PipeNetworks"));
    x.writeStartElement(QStringLiteral("PipeNetwork"));
    x.writeAttribute(QStringLiteral("name"), nazwaSieci);
    x.writeAttribute(QStringLiteral("pipeNetType"), typSieci);

    x.writeStartElement(QStringLiteral("Structs"));
    for (const TStruktura& st : struktury) {
        const TStudnia& s = *st.Studnia;
        const TWezelSieci& wezel = *s.WezelSieci();
        x.writeStartElement(QStringLiteral("Struct"));
        x.writeAttribute(QStringLiteral("name"), s.Nazwa());
        if (!wezel.Opis.isEmpty()) x.writeAttribute(QStringLiteral("desc"), wezel.Opis);
        x.writeAttribute(QStringLiteral("elevRim"), Liczba(s.RzTerenuM()));
        x.writeAttribute(QStringLiteral("elevSump"), Liczba(s.RzDnaM()));
        // The centre is written as northing, then easting.
        x.writeTextElement(QStringLiteral("Center"), Liczba(wezel.PolnocM) + QLatin1Char(' ') + Liczba(wezel.WschodM));
        x.writeEmptyElement(QStringLiteral("CircStruct"));
        // The line's diameter comes in millimetres and is divided by 1000 to match diameterUnit
        // meter, e.g. 1000 gives 1.
        x.writeAttribute(QStringLiteral("diameter"), Liczba(TRegulySieci::SrednicaLinii(s.TypStudni()) / 1000.0));
        for (const TInwertSieci& i : st.Inwerty) {
            x.writeEmptyElement(QStringLiteral("Invert"));
            x.writeAttribute(QStringLiteral("elev"), Liczba(i.RzednaM));
            x.writeAttribute(QStringLiteral("flowDir"), i.Wylot ? QStringLiteral("out") : QStringLiteral("in"));
            x.writeAttribute(QStringLiteral("refPipe"), i.Rura);
        }
        // The well's own data travel as label/value Property pairs, one per element or accessory,
        // each as "index; name; pieces szt.; price".
        x.writeStartElement(QStringLiteral("Feature"));
        x.writeAttribute(QStringLiteral("name"), QStringLiteral("ZAMB SARVO"));
        x.writeAttribute(QStringLiteral("code"), QStringLiteral("studnia"));
        auto wlasciwosc = [&x](const QString& AEtykieta, const QString& AWartosc) {
            x.writeEmptyElement(QStringLiteral("Property"));
            x.writeAttribute(QStringLiteral("label"), AEtykieta);
            x.writeAttribute(QStringLiteral("value"), AWartosc);
        };
        wlasciwosc(QStringLiteral("TypStudni"), TypyProste::Kod(s.TypStudni()));
        wlasciwosc(QStringLiteral("KlasaZwienczenia"), TypyProste::Kod(s.KlasaZwienczenia()));
        wlasciwosc(QStringLiteral("LiczbaSztuk"), QString::number(s.LiczbaSztuk()));
        for (int j = 0; j < s.CountElementyIDodatki(); ++j) {
            const TElement* e = s.DajElementAlboDodatek(j);
            wlasciwosc(QStringLiteral("Element"), QStringLiteral("%1; %2; %3 szt.; %4").arg(e->Indeks(), e->Nazwa()).arg(e->LSztuk()).arg(Cena(e->Cena())));
        }
        wlasciwosc(QStringLiteral("CenaJednostkowa"), Cena(s.CenaJednostkowa()));
        wlasciwosc(QStringLiteral("Cena"), Cena(s.Cena()));
        x.writeEndElement();  // Feature
        x.writeEndElement();  // Struct
    }
    x.writeEndElement();  // Structs

    x.writeStartElement(QStringLiteral("Pipes"));
    for (const TRuraSieci& r : rury) {
        x.writeStartElement(QStringLiteral("Pipe"));
        x.writeAttribute(QStringLiteral("name"), r.Nazwa);
        x.writeAttribute(QStringLiteral("refStart"), r.Poczatek);
        x.writeAttribute(QStringLiteral("refEnd"), r.Koniec);
        if (!r.Opis.isEmpty()) x.writeAttribute(QStringLiteral("desc"), r.Opis);
        // The slope is written only when the pipe has one.
        if (r.Spadek) x.writeAttribute(QStringLiteral("slope"), Liczba(*r.Spadek));
        x.writeEmptyElement(QStringLiteral("CircPipe"));
        x.writeAttribute(QStringLiteral("diameter"), Liczba(r.SrednicaM));
        if (!r.Material.isEmpty()) x.writeAttribute(QStringLiteral("material"), r.Material);
        x.writeEndElement();
    }
    x.writeEndElement();  // Pipes
    x.writeEndElement();  // PipeNetwork
    x.writeEndElement();  // PipeNetworks
    x.writeEndElement();  // LandXML
    x.writeEndDocument();
    // The counts are of what was written, after every pass of filtering.
    w.LiczbaStruktur = static_cast<int>(struktury.size());
    w.LiczbaRur = static_cast<int>(rury.size());
    return w;
}

void TEksportSieci::Zapisz(const QString& ASciezka, const QByteArray& ADokument) { TEksport::ZapiszDane(ASciezka, ADokument); }
