#include "Projekt/TImportSieciForm.h"
#include "Helpers/FormyLiczby.h"

#include "Import/TImportSWMM.h"

#include "Helpers/TFormHelpers.h"

#include "Projekt/TProjektForm.h"

#include "Eksport/TEksport.h"
#include "Eksport/TEksportSieci.h"
#include "Dokumenty/TDokumentProjektu.h"
#include "Encje/TElemList.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TypyProste.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Logi/TLog.h"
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
    double c = 0;
    for (int i = 0; i < S.CountElementyIDodatki(); ++i) {
        const TElement* e = S.DajElementAlboDodatek(i);
        c += e->CenaJednostkowaBezUpustu() * e->LSztuk();
    }
    return c * S.LiczbaSztuk();
}

QTableWidgetItem* Komorka(const QString& ATekst, Qt::Alignment AWyrownanie = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* k = new QTableWidgetItem(ATekst);
    k->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    k->setTextAlignment(AWyrownanie);
    return k;
}

// The wall types a material can be given, as the rule table offers them.
struct TScianaDoWyboru {
    const char* Tytul;
    const QString& Sciana;
};
const TScianaDoWyboru ScianyDoWyboru[] = {
    {"SW (gładka)", ScianaRury::SW}, {"QT (strukturalna)", ScianaRury::QT}, {"tuleja (ADAPTER)", ScianaRury::Adapter}};
const QString NieznanyMaterial = QStringLiteral("nieznany: ścianka domyślna");

// The pipe without what provides for it: "dopływ „P2” DN160 PVC 90°: króciec ..." -> "dopływ „P2” DN160 PVC 90°".
QString SamaRura(const QString& APolaczenie) {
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
    const auto kod = []<typename E>(const QString& AKod, E ADomyslny) -> E {
        try {
            return AKod.isEmpty() ? ADomyslny : TypyProste::ZKoduDowolnaWielkosc<E>(AKod, QString());
        } catch (const EConvertError&) {
            return ADomyslny;
        }
    };
    r.Klasa = kod(AOstatnie->Klasa, r.Klasa);
    if (AOstatnie->DomyslnaSciana == ScianaRury::SW || AOstatnie->DomyslnaSciana == ScianaRury::QT) r.DomyslnaSciana = AOstatnie->DomyslnaSciana;
    if (AOstatnie->WiekszaLinia >= 0) r.WiekszaLinia = AOstatnie->WiekszaLinia == 1;
    for (auto it = AOstatnie->Linie.begin(); it != AOstatnie->Linie.end(); ++it) {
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
    for (auto it = AOstatnie->Materialy.begin(); it != AOstatnie->Materialy.end(); ++it)
        for (const TScianaDoWyboru& sc : ScianyDoWyboru)
            if (it.value() == sc.Sciana) r.Materialy.insert(it.key(), sc.Sciana);
    return r;
}

}  // namespace

TImportSieciForm::TImportSieciForm(TSiecLandXml Siec, const QString& Plik, const TDokumentProjektu* AProjekt, QWidget* Rodzic,
                                   const TUstImportuSieci* AOstatnie)
    : QDialog(Rodzic), FSiec(std::move(Siec)), FProjekt(AProjekt) {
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
    for (const TStrukturaSieci& s : FSiec.Struktury) {
        const int mm = LimityProjektu::MilimetrySrednicy(s.Wezel.SrednicaM).value_or(0);
        if (!srednice.contains(mm)) srednice << mm;
    }
    std::sort(srednice.begin(), srednice.end());
    for (int mm : srednice) {
        const int w = FLinie->rowCount();
        FLinie->insertRow(w);
        auto* k = Komorka(Metry(mm / 1000.0, 3), Qt::AlignRight | Qt::AlignVCenter);
        k->setData(Qt::UserRole, mm);
        FLinie->setItem(w, 0, k);
        auto* cb = new QComboBox(FLinie);
        cb->addItem(PoZasadzie, -1);
        for (int t = 0; t < TOpisTypu<TTypStudni>::Liczba; ++t) cb->addItem(TypyProste::Kod(static_cast<TTypStudni>(t)), t);
        if (domyslne.Linie.contains(mm)) cb->setCurrentIndex(cb->findData(static_cast<int>(domyslne.Linie.value(mm))));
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
    for (const TRuraSieci& r : FSiec.Rury) {
        const QString klucz = TRegulySieci::ZnormalizujMaterial(r.Material);
        if (klucz.isEmpty()) continue;
        QStringList& pisownie = materialy[klucz];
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
    uklad->addWidget(FPodglad, 1);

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
    Przelicz();
}

TImportSieciForm::~TImportSieciForm() = default;

TRegulySieci TImportSieciForm::Reguly() const {
    TRegulySieci r = TRegulySieci::Domyslne();
    for (int w = 0; w < FLinie->rowCount(); ++w) {
        const int mm = FLinie->item(w, 0)->data(Qt::UserRole).toInt();
        const int t = static_cast<QComboBox*>(FLinie->cellWidget(w, 1))->currentData().toInt();
        if (t >= 0)
            r.Linie.insert(mm, static_cast<TTypStudni>(t));
        else
            r.Linie.remove(mm);
    }
    for (int w = 0; w < FMaterialy->rowCount(); ++w) {
        const QString m = FMaterialy->item(w, 0)->data(Qt::UserRole).toString();
        const QString sciana = static_cast<QComboBox*>(FMaterialy->cellWidget(w, 1))->currentData().toString();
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        FWynik = FGenerator.Generuj(FSiec, Reguly());
        if (FProjekt)
            FPorownanie = TPorownanieSieci::Porownaj(*FProjekt, FWynik);
        else
            FPorownanie.reset();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    WypelnijPodglad();
    QApplication::restoreOverrideCursor();
}

void TImportSieciForm::WypelnijWiersz(int w, const TStudnia& s, const QString& ANazwa, int ALinia, const QString& AKineta,
                                      const QStringList& APolaczenia, QStringList AUwagi) {
    const auto prawo = Qt::AlignRight | Qt::AlignVCenter;
    for (const TKomunikat& k : *s.Komunikaty())
        if (k.TypKomunikatu == tkBlad || k.TypKomunikatu == tkOstrzezenie) AUwagi << k.Tekst;
    FPodglad->setItem(w, kStudnia, Komorka(ANazwa));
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
    FPodglad->setUpdatesEnabled(false);
    const bool aktualizacja = FPorownanie && FPorownanie->Aktualizacja();
    // The project's side: wells of the network that the file no longer has are listed too.
    const int usuniete = FPorownanie ? FPorownanie->Liczba(TStanStruktury::Usunieta) : 0;
    FPodglad->setRowCount(0);
    FPodglad->setRowCount(static_cast<int>(FWynik.Studnie.size()) + usuniete + static_cast<int>(FWynik.Odrzucone.size()));
    const auto prawo = Qt::AlignRight | Qt::AlignVCenter;
    int w = 0;
    int zBledem = 0;
    double suma = 0;
    bool stany = aktualizacja;
    for (size_t n = 0; n < FWynik.Studnie.size(); ++n) {
        const TStudniaZSieci& z = FWynik.Studnie[n];
        const TStudnia& s = *z.Studnia;
        if (s.Komunikaty()->JestSygnal(TTypyKomunikatow{tkBlad})) ++zBledem;
        suma += CenaKatalogowa(s);
        const TZmianaStruktury* zmiana = FPorownanie ? &FPorownanie->Zmiany[static_cast<int>(n)] : nullptr;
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
            WypelnijWiersz(w, *s, z.Nazwa, 0, k ? k->Indeks() + QLatin1Char(' ') + k->Nazwa() : QString(), TBudowaZSieci::OpisPolaczen(*s, spadek), {});
            FPodglad->setItem(w, kStan, Komorka(TPorownanieSieci::Tekst(z.Stan) + QStringLiteral(": ") + z.Roznice.join(QStringLiteral("; "))));
            for (int k = 0; k < FPodglad->columnCount(); ++k) {
                FPodglad->item(w, k)->setForeground(QColor(120, 120, 120));
                FPodglad->item(w, k)->setBackground(QColor(236, 236, 236));
            }
            ++w;
        }
    // Refused structures at the end, in the colour of an error, so none goes unnoticed.
    const QColor tlo(255, 224, 224);
    for (const TOdrzuconaStruktura& o : FWynik.Odrzucone) {
        FPodglad->setItem(w, kStudnia, Komorka(o.Nazwa));
        FPodglad->setItem(w, kWiersz, Komorka(QString::number(o.Linia), prawo));
        FPodglad->setItem(w, kUwagi, Komorka(QStringLiteral("Odrzucona: ") + o.Powod));
        for (int k = 0; k < FPodglad->columnCount(); ++k) {
            if (!FPodglad->item(w, k)) FPodglad->setItem(w, k, Komorka(QString()));
            FPodglad->item(w, k)->setBackground(tlo);
        }
        ++w;
    }
    FPodglad->setColumnHidden(kStan, !stany);
    FPodglad->resizeColumnsToContents();
    for (const auto& [k, maks] : {std::pair{kStan, MaksSzerokoscStanu}, {kKineta, MaksSzerokoscKinety}, {kRury, MaksSzerokoscRur}})
        if (FPodglad->columnWidth(k) > maks) FPodglad->setColumnWidth(k, maks);
    FPodglad->setUpdatesEnabled(true);

    QString tekst;
    if (aktualizacja) {
        tekst = QStringLiteral("Sieć jest już w projekcie: %1; odrzuconych: %2.").arg(FPorownanie->Podsumowanie()).arg(FWynik.Odrzucone.size());
        FDodaj->setText(QStringLiteral("Aktualizuj projekt"));
        FDodaj->setEnabled(FPorownanie->Liczba(TStanStruktury::Nowa) + FPorownanie->Liczba(TStanStruktury::Zmieniona) + usuniete > 0);
    } else {
        tekst = QStringLiteral("Studni do dodania: %1, odrzuconych: %2.").arg(FWynik.Studnie.size()).arg(FWynik.Odrzucone.size());
        FDodaj->setText(QStringLiteral("Dodaj do projektu"));
        FDodaj->setEnabled(!FWynik.Studnie.empty());
    }
    tekst += QStringLiteral(" Razem według cen katalogowych: %1 zł.").arg(TKamzarComponent::FormatujCene(suma));
    if (zBledem > 0) tekst += QStringLiteral(" Z błędami sprawdzenia: %1.").arg(zBledem);
    FPodsumowanie->setText(tekst);
}

void DodajPoleceniaSieci(TProjektForm& AOkno, TGrupaWstegi& AGrupa, TInterakcja* AInterakcja, const TListyIkon* AIkony, const QString& AFolder,
                         TUstawieniaZmienne* AZmienne) {
    auto blad = [AInterakcja](const QString& ATekst) {
        Log().AddError(ATekst);
        if (AInterakcja) AInterakcja->Komunikat(ATekst, QStringLiteral("Błąd"), TIkona::Blad);
    };
    auto* import = new QAction(QStringLiteral("Importuj sieć (LandXML)"), &AOkno);
    import->setObjectName(QStringLiteral("actImportujSiec"));
    auto* importSwmm = new QAction(QStringLiteral("Importuj sieć (SWMM)"), &AOkno);
    importSwmm->setObjectName(QStringLiteral("actImportujSiecSWMM"));
    auto* eksport = new QAction(QStringLiteral("Eksport sieci (LandXML)"), &AOkno);
    eksport->setObjectName(QStringLiteral("actEksportSieci"));
    if (AIkony) {
        import->setIcon(AIkony->Ikona(NumeryIkon::Importuj));
        importSwmm->setIcon(AIkony->Ikona(NumeryIkon::Importuj));
        eksport->setIcon(AIkony->Ikona(NumeryIkon::Eksportuj));
    }
    // LandXML and SWMM networks go through one preview and one way into the project.
    auto importuj = [&AOkno, AFolder, AZmienne, blad](const QString& ATytul, const QString& AFiltr, const std::function<TSiecLandXml(const QString&)>& ACzytaj) {
        Log().Add(QStringLiteral("ImportujSiec"));
        const QString plik = TImportSieciForm::WybierzPlik ? TImportSieciForm::WybierzPlik(false)
                                                           : QFileDialog::getOpenFileName(&AOkno, ATytul, AFolder, AFiltr);
        if (plik.isEmpty()) return;
        try {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            std::unique_ptr<TImportSieciForm> okno;
            try {
                okno = std::make_unique<TImportSieciForm>(ACzytaj(plik), plik, &AOkno.Dokument(), &AOkno, AZmienne ? &AZmienne->ImportSieci : nullptr);
            } catch (...) {
                QApplication::restoreOverrideCursor();
                throw;
            }
            QApplication::restoreOverrideCursor();
            const bool tak = TImportSieciForm::Wykonanie ? TImportSieciForm::Wykonanie(*okno) : okno->exec() == QDialog::Accepted;
            if (!tak) return;
            // The rules chosen are the next import's, however many wells they gave.
            if (AZmienne) {
                okno->ZapamietajReguly(AZmienne->ImportSieci);
                AZmienne->ZapiszImportSieci();
            }
            if (okno->Wynik().Studnie.empty()) return;
            // A first import, a name already taken and a network already in the project all go
            // the one way: compared again with the project as it is now, then one undo step.
            AOkno.Polecenie("ImportujSiec", [&] {
                const TPorownanieSieci p = TPorownanieSieci::Porownaj(AOkno.Dokument(), okno->Wynik());
                const auto zmienia = [](const TZmianaStruktury& Z) { return Z.Stan == TStanStruktury::Nowa || Z.Stan == TStanStruktury::Zmieniona; };
                const auto pierwsza = std::find_if(p.Zmiany.begin(), p.Zmiany.end(), zmienia);
                if (pierwsza == p.Zmiany.end() && p.Liczba(TStanStruktury::Usunieta) == 0) {
                    AOkno.Powiadom(QStringLiteral("Sieć w projekcie bez zmian"));
                    return;
                }
                p.Zastosuj(AOkno.Dokument(), okno->Wynik(), okno->Reguly());
                if (pierwsza == p.Zmiany.end()) return;
                const TDokumentProjektu& d = AOkno.Dokument();
                for (int i = 0; i < d.LiczbaStudni(); ++i)
                    if (const auto& w = d.Studnia(i)->WezelSieci(); w && w->Siec == pierwsza->Siec && w->Struktura == pierwsza->Struktura) {
                        AOkno.UstawBiezacaStudnie(i);
                        break;
                    }
                if (p.Aktualizacja()) AOkno.Powiadom(QStringLiteral("Sieć zaktualizowana: ") + p.Podsumowanie());
            });
            if (okno->Siec().Epsg) AOkno.Dokument().UstawUkladWspolrzednych(okno->Siec().Epsg);
        } catch (const Exception& e) {
            blad(e.Message());
        } catch (const std::bad_alloc&) {
            // The project is as it was: the file was read apart from it.
            blad(QStringLiteral("Nie zaimportowano sieci: za mało pamięci na odczyt pliku ") + plik);
        } catch (const std::exception& e) {
            blad(QStringLiteral("Nie zaimportowano sieci: ") + QString::fromLocal8Bit(e.what()));
        } catch (...) {
            blad(QStringLiteral("Nie zaimportowano sieci: nieznany błąd"));
        }
    };
    QObject::connect(import, &QAction::triggered, &AOkno, [importuj] {
        importuj(QStringLiteral("Importuj sieć (LandXML)"), QStringLiteral("Sieci LandXML (*.xml *.landxml);;Wszystkie (*.*)"),
                 [](const QString& APlik) { return TImportSieci::CzytajPlik(APlik); });
    });
    QObject::connect(importSwmm, &QAction::triggered, &AOkno, [importuj] {
        importuj(QStringLiteral("Importuj sieć (SWMM)"), QStringLiteral("Modele SWMM (*.inp);;Wszystkie (*.*)"),
                 [](const QString& APlik) { return TImportSWMM::CzytajPlik(APlik); });
    });
    QObject::connect(eksport, &QAction::triggered, &AOkno, [&AOkno, AFolder, AInterakcja, blad] {
        Log().Add(QStringLiteral("EksportSieci"));
        try {
            const TEksportSieci e = TEksportSieci::Daj(*AOkno.Dokument().Projekt());
            const QString nazwa = QDir(AFolder).filePath(TEksport::NazwaPlikuProjektu(AOkno.Dokument().Projekt()->Nazwa(), QStringLiteral("Sieć"), QStringLiteral("xml")));
            const QString plik = TImportSieciForm::WybierzPlik
                                     ? TImportSieciForm::WybierzPlik(true)
                                     : QFileDialog::getSaveFileName(&AOkno, QStringLiteral("Eksport sieci (LandXML)"), nazwa,
                                                                    QStringLiteral("Sieci LandXML (*.xml)"));
            if (plik.isEmpty()) return;
            TEksportSieci::Zapisz(TFormHelpers::ZRozszerzeniem(plik, QStringLiteral("xml")), e.Dokument);
            QString tekst = QStringLiteral("Zapisano sieć: studni %1, rur %2.").arg(e.LiczbaStruktur).arg(e.LiczbaRur);
            if (!e.Pominiete.isEmpty()) {
                tekst += QStringLiteral("\n\nPominięte studnie:");
                for (const TPominietaStudnia& p : e.Pominiete) tekst += QStringLiteral("\n%1: %2").arg(p.Nazwa, p.Powod);
            }
            if (AInterakcja) AInterakcja->Komunikat(tekst, QStringLiteral("Zapisano"), TIkona::Informacja);
        } catch (const Exception& e) {
            blad(e.Message());
        }
    });
    AOkno.addAction(import);
    AOkno.addAction(importSwmm);
    AOkno.addAction(eksport);
    AGrupa.DodajDuzy(import);
    AGrupa.DodajMaly(importSwmm);
    AGrupa.DodajDuzy(eksport);
}
