/*
 * Builds the SWMM input text in two passes. First each network well becomes a node, one per place
 * (network, structure), with an identifier no other node has. Then each pipe whose two ends are
 * among those nodes becomes a conduit, taken once per (network, pipe name), and marks its start
 * node as one a pipe leaves. The sections follow in a fixed order: title, options, junctions
 * (nodes a pipe leaves), outfalls (the rest), conduits, cross-sections, tags and coordinates.
 * Wells left out are listed in Pominiete with a reason, and a result without conduits raises
 * Exception before anything is written.
 */
#include "Wymiana/TEksportSWMM.h"

#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Encje/TypyProste.h"
#include "Encje/UkladWspolrzednych.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace {

// The value is fixed to AMiejsca decimals, then trailing zeros are dropped: 2.500 becomes "2.5"
// and 3.000 becomes "3". A non-finite value is written as 0, and "-0" (for example -0.0001 at
// three places) becomes "0". QByteArray::number uses a decimal point whatever the locale.
QByteArray Liczba(double x, int AMiejsca = 3) {
    if (!std::isfinite(x)) x = 0;
    QByteArray w = QByteArray::number(x, 'f', AMiejsca);
    // Zeros are stripped only after a point, so with AMiejsca 0 the text "100" keeps its zeros.
    if (w.contains('.')) {
        while (w.endsWith('0')) w.chop(1);
        if (w.endsWith('.')) w.chop(1);
    }
    return w == "-0" ? QByteArray("0") : w;
}

// Columns padded as SWMM's own files are, for the modeller reading them.
QByteArray Wiersz(const QList<QByteArray>& APola) {
    QByteArray w;
    for (int i = 0; i < APola.size(); ++i) {
        w += APola[i];
        // Each field but the last is padded to 17 columns, and a field of 17 or more characters
        // still gets one space, so fields never run together: "J1" gets 15 spaces.
        if (i + 1 < APola.size()) w += QByteArray(std::max<qsizetype>(1, 17 - APola[i].size()), ' ');
    }
    return w + '\n';
}

// A well taken as a node. Id is unique among the nodes, and Wylot is set when some exported
// conduit starts at this node.
struct TWezel {
    const TStudnia* Studnia;
    QByteArray Id;
    bool Wylot = false;  // a pipe leaves it
};

// Od and Do are indices into wezly. RzOd and RzDo are the invert elevations at the conduit's start
// and end.
struct TKanal {
    const TRuraSieci* Rura;
    int Od, Do;
    double RzOd, RzDo;
};

}  // namespace

// Trims the name, then turns white space, ';', '"' and control characters into '_', so "K 1;a"
// becomes "K_1_a". A blank name becomes "_" so that the identifier is never empty.
QString TEksportSWMM::Identyfikator(const QString& ANazwa) {
    QString w;
    for (const QChar c : ANazwa.trimmed()) w += c.isSpace() || c == QLatin1Char(';') || c == QLatin1Char('"') || c.category() == QChar::Other_Control ? QLatin1Char('_') : c;
    return w.isEmpty() ? QStringLiteral("_") : w;
}

TEksportSWMM TEksportSWMM::Daj(const TProjekt& AProjekt, double ASzorstkosc) {
    TEksportSWMM w;
    const TStudList& lista = *AProjekt.StudList();
    QVector<TWezel> wezly;
    // Maps (network, structure) to the node's index in wezly, so a second well at the same place
    // is skipped as a copy of the first.
    QHash<QPair<QString, QString>, int> zeStruktury;
    QSet<QByteArray> ids;
    for (int i = 0; i < lista.Count(); ++i) {
        const TStudnia* s = lista.Items(i);
        const auto& n = s->WezelSieci();
        // Only wells with a network node have a place and pipes, so the others are listed as left
        // out.
        if (!n) {
            w.Pominiete.append({s->Nazwa(), QStringLiteral("studnia nie pochodzi z sieci: nie ma położenia ani rur")});
            continue;
        }
        if (zeStruktury.contains({n->Siec, n->Struktura})) {
            w.Pominiete.append({s->Nazwa(), QStringLiteral("kopia studni %1 z tego samego miejsca sieci").arg(wezly[zeStruktury.value({n->Siec, n->Struktura})].Studnia->Nazwa())});
            continue;
        }
        QByteArray id = Identyfikator(s->Nazwa()).toUtf8();
        // A clash gets a suffix: a second "S1" becomes "S1_2" and a third "S1_3". Clashes also
        // arise from different names that map to one identifier, such as "S 1" and "S;1".
        for (int k = 2; ids.contains(id); ++k) id = Identyfikator(s->Nazwa()).toUtf8() + '_' + QByteArray::number(k);
        ids.insert(id);
        zeStruktury.insert({n->Siec, n->Struktura}, static_cast<int>(wezly.size()));
        wezly.append({s, id});
    }
    // Returns the invert this node lists for the pipe on the asked side (AWylot true means the
    // pipe leaves the node). When the node lists none, the well's bottom elevation is used.
    const auto inwert = [&wezly](int AWezel, const QString& ARura, bool AWylot) {
        const TStudnia& s = *wezly[AWezel].Studnia;
        for (const TInwertSieci& i : s.WezelSieci()->Inwerty)
            if (i.Rura == ARura && i.Wylot == AWylot) return i.RzednaM;
        return s.RzDnaM();
    };
    QVector<TKanal> kanaly;
    QSet<QPair<QString, QString>> wziete;
    QSet<QByteArray> idsKanalow;
    for (int i = 0; i < wezly.size(); ++i) {
        const TWezelSieci& n = *wezly[i].Studnia->WezelSieci();
        for (const TRuraSieci& r : n.Rury) {
            // Both ends are looked up in the same network as the node that lists the pipe.
            const auto od = zeStruktury.constFind({n.Siec, r.Poczatek}), do_ = zeStruktury.constFind({n.Siec, r.Koniec});
            // A pipe is skipped when either end is not an exported node, when both ends are one
            // node, or when it was already taken from the node at its other end.
            if (od == zeStruktury.cend() || do_ == zeStruktury.cend() || *od == *do_ || wziete.contains({n.Siec, r.Nazwa})) continue;
            wziete.insert({n.Siec, r.Nazwa});
            kanaly.append({&r, *od, *do_, inwert(*od, r.Nazwa, true), inwert(*do_, r.Nazwa, false)});
            // Only the start node is marked, so a node that pipes only enter stays an outfall.
            wezly[*od].Wylot = true;
        }
    }
    if (kanaly.isEmpty())
        throw Exception(QStringLiteral("Nie ma czego eksportować: model SWMM wymaga co najmniej dwóch studni z sieci połączonych rurą "
                                       "(studnie zaimportowane z pliku sieci)"));

    QByteArray d;
    d += "[TITLE]\n;;Project Title/Notes\n";
    // The title names the network, so that reading the file back updates the same wells.
    QSet<QString> sieci;
    for (const TWezel& n : wezly) sieci.insert(n.Studnia->WezelSieci()->Siec);
    // A single network with a non-blank name titles the file. Otherwise the project's name does,
    // and a blank title becomes "Projekt".
    const QString tytul = sieci.size() == 1 && !sieci.begin()->trimmed().isEmpty() ? *sieci.begin() : AProjekt.Nazwa();
    d += tytul.simplified().isEmpty() ? QByteArray("Projekt") : tytul.simplified().toUtf8();
    d += "\nZAMB SARVO " KAMZAR_WERSJA ", " + UkladWspolrzednych::Opis(AProjekt.UkladWspolrzednych()).toUtf8() + "\n\n";
    d += "[OPTIONS]\n;;Option             Value\n";
    // With LINK_OFFSETS ELEVATION the conduit's InOffset and OutOffset are absolute elevations,
    // which is why the inverts RzOd and RzDo go there unchanged.
    d += Wiersz({"FLOW_UNITS", "LPS"}) + Wiersz({"INFILTRATION", "HORTON"}) + Wiersz({"FLOW_ROUTING", "DYNWAVE"}) +
         Wiersz({"LINK_OFFSETS", "ELEVATION"}) + Wiersz({"MIN_SLOPE", "0"}) + Wiersz({"ALLOW_PONDING", "NO"});
    d += "\n[JUNCTIONS]\n;;Name           Elevation  MaxDepth   InitDepth  SurDepth   Aponded\n";
    for (const TWezel& n : wezly)
        if (n.Wylot)
            d += Wiersz({n.Id, Liczba(n.Studnia->RzDnaM()), Liczba(n.Studnia->RzTerenuM() - n.Studnia->RzDnaM()), "0", "0", "0"});
    d += "\n[OUTFALLS]\n;;Name           Elevation  Type       Stage Data       Gated    Route To\n";
    for (const TWezel& n : wezly)
        if (!n.Wylot) {
            // An outfall has no depth of its own: the ground level rides in its description.
            d += ";rzędna terenu " + Liczba(n.Studnia->RzTerenuM()) + '\n';
            // The outfall is FREE and not gated.
            d += Wiersz({n.Id, Liczba(n.Studnia->RzDnaM()), "FREE", "NO"});
        }
    d += "\n[CONDUITS]\n;;Name           From Node        To Node          Length     Roughness  InOffset   OutOffset  InitFlow   MaxFlow\n";
    for (const TKanal& k : kanaly) {
        QByteArray id = Identyfikator(k.Rura->Nazwa).toUtf8();
        for (int i = 2; idsKanalow.contains(id); ++i) id = Identyfikator(k.Rura->Nazwa).toUtf8() + '_' + QByteArray::number(i);
        idsKanalow.insert(id);
        const TWezelSieci& a = *wezly[k.Od].Studnia->WezelSieci();
        const TWezelSieci& b = *wezly[k.Do].Studnia->WezelSieci();
        // SWMM refuses a conduit without length: wells given no place stand 1 m apart.
        double dl = a.MaCentrum && b.MaCentrum ? std::hypot(a.WschodM - b.WschodM, a.PolnocM - b.PolnocM) : 1.0;
        dl = std::max(dl, 0.1);
        // The pipe's description goes on a comment line above its conduit.
        if (!k.Rura->Opis.isEmpty()) d += ';' + k.Rura->Opis.simplified().toUtf8() + '\n';
        d += Wiersz({id, wezly[k.Od].Id, wezly[k.Do].Id, Liczba(dl), Liczba(ASzorstkosc, 4), Liczba(k.RzOd), Liczba(k.RzDo), "0", "0"});
    }
    d += "\n[XSECTIONS]\n;;Link           Shape        Geom1            Geom2      Geom3      Geom4      Barrels\n";
    // The set is cleared so that the same order of names yields the same suffixes as in CONDUITS.
    // idKanalu keeps these identifiers by conduit index for TAGS.
    idsKanalow.clear();
    QList<QByteArray> idKanalu;
    for (const TKanal& k : kanaly) {
        QByteArray id = Identyfikator(k.Rura->Nazwa).toUtf8();
        for (int i = 2; idsKanalow.contains(id); ++i) id = Identyfikator(k.Rura->Nazwa).toUtf8() + '_' + QByteArray::number(i);
        idsKanalow.insert(id);
        idKanalu << id;
        // Geom1 is the pipe's diameter in metres, and Barrels is 1.
        d += Wiersz({id, "CIRCULAR", Liczba(k.Rura->SrednicaM), "0", "0", "0", "1"});
    }
    d += "\n[TAGS]\n";
    // Each node is tagged with its well type's code.
    for (const TWezel& n : wezly) d += Wiersz({"Node", n.Id, TypyProste::Kod(n.Studnia->TypStudni()).toUtf8()});
    for (int i = 0; i < kanaly.size(); ++i)
        if (!kanaly[i].Rura->Material.isEmpty()) d += Wiersz({"Link", idKanalu[i], Identyfikator(kanaly[i].Rura->Material).toUtf8()});
    d += "\n[COORDINATES]\n;;Node           X-Coord            Y-Coord\n";
    for (const TWezel& n : wezly) {
        const TWezelSieci& s = *n.Studnia->WezelSieci();
        // Nodes without a centre get no coordinates.
        if (s.MaCentrum) d += Wiersz({n.Id, Liczba(s.WschodM), Liczba(s.PolnocM)});
    }
    // The counts describe only what was written: the nodes and conduits, not the wells left out.
    w.Dokument = d;
    w.LiczbaWezlow = static_cast<int>(wezly.size());
    w.LiczbaKanalow = static_cast<int>(kanaly.size());
    return w;
}
