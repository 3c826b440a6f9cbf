/*
 * Checks that summaries kept up to date after each editing command match summaries built from
 * nothing. Two project documents start from the same wells and take the same commands in the same
 * order. After each step one document only recalculates, while the other first forgets its
 * summaries and then recalculates. Both are turned into text by OpisZestawien and compared, so any
 * difference in items, counts, tags, prices or totals fails that step. Later steps, undos above
 * all, act on the state the earlier ones left.
 */
#include "DokumentNaKatalogu.h"

#include "Dokumenty/TSchowekStudni.h"
#include "Encje/TElemList.h"
#include "Encje/TUpust.h"
#include "Encje/TUpustyList.h"

#include <functional>
#include <vector>

namespace {

// Seventeen significant digits turn any two doubles that differ, even in the last bit, into
// different text; for example 0.1 + 0.2 prints as 0.30000000000000004 and not as 0.3.
QString Liczba(double V) { return QString::number(V, 'g', 17); }

// Each item becomes one ';'-separated entry: index, name and SAP, the count after 'x', the tag
// number, the undiscounted unit price after '@' and the price after '/'. Items are written in list
// order, so a reordered list also counts as a difference.
QString Opis(const TElemList* L) {
    QStringList w;
    for (int i = 0; i < L->Count(); ++i) {
        const TElement* e = L->Items(i);
        w << e->Indeks() + QLatin1Char(' ') + e->Nazwa() + QLatin1Char(' ') + e->SAP() + QLatin1Char('x') + QString::number(e->LSztuk()) +
                 QLatin1Char(' ') + QString::number(e->NumTag()) + QLatin1Char('@') + Liczba(e->CenaJednostkowaBezUpustu()) + QLatin1Char('/') +
                 Liczba(e->Cena());
    }
    return w.join(QLatin1Char(';'));
}

// Everything the summaries hold, item by item and in order, with the totals to the last bit.
QString OpisZestawien(TProjekt& P) {
    QStringList w;
    for (const TElemList* l : P.TabelaZestawien()) w << Opis(l);
    w << Opis(P.Zestawienie);
    for (const TElemList* l : P.TabelaOZestawien()) w << Opis(l);
    w << Opis(P.OZestawienie());
    // Optimisation flags are written as 0 or 1, so a flag that differs while the lists match still
    // fails the comparison.
    for (bool s : P.StatusyOptymalizacji) w << QString::number(s);
    w << QString::number(P.StatusOptymalizacjiDrab);
    // Form summary slots may be null; a null slot adds no line.
    for (const TElemList* l : P.TabelaZestawienFormularzy())
        if (l) w << Opis(l);
    for (const TElemList* l : P.TabelaDoklZestawienFormularzy())
        if (l) w << Opis(l);
    // Four project totals: normal and optimised, each with and without discount.
    w << Liczba(P.Cena()) << Liczba(P.CenaBezUpustu()) << Liczba(P.OCena()) << Liczba(P.OCenaBezUpustu());
    return w.join(QLatin1Char('\n'));
}

// One named command; the name goes to SCOPED_TRACE, so a failure reports the step it happened in.
struct TKrok {
    const char* Nazwa;
    std::function<void(TDokumentProjektu&)> Polecenie;
};

// Two documents take the same commands; one keeps its summaries up to date after each command as
// the window does, the other builds them afresh every time. They must never differ.
TEST_F(DokumentNaKatalogu, SummariesKeptAfterEachCommandEqualAFullBuild) {
    // Sixteen wells cycle through eight types, with heights 1.8 + 0.37 × (i % 5), that is from 1.8
    // up to 3.28 m. Every third well, from i = 0, gets class A15 and the rest get D400. Copy
    // counts run 1, 2, 3.
    const auto zacznij = [this](TDokumentProjektu& D) {
        QVector<TParametryStudni> p;
        const TTypStudni typy[] = {stR1000NG, stR1000, stR600, stJ600, stR425, stJ425, stJ400, stJ315};
        for (int i = 0; i < 16; ++i) {
            auto s = Parametry("S", typy[i % 8], 1.8 + 0.37 * (i % 5), i % 3 == 0 ? kzA15 : kzD400);
            s.Nazwa = QStringLiteral("S%1").arg(i + 1);
            s.LiczbaSztuk = 1 + i % 3;
            p << s;
        }
        D.DodajStudniePredef(p);
        // A custom-order channel, for the form summaries.
        TOwned<TStudnia> k = TDokumentProjektu::GenerujStudniePredef(Parametry("K1", stR600, 1.8));
        // The channel's first element is marked as a form item, so the form summary tables have
        // content to compare.
        k->Elementy()->Items(0)->UstawTypFormularza(tfKrocce);
        D.DodajStudnie(*k);
    };
    const auto kopiaZmieniona = [](TDokumentProjektu& D, int I) {
        TOwned<TStudnia> k(new TStudnia(nullptr));
        k->Assign(D.Studnia(I));
        k->SetNazwa(QStringLiteral("E%1").arg(I));
        k->Elementy()->Items(k->Elementy()->Count() - 1)->UstawLSztuk(3);
        D.ZapiszStudnie(I, *k);
    };
    // Well indices refer to positions at the moment each step runs, after the deletions and
    // duplicates of the steps before it.
    const std::vector<TKrok> kroki{
        {"grid height edit", [](TDokumentProjektu& D) { D.UstawWysokoscStudni(2, 3.15); }},
        {"quick-add", [](TDokumentProjektu& D) { D.DodajStudniePredef(Parametry("N1", stR600, 2.6)); }},
        {"duplicate", [](TDokumentProjektu& D) { D.DuplikujStudnie(0); }},
        {"delete one", [](TDokumentProjektu& D) { D.KasujStudnie({3}); }},
        {"paste", [](TDokumentProjektu& D) {
             D.KopiujDoSchowka(1);
             D.WklejZeSchowka(5, true);
         }},
        {"undo", [](TDokumentProjektu& D) { D.Cofnij(); }},
        {"edit again after the undo", [](TDokumentProjektu& D) {
             // The same edit is made, undone and made again, which brings the document back to a
             // state that existed before the undo.
             D.UstawWysokoscStudni(4, 4.05);
             D.Cofnij();
             D.UstawWysokoscStudni(4, 4.05);
         }},
        {"copy count", [](TDokumentProjektu& D) { D.UstawIloscStudni(6, 3); }},
        {"editor save", [&](TDokumentProjektu& D) { kopiaZmieniona(D, 7); }},
        {"custom order deleted", [](TDokumentProjektu& D) {
             // The channel is found by name because earlier steps have moved its position.
             for (int i = 0; i < D.LiczbaStudni(); ++i)
                 if (D.Studnia(i)->Nazwa() == QLatin1String("K1")) D.KasujStudnie({i});
         }},
        {"undo twice", [](TDokumentProjektu& D) {
             // Steps back over the last two recorded commands.
             D.Cofnij();
             D.Cofnij();
         }},
        {"delete two apart", [](TDokumentProjektu& D) { D.KasujStudnie({0, D.LiczbaStudni() - 2}); }},
        {"manual mode, R600 pipes only", [](TDokumentProjektu& D) {
             // Manual optimisation with only R600 selected; the next step edits a well whose group
             // falls outside it.
             D.UstawTrybOptymalizacji(opManualna);
             D.UstawManualnaOptymalizacja(TTypyStudni{stR600}, false);
         }},
        {"edit in a group left out", [](TDokumentProjektu& D) { D.UstawWysokoscStudni(0, 5.2); }},
        {"discounts on", [](TDokumentProjektu& D) {
             D.UstawUpustyDzialaja(true);
             D.UstawUpust(D.Projekt()->Upusty()->Items(0)->Nazwa(), 12.5);
         }},
        {"automatic mode again", [](TDokumentProjektu& D) { D.UstawTrybOptymalizacji(opAutomatyczna); }},
        {"several commands between two reads", [](TDokumentProjektu& D) {
             // Four commands run before one read, so the kept summaries must take in all of these
             // changes together.
             D.DuplikujStudnie(2);
             D.UstawWysokoscStudni(3, 2.2);
             D.KasujStudnie({5});
             D.Cofnij();
         }},
        {"delete all", [](TDokumentProjektu& D) { D.KasujWszystkieStudnie(); }},
        {"undo of delete all", [](TDokumentProjektu& D) { D.Cofnij(); }},
    };
    TDokumentProjektu biezacy, pelny;
    zacznij(biezacy);
    zacznij(pelny);
    for (const TKrok& k : kroki) {
        SCOPED_TRACE(k.Nazwa);
        k.Polecenie(biezacy);
        k.Polecenie(pelny);
        // The kept document only recalculates; the full one forgets first, so it builds from
        // scratch.
        biezacy.Projekt()->PrzeliczZestawienia();
        biezacy.Projekt()->PrzeliczZestawienieFormularzy();
        pelny.Projekt()->ZapomnijZestawienia();
        pelny.Projekt()->PrzeliczZestawienia();
        pelny.Projekt()->PrzeliczZestawienieFormularzy();
        const QString o = OpisZestawien(*biezacy.Projekt());
        // The strings are compared as std::string so a failure prints both texts. ASSERT stops at
        // the first step that differs, since every later step builds on it.
        ASSERT_EQ(o.toStdString(), OpisZestawien(*pelny.Projekt()).toStdString());
        // Catches both sides failing alike, which equal text would not reveal: an empty summary
        // while wells exist.
        ASSERT_FALSE(biezacy.Projekt()->Zestawienie->Count() == 0 && biezacy.LiczbaStudni() > 0);
    }
}

}  // namespace
