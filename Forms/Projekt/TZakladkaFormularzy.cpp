/*
 * Lists the project's custom-order elements in three folding panels, one per form type (expansion
 * channels, channels with extra branches, monoliths with a shaft pipe). Each panel is a read-only
 * sortable grid over a column model whose cells read the project's list for that type, row by row,
 * when drawn. Each panel's button fires one of the shared report actions, and a double-click opens
 * the element's form. NaZmiane reloads every model on a relevant change, opens the panels that
 * have rows and folds the empty ones. When all three are empty, only the notice label is shown.
 */
#include "Projekt/TZakladkaFormularzy.h"

#include "Encje/TElemList.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Helpers/FormyLiczby.h"
#include "Helpers/TFormHelpers.h"
#include "Projekt/TAkcjeProjektu.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SiatkiProjektu;

TZakladkaFormularzy::TZakladkaFormularzy(TKontekstProjektu& Kontekst) : TZakladkaProjektu(Kontekst) {
    auto* w = this;
    auto* pion = new QVBoxLayout(w);
    lblBrakFormularzy = new QLabel(QStringLiteral("Nie ma żadych elementów na zamówienie"), w);
    lblBrakFormularzy->setAlignment(Qt::AlignCenter);
    pion->addWidget(lblBrakFormularzy);
    // Diameters in millimetres: 0 gives an empty cell, 160 gives "160 mm".
    const auto mm = [](int V) { return QVariant(V ? QString::number(V) + QStringLiteral(" mm") : QString()); };
    using K = TModelFunkcyjny::TKol;
    // Column builders: each takes a row accessor and returns a column (title, key, value) that
    // reads that row's element only when the cell is asked for.
    const auto sap = [](auto el) { return K{{QStringLiteral("SAP"), QStringLiteral("SAP")}, [el](int i) { return QVariant(el(i)->SAP()); }}; };
    const auto nazwa = [](auto el) { return K{{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, [el](int i) { return QVariant(el(i)->Nazwa()); }}; };
    const auto baza = [](auto el) {
        return std::vector<K>{
            {{QStringLiteral("Numer SAP kinety bazowej"), QStringLiteral("SAPBaz")},
             [el](int i) { return QVariant(el(i)->KinetaNaZamowienie() ? el(i)->KinetaNaZamowienie()->SAP() : QString()); }},
            {{QStringLiteral("Nazwa kinety bazowej"), QStringLiteral("NazwaBaz")},
             [el](int i) { return QVariant(el(i)->KinetaNaZamowienie() ? el(i)->KinetaNaZamowienie()->Nazwa() : QString()); }}};
    };
    // The quantity column is formatted as an integer; only its title differs between panels.
    const auto ilosc = [](auto el, const QString& Tytul) {
        return K{{Tytul, QStringLiteral("Ilosc"), TFormat::Calkowita}, [el](int i) { return QVariant(el(i)->LSztuk()); }};
    };
    const TTypFormularza typy[] = {tfRozprezne, tfKrocce, tfRury};
    const QString tytuly[] = {QStringLiteral("Kinety rozprężne"), QStringLiteral("Kinety z dodatkowymi króćcami"), QStringLiteral("Monolit z rurą trzonową")};
    // Panel n's order button triggers actRaporty[raporty[n]], so these three indices must stay
    // aligned with typy and tytuly.
    const int raporty[] = {8, 7, 6};
    for (int n = 0; n < 3; ++n) {
        const TTypFormularza typ = typy[n];
        // Row i of this panel's list in the project's order-form table, looked up on each call, so
        // the column lambdas follow later reloads of the project.
        const auto el = [this, typ](int i) -> const TElement* { return Dokument().Projekt()->TabelaZestawienFormularzy()[typ]->Items(i); };
        // The well the element belongs to: the order forms name it, so does the tab.
        std::vector<K> kol{{{QStringLiteral("Studzienka"), QStringLiteral("Studzienka")}, [el](int i) {
                                // Climbs the owner chain to the first well; an element with no
                                // well above it shows an empty cell.
                                const TComponent* c = el(i);
                                while (c && !dynamic_cast<const TStudnia*>(c)) c = c->Owner();
                                return QVariant(c ? static_cast<const TStudnia*>(c)->Nazwa() : QString());
                            }},
                           sap(el), nazwa(el)};
        // Shaft-pipe monoliths: base channel, shaft length in metres with two decimals in the
        // user's locale (1.5 gives "1.50 m" with the locale's decimal sign), then quantity.
        if (typ == tfRury) {
            for (K& k : baza(el)) kol.push_back(k);
            kol.push_back({{QStringLiteral("Długość trzonu"), QStringLiteral("DlTrzonu")},
                           [el](int i) { return QVariant(QLocale().toString(el(i)->ParamNaZamowienie.DajHM(), 'f', 2) + QStringLiteral(" m")); }});
            kol.push_back(ilosc(el, QStringLiteral("Ilość sztuk")));
        } else if (typ == tfKrocce) {
            for (K& k : baza(el)) kol.push_back(k);
            // Two branch columns, Króciec 1 and Króciec 2, from SredniceKroccow[0] and [1]; a zero
            // diameter leaves the cell empty.
            for (int k = 0; k < 2; ++k)
                kol.push_back({{QStringLiteral("Króciec %1").arg(k + 1), QStringLiteral("Krociec%1").arg(k + 1)},
                               [el, k, mm](int i) { return mm(el(i)->ParamNaZamowienie.SredniceKroccow[static_cast<size_t>(k)]); }});
            kol.push_back(ilosc(el, QStringLiteral("Ilość sztuk")));
        } else {
            // Expansion channels: diameter, material and angle of the pressure pipe, then the same
            // for the gravity pipe, all from the element's order parameters.
            const auto p = [el](int i) { return el(i)->ParamNaZamowienie; };
            kol.push_back({{QStringLiteral("Średnica rurociągu tłocz."), QStringLiteral("SrTlocz")}, [p, mm](int i) { return mm(p(i).RozpSrednicaKinetyTlocz); }});
            kol.push_back({{QStringLiteral("Materiał rurociągu tłocz."), QStringLiteral("MatTlocz")}, [p](int i) { return QVariant(p(i).RozpMaterialKinetyTlocz); }});
            kol.push_back({{QStringLiteral("Kąt α rurociągu tłocz."), QStringLiteral("KatTlocz")},
                           [p](int i) { return QVariant(ZeStopniami(QString::number(p(i).RozpKatKinetyTlocz))); }});
            kol.push_back({{QStringLiteral("Średnica rurociągu graw."), QStringLiteral("SrGraw")}, [p, mm](int i) { return mm(p(i).RozpSrednicaKinetyGraw); }});
            kol.push_back({{QStringLiteral("Materiał rurociągu graw."), QStringLiteral("MatGraw")}, [p](int i) { return QVariant(p(i).RozpMaterialKinetyGraw); }});
            kol.push_back({{QStringLiteral("Kąt β rurociągu graw."), QStringLiteral("KatGraw")},
                           [p](int i) { return QVariant(ZeStopniami(QString::number(p(i).RozpKatKinetyGraw))); }});
            kol.push_back(ilosc(el, QStringLiteral("Ilość szt.")));
        }
        // The row count falls back to 0 when the project has no list of this type, so no cell of a
        // missing list is asked for.
        auto* model = new TModelFunkcyjny(std::move(kol), [this, typ] {
            const TElemList* l = Dokument().Projekt()->TabelaZestawienFormularzy()[typ];
            return l ? l->Count() : 0;
        }, this);
        // Sorting happens in the proxy, so grid rows differ from list rows; the double-click
        // handler maps back through it.
        auto* sort = new TModelSortowany(this);
        sort->setSourceModel(model);

        // A panel: its title bar folds the grid and the button away.
        auto* panel = new QWidget(w);
        panel->setObjectName(QStringLiteral("PanelFormularzy%1").arg(n));
        auto* pp = new QVBoxLayout(panel);
        pp->setContentsMargins(0, 0, 0, 0);
        auto* naglowek = new QToolButton(panel);
        naglowek->setText(tytuly[n]);
        // The checked state is the panel's open state; Rozwiniety reads it and NaZmiane sets it.
        naglowek->setCheckable(true);
        naglowek->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        naglowek->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        naglowek->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; text-align: left; }"));
        auto* tresc = new QWidget(panel);
        auto* tp = new QVBoxLayout(tresc);
        tp->setContentsMargins(0, 0, 0, 0);
        QTableView* g = NowyGrid(tresc, QStringLiteral("Formularze%1").arg(n), tytuly[n]);
        g->setModel(sort);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        tp->addWidget(g, 1);
        auto* przycisk = new QPushButton(QStringLiteral("Formularz zamówienia"), tresc);
        przycisk->setObjectName(QStringLiteral("FormularzZamowienia%1").arg(n));
        // The report action is shared with the rest of the window; the button only triggers it.
        connect(przycisk, &QPushButton::clicked, FKontekst.Akcje().actRaporty[raporty[n]], &QAction::trigger);
        auto* dol = new QHBoxLayout();
        dol->addStretch(1);
        dol->addWidget(przycisk);
        tp->addLayout(dol);
        pp->addWidget(naglowek);
        pp->addWidget(tresc, 1);
        // Folding hides the content, flips the arrow and changes the stretch. Running it twice
        // with the same value changes nothing, so NaZmiane can emit toggled itself.
        connect(naglowek, &QToolButton::toggled, tresc, [pion, panel, naglowek, tresc](bool Rozwiniety) {
            tresc->setVisible(Rozwiniety);
            naglowek->setArrowType(Rozwiniety ? Qt::DownArrow : Qt::RightArrow);
            // A folded panel is only its title bar: the open ones share the height.
            pion->setStretchFactor(panel, Rozwiniety ? 1 : 0);
        });
        // Clicking a column title sorts the grid through DBGridTitleSort.
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, [g](int k) { DBGridTitleSort(g, k); });
        connect(g, &QTableView::doubleClicked, this, [this, sort, typ](const QModelIndex& I) {
            const TElemList* l = Dokument().Projekt()->TabelaZestawienFormularzy()[typ];
            // Maps the clicked proxy row back to the list row and checks it against the list's
            // current count before opening the element's form.
            const int r = sort->mapToSource(I).row();
            if (l && r >= 0 && r < l->Count()) FKontekst.Akcje().EdytujFormularz(l->Items(r));
        });
        pion->addWidget(panel, 1);
        // Kept for NaZmiane and the accessors Grid, Panel and Rozwiniety, in the order of typy.
        FPanele[static_cast<size_t>(n)] = {panel, naglowek, g, przycisk, model};
    }
    // Takes the height only while every panel is folded.
    pion->addStretch(0);
}

// True while panel Panel's title button is checked, that is, its content is shown; Panel must be
// 0, 1 or 2.
bool TZakladkaFormularzy::Rozwiniety(int Panel) const { return FPanele[static_cast<size_t>(Panel)].Naglowek->isChecked(); }

void TZakladkaFormularzy::NaZmiane(const TOpisZmiany& Zmiana) {
    // Only project, summary, optimisation and discount changes are handled; any other change
    // leaves the tab as it is.
    if (!(Zmiana.Rodzaje & (TZmianaDokumentu::Projekt | TZmianaDokumentu::Zestawienia | TZmianaDokumentu::Optymalizacja | TZmianaDokumentu::Upusty))) return;
    bool jest = false;
    for (TPanel& p : FPanele) {
        // Reloaded before rowCount is read, so emptiness reflects the new lists.
        p.Model->Przeladuj();
        const bool pusty = p.Model->rowCount() == 0;
        jest = jest || !pusty;
        // A panel opens when it has rows and folds when it is empty; a fold set by the user is
        // overridden on each relevant change.
        p.Naglowek->setChecked(!pusty);
        // setChecked emits toggled only when the state changes. A panel already in the right
        // state, such as an empty one on the first refresh, would otherwise never get its arrow,
        // visibility and stretch set.
        Q_EMIT p.Naglowek->toggled(!pusty);
        p.Przycisk->setEnabled(!pusty);
        // The first cell of the sorted view becomes current, so a filled grid starts with a
        // selection.
        if (!pusty) p.Grid->setCurrentIndex(p.Grid->model()->index(0, 0));
    }
    // Panels and notice swap as a whole: one non-empty list shows all three panels, with the empty
    // ones folded.
    for (TPanel& p : FPanele) p.Panel->setVisible(jest);
    lblBrakFormularzy->setVisible(!jest);
}
