/*
 * Builds the wells tab: a TSiatkaStudni grid whose columns are lambdas that read each well from
 * the document when asked, with the price columns switching to the optimised figures while
 * Optymalizowany() holds. Edits in the grid go through UstawEdycje: a new closure class goes to
 * the project actions, and the other editable columns run as one document command that refuses bad
 * input by throwing and reports corrections after it ends. NaZmiane refreshes the grid, repaints
 * the water and uplift columns when the project's water table changes, and then AktualizujSumy
 * redoes the totals, the notices and the report button.
 */
#include "Projekt/TZakladkaStudni.h"

#include "Projekt/TAkcjeProjektu.h"
#include "Projekt/TEksportyProjektu.h"
#include "Projekt/TSiatkaStudni.h"
#include "Projekt/TSrodowiskoProjektu.h"

#include "Encje/TElemList.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TWyporStudni.h"
#include "Helpers/TFormHelpers.h"
#include "Platforma/Wyjatek.h"

#include <QAction>
#include <QLocale>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QComboBox>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace SiatkiProjektu;

namespace {

// A cell edited by choosing one of a few values; the choice is written as the cell's text.
class TDelegatWyboru : public QStyledItemDelegate {
public:
    // The choices are kept as text, and the cell's value is matched against them as text.
    TDelegatWyboru(QStringList Wybor, QObject* Rodzic) : QStyledItemDelegate(Rodzic), FWybor(std::move(Wybor)) {}
    QWidget* createEditor(QWidget* Rodzic, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* c = new QComboBox(Rodzic);
        c->addItems(FWybor);
        return c;
    }
    void setEditorData(QWidget* Edytor, const QModelIndex& I) const override {
        auto* c = static_cast<QComboBox*>(Edytor);
        // indexOf gives -1 for text not in the list, so max picks the first choice: a cell reading
        // "C250" opens on "A15".
        c->setCurrentIndex(std::max(0, static_cast<int>(FWybor.indexOf(I.data(Qt::EditRole).toString()))));
    }
    void setModelData(QWidget* Edytor, QAbstractItemModel* Model, const QModelIndex& I) const override {
        // The chosen text, not its index, is written, so the grid's edit handler receives for
        // example "B125" and passes it on as the class name.
        Model->setData(I, static_cast<QComboBox*>(Edytor)->currentText(), Qt::EditRole);
    }

private:
    QStringList FWybor;
};

}  // namespace

TZakladkaStudni::TZakladkaStudni(TKontekstProjektu& Kontekst) : TZakladkaProjektu(Kontekst) {
    auto* w = this;
    auto* pion = new QVBoxLayout(w);
    lblRecznie = NowyNapisRecznie(w);
    pion->addWidget(lblRecznie);

    // Rows are positions in the document's wells; each column lambda fetches its well again on
    // every call, so the grid keeps no copy of well data.
    const auto studnia = [this](int i) { return Dokument().Studnia(i); };
    std::vector<TModelFunkcyjny::TKol> kol{
        {{QStringLiteral("Lp"), QStringLiteral("Lp")}, [](int) { return QVariant(); }, [](int i) { return QVariant(i); }},
        {{QStringLiteral("Info"), QStringLiteral("Status")}, [](int) { return QVariant(); }},
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), TFormat::Tekst, true}, [studnia](int i) { return QVariant(studnia(i)->Nazwa()); }},
        {{QStringLiteral("Wysokość"), QStringLiteral("Wysokosc"), TFormat::Metry, true}, [studnia](int i) { return QVariant(studnia(i)->HStudni() / 1000.0); }},
        {{QStringLiteral("Typ"), QStringLiteral("Typ")}, [studnia](int i) { return QVariant(studnia(i)->TypStudniStr()); },
         [studnia](int i) { return QVariant(static_cast<int>(studnia(i)->TypStudni())); }},
        {{QStringLiteral("Klasa zwieńczenia"), QStringLiteral("KlasaZwie"), TFormat::Tekst, true},
         [studnia](int i) { return QVariant(studnia(i)->KlasaZwienczeniaStr()); }},
        {{QStringLiteral("Kineta"), QStringLiteral("Kineta")}, [studnia](int i) {
             // The first kineta element of the well gives the name; a well without one shows an
             // empty cell.
             const TElement* k = studnia(i)->Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
             return QVariant(k ? k->Nazwa() : QString());
         }},
        {{QStringLiteral("Zwieńczenie"), QStringLiteral("Zwienczenie")},
         [this, studnia](int i) { return QVariant(TEksport::NazwaZwienczenia(studnia(i), Optymalizowany())); }},
        {{QStringLiteral("Ilość"), QStringLiteral("Ilosc"), TFormat::Calkowita, true}, [studnia](int i) { return QVariant(studnia(i)->LiczbaSztuk()); }},
        {{QStringLiteral("Cena katalogowa"), QStringLiteral("CenaJednNetto"), TFormat::Cena},
         [this, studnia](int i) { return QVariant(Optymalizowany() ? studnia(i)->DajOCeneJedn() : studnia(i)->DajCeneJedn()); }},
        {{QStringLiteral("Łączna cena"), QStringLiteral("CenaLacznNetto"), TFormat::Cena},
         [this, studnia](int i) { return QVariant(Optymalizowany() ? studnia(i)->DajOCene() : studnia(i)->DajCene()); }},
        // The well's own water table, else the project's (greyed); its edit text is the own one.
        {{QStringLiteral("Rz. wody"), QStringLiteral("RzWody"), TFormat::Metry, true},
         [studnia](int i) {
             // RzednaWody falls back to the project's water table, so the cell is empty only when
             // neither the well nor the project has one.
             const std::optional<double> w = TWyporStudni::RzednaWody(*studnia(i));
             return w ? QVariant(*w) : QVariant();
         },
         {},
         [studnia](int i) {
             // The edit text is only the well's own level with two decimals, so editing a greyed
             // cell starts empty, and leaving it empty keeps the project's level.
             const std::optional<double>& w = studnia(i)->RzWodyM();
             return QVariant(w ? QLocale().toString(*w, 'f', 2) : QString());
         }},
        {{QStringLiteral("Wypór"), QStringLiteral("Wypor")},
         [studnia](int i) {
             // With no result from Oblicz the cell stays empty; otherwise it shows uplift over
             // weight, for example "12.50/8.00 kN" with the locale's decimal sign.
             const std::optional<TWyporStudni> w = TWyporStudni::Oblicz(*studnia(i), TRegulyWyporu::Domyslne());
             if (!w) return QVariant();
             const QLocale l;
             return QVariant(QStringLiteral("%1/%2 kN").arg(l.toString(w->WyporKN, 'f', 2), l.toString(w->CiezarKN, 'f', 2)));
         },
         // By the margin: the wells that float most first; those without water last.
         [studnia](int i) {
             const std::optional<TWyporStudni> w = TWyporStudni::Oblicz(*studnia(i), TRegulyWyporu::Domyslne());
             // The maximum double sorts wells without a result after all the others in ascending
             // order.
             return QVariant(w ? w->Wskaznik : std::numeric_limits<double>::max());
         }},
    };
    // The grid takes the column set over and builds its model from it.
    FGrid = new TSiatkaStudni(FKontekst, std::move(kol), {9, 10}, QStringLiteral("Studnie"), QStringLiteral("Zestawienie studzienek"), w);
    TModelFunkcyjny* model = FGrid->Model();
    // The water columns explain themselves; the rest as every wells grid.
    model->Podpowiedz = [studnia, wspolna = model->Podpowiedz](int i, int k) {
        // Only when the shown level is the project's: no own level, but RzednaWody still finds
        // one.
        if (k == KolRzWody && !studnia(i)->RzWodyM() && TWyporStudni::RzednaWody(*studnia(i)))
            return QVariant(QStringLiteral("Rzędna wody gruntowej projektu; wpisz własną rzędną tej studni"));
        if (k == KolWypor)
            if (const auto w = TWyporStudni::Oblicz(*studnia(i), TRegulyWyporu::Domyslne()))
                return QVariant(OpisWyporu(*w) + QStringLiteral("\nRz. wody: ") + Metry(w->RzWodyM));
        return wspolna(i, k);
    };
    // Grey marks a level that is not the well's own; dark red marks an uplift check that fails; an
    // empty QVariant keeps the default colour.
    model->KolorKomorki = [studnia](int i, int k) {
        if (k == KolRzWody && !studnia(i)->RzWodyM()) return QVariant(QColor(Qt::gray));
        if (k == KolWypor)
            if (const auto w = TWyporStudni::Oblicz(*studnia(i), TRegulyWyporu::Domyslne()); w && !w->Spelniony())
                return QVariant(QColor(176, 0, 0));
        return QVariant();
    };
    // A grid edit is one document command; the corrections are the document's.
    model->UstawEdycje([this](int Wiersz, int Kolumna, const QVariant& V) {
        // Edits are ignored while the grid is being filled, and only columns 2, 3, 5, 8 and 11
        // accept them; false tells the model nothing was stored.
        if (FGrid->Wypelnianie() || (Kolumna != 2 && Kolumna != 3 && Kolumna != KolKlasa && Kolumna != 8 && Kolumna != KolRzWody)) return false;
        // A new class rebuilds the well: asked first, as for several wells.
        if (Kolumna == KolKlasa) return FKontekst.Akcje().ZmienKlaseStudni(Wiersz, V.toString());
        // ok becomes true only when the command body runs to its end, so any thrown refusal leaves
        // it false.
        bool ok = false;
        QString uwaga;
        FKontekst.Polecenie("EdycjaSiatki", [&] {
            const QString t = V.toString().trimmed();
            // The well is taken before the change and read after it, so the checks below compare
            // what was typed with what the document actually stored.
            const TStudnia* s = Dokument().Studnia(Wiersz);
            switch (Kolumna) {
            case 2:
                if (t.isEmpty()) throw EOdmowaDokumentu(QStringLiteral("Nazwa studzienki nie może być pusta"));
                Dokument().UstawNazweStudni(Wiersz, t);
                break;
            case 3: {
                // Empty text clears the own height; m is set to 0 then only so the comparison
                // below has a number.
                const auto m = t.isEmpty() ? std::optional<double>(0) : CzytajMetry(t);
                if (!m) throw EConvertError(QStringLiteral("\"%1\" nie jest poprawną wysokością").arg(t));
                Dokument().UstawWysokoscStudni(Wiersz, t.isEmpty() ? std::nullopt : m);
                // The well keeps whole millimetres: only a real correction is reported.
                const double h = s ? s->HStudni() / 1000.0 : *m;
                // Sub-millimetre rounding is not reported: typing 2.3456 when the well keeps 2346
                // mm gives a difference of 0.0004, below 0.0005, so no notice.
                if (std::abs(h - *m) >= 0.0005) uwaga = QStringLiteral("Wysokość ograniczona do %1 m").arg(QLocale().toString(h));
                break;
            }
            case KolRzWody: {
                const auto m = CzytajMetry(t);
                // CzytajMetry may fail on empty text; that case is allowed and clears the own
                // level, so the project's applies again.
                if (!t.isEmpty() && !m) throw EConvertError(QStringLiteral("\"%1\" nie jest poprawną rzędną").arg(t));
                Dokument().UstawRzWodyStudni(Wiersz, t.isEmpty() ? std::nullopt : m);
                break;
            }
            case 8: {
                bool liczba = t.isEmpty();
                // liczba starts true for empty text, so an empty cell clears the count instead of
                // failing; "abc" makes toInt report false and is refused.
                const int n = t.isEmpty() ? 0 : t.toInt(&liczba);
                if (!liczba) throw EConvertError(QStringLiteral("\"%1\" nie jest poprawną liczbą sztuk").arg(t));
                Dokument().UstawIloscStudni(Wiersz, t.isEmpty() ? std::nullopt : std::optional<int>(n));
                // A stored count different from the typed one is reported, for example typing 0
                // when the document keeps at least 1.
                if (s && s->LiczbaSztuk() != n) uwaga = QStringLiteral("Ilość ograniczona do %1 szt.").arg(s->LiczbaSztuk());
                break;
            }
            }
            ok = true;
        });
        // The notice is given after the command has finished, when the corrected value is already
        // in the document.
        if (!uwaga.isEmpty()) FKontekst.Powiadom(uwaga);
        return ok;
    });
    // A double click opens the well, F2 edits the cell; letters typed find a well by its name.
    FGrid->setEditTriggers(QAbstractItemView::EditKeyPressed);
    // The delegate is parented to the grid and goes with it; it lists the three class names the
    // class column offers.
    FGrid->setItemDelegateForColumn(KolKlasa, new TDelegatWyboru({QStringLiteral("A15"), QStringLiteral("B125"), QStringLiteral("D400")}, FGrid));
    // Minimums that leave every column in sight at 1366 pixels; the free width goes to the names.
    FGrid->setColumnWidth(0, 40);
    FGrid->setColumnWidth(1, 60);
    FGrid->setColumnWidth(2, 110);
    FGrid->setColumnWidth(3, 75);
    FGrid->setColumnWidth(4, 75);
    FGrid->setColumnWidth(5, 120);
    FGrid->setColumnWidth(6, 180);
    FGrid->setColumnWidth(7, 170);
    FGrid->setColumnWidth(8, 50);
    FGrid->setColumnWidth(9, 105);
    // The last column keeps its fixed width; the spare width goes only to the name, kineta and
    // closure columns.
    FGrid->horizontalHeader()->setStretchLastSection(false);
    FGrid->setColumnWidth(10, 105);
    FGrid->setColumnWidth(KolRzWody, 80);
    FGrid->setColumnWidth(KolWypor, 110);
    TytulyWCalosci(FGrid);
    RozciagnijKolumny(FGrid, {2, 6, 7});
    pion->addWidget(FGrid, 1);

    lblUwagaOpt = NowaUwaga(QStringLiteral("Uwaga! W widoku optymalizowanym ceny studzienek są wyliczane na podstawie długości elementów "
                                           "wirtualnych. Suma cen studzienek może się różnić od łącznej wartości projektu"),
                            w);
    pion->addWidget(lblUwagaOpt);

    pion->addWidget(NowaLegenda(FKontekst.Srodowisko().Ikony, w));
    lblCenaRabat = new QLabel(w);
    lblCenaRabat->setObjectName(QStringLiteral("CenaZRabatem"));
    lblCenaKat = new QLabel(w);
    lblCenaKat->setObjectName(QStringLiteral("CenaKatalogowa"));
    auto* sortuj = new QToolButton(w);
    sortuj->setText(QStringLiteral("Sort Typ / Nazwa"));
    // The button only triggers the grid's own action, so it sorts exactly as that action does from
    // the grid.
    connect(sortuj, &QToolButton::clicked, FGrid->actSortujTypNazwa, &QAction::trigger);
    pion->addLayout(NowyDol(w, Dol, {{QStringLiteral("Łączna cena z rabatem:"), lblCenaRabat}, {QStringLiteral("Łączna cena katalogowa: "), lblCenaKat}},
                            QStringLiteral("RAPORT Zestawienie studzienek"), QStringLiteral("Stworz raport studni"), {sortuj}));
    // The report of the view shown, as Ctrl+P gives it.
    connect(Dol.Raport, &QToolButton::clicked, this, [this] { FKontekst.Eksporty().PokazRaport(tzStudzienki, Optymalizowany()); });
    // The export uses the data format that the export service currently offers.
    connect(Dol.Eksport, &QToolButton::clicked, this, [this] {
        TEksportyProjektu& e = FKontekst.Eksporty();
        e.Eksport(tzStudzienki, e.FormatEksportuDanych());
    });
}

void TZakladkaStudni::NaZmiane(const TOpisZmiany& Zmiana) {
    // The grid is refreshed first, then the water columns, then the totals, which read the same
    // document state.
    FGrid->Odswiez(Zmiana);
    // The project's water table changes no well's revision, yet the water columns of every well
    // that has none of its own.
    const std::optional<double> woda = Dokument().Projekt()->RzWodyGruntowejM();
    if (woda != FRzWodyProjektu) {
        FRzWodyProjektu = woda;
        TModelFunkcyjny* m = FGrid->Model();
        // Without rows index(-1, ...) would be invalid; the range covers only the water and uplift
        // columns of every row.
        if (const int n = m->rowCount(); n > 0) Q_EMIT m->dataChanged(m->index(0, KolRzWody), m->index(n - 1, KolWypor));
    }
    AktualizujSumy();
}

void TZakladkaStudni::AktualizujSumy() {
    const TProjekt& p = *Dokument().Projekt();
    const bool opt = Optymalizowany();
    // A missing result matters only in the optimised view; in the plain view brak is always false.
    const bool brak = opt && Dokument().BrakWynikuOptymalizacji();
    lblRecznie->setVisible(brak);
    lblUwagaOpt->setVisible(opt && !brak);
    // The wells stay at hand without a current result: selected, edited and deleted as ever.
    // Sorting and exporting stay available without wells; a report needs them.
    Dol.Ustaw(!brak);
    // A report needs at least one well, while the other bottom controls follow only brak.
    Dol.Raport->setEnabled(!brak && Dokument().LiczbaStudni() > 0);
    // Without a current result the optimised totals are not known: "0 zł" rather than stale figures.
    lblCenaRabat->setText(brak ? QStringLiteral("0 zł") : (opt ? p.OCenaStr() : p.CenaStr()) + QStringLiteral(" zł"));
    lblCenaKat->setText(brak ? QStringLiteral("0 zł") : (opt ? p.OCenaBezUpustuStr() : p.CenaBezUpustuStr()) + QStringLiteral(" zł"));
}
