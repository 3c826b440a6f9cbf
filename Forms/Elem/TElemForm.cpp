/*
 * Shows the element catalogue as a filterable, read-only table inside an MDI child window. It has
 * a ribbon for navigation, text search and well-type filters, plus a details panel and a picture
 * of the current element. Wczytaj copies the data layer's rows into FRekordy, one string list per
 * element in the field order of Pola(). The table model reads those lists, and TFiltrBazy hides
 * rows by text and type. Moving the current row drives ZmianaRekordu, which fills the details and
 * picture. Closing only minimises, so Pokaz brings the same window back.
 */
#include "Elem/TElemForm.h"

#include "Dane/TDane.h"
#include "Eksport/TEksport.h"
#include "Encje/TKamzarComponent.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Wstega/TKomendyProgramu.h"
#include "Modele/TModelTabeli.h"
#include "Obr/TObrForm.h"
#include "Platforma/Wyjatek.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Positions in each record list. The order must match Pola(), since Wczytaj, the columns and the
// details all index records by these values.
enum TPole { pNazwa, pNazwaAngielska, pIndeks, pSAP, pEAN, pTypStudni, pHMin, pHMax, pCena, pKategoria, pTypElementu,
             pRysunek, pDataUtworzenia, pDataZmiany };

using TModelRekordow = TModelListy<QStringList>;

// Pairs the header title with the field's name from Pola(), and adds a getter that reads that
// field from a record.
TModelRekordow::TKolumna Kolumna(const QString& Tytul, TPole Pole) {
    return {{Tytul, TElemForm::Pola().at(Pole)}, [Pole](const QStringList& r) { return QVariant(r.at(Pole)); }};
}

// Built once. The table shows ten of the fourteen fields, so a column number differs from a TPole
// value; for example, column 4 holds pHMin (6).
const std::vector<TModelRekordow::TKolumna>& Kolumny() {
    static const std::vector<TModelRekordow::TKolumna> k = {
        Kolumna(QStringLiteral("Nazwa"), pNazwa),
        Kolumna(QStringLiteral("Indeks"), pIndeks),
        Kolumna(QStringLiteral("Numer SAP"), pSAP),
        Kolumna(QStringLiteral("Typ Studni"), pTypStudni),
        Kolumna(QStringLiteral("H Min"), pHMin),
        Kolumna(QStringLiteral("H Max"), pHMax),
        Kolumna(QStringLiteral("Cena katalogowa"), pCena),
        Kolumna(QStringLiteral("Kategoria upustu"), pKategoria),
        Kolumna(QStringLiteral("Typ Elementu"), pTypElementu),
        Kolumna(QStringLiteral("Rysunek"), pRysunek),
    };
    return k;
}

// Heights and the price read from the right.
class TModelBazy : public TModelRekordow {
public:
    using TModelRekordow::TModelRekordow;
    // Columns 4 to 6 of Kolumny() are H Min, H Max and the price, so only those are right-aligned.
    QVariant data(const QModelIndex& I, int Rola) const override {
        if (Rola == Qt::TextAlignmentRole && I.column() >= 4 && I.column() <= 6) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return TModelRekordow::data(I, Rola);
    }
};

class TFiltrBazy : public QSortFilterProxyModel {
public:
    // Keeps a reference to the form's record list and reads it at filter time, so filtering sees
    // the same rows the model shows.
    TFiltrBazy(const QList<QStringList>& Rekordy, QObject* Rodzic) : QSortFilterProxyModel(Rodzic), FRekordy(Rekordy) {}

    // Turns the ticked boxes, indexed by TTypStudni value 0 to 7, into type codes. Ticking all
    // eight has the same effect as ticking none. With three ticked, FWszystkieTypy is false, and a
    // row passes only when its type code is one of those three.
    void Ustaw(const QString& Tekst, const std::array<bool, 8>& Typy) {
        FTekst = Tekst;
        FKody.clear();
        for (int t = 0; t < 8; ++t)
            if (Typy[static_cast<size_t>(t)]) FKody.append(TypyProste::Kod(static_cast<TTypStudni>(t)));
        // No type ticked: only the text counts.
        FWszystkieTypy = FKody.isEmpty() || FKody.size() == 8;
        // Re-runs filterAcceptsRow for every row with the new settings.
        invalidateRowsFilter();
    }

protected:
    // Type is checked first. An empty search then accepts the row; otherwise the text must occur,
    // ignoring case, in either name, the index, the SAP number or the EAN number.
    bool filterAcceptsRow(int Wiersz, const QModelIndex&) const override {
        const QStringList& r = FRekordy.at(Wiersz);
        if (!FWszystkieTypy && !FKody.contains(r.at(pTypStudni), Qt::CaseInsensitive)) return false;
        if (FTekst.isEmpty()) return true;
        for (const int p : {pNazwa, pNazwaAngielska, pIndeks, pSAP, pEAN})
            if (r.at(p).contains(FTekst, Qt::CaseInsensitive)) return true;
        return false;
    }

private:
    const QList<QStringList>& FRekordy;
    QString FTekst;
    QStringList FKody;
    bool FWszystkieTypy = true;
};

struct TPoleTypu {
    const char* Tekst;
    TTypStudni Typ;
};
// Order of the checkboxes on the ribbon. Each box is stored in FTypy at the index of its
// TTypStudni value, not at its place here.
constexpr TPoleTypu PolaTypow[] = {
    {"Rivol 1000 NG", stR1000NG}, {"Rivol 1000", stR1000}, {"Rivol 600", stR600}, {"Rivol 425", stR425},
    {"Jorva 600", stJ600},        {"Jorva 425", stJ425},   {"Jorva 400", stJ400}, {"Jorva 315", stJ315},
};

// Separators for clipboard text: a tab after every field and CRLF after every row.
const QString Tab = QStringLiteral("\t");
const QString KoniecLinii = QStringLiteral("\r\n");

}  // namespace

// These names are the keys of the data layer's row maps, and their order defines TPole, so a new
// field goes into both at the same place.
const QStringList& TElemForm::Pola() {
    static const QStringList p{QStringLiteral("Nazwa"),           QStringLiteral("Nazwa Angielska"), QStringLiteral("Indeks"),
                               QStringLiteral("Numer SAP"),       QStringLiteral("Numer EAN"),       QStringLiteral("Typ Studni"),
                               QStringLiteral("H Min"),           QStringLiteral("H Max"),           QStringLiteral("Cena"),
                               QStringLiteral("Kategoria upustu"), QStringLiteral("Typ Elementu"),   QStringLiteral("Rysunek"),
                               QStringLiteral("Data utworzenia"), QStringLiteral("Data zmiany")};
    return p;
}

// Requires the interaction and data services. Icons, commands, constants and the menu callback are
// each checked before use.
TElemForm::TElemForm(TSrodowiskoBazy Srodowisko, QWidget* Rodzic) : QMdiSubWindow(Rodzic), FS(std::move(Srodowisko)) {
    Q_ASSERT(FS.Interakcja && FS.Dane);
    setObjectName(QStringLiteral("ElemForm"));
    setWindowTitle(QStringLiteral("Baza Elementów"));
    // All types start shown, matching the boxes being created ticked.
    FiltrowaneTypy.fill(true);
    const auto ikona = [this](int nr) { return FS.Ikony ? FS.Ikony->Ikona(nr) : QIcon(); };
    const auto akcja = [&](const char* nazwa, const QString& tekst, int nr) {
        auto* a = new QAction(ikona(nr), tekst, this);
        a->setObjectName(QLatin1String(nazwa));
        return a;
    };
    actPierwszy = akcja("actPierwszy", QStringLiteral("Pierwszy"), NumeryIkon::Pierwszy);
    actPoprzedni = akcja("actPoprzedni", QStringLiteral("Poprzedni"), NumeryIkon::Poprzedni);
    actNastepny = akcja("actNastepny", QStringLiteral("Następny"), NumeryIkon::Nastepny);
    actOstatni = akcja("actOstatni", QStringLiteral("Ostatni"), NumeryIkon::Ostatni);
    actZaznaczWszystko = akcja("actZaznaczWszystko", QStringLiteral("Zaznacz Wszystko"), NumeryIkon::ZaznaczWszystko);
    actZamknij = akcja("actZamknij", QStringLiteral("Zamknij"), NumeryIkon::Zamknij);
    actKopiuj = akcja("actKopiuj", QStringLiteral("Kopiuj do schowka"), NumeryIkon::Kopiuj);
    actKopiuj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // With the action added to the grid, Ctrl+C copies only while the grid or one of its children
    // has focus.
    actKopiuj->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    actKopiujRekord = akcja("actKopiujRekord", QStringLiteral("Kopiuj rekord do schowka"), NumeryIkon::Kopiuj);
    actKopiujTabele = akcja("actKopiujTabele", QStringLiteral("Kopiuj tabelę do schowka"), NumeryIkon::Kopiuj);
    actEksportuj = akcja("actEksportuj", QStringLiteral("Eksportuj całą bazę"), NumeryIkon::Eksportuj);

    auto* tresc = new QWidget;
    auto* glowny = new QVBoxLayout(tresc);
    glowny->setContentsMargins(0, 0, 0, 0);
    FWstega = new TWstega(tresc);
    FWstega->setAccessibleName(QStringLiteral("Przegląd bazy"));
    FWstega->UstawTytul(QStringLiteral("Przegląd bazy"));
    // The shared program commands get their own first page, so the catalogue page is always the
    // last one, which Pokaz relies on.
    if (FS.Komendy) FS.Komendy->DodajGrupy(FWstega->DodajStrone(QStringLiteral("Program")));
    TStronaWstegi* baza = FWstega->DodajStrone(QStringLiteral("Baza Elementów"));
    TGrupaWstegi* nawigacja = baza->DodajGrupe(QStringLiteral("Nawigacja"));
    for (QAction* a : {actPierwszy, actPoprzedni, actNastepny, actOstatni}) nawigacja->DodajMaly(a);
    FSzukaj = new QLineEdit;
    FSzukaj->setObjectName(QStringLiteral("Szukaj"));
    FSzukaj->setMinimumWidth(180);
    FSzukaj->setClearButtonEnabled(true);
    baza->DodajGrupe(QStringLiteral("Wyszukiwanie"))->DodajPole(QStringLiteral("Szukaj :"), FSzukaj);
    TGrupaWstegi* typy = baza->DodajGrupe(QStringLiteral("Filtrowanie typów"));
    typy->DodajDuzy(actZaznaczWszystko);
    typy->DodajSeparator();
    for (const TPoleTypu& t : PolaTypow) {
        auto* c = new QCheckBox(QString::fromUtf8(t.Tekst));
        c->setObjectName(QStringLiteral("Typ") + TypyProste::Kod(t.Typ));
        c->setChecked(true);
        typy->DodajPole(QString(), c);
        FTypy[static_cast<size_t>(t.Typ)] = c;
        // Any click re-reads all eight boxes, so FiltrowaneTypy mirrors the checkboxes.
        connect(c, &QCheckBox::clicked, this, [this] {
            for (size_t i = 0; i < FTypy.size(); ++i) FiltrowaneTypy[i] = FTypy[i]->isChecked();
            Filtruj();
        });
    }
    baza->DodajGrupe(QStringLiteral("Wyjście"))->DodajDuzy(actZamknij);
    glowny->addWidget(FWstega);

    auto* lista = new QGroupBox(QStringLiteral("Lista elementów"));
    auto* ll = new QVBoxLayout(lista);
    FSiatka = new QTableView;
    FSiatka->setObjectName(QStringLiteral("SiatkaBazy"));
    FSiatka->setAccessibleName(lista->title());
    // Row count and row lookup read FRekordy live; the lookup gives null for an index out of
    // range.
    FModel = new TModelBazy(Kolumny(), [this] { return static_cast<int>(FRekordy.size()); },
                            [this](int i) { return i >= 0 && i < FRekordy.size() ? &FRekordy.at(i) : nullptr; }, this);
    FFiltr = new TFiltrBazy(FRekordy, this);
    FFiltr->setSourceModel(FModel);
    FSiatka->setModel(FFiltr);
    FSiatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    FSiatka->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FSiatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FSiatka->verticalHeader()->hide();
    FSiatka->verticalHeader()->setDefaultSectionSize(20);
    FSiatka->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    FSiatka->setContextMenuPolicy(Qt::CustomContextMenu);
    FSiatka->addAction(actKopiuj);
    auto* menu = new QMenu(this);
    menu->addActions({actKopiuj, actKopiujRekord, actKopiujTabele});
    menu->addSeparator();
    menu->addAction(actEksportuj);
    // The grid reports the click in viewport coordinates, so the popup position is mapped from the
    // viewport.
    connect(FSiatka, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(FSiatka->viewport()->mapToGlobal(p)); });
    ll->addWidget(FSiatka);
    glowny->addWidget(lista, 1);

    auto* szczegoly = new QGroupBox(QStringLiteral("Szczegóły wybranego elementu"));
    auto* ls = new QHBoxLayout(szczegoly);
    auto* siatkaPol = new QGridLayout;
    const std::pair<const char*, TPole> etykiety[] = {
        {"Nazwa elementu:", pNazwa},       {"Nazwa angielska elementu:", pNazwaAngielska},
        {"Indeks:", pIndeks},              {"Numer SAP:", pSAP},
        {"Numer EAN", pEAN},               {"Typ studni:", pTypStudni},
        {"Typ elementu:", pTypElementu},   {"Nazwa rysunku", pRysunek},
        {"H Min:", pHMin},                 {"H Max", pHMax},
        {"Cena katalogowa:", pCena},       {"Data stworzenia rekordu:", pDataUtworzenia},
        {"Data ostatniej zmiany rekordu:", pDataZmiany},
    };
    // One slot per field, left null for fields without an edit (the discount category);
    // ZmianaRekordu skips the nulls.
    FSzczegoly.fill(nullptr, Pola().size());
    int n = 0;
    for (const auto& [tekst, pole] : etykiety) {
        auto* e = new QLineEdit;
        e->setReadOnly(true);
        e->setObjectName(QStringLiteral("Pole") + QString::number(pole));
        e->setAccessibleName(QString::fromUtf8(tekst));
        FSzczegoly[pole] = e;
        const bool dlugie = pole == pNazwa || pole == pNazwaAngielska;
        // The two names take rows 0 and 1 across the full width; the rest fill two label-edit
        // pairs per row from row 2. For example, n = 3 (SAP) goes to row 2, column 2, and n = 12
        // (last change date) goes to row 7, column 0.
        const int wiersz = dlugie ? n : 2 + (n - 2) / 2;
        const int kolumna = dlugie ? 0 : ((n - 2) % 2) * 2;
        siatkaPol->addWidget(new QLabel(QString::fromUtf8(tekst)), wiersz, kolumna);
        siatkaPol->addWidget(e, wiersz, kolumna + 1, 1, dlugie ? 3 : 1);
        ++n;
    }
    auto* nawigator = new QHBoxLayout;
    for (QAction* a : {actPierwszy, actPoprzedni, actNastepny, actOstatni}) {
        auto* b = new QToolButton;
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        nawigator->addWidget(b);
    }
    nawigator->addStretch();
    auto* lewa = new QVBoxLayout;
    lewa->addLayout(siatkaPol);
    lewa->addLayout(nawigator);
    ls->addLayout(lewa, 3);
    auto* obraz = new QGroupBox(QStringLiteral("Rysunek"));
    FRysunek = new TObrazek(obraz);
    FRysunek->setObjectName(QStringLiteral("Rysunek"));
    FRysunek->setMinimumSize(180, 180);
    (new QVBoxLayout(obraz))->addWidget(FRysunek);
    ls->addWidget(obraz, 1);
    glowny->addWidget(szczegoly);
    setWidget(tresc);

    connect(FSzukaj, &QLineEdit::textChanged, this, &TElemForm::Filtruj);
    connect(actZaznaczWszystko, &QAction::triggered, this, [this] {
        for (QCheckBox* c : FTypy) c->setChecked(true);
        FiltrowaneTypy.fill(true);
        Filtruj();
    });
    connect(actPierwszy, &QAction::triggered, this, [this] { Przejdz(0); });
    // With no current row, row() is -1, so Previous asks for -2 and Next for 0; Przejdz clamps
    // both into range.
    connect(actPoprzedni, &QAction::triggered, this, [this] { Przejdz(FSiatka->currentIndex().row() - 1); });
    connect(actNastepny, &QAction::triggered, this, [this] { Przejdz(FSiatka->currentIndex().row() + 1); });
    connect(actOstatni, &QAction::triggered, this, [this] { Przejdz(FFiltr->rowCount() - 1); });
    connect(actZamknij, &QAction::triggered, this, &TElemForm::Zamknij);
    connect(actKopiuj, &QAction::triggered, this, &TElemForm::KopiujDoSchowka);
    connect(actKopiujRekord, &QAction::triggered, this, &TElemForm::KopiujRekordDoSchowka);
    connect(actKopiujTabele, &QAction::triggered, this, &TElemForm::KopiujTabeleDoSchowka);
    connect(actEksportuj, &QAction::triggered, this, &TElemForm::EksportujBaze);
    connect(FSiatka->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TElemForm::ZmianaRekordu);
    // Maximising, minimising or restoring changes what the main menu should offer for this window.
    connect(this, &QMdiSubWindow::windowStateChanged, this, [this] {
        if (FS.AktualizujMenu) FS.AktualizujMenu();
    });

    // Held as a function object so the file choice can be replaced. This default adds the
    // extension of the chosen filter when the typed name has none.
    WybierzPlikEksportu = [this](const QString& Folder, const QString& Nazwa) {
        // The overwrite question is the window's own.
        const QString xlsx = QStringLiteral("Excel (*.xlsx)"), xls = QStringLiteral("Excel 2003 (*.xls)");
        QString filtr = xlsx;
        QString plik = QFileDialog::getSaveFileName(this, QStringLiteral("Eksportuj całą bazę"), QDir(Folder).filePath(Nazwa),
                                                    xlsx + QStringLiteral(";;") + xls, &filtr, QFileDialog::DontConfirmOverwrite);
        if (!plik.isEmpty() && QFileInfo(plik).suffix().isEmpty()) plik += filtr == xls ? QStringLiteral(".xls") : QStringLiteral(".xlsx");
        return plik;
    };
    // Loads at once, so the table is filled before it is first shown.
    Wczytaj();
}

TElemForm::~TElemForm() = default;

void TElemForm::Wczytaj() {
    // Each map becomes a list in Pola() order; a key absent from a map gives an empty field.
    const QList<QMap<QString, QString>> wiersze = FS.Dane->DajListeElementowNaForme();
    FRekordy.clear();
    FRekordy.reserve(wiersze.size());
    for (const auto& w : wiersze) {
        QStringList r;
        for (const QString& p : Pola()) r.append(w.value(p));
        // The price is shown and copied as money: two decimals with the locale's separator.
        try {
            // A price that cannot be read stays as the raw text, and an empty one stays empty.
            if (!r[pCena].isEmpty()) r[pCena] = TKamzarComponent::FormatujCene(TDane::CzytajLiczbe(r[pCena]));
        } catch (const Exception&) {
        }
        FRekordy.append(r);
    }
    FModel->Przeladuj();
    StringGridAutoColWidths(FSiatka, 0);
    // The designed widths, widened where this font needs more.
    for (const auto& [kolumna, szerokosc] : {std::pair{1, 80}, std::pair{4, 50}, std::pair{5, 50}, std::pair{6, 96}})
        FSiatka->setColumnWidth(kolumna, std::max(szerokosc, FSiatka->columnWidth(kolumna)));
    // Selects the first visible row, so the details are filled after every load.
    Przejdz(0);
}

// Remembers the caller's window for Zamknij. Clearing the put-aside flag first stops changeEvent
// from minimising the window again while it is being shown.
void TElemForm::Pokaz(QWidget* Sender) {
    FNadawca = Sender;
    FOdlozona = false;
    // Every showing starts with all types shown, the boxes ticked to match.
    actZaznaczWszystko->trigger();
    // The last ribbon page is the catalogue page.
    FWstega->setCurrentIndex(FWstega->count() - 1);
    showMaximized();
    raise();
    if (auto* mdi = mdiArea()) mdi->setActiveSubWindow(this);
    FSiatka->setFocus();
    TFormHelpers::ResetScaling(this);
}

void TElemForm::Filtruj() {
    // FFiltr always holds the TFiltrBazy made in the constructor.
    auto* f = static_cast<TFiltrBazy*>(FFiltr);
    f->Ustaw(FSzukaj->text(), FiltrowaneTypy);
    // When the current row was filtered out, moves to the first visible one.
    if (!FSiatka->currentIndex().isValid()) Przejdz(0);
    // Refreshes the details even when no row is left; Rekord then gives an empty list and every
    // field is cleared.
    ZmianaRekordu();
}

int TElemForm::LiczbaWidocznych() const { return FFiltr->rowCount(); }

// Maps the visible row back to its record. An invalid index or a row out of range gives an empty
// list.
QStringList TElemForm::Rekord() const {
    const QModelIndex i = FSiatka->currentIndex();
    if (!i.isValid()) return {};
    return FRekordy.value(FFiltr->mapToSource(i).row());
}

// Does nothing on an empty view; otherwise it clamps the row and keeps the current column. For
// example, with 5 visible rows, Przejdz(7) selects row 4 and Przejdz(-1) selects row 0.
void TElemForm::Przejdz(int Wiersz) {
    if (FFiltr->rowCount() == 0) return;
    Wiersz = std::clamp(Wiersz, 0, FFiltr->rowCount() - 1);
    const int kolumna = std::max(0, FSiatka->currentIndex().column());
    FSiatka->setCurrentIndex(FFiltr->index(Wiersz, kolumna));
    FSiatka->scrollTo(FSiatka->currentIndex());
}

void TElemForm::ZmianaRekordu() {
    const QStringList r = Rekord();
    // r.value gives an empty string past the end of the record, so an empty record clears every
    // edit.
    for (int p = 0; p < FSzczegoly.size(); ++p)
        if (QLineEdit* e = FSzczegoly.at(p)) e->setText(r.value(p));
    // A record without a picture, or one that does not load, keeps the picture shown.
    if (!r.isEmpty() && !r.at(pRysunek).isEmpty() && FS.Stale) {
        // Picture names are relative to the program's picture folder.
        const QPixmap obraz(QDir(FS.Stale->FolderProgramuObrazki).filePath(r.at(pRysunek)));
        if (!obraz.isNull()) FRysunek->UstawObraz(obraz);
    }
}

QString TElemForm::TekstKomorki() const { return FSiatka->currentIndex().data(Qt::DisplayRole).toString(); }

// Every field of the current record, including those not shown in the table, each followed by a
// tab, so the text ends with a tab.
QString TElemForm::TekstRekordu() const {
    QString t;
    for (const QString& p : Rekord()) t += p + Tab;
    return t;
}

// Rows come in the order the view shows them, each with all fourteen fields tab-terminated and
// ending with CRLF. Afterwards the current row is set back to the first visible one, with grid
// updates held off throughout.
QString TElemForm::TekstTabeli() {
    FSiatka->setUpdatesEnabled(false);
    QString t;
    for (int w = 0; w < FFiltr->rowCount(); ++w) {
        for (const QString& p : FRekordy.at(FFiltr->mapToSource(FFiltr->index(w, 0)).row())) t += p + Tab;
        t += KoniecLinii;
    }
    Przejdz(0);
    FSiatka->setUpdatesEnabled(true);
    return t;
}

void TElemForm::KopiujDoSchowka() { QApplication::clipboard()->setText(TekstKomorki()); }
void TElemForm::KopiujRekordDoSchowka() { QApplication::clipboard()->setText(TekstRekordu()); }
void TElemForm::KopiujTabeleDoSchowka() { QApplication::clipboard()->setText(TekstTabeli()); }

// Proposes a file named from the database date in the last documents folder, asks before
// overwriting, exports, and then remembers the chosen folder.
void TElemForm::EksportujBaze() {
    TInterakcja& i = *FS.Interakcja;
    const QString folder = FS.Stale ? FS.Stale->FolderDokumentow : QString();
    QString plik;
    try {
        // A failure while building the proposed name is reported and ends the export.
        plik = WybierzPlikEksportu ? WybierzPlikEksportu(folder, TEksport::DajNazwePlikuBazy(FS.Dane->DataBazy(), teXLSX)) : QString();
    } catch (const Exception& e) {
        i.Komunikat(e.Message(), QStringLiteral("Błąd"), TIkona::Blad);
        return;
    }
    if (plik.isEmpty()) return;
    // The dialog's default extension: a bare typed name becomes a spreadsheet file.
    if (QFileInfo(plik).suffix().isEmpty()) plik += QStringLiteral(".xls");
    // The question is asked here because the file dialog is told not to confirm overwriting.
    if (QFileInfo::exists(plik) &&
        !i.PytanieTakNie(QStringLiteral("Plik o takiej nazwie istnieje na dysku. Czy go nadpisać?"), QStringLiteral("Pytanie"),
                         TIkona::Pytanie))
        return;
    try {
        // Any export failure is shown as one generic message, without its details.
        TEksport::EksportujBaze(*FS.Dane, plik);
    } catch (const Exception&) {
        i.Komunikat(QStringLiteral("Błąd zapisania pliku"), QStringLiteral("Uwaga"), TIkona::Blad);
        return;
    }
    i.Komunikat(QStringLiteral("Plik zapisany"), QStringLiteral("Zapisano"), TIkona::Informacja);
    // Stored with a trailing slash as the starting folder for the next export.
    if (FS.Stale) FS.Stale->FolderDokumentow = QFileInfo(plik).absolutePath() + QLatin1Char('/');
}

// close() goes through closeEvent, which only minimises. Then the window the browser was opened
// from, when it is an MDI child, is maximised and activated again.
void TElemForm::Zamknij() {
    close();
    if (auto* okno = qobject_cast<QMdiSubWindow*>(FNadawca.data())) {
        okno->showMaximized();
        if (auto* mdi = mdiArea()) mdi->setActiveSubWindow(okno);
        if (FS.AktualizujMenu) FS.AktualizujMenu();
    }
}

void TElemForm::changeEvent(QEvent* E) {
    QMdiSubWindow::changeEvent(E);
    // The frame maximises the next child when a maximised one closes; a browser put aside stays so.
    if (E->type() == QEvent::WindowStateChange && FOdlozona && !isMinimized())
        QMetaObject::invokeMethod(this, [this] {
            if (FOdlozona && !isMinimized()) {
                showMinimized();
                if (FS.AktualizujMenu) FS.AktualizujMenu();
            }
        }, Qt::QueuedConnection);
}

void TElemForm::closeEvent(QCloseEvent* E) {
    // Kept for the run: closing only puts the browser aside.
    E->ignore();
    FOdlozona = true;
    // Clears any maximised state before minimising, so the browser is minimised from a normal
    // state.
    setWindowState(Qt::WindowNoState);
    showMinimized();
    if (FS.AktualizujMenu) FS.AktualizujMenu();
}
