/*
 * A dialog that previews the wells a LandXML network would give, under rules the user edits: a
 * line per inner diameter, a wall type per pipe material, a cover class, what to do with a
 * diameter that has no line, and the default wall. Each user change calls Przelicz, which passes
 * the rules to the TGeneracjaSieci worker; its Wstawiono, Partia and Zakonczona signals fill the
 * preview with wells first and refused structures after them, and on completion a comparison with
 * a project that already holds the network. The add button is enabled only for a network generated
 * whole, and Reguly and ZapamietajReguly read the rules back from the widgets.
 */
#include "Projekt/TImportSieciForm.h"
#include "Helpers/FormyLiczby.h"

#include "Import/TImportSWMM.h"

#include "Helpers/TFormHelpers.h"

#include "Projekt/TKontekstProjektu.h"
#include "Projekt/TProjektForm.h"

#include "Eksport/TEksport.h"
#include "Eksport/TEksportSieci.h"
#include "Dokumenty/TDokumentProjektu.h"
#include "Dokumenty/ZastosujSiec.h"
#include "Encje/TElemList.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TypyProste.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Logi/TLog.h"
#include "Main/TPasekPracy.h"
#include "Platforma/Wyjatek.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Encje/LimityProjektu.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

std::function<bool(TImportSieciForm&)> TImportSieciForm::Wykonanie;
std::function<QString(bool)> TImportSieciForm::WybierzPlik;

namespace {

const QString PoZasadzie = QStringLiteral("(zasada ogólna)");

// The list price of the well: the preview's wells are outside any project, so no discount yet.
double CenaKatalogowa(const TStudnia& S) {
    // Unit price without discount times pieces, summed over elements and add-ons, then times the
    // well's count; e.g. elements of 100 × 2 and 50 × 1 in a well of 3 pieces give 750.
    double c = 0;
    for (int i = 0; i < S.CountElementyIDodatki(); ++i) {
        const TElement* e = S.DajElementAlboDodatek(i);
        c += e->CenaJednostkowaBezUpustu() * e->LSztuk();
    }
    return c * S.LiczbaSztuk();
}

QTableWidgetItem* Komorka(const QString& ATekst, Qt::Alignment AWyrownanie = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* k = new QTableWidgetItem(ATekst);
    // Preview and rule cells can be selected but never edited.
    k->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    k->setTextAlignment(AWyrownanie);
    return k;
}

// The wall types a material can be given, as the rule table offers them.
struct TScianaDoWyboru {
    const char* Tytul;
    // A reference into ScianaRury's strings, so that comparisons and combo data use the same
    // values as the rules.
    const QString& Sciana;
};
// This order is the order of each material combo's items.
const TScianaDoWyboru ScianyDoWyboru[] = {
    {"SW (gładka)", ScianaRury::SW}, {"QT (strukturalna)", ScianaRury::QT}, {"tuleja (ADAPTER)", ScianaRury::Adapter}};
// The text of the extra item for a material that has no wall in the rules; its data is an empty
// string.
const QString NieznanyMaterial = QStringLiteral("nieznany: ścianka domyślna");

// The pipe without what provides for it: "dopływ „P2” DN160 PVC 90°: króciec ..." -> "dopływ „P2” DN160 PVC 90°".
QString SamaRura(const QString& APolaczenie) {
    // Only the last ": " splits, so a colon earlier in a pipe's name stays; a text without one, or
    // starting with it, comes back whole.
    const qsizetype i = APolaczenie.lastIndexOf(QStringLiteral(": "));
    return i > 0 ? APolaczenie.left(i) : APolaczenie;
}

// Columns whose text can run long are kept to these widths, so that the notes stay in sight at
// 1366 pixels; their tooltips hold the whole text.
constexpr int MaksSzerokoscStanu = 280;
constexpr int MaksSzerokoscKinety = 230;
constexpr int MaksSzerokoscRur = 300;

// The default rules with the ones kept from the last import laid over them; a code no longer
// known keeps the default.
TRegulySieci RegulyStartowe(const TUstImportuSieci* AOstatnie) {
    TRegulySieci r = TRegulySieci::Domyslne();
    if (!AOstatnie) return r;
    // An empty code, or one that no longer converts, gives the default instead of throwing.
    const auto kod = []<typename E>(const QString& AKod, E ADomyslny) -> E {
        try {
            return AKod.isEmpty() ? ADomyslny : TypyProste::ZKoduDowolnaWielkosc<E>(AKod, QString());
        } catch (const EConvertError&) {
            return ADomyslny;
        }
    };
    r.Klasa = kod(AOstatnie->Klasa, r.Klasa);
    // Only SW or QT can be the default wall; any other stored value is ignored.
    if (AOstatnie->DomyslnaSciana == ScianaRury::SW || AOstatnie->DomyslnaSciana == ScianaRury::QT) r.DomyslnaSciana = AOstatnie->DomyslnaSciana;
    // A negative value means nothing was stored; 1 is true and any other non-negative value false.
    if (AOstatnie->WiekszaLinia >= 0) r.WiekszaLinia = AOstatnie->WiekszaLinia == 1;
    for (auto it = AOstatnie->Linie.begin(); it != AOstatnie->Linie.end(); ++it) {
        // An empty stored line means the user chose the general rule, so the default line for that
        // diameter is dropped.
        if (it.value().isEmpty()) {
            r.Linie.remove(it.key());
            continue;
        }
        try {
            r.Linie.insert(it.key(), TypyProste::ZKoduDowolnaWielkosc<TTypStudni>(it.value(), QString()));
        } catch (const EConvertError&) {
            // A line this program no longer has: the diameter keeps its default.
        }
    }
    // A material is restored only when its stored wall equals one of the three choices; any other
    // keeps the default rules' entry.
    for (auto it = AOstatnie->Materialy.begin(); it != AOstatnie->Materialy.end(); ++it)
        for (const TScianaDoWyboru& sc : ScianyDoWyboru)
            if (it.value() == sc.Sciana) r.Materialy.insert(it.key(), sc.Sciana);
    return r;
}

}  // namespace

TImportSieciForm::TImportSieciForm(TSiecLandXml Siec, const QString& Plik, const TDokumentProjektu* AProjekt, QWidget* Rodzic,
                                   const TUstImportuSieci* AOstatnie)
    : QDialog(Rodzic), FProjekt(AProjekt), FGeneracja(new TGeneracjaSieci(std::move(Siec), this)) {
    const TSiecLandXml& siec = FGeneracja->Siec();
    setWindowTitle(QStringLiteral("Import sieci (LandXML) - ") + QFileInfo(Plik).fileName());
    auto* uklad = new QVBoxLayout(this);

    auto* reguly = new QGroupBox(QStringLiteral("Zasady"), this);
    auto* ukladReguly = new QHBoxLayout(reguly);
    FLinie = new QTableWidget(0, 2, reguly);
    FLinie->setAccessibleName(QStringLiteral("Linia według średnicy"));
    FLinie->setHorizontalHeaderLabels({QStringLiteral("Średnica studni"), QStringLiteral("Linia")});
    FLinie->verticalHeader()->hide();
    FLinie->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FLinie->horizontalHeader()->setStretchLastSection(true);
    // One row per inner diameter in the file, standard ones with their line, others by the rule.
    const TRegulySieci domyslne = RegulyStartowe(AOstatnie);
    QList<int> srednice;
    for (const TStrukturaSieci& s : siec.Struktury) {
        // A diameter that gives no millimetre value becomes 0, so all such structures share one
        // row for 0.
        const int mm = LimityProjektu::MilimetrySrednicy(s.Wezel.SrednicaM).value_or(0);
        // Each diameter is listed once; the sort below puts the rows in rising order.
        if (!srednice.contains(mm)) srednice << mm;
    }
    std::sort(srednice.begin(), srednice.end());
    for (int mm : srednice) {
        const int w = FLinie->rowCount();
        FLinie->insertRow(w);
        // Shown in metres with three decimals, while the millimetres are kept in UserRole for
        // Reguly and ZapamietajReguly.
        auto* k = Komorka(Metry(mm / 1000.0, 3), Qt::AlignRight | Qt::AlignVCenter);
        k->setData(Qt::UserRole, mm);
        FLinie->setItem(w, 0, k);
        auto* cb = new QComboBox(FLinie);
        // -1 stands for the general rule; each type is stored as its enum index.
        cb->addItem(PoZasadzie, -1);
        for (int t = 0; t < TOpisTypu<TTypStudni>::Liczba; ++t) cb->addItem(TypyProste::Kod(static_cast<TTypStudni>(t)), t);
        // Without a remembered or default line, the first item, the general rule, stays selected.
        if (domyslne.Linie.contains(mm)) cb->setCurrentIndex(cb->findData(static_cast<int>(domyslne.Linie.value(mm))));
        // activated fires only on a user's choice, not on the setCurrentIndex above, so building
        // the rows starts no generation.
        connect(cb, &QComboBox::activated, this, &TImportSieciForm::Przelicz);
        FLinie->setCellWidget(w, 1, cb);
    }
    FLinie->setMinimumWidth(260);
    FLinie->setMaximumHeight(170);
    ukladReguly->addWidget(FLinie);

    // One row per material in the file (spellings that mean the same share a row), with the wall
    // type its sockets need; a material the rules do not know takes the default wall type.
    FMaterialy = new QTableWidget(0, 2, reguly);
    FMaterialy->setAccessibleName(QStringLiteral("Ścianka według materiału rury"));
    FMaterialy->setHorizontalHeaderLabels({QStringLiteral("Materiał rury"), QStringLiteral("Ścianka")});
    FMaterialy->verticalHeader()->hide();
    FMaterialy->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FMaterialy->horizontalHeader()->setStretchLastSection(true);
    QMap<QString, QStringList> materialy;
    for (const TRuraSieci& r : siec.Rury) {
        // The normalised name is the row's key, so that spellings meaning the same share a row; a
        // pipe whose key is empty gets no row.
        const QString klucz = TRegulySieci::ZnormalizujMaterial(r.Material);
        if (klucz.isEmpty()) continue;
        QStringList& pisownie = materialy[klucz];
        // Spellings are trimmed and listed once each; the row shows them joined with commas and
        // keeps the key in UserRole.
        if (!pisownie.contains(r.Material.trimmed())) pisownie << r.Material.trimmed();
    }
    for (auto it = materialy.constBegin(); it != materialy.constEnd(); ++it) {
        const int w = FMaterialy->rowCount();
        FMaterialy->insertRow(w);
        auto* k = Komorka(it.value().join(QStringLiteral(", ")));
        k->setData(Qt::UserRole, it.key());
        FMaterialy->setItem(w, 0, k);
        auto* cb = new QComboBox(FMaterialy);
        cb->setAccessibleName(QStringLiteral("Ścianka rury ") + it.value().first());
        for (const TScianaDoWyboru& sc : ScianyDoWyboru) cb->addItem(QString::fromUtf8(sc.Tytul), sc.Sciana);
        const QString sciana = domyslne.ScianaMaterialu(it.key());
        // Only a material that has no wall in the rules gets the extra item; Reguly then leaves it
        // out of the rules.
        if (sciana.isEmpty()) cb->addItem(NieznanyMaterial, QString());
        cb->setCurrentIndex(cb->findData(sciana));
        connect(cb, &QComboBox::activated, this, &TImportSieciForm::Przelicz);
        FMaterialy->setCellWidget(w, 1, cb);
    }
    FMaterialy->setMinimumWidth(300);
    FMaterialy->setMaximumHeight(170);
    ukladReguly->addWidget(FMaterialy);

    auto* pola = new QFormLayout;
    pola->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    FKlasa = new QComboBox(reguly);
    for (int k = 0; k < TOpisTypu<TKlasaZwienczenia>::Liczba; ++k) FKlasa->addItem(TypyProste::Kod(static_cast<TKlasaZwienczenia>(k)), k);
    // Items carry the class's enum index, so findData picks the class given by the starting rules.
    FKlasa->setCurrentIndex(FKlasa->findData(static_cast<int>(domyslne.Klasa)));
    FKlasa->setToolTip(QStringLiteral("Klasa studni, których plik nie opisuje własną klasą"));
    pola->addRow(QStringLiteral("Klasa zwieńczenia:"), FKlasa);
    FInnaSrednica = new QComboBox(reguly);
    FInnaSrednica->addItem(QStringLiteral("następna większa linia, z uwagą"), true);
    FInnaSrednica->addItem(QStringLiteral("odrzuć studnię"), false);
    pola->addRow(QStringLiteral("Średnica bez linii:"), FInnaSrednica);
    FDomyslnaSciana = new QComboBox(reguly);
    FDomyslnaSciana->addItem(QStringLiteral("SW (gładka)"), ScianaRury::SW);
    FDomyslnaSciana->addItem(QStringLiteral("QT (strukturalna)"), ScianaRury::QT);
    FDomyslnaSciana->setCurrentIndex(FDomyslnaSciana->findData(domyslne.DomyslnaSciana));
    // The data are booleans: findData(true) selects "next larger line, with a note", and false
    // selects rejecting the well.
    FInnaSrednica->setCurrentIndex(FInnaSrednica->findData(domyslne.WiekszaLinia));
    FDomyslnaSciana->setToolTip(QStringLiteral("Ścianka rur z materiałem nieznanym albo bez materiału"));
    pola->addRow(QStringLiteral("Ścianka domyślna:"), FDomyslnaSciana);
    auto* opis = new QLabel(QStringLiteral("Kineta według rur: DN i ścianka odpływu, kąt głównego dopływu (0°, 15°, 30°, 45°, 90°).\n"
                                           "Dodatkowe dopływy: króćce kinety na zamówienie albo wkładki in situ; kaskady z zestawem spadowym."),
                            reguly);
    opis->setWordWrap(true);
    opis->setEnabled(false);
    pola->addRow(opis);
    ukladReguly->addLayout(pola, 1);
    // A change to any of these three combos also starts a new generation.
    connect(FKlasa, &QComboBox::activated, this, &TImportSieciForm::Przelicz);
    connect(FInnaSrednica, &QComboBox::activated, this, &TImportSieciForm::Przelicz);
    connect(FDomyslnaSciana, &QComboBox::activated, this, &TImportSieciForm::Przelicz);
    uklad->addWidget(reguly);

    FPodglad = new QTableWidget(0, kLiczbaKolumn, this);
    FPodglad->setAccessibleName(QStringLiteral("Studnie sieci"));
    FPodglad->setHorizontalHeaderLabels({QStringLiteral("Studnia"), QStringLiteral("Wiersz"), QStringLiteral("W projekcie"), QStringLiteral("Typ"),
                                         QStringLiteral("Klasa"), QStringLiteral("Rz. terenu"), QStringLiteral("Rz. dna"), QStringLiteral("Wysokość"),
                                         QStringLiteral("Kineta / formularz"), QStringLiteral("Rury"), QStringLiteral("Cena katalogowa"),
                                         QStringLiteral("Uwagi")});
    FPodglad->setWordWrap(false);
    FPodglad->verticalHeader()->hide();
    FPodglad->setSelectionBehavior(QAbstractItemView::SelectRows);
    FPodglad->setAlternatingRowColors(true);
    FPodglad->horizontalHeader()->setStretchLastSection(true);
    // The state column stays hidden until a comparison with the project has states to show.
    FPodglad->setColumnHidden(kStan, true);
    uklad->addWidget(FPodglad, 1);

    // The generation's progress, shown while it runs or when it was stopped.
    auto* postep = new QHBoxLayout;
    FPostepOpis = new QLabel(this);
    FPasek = new QProgressBar(this);
    FPasek->setObjectName(QStringLiteral("PostepGeneracji"));
    FPasek->setFixedWidth(240);
    FPasek->setTextVisible(false);
    FPrzerwij = new QPushButton(QStringLiteral("Anuluj"), this);
    FPrzerwij->setObjectName(QStringLiteral("PrzerwijGeneracje"));
    FPrzerwij->setAutoDefault(false);
    postep->addWidget(FPostepOpis, 1);
    postep->addWidget(FPasek);
    postep->addWidget(FPrzerwij);
    uklad->addLayout(postep);
    connect(FPrzerwij, &QPushButton::clicked, this, [this] {
        // One button stops a running generation and, once it has stopped, resumes the wells still
        // missing; it is disabled until the cancel takes effect, and PokazPostep enables it again.
        if (FGeneracja->Trwa()) {
            FGeneracja->Anuluj();
            FPrzerwij->setEnabled(false);
            FPostepOpis->setText(QStringLiteral("Anulowanie…"));
        } else {
            FGeneracja->Wznow();
            PokazPostep();
        }
    });
    // The position argument is not needed; the change itself carries the rows before and after.
    connect(FGeneracja, &TGeneracjaSieci::Wstawiono, this, [this](int, const TZmianaWyniku& Z) { Wstawiono(Z); });
    connect(FGeneracja, &TGeneracjaSieci::Partia, this, [this] {
        // Refused rows follow the wells and the project's removed wells, so they are rebuilt from
        // that row, and only after a batch whose changes touched them.
        if (FOdrzuconeZmienione) WypelnijOdrzucone(static_cast<int>(Wynik().Studnie.size()) + FUsuniete);
        FOdrzuconeZmienione = false;
        // The columns take the first rows' widths at once, so that they do not jump at the end.
        if (!FSzerokosci) {
            FSzerokosci = true;
            DopasujKolumny();
        }
        PokazPostep();
    });
    connect(FGeneracja, &TGeneracjaSieci::Zakonczona, this, &TImportSieciForm::Zakonczono);

    auto* dol = new QHBoxLayout;
    FPodsumowanie = new QLabel(this);
    dol->addWidget(FPodsumowanie, 1);
    auto* przyciski = new QDialogButtonBox(this);
    FDodaj = przyciski->addButton(QStringLiteral("Dodaj do projektu"), QDialogButtonBox::AcceptRole);
    przyciski->addButton(QStringLiteral("Anuluj"), QDialogButtonBox::RejectRole);
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    dol->addWidget(przyciski);
    uklad->addLayout(dol);
    resize(1200, 700);
    // The reader's refusals are known before any well.
    WypelnijOdrzucone(0);
    // The first generation starts at once with the starting rules.
    Przelicz();
}

TImportSieciForm::~TImportSieciForm() = default;

TRegulySieci TImportSieciForm::Reguly() const {
    // Starts from the plain defaults, so the remembered rules take effect only through what the
    // widgets show.
    TRegulySieci r = TRegulySieci::Domyslne();
    for (int w = 0; w < FLinie->rowCount(); ++w) {
        const int mm = FLinie->item(w, 0)->data(Qt::UserRole).toInt();
        const int t = static_cast<QComboBox*>(FLinie->cellWidget(w, 1))->currentData().toInt();
        // A negative value (the general rule) removes the default line for that diameter.
        if (t >= 0)
            r.Linie.insert(mm, static_cast<TTypStudni>(t));
        else
            r.Linie.remove(mm);
    }
    for (int w = 0; w < FMaterialy->rowCount(); ++w) {
        const QString m = FMaterialy->item(w, 0)->data(Qt::UserRole).toString();
        const QString sciana = static_cast<QComboBox*>(FMaterialy->cellWidget(w, 1))->currentData().toString();
        // An empty value (the unknown-material item) takes the material out of the rules, so the
        // default wall applies to it.
        if (sciana.isEmpty())
            r.Materialy.remove(m);
        else
            r.Materialy.insert(m, sciana);
    }
    r.DomyslnaSciana = FDomyslnaSciana->currentData().toString();
    r.Klasa = static_cast<TKlasaZwienczenia>(FKlasa->currentData().toInt());
    r.WiekszaLinia = FInnaSrednica->currentData().toBool();
    return r;
}

// Stores codes rather than enum values; a diameter on the general rule is stored as an empty code,
// which RegulyStartowe reads back as a removal. Materials without a wall in the rules are removed
// from the settings, while entries for diameters and materials that this file lacks stay as they
// were.
void TImportSieciForm::ZapamietajReguly(TUstImportuSieci& AUstawienia) const {
    const TRegulySieci r = Reguly();
    AUstawienia.Klasa = TypyProste::Kod(r.Klasa);
    AUstawienia.DomyslnaSciana = r.DomyslnaSciana;
    AUstawienia.WiekszaLinia = r.WiekszaLinia ? 1 : 0;
    for (int w = 0; w < FLinie->rowCount(); ++w) {
        const int mm = FLinie->item(w, 0)->data(Qt::UserRole).toInt();
        AUstawienia.Linie.insert(mm, r.Linie.contains(mm) ? TypyProste::Kod(r.Linie.value(mm)) : QString());
    }
    for (int w = 0; w < FMaterialy->rowCount(); ++w) {
        const QString m = FMaterialy->item(w, 0)->data(Qt::UserRole).toString();
        if (r.Materialy.contains(m))
            AUstawienia.Materialy.insert(m, r.Materialy.value(m));
        else
            AUstawienia.Materialy.remove(m);
    }
}

void TImportSieciForm::Przelicz() {
    // Each call restarts the generation with the rules the widgets show now.
    FGeneracja->Generuj(Reguly());
    PokazPostep();
}

void TImportSieciForm::Czekaj() { FGeneracja->Czekaj(); }

void TImportSieciForm::PokazPostep() {
    const TGeneracjaSieci& g = *FGeneracja;
    const bool trwa = g.Trwa();
    // The text is shown while generating, after a stop that left wells, or after an error;
    // otherwise it is hidden.
    FPostepOpis->setVisible(trwa || g.Pozostalo() > 0 || !g.Blad().isEmpty());
    FPasek->setVisible(trwa);
    FPrzerwij->setVisible(trwa || g.Pozostalo() > 0);
    // Enabled on every refresh, which undoes the disabling done by a cancel click.
    FPrzerwij->setEnabled(true);
    if (trwa) {
        FPrzerwij->setText(QStringLiteral("Anuluj"));
        FPrzerwij->setToolTip(QStringLiteral("Przerwij generowanie studzienek"));
        FPasek->setRange(0, g.DoWygenerowania());
        FPasek->setValue(g.Wygenerowane());
        FPostepOpis->setText(QStringLiteral("Generowanie studzienek: %1 z %2…").arg(g.Wygenerowane()).arg(g.DoWygenerowania()));
        // Adding stays off while generating; after completion Podsumuj decides it.
        FDodaj->setEnabled(false);
        return;
    }
    FPrzerwij->setText(QStringLiteral("Generuj dalej"));
    FPrzerwij->setToolTip(QStringLiteral("Wygeneruj studzienki, których jeszcze brak"));
    QString opis;
    if (!g.Blad().isEmpty()) opis = QStringLiteral("Generowanie nie powiodło się: ") + g.Blad();
    // With 3 of 40 structures left the text reads "Generowanie przerwane: 3 z 40 studni …"; after
    // an error a space separates the two texts.
    if (g.Pozostalo() > 0)
        opis += (opis.isEmpty() ? QString() : QStringLiteral(" ")) +
                QStringLiteral("Generowanie przerwane: %1 z %2 studni nie jest jeszcze według zasad powyżej; do projektu można dodać tylko całą sieć.")
                    .arg(g.Pozostalo())
                    .arg(Siec().Struktury.size());
    FPostepOpis->setText(opis);
}

void TImportSieciForm::Wstawiono(const TZmianaWyniku& Z) {
    // Wells are the first rows, in the order of the result; the rows after them follow along.
    if (Z.Byla >= 0 && Z.Jest < 0) FPodglad->removeRow(Z.Byla);
    if (Z.Jest >= 0) {
        if (Z.Byla < 0) FPodglad->insertRow(Z.Jest);
        const TStudniaZSieci& z = Wynik().Studnie[static_cast<size_t>(Z.Jest)];
        WypelnijWiersz(Z.Jest, *z.Studnia, z.Struktura, z.Linia, z.Kineta, z.Polaczenia, z.Uwagi);
    }
    // Changes to the refusals add up until the next batch redraws them.
    FOdrzuconeZmienione = FOdrzuconeZmienione || Z.Odrzucone;
}

void TImportSieciForm::Zakonczono() {
    // Taken before the new comparison: a preview that showed states or removed wells last time
    // must be rebuilt even when this one shows none.
    const bool bylyStany = FStany || FUsuniete > 0;
    // A comparison is made only for a network generated whole and only when a project was given;
    // otherwise any earlier one is dropped.
    if (FGeneracja->Gotowa() && FProjekt)
        FPorownanie = TPorownanieSieci::Porownaj(*FProjekt->Projekt(), Wynik());
    else
        FPorownanie.reset();
    bool stany = FPorownanie && FPorownanie->Aktualizacja();
    // Even when this is not an update, any structure with differences makes the states worth
    // showing.
    if (FPorownanie && !stany)
        stany = std::any_of(FPorownanie->Zmiany.begin(), FPorownanie->Zmiany.end(), [](const TZmianaStruktury& Z) { return !Z.Roznice.isEmpty(); });
    // The comparison's states and the project's removed wells take every row; without them the
    // rows put in as they came stay.
    if (stany || bylyStany) {
        WypelnijPodglad();
    } else {
        FPodglad->setColumnHidden(kStan, true);
        DopasujKolumny();
        Podsumuj();
    }
    // Wells a stop left under the rules before are greyed, with the reason in their tooltip.
    if (FGeneracja->Pozostalo() > 0)
        for (size_t n = 0; n < Wynik().Studnie.size(); ++n) {
            // Only wells the stop left from the earlier rules are greyed; the rest are current.
            if (!FGeneracja->Pozostala(Wynik().Studnie[n].Indeks)) continue;
            for (int k = 0; k < FPodglad->columnCount(); ++k)
                if (QTableWidgetItem* i = FPodglad->item(static_cast<int>(n), k)) {
                    i->setForeground(QColor(150, 150, 150));
                    i->setToolTip(QStringLiteral("Studnia według poprzednich zasad: generowanie przerwane"));
                }
        }
    PokazPostep();
}

void TImportSieciForm::DopasujKolumny() {
    FPodglad->resizeColumnsToContents();
    // Every column first fits its content, then the three long columns are capped; e.g. a pipes
    // column of 420 pixels becomes 300.
    for (const auto& [k, maks] : {std::pair{kStan, MaksSzerokoscStanu}, {kKineta, MaksSzerokoscKinety}, {kRury, MaksSzerokoscRur}})
        if (FPodglad->columnWidth(k) > maks) FPodglad->setColumnWidth(k, maks);
}

void TImportSieciForm::WypelnijOdrzucone(int AOd) {
    // Refused structures at the end, in the colour of an error, so none goes unnoticed.
    const auto prawo = Qt::AlignRight | Qt::AlignVCenter;
    const QColor tlo(255, 224, 224);
    // The row count is set to the rows above plus the refusals, so any rows from AOd on are
    // overwritten or dropped.
    FPodglad->setRowCount(AOd + static_cast<int>(Wynik().Odrzucone.size()));
    int w = AOd;
    for (const TOdrzuconaStruktura& o : Wynik().Odrzucone) {
        // Every cell is created first, so that the texts and the background loop below always find
        // an item.
        for (int k = 0; k < FPodglad->columnCount(); ++k) FPodglad->setItem(w, k, Komorka(QString()));
        FPodglad->item(w, kStudnia)->setText(o.Nazwa);
        FPodglad->item(w, kWiersz)->setText(QString::number(o.Linia));
        FPodglad->item(w, kWiersz)->setTextAlignment(prawo);
        FPodglad->item(w, kUwagi)->setText(QStringLiteral("Odrzucona: ") + o.Powod);
        for (int k = 0; k < FPodglad->columnCount(); ++k) FPodglad->item(w, k)->setBackground(tlo);
        ++w;
    }
}

void TImportSieciForm::WypelnijWiersz(int w, const TStudnia& s, const QString& ANazwa, int ALinia, const QString& AKineta,
                                      const QStringList& APolaczenia, QStringList AUwagi) {
    const auto prawo = Qt::AlignRight | Qt::AlignVCenter;
    // Only errors and warnings are added to the notes; AUwagi is a copy, so the caller's list
    // stays untouched.
    for (const TKomunikat& k : *s.Komunikaty())
        if (k.TypKomunikatu == tkBlad || k.TypKomunikatu == tkOstrzezenie) AUwagi << k.Tekst;
    FPodglad->setItem(w, kStudnia, Komorka(ANazwa));
    // A line of 0 or less leaves the cell empty, as it is for the project's removed wells.
    FPodglad->setItem(w, kWiersz, Komorka(ALinia > 0 ? QString::number(ALinia) : QString(), prawo));
    FPodglad->setItem(w, kTyp, Komorka(s.TypStudniStr()));
    FPodglad->setItem(w, kKlasa, Komorka(s.KlasaZwienczeniaStr()));
    FPodglad->setItem(w, kRzTerenu, Komorka(Metry(s.RzTerenuM(), 3), prawo));
    FPodglad->setItem(w, kRzDna, Komorka(Metry(s.RzDnaM(), 3), prawo));
    FPodglad->setItem(w, kWysokosc, Komorka(Metry(s.HStudniM()), prawo));
    FPodglad->setItem(w, kKineta, Komorka(AKineta));
    if (!AKineta.isEmpty()) FPodglad->item(w, kKineta)->setToolTip(AKineta);
    // The pipes in one line; the tooltip adds what the well has for each of them.
    QStringList rury;
    for (const QString& p : APolaczenia) rury << SamaRura(p);
    FPodglad->setItem(w, kRury, Komorka(rury.join(QStringLiteral("; "))));
    if (!APolaczenia.isEmpty()) FPodglad->item(w, kRury)->setToolTip(APolaczenia.join(QLatin1Char('\n')));
    // A pipe with nothing to take it leaves the price short: marked as the grids mark it.
    const bool niepelna = s.CenaNiepelna();
    FPodglad->setItem(w, kCena, Komorka(TKamzarComponent::FormatujCene(CenaKatalogowa(s)) + QStringLiteral(" zł") +
                                            (niepelna ? QStringLiteral(" *") : QString()),
                                        prawo));
    if (niepelna) {
        FPodglad->item(w, kCena)->setToolTip(QStringLiteral("Cena niepełna: rura bez połączenia w studni"));
        FPodglad->item(w, kRury)->setBackground(QColor(255, 240, 200));
    }
    FPodglad->setItem(w, kUwagi, Komorka(AUwagi.join(QStringLiteral("; "))));
    if (!AUwagi.isEmpty()) FPodglad->item(w, kUwagi)->setToolTip(AUwagi.join(QLatin1Char('\n')));
}

void TImportSieciForm::WypelnijPodglad() {
    // Repainting is off while every row is rebuilt and is turned back on before the summary.
    FPodglad->setUpdatesEnabled(false);
    const TWynikSieci& wynik = Wynik();
    // The project's side: wells of the network that the file no longer has are listed too.
    FUsuniete = FPorownanie ? FPorownanie->Liczba(TStanStruktury::Usunieta) : 0;
    // Setting 0 first removes every old row with its items before the table is sized again.
    FPodglad->setRowCount(0);
    FPodglad->setRowCount(static_cast<int>(wynik.Studnie.size()) + FUsuniete);
    int w = 0;
    bool stany = FPorownanie && FPorownanie->Aktualizacja();
    for (size_t n = 0; n < wynik.Studnie.size(); ++n) {
        const TStudniaZSieci& z = wynik.Studnie[n];
        const TStudnia& s = *z.Studnia;
        // The comparison's entries are taken as paired with the result's wells, so entry n belongs
        // to well n.
        const TZmianaStruktury* zmiana = FPorownanie ? &FPorownanie->Zmiany[static_cast<int>(n)] : nullptr;
        // With a comparison, the project well's name replaces the file's structure name, which
        // then goes to the tooltip.
        WypelnijWiersz(w, s, zmiana ? zmiana->Nazwa : z.Struktura, z.Linia, z.Kineta, z.Polaczenia, z.Uwagi);
        if (zmiana) {
            QString stan = TPorownanieSieci::Tekst(zmiana->Stan);
            if (!zmiana->Roznice.isEmpty()) {
                stan += QStringLiteral(": ") + zmiana->Roznice.join(QStringLiteral("; "));
                stany = true;
            }
            FPodglad->setItem(w, kStan, Komorka(stan));
            FPodglad->item(w, kStan)->setToolTip(zmiana->Roznice.isEmpty() ? stan : zmiana->Roznice.join(QLatin1Char('\n')));
            if (zmiana->Nazwa != z.Struktura) FPodglad->item(w, kStudnia)->setToolTip(QStringLiteral("Struktura „%1” w pliku").arg(z.Struktura));
            // Highlighted when the well changed, or when the project knows it by another name than
            // the file.
            if (zmiana->Stan == TStanStruktury::Zmieniona || zmiana->Nazwa != z.Struktura)
                for (int k : {kStudnia, kStan}) FPodglad->item(w, k)->setBackground(QColor(255, 246, 200));
        }
        ++w;
    }
    // Wells of the project whose structures the file no longer has: they go with the update.
    const double spadek = Reguly().SpadekKaskadyM;
    if (FPorownanie)
        for (const TZmianaStruktury& z : FPorownanie->Zmiany) {
            if (z.Stan != TStanStruktury::Usunieta) continue;
            const TStudnia* s = FProjekt->Studnia(z.Studnia);
            if (!s) continue;
            const TElement* k = s->Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
            // The kineta column shows the index and name of the well's first kineta element, or
            // stays empty when it has none.
            WypelnijWiersz(w, *s, z.Nazwa, 0, k ? k->Indeks() + QLatin1Char(' ') + k->Nazwa() : QString(), TBudowaZSieci::OpisPolaczen(*s, spadek), {});
            FPodglad->setItem(w, kStan, Komorka(TPorownanieSieci::Tekst(z.Stan) + QStringLiteral(": ") + z.Roznice.join(QStringLiteral("; "))));
            for (int k = 0; k < FPodglad->columnCount(); ++k) {
                FPodglad->item(w, k)->setForeground(QColor(120, 120, 120));
                FPodglad->item(w, k)->setBackground(QColor(236, 236, 236));
            }
            ++w;
        }
    // The real number of removed wells written, which the next refusal redraw uses as its offset.
    FUsuniete = w - static_cast<int>(wynik.Studnie.size());
    WypelnijOdrzucone(w);
    FStany = stany;
    // The state column is shown only when some row carries differences or the network is an update
    // of the project.
    FPodglad->setColumnHidden(kStan, !stany);
    DopasujKolumny();
    FPodglad->setUpdatesEnabled(true);
    Podsumuj();
}

void TImportSieciForm::Podsumuj() {
    const TWynikSieci& wynik = Wynik();
    int zBledem = 0;
    double suma = 0;
    for (const TStudniaZSieci& z : wynik.Studnie) {
        // A well counts once however many error messages it has.
        if (z.Studnia->Komunikaty()->JestSygnal(TTypyKomunikatow{tkBlad})) ++zBledem;
        suma += CenaKatalogowa(*z.Studnia);
    }
    // A network not generated whole never goes into the project: an update would take the
    // structures missing for removed ones.
    const bool gotowa = FGeneracja->Gotowa();
    QString tekst;
    if (FPorownanie && FPorownanie->Aktualizacja()) {
        tekst = QStringLiteral("Sieć jest już w projekcie: %1; odrzuconych: %2.").arg(FPorownanie->Podsumowanie()).arg(wynik.Odrzucone.size());
        FDodaj->setText(QStringLiteral("Aktualizuj projekt"));
        // Enabled only for a whole network in which something is new, changed or removed; with 0
        // of each an update has nothing to do.
        FDodaj->setEnabled(gotowa && FPorownanie->Liczba(TStanStruktury::Nowa) + FPorownanie->Liczba(TStanStruktury::Zmieniona) +
                                         FPorownanie->Liczba(TStanStruktury::Usunieta) > 0);
    } else {
        tekst = (gotowa ? QStringLiteral("Studni do dodania: %1, odrzuconych: %2.") : QStringLiteral("Studni w podglądzie: %1, odrzuconych: %2."))
                    .arg(wynik.Studnie.size())
                    .arg(wynik.Odrzucone.size());
        FDodaj->setText(QStringLiteral("Dodaj do projektu"));
        // A whole network with at least one well can be added; the button text is reset after an
        // earlier update.
        FDodaj->setEnabled(gotowa && !wynik.Studnie.empty());
    }
    // The total is of list prices without discount, as in the preview's price column.
    tekst += QStringLiteral(" Razem według cen katalogowych: %1 zł.").arg(TKamzarComponent::FormatujCene(suma));
    if (zBledem > 0) tekst += QStringLiteral(" Z błędami sprawdzenia: %1.").arg(zBledem);
    FPodsumowanie->setText(tekst);
}
