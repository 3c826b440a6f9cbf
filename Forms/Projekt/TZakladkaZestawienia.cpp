/*
 * Builds the summary tab: a read-only grid over the project's element summary, plain or optimised
 * by the current view, shown through a TSortZLp proxy. Each row is read on demand through the
 * lista and el lambdas, and grupa finds a row's well type by walking the per-type summaries.
 * NaZmiane reloads the model on project, summary, optimisation or discount changes, deferring the
 * reload while the tab is covered, and always updates the totals and what is shown; Kolejnosc
 * gives the rows in the displayed order.
 */
#include "Projekt/TZakladkaZestawienia.h"

#include "Encje/TElemList.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Helpers/TFormHelpers.h"
#include "Projekt/TEksportyProjektu.h"
#include "Projekt/TSrodowiskoProjektu.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SiatkiProjektu;

TZakladkaZestawienia::TZakladkaZestawienia(TKontekstProjektu& Kontekst) : TZakladkaProjektu(Kontekst) {
    auto* w = this;
    auto* pion = new QVBoxLayout(w);
    lblRecznieZest = NowyNapisRecznie(w);
    pion->addWidget(lblRecznieZest);
    // Picked anew on each call, so switching views changes the rows without rebuilding the
    // columns.
    const auto lista = [this]() -> const TElemList* {
        return Optymalizowany() ? Dokument().Projekt()->OZestawienie() : Dokument().Projekt()->Zestawienie;
    };
    const auto el = [lista](int i) { return lista()->Items(i); };
    // The summary is the per-type summaries one after the other: an item repeats once per well
    // type, and the type column says which one a row belongs to.
    const auto grupa = [this, lista](int i) {
        const TProjekt& p = *Dokument().Projekt();
        const auto& tabela = Optymalizowany() ? p.TabelaOZestawien() : p.TabelaZestawien();
        int suma = 0;
        for (const TElemList* l : tabela) suma += l ? l->Count() : 0;
        // When the per-type counts do not add up to the list's count the list is not their
        // concatenation, and every row gets an empty type.
        if (suma != lista()->Count()) return QString();
        // With per-type counts 3, 0 and 2, row 4 passes type 0 (i becomes 1), skips the empty type
        // 1 and lands in type 2; null tables count as empty.
        for (int t = 0; t < static_cast<int>(tabela.size()); ++t) {
            const int n = tabela[static_cast<size_t>(t)] ? tabela[static_cast<size_t>(t)]->Count() : 0;
            if (i < n) return TStudnia::DajTypStudniStr(static_cast<TTypStudni>(t));
            i -= n;
        }
        return QString();
    };
    // The type column sorts by row position, which keeps the per-type blocks in their summary
    // order.
    std::vector<TModelFunkcyjny::TKol> kol{
        {{QStringLiteral("Lp"), QStringLiteral("Lp")}, [](int) { return QVariant(); }, [](int i) { return QVariant(i); }},
        {{QStringLiteral("Info"), QStringLiteral("Status")}, [](int) { return QVariant(); }},
        {{QStringLiteral("Typ studzienki"), QStringLiteral("Grupa")}, [grupa](int i) { return QVariant(grupa(i)); }, [](int i) { return QVariant(i); }},
        {{QStringLiteral("SAP"), QStringLiteral("SAP")}, [el](int i) { return QVariant(el(i)->SAP()); }},
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, [el](int i) { return QVariant(el(i)->Nazwa()); }},
        {{QStringLiteral("Cena katalogowa"), QStringLiteral("CenaJedn"), TFormat::Cena}, [el](int i) { return QVariant(el(i)->CenaJednostkowaBezUpustu()); }},
        {{QStringLiteral("Ilość"), QStringLiteral("Ilosc"), TFormat::Calkowita}, [el](int i) { return QVariant(el(i)->LSztuk()); }},
        {{QStringLiteral("Łączna cena"), QStringLiteral("CenaZb"), TFormat::Cena}, [el](int i) { return QVariant(el(i)->CenaBezUpustu()); }},
        {{QStringLiteral("Rabat"), QStringLiteral("Rabat")}, [this, el](int i) {
             // The project's discount for the element's discount category, with one decimal and a
             // percent sign.
             return QVariant(QLocale().toString(Dokument().Projekt()->DajUpust(el(i)->KategoriaUpustu()), 'f', 1) + QStringLiteral(" %"));
         }},
        {{QStringLiteral("Cena katalogowa z rabatem"), QStringLiteral("CenaJednRab"), TFormat::Cena}, [el](int i) { return QVariant(el(i)->CenaJednostkowa()); }},
        {{QStringLiteral("Łączna cena z rabatem"), QStringLiteral("CenaZbRab"), TFormat::Cena}, [el](int i) { return QVariant(el(i)->Cena()); }},
    };
    // No rows while the optimised view has no current result, so the grid never reads an optimised
    // list that is out of date.
    auto* model = new TModelFunkcyjny(std::move(kol), [this, lista] { return Dokument().BrakWynikuOptymalizacji() && Optymalizowany() ? 0 : lista()->Count(); }, this);
    // Sygnaly feeds the icons that the delegate on column 1 draws.
    model->Sygnaly = [el](int i) { return QVariant(ObrazkiElementu(el(i))); };
    FModel = model;
    FSort = new TSortZLp(this);
    FSort->setSourceModel(FModel);
    FGrid = NowyGrid(w, QStringLiteral("Zestawienie"), QStringLiteral("Zbiorcze zestawienie elementów"));
    FGrid->setModel(FSort);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setItemDelegateForColumn(1, new TDelegatSygnalow(FKontekst.Srodowisko().Ikony, FGrid));
    FGrid->horizontalHeader()->setStretchLastSection(false);
    FGrid->setColumnWidth(0, 40);
    FGrid->setColumnWidth(1, 40);
    FGrid->setColumnWidth(2, 90);
    FGrid->setColumnWidth(4, 380);
    for (int k = 5; k <= 10; ++k) FGrid->setColumnWidth(k, k == 6 || k == 8 ? 70 : 170);
    RozciagnijKolumny(FGrid, {4});
    TytulyWCalosci(FGrid);
    // The tab receives the header's events before the header handles them.
    FGrid->horizontalHeader()->installEventFilter(this);
    connect(FGrid->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) {
        // Lp and Status are not sorted by a header click; every other column is.
        const QString pole = FSort->Pole(k);
        if (pole != QLatin1String("Lp") && pole != QLatin1String("Status")) DBGridTitleSort(FGrid, k);
    });
    QMenu* menu = MenuKopiowania(FGrid);
    FKontekst.Eksporty().DodajMenuEksportu(menu, QStringLiteral("Eksport"), tzZestawienieElementow);
    pion->addWidget(FGrid, 1);
    // Holds the bottom down while the grid is hidden.
    pion->addStretch(0);
    lblCenaRabatZest = new QLabel(w);
    lblCenaKatZest = new QLabel(w);
    pion->addLayout(NowyDol(w, Dol, {{QStringLiteral("Łączna cena z rabatem: "), lblCenaRabatZest}, {QStringLiteral("Łączna cena katalogowa: "), lblCenaKatZest}},
                            QStringLiteral("RAPORT Zbiorcze zestawienie"), QStringLiteral("Stworz raport zestawienie")));
    connect(Dol.Raport, &QToolButton::clicked, this, [this] { FKontekst.Eksporty().PokazRaport(tzZestawienieElementow, Optymalizowany()); });
    connect(Dol.Eksport, &QToolButton::clicked, this, [this] {
        TEksportyProjektu& e = FKontekst.Eksporty();
        e.Eksport(tzZestawienieElementow, e.FormatEksportuDanych());
    });
}

void TZakladkaZestawienia::NaZmiane(const TOpisZmiany& Zmiana) {
    if (Zmiana.Rodzaje & (TZmianaDokumentu::Projekt | TZmianaDokumentu::Zestawienia | TZmianaDokumentu::Optymalizacja | TZmianaDokumentu::Upusty)) {
        // A covered tab only marks the reload as owed instead of doing it now.
        if (Zasloniety())
            FZalegle = true;
        else
            OdswiezZalegle();
    }
    const TProjekt& p = *Dokument().Projekt();
    const bool opt = Optymalizowany();
    const bool brak = opt && Dokument().BrakWynikuOptymalizacji();
    lblRecznieZest->setVisible(brak);
    // The grid is hidden while there is no result, and the stretch added below keeps the bottom
    // row in place.
    FGrid->setVisible(!brak);
    Dol.Ustaw(!brak);
    Dol.Raport->setEnabled(!brak && Dokument().LiczbaStudni() > 0);
    lblCenaRabatZest->setText(brak ? QStringLiteral("0 zł") : (opt ? p.OCenaStr() : p.CenaStr()) + QStringLiteral(" zł"));
    lblCenaKatZest->setText(brak ? QStringLiteral("0 zł") : (opt ? p.OCenaBezUpustuStr() : p.CenaBezUpustuStr()) + QStringLiteral(" zł"));
}

// Reloads the whole model, for a deferred change as for an immediate one.
void TZakladkaZestawienia::OdswiezZalegle() { FModel->Przeladuj(); }

QList<int> TZakladkaZestawienia::Kolejnosc() const {
    // Dogon runs before the proxy is read.
    Dogon();
    QList<int> w;
    // Maps each displayed row back to its summary row: a view sorted as rows 2, 0, 1 returns [2,
    // 0, 1].
    for (int r = 0; r < FSort->rowCount(); ++r) w << FSort->mapToSource(FSort->index(r, 0)).row();
    return w;
}
