#include "Projekt/TImportSieciForm.h"

#include "Helpers/TFormHelpers.h"

#include "Projekt/TProjektForm.h"

#include "Eksport/TEksportSieci.h"
#include "Encje/TElemList.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Logi/TLog.h"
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
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

std::function<bool(TImportSieciForm&)> TImportSieciForm::Wykonanie;
std::function<QString(bool)> TImportSieciForm::WybierzPlik;

namespace {

const QString PoZasadzie = QStringLiteral("(zasada ogólna)");

QString Metry(double AMetry, int AMiejsca = 2) { return QLocale().toString(AMetry, 'f', AMiejsca) + QStringLiteral(" m"); }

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

}  // namespace

TImportSieciForm::TImportSieciForm(TSiecLandXml Siec, const QString& Plik, QWidget* Rodzic) : QDialog(Rodzic), FSiec(std::move(Siec)) {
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
    const TRegulySieci domyslne = TRegulySieci::Domyslne();
    QList<int> srednice;
    for (const TStrukturaSieci& s : FSiec.Struktury) {
        const int mm = static_cast<int>(std::lround(s.Wezel.SrednicaM * 1000));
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
    auto* opis = new QLabel(QStringLiteral("Kineta według rur: DN odpływu i kąt między głównym dopływem a odpływem\n"
                                           "(0°, 15°, 30°, 45°, 90°), gdy katalog linii ją ma; inaczej kineta z definicji studni."),
                            reguly);
    opis->setEnabled(false);
    pola->addRow(opis);
    ukladReguly->addLayout(pola, 1);
    connect(FKlasa, &QComboBox::activated, this, &TImportSieciForm::Przelicz);
    connect(FInnaSrednica, &QComboBox::activated, this, &TImportSieciForm::Przelicz);
    uklad->addWidget(reguly);

    FPodglad = new QTableWidget(0, 10, this);
    FPodglad->setAccessibleName(QStringLiteral("Studnie sieci"));
    FPodglad->setHorizontalHeaderLabels({QStringLiteral("Studnia"), QStringLiteral("Wiersz"), QStringLiteral("Typ"), QStringLiteral("Klasa"),
                                         QStringLiteral("Rz. terenu"), QStringLiteral("Rz. dna"), QStringLiteral("Wysokość"),
                                         QStringLiteral("Kineta"), QStringLiteral("Cena katalogowa"), QStringLiteral("Uwagi")});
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
    r.Klasa = static_cast<TKlasaZwienczenia>(FKlasa->currentData().toInt());
    r.WiekszaLinia = FInnaSrednica->currentData().toBool();
    return r;
}

void TImportSieciForm::Przelicz() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        FWynik = FGenerator.Generuj(FSiec, Reguly());
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    WypelnijPodglad();
    QApplication::restoreOverrideCursor();
}

void TImportSieciForm::WypelnijPodglad() {
    FPodglad->setUpdatesEnabled(false);
    FPodglad->setRowCount(0);
    FPodglad->setRowCount(static_cast<int>(FWynik.Studnie.size() + static_cast<size_t>(FWynik.Odrzucone.size())));
    const auto prawo = Qt::AlignRight | Qt::AlignVCenter;
    int w = 0;
    int zBledem = 0;
    double suma = 0;
    for (const TStudniaZSieci& z : FWynik.Studnie) {
        const TStudnia& s = *z.Studnia;
        QStringList uwagi = z.Uwagi;
        for (const TKomunikat& k : *s.Komunikaty())
            if (k.TypKomunikatu == tkBlad || k.TypKomunikatu == tkOstrzezenie) uwagi << k.Tekst;
        if (s.Komunikaty()->JestSygnal(TTypyKomunikatow{tkBlad})) ++zBledem;
        const double cena = CenaKatalogowa(s);
        suma += cena;
        FPodglad->setItem(w, 0, Komorka(z.Struktura));
        FPodglad->setItem(w, 1, Komorka(QString::number(z.Linia), prawo));
        FPodglad->setItem(w, 2, Komorka(s.TypStudniStr()));
        FPodglad->setItem(w, 3, Komorka(s.KlasaZwienczeniaStr()));
        FPodglad->setItem(w, 4, Komorka(Metry(s.RzTerenuM(), 3), prawo));
        FPodglad->setItem(w, 5, Komorka(Metry(s.RzDnaM(), 3), prawo));
        FPodglad->setItem(w, 6, Komorka(Metry(s.HStudniM()), prawo));
        FPodglad->setItem(w, 7, Komorka(z.Kineta));
        FPodglad->setItem(w, 8, Komorka(TKamzarComponent::FormatujCene(cena) + QStringLiteral(" zł"), prawo));
        FPodglad->setItem(w, 9, Komorka(uwagi.join(QStringLiteral("; "))));
        if (!uwagi.isEmpty()) FPodglad->item(w, 9)->setToolTip(uwagi.join(QLatin1Char('\n')));
        ++w;
    }
    // Refused structures at the end, in the colour of an error, so none goes unnoticed.
    const QColor tlo(255, 224, 224);
    for (const TOdrzuconaStruktura& o : FWynik.Odrzucone) {
        FPodglad->setItem(w, 0, Komorka(o.Nazwa));
        FPodglad->setItem(w, 1, Komorka(QString::number(o.Linia), prawo));
        FPodglad->setItem(w, 9, Komorka(QStringLiteral("Odrzucona: ") + o.Powod));
        for (int k = 0; k < FPodglad->columnCount(); ++k) {
            if (!FPodglad->item(w, k)) FPodglad->setItem(w, k, Komorka(QString()));
            FPodglad->item(w, k)->setBackground(tlo);
        }
        ++w;
    }
    FPodglad->resizeColumnsToContents();
    FPodglad->setUpdatesEnabled(true);
    QString tekst = QStringLiteral("Studni do dodania: %1, odrzuconych: %2. Razem według cen katalogowych: %3 zł.")
                        .arg(FWynik.Studnie.size())
                        .arg(FWynik.Odrzucone.size())
                        .arg(TKamzarComponent::FormatujCene(suma));
    if (zBledem > 0) tekst += QStringLiteral(" Z błędami sprawdzenia: %1.").arg(zBledem);
    FPodsumowanie->setText(tekst);
    FDodaj->setEnabled(!FWynik.Studnie.empty());
}

void DodajPoleceniaSieci(TProjektForm& AOkno, TGrupaWstegi& AGrupa, TInterakcja* AInterakcja, const TListyIkon* AIkony, const QString& AFolder) {
    auto blad = [AInterakcja](const QString& ATekst) {
        Log().AddError(ATekst);
        if (AInterakcja) AInterakcja->Komunikat(ATekst, QStringLiteral("Błąd"), TIkona::Blad);
    };
    auto* import = new QAction(QStringLiteral("Importuj sieć (LandXML)"), &AOkno);
    import->setObjectName(QStringLiteral("actImportujSiec"));
    auto* eksport = new QAction(QStringLiteral("Eksport sieci (LandXML)"), &AOkno);
    eksport->setObjectName(QStringLiteral("actEksportSieci"));
    if (AIkony) {
        import->setIcon(AIkony->Ikona(NumeryIkon::Importuj));
        eksport->setIcon(AIkony->Ikona(NumeryIkon::Eksportuj));
    }
    QObject::connect(import, &QAction::triggered, &AOkno, [&AOkno, AFolder, blad] {
        Log().Add(QStringLiteral("ImportujSiec"));
        const QString plik = TImportSieciForm::WybierzPlik
                                 ? TImportSieciForm::WybierzPlik(false)
                                 : QFileDialog::getOpenFileName(&AOkno, QStringLiteral("Importuj sieć (LandXML)"), AFolder,
                                                                QStringLiteral("Sieci LandXML (*.xml *.landxml);;Wszystkie (*.*)"));
        if (plik.isEmpty()) return;
        try {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            std::unique_ptr<TImportSieciForm> okno;
            try {
                okno = std::make_unique<TImportSieciForm>(TImportSieci::CzytajPlik(plik), plik, &AOkno);
            } catch (...) {
                QApplication::restoreOverrideCursor();
                throw;
            }
            QApplication::restoreOverrideCursor();
            const bool tak = TImportSieciForm::Wykonanie ? TImportSieciForm::Wykonanie(*okno) : okno->exec() == QDialog::Accepted;
            if (!tak || okno->Wynik().Studnie.empty()) return;
            QList<const TStudnia*> kopie;
            for (const TStudniaZSieci& s : okno->Wynik().Studnie) kopie << s.Studnia.get();
            AOkno.UstawBiezacaStudnie(AOkno.Dokument().DodajStudnie(kopie));
            if (okno->Siec().Epsg) AOkno.Dokument().UstawUkladWspolrzednych(okno->Siec().Epsg);
        } catch (const Exception& e) {
            blad(e.Message());
        }
    });
    QObject::connect(eksport, &QAction::triggered, &AOkno, [&AOkno, AFolder, AInterakcja, blad] {
        Log().Add(QStringLiteral("EksportSieci"));
        try {
            const TEksportSieci e = TEksportSieci::Daj(*AOkno.Dokument().Projekt());
            const QString nazwa = QDir(AFolder).filePath(AOkno.Dokument().Projekt()->Nazwa() + QStringLiteral(".xml"));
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
    AOkno.addAction(eksport);
    AGrupa.DodajDuzy(import);
    AGrupa.DodajDuzy(eksport);
}
