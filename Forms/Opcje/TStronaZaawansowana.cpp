/*
 * Builds the advanced page: undo history, rescue copy interval, cascade height, the buoyancy check
 * with its coefficients, and the button that clears local data. Pokaz fills the page from values
 * the window passes in; the getters and Zapisz(TUstDomyslne&) read it back, and the page keeps no
 * other copy. The buoyancy combo's two items start empty. UstawMetodeWyporu writes their text from
 * the current coefficients and runs on each coefficient or method change. It also enables only the
 * chosen method's coefficients. The clear button only emits WyczyscLokalne.
 */
#include "Opcje/TStronaZaawansowana.h"

#include "Opcje/PolaOpcji.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TStronaZaawansowana::TStronaZaawansowana(QWidget* Rodzic) : QWidget(Rodzic) {
    auto* lz = new QVBoxLayout(this);
    auto* historia = new QGroupBox(QStringLiteral("Historia / cofanie"));
    historia->setObjectName(QStringLiteral("Historia"));
    auto* lh = new QVBoxLayout(historia);
    FCofanieAktywne = PoleOpcji(lh, QStringLiteral("Cofanie aktywne"), "CofanieAktywne");
    auto* fh = new QFormLayout;
    FGlebokoscHistorii = new QSpinBox;
    FGlebokoscHistorii->setObjectName(QStringLiteral("GlebokoscHistorii"));
    FGlebokoscHistorii->setAccessibleName(QStringLiteral("Głębokość historii"));
    // QSpinBox clamps setValue to this range, so a stored depth of 0 shows as 1 and is saved as 1.
    FGlebokoscHistorii->setRange(1, 100);
    fh->addRow(QStringLiteral("Głębokość historii"), FGlebokoscHistorii);
    lh->addLayout(fh);
    auto* uwaga = new QLabel(QStringLiteral("Zmiany ustawień historii będą w pełni działały przy ponownym uruchomieniu programu."));
    uwaga->setWordWrap(true);
    lh->addWidget(uwaga);
    lz->addWidget(historia);
    auto* odzysk = new QGroupBox(QStringLiteral("Kopie ratunkowe"));
    odzysk->setObjectName(QStringLiteral("Odzysk"));
    auto* fo = new QFormLayout(odzysk);
    FMinutyKopii = new QSpinBox;
    FMinutyKopii->setObjectName(QStringLiteral("MinutyKopii"));
    FMinutyKopii->setAccessibleName(QStringLiteral("Kopia ratunkowa co (min, 0 = wyłączona)"));
    // 0 turns the copies off, as the label says; a larger stored value is clamped to
    // MaksMinutKopii.
    FMinutyKopii->setRange(0, MaksMinutKopii);
    fo->addRow(FMinutyKopii->accessibleName(), FMinutyKopii);
    lz->addWidget(odzysk);
    auto* siec = new QGroupBox(QStringLiteral("Studnie sieci kanalizacyjnej"));
    siec->setObjectName(QStringLiteral("Siec"));
    auto* fk = new QFormLayout(siec);
    FWysokoscKaskady = new QDoubleSpinBox;
    FWysokoscKaskady->setObjectName(QStringLiteral("WysokoscKaskady"));
    FWysokoscKaskady->setAccessibleName(QStringLiteral("Wysokość kaskady [m]"));
    FWysokoscKaskady->setToolTip(QStringLiteral("Dopływ wyżej nad dnem odpływu niż ta wysokość jest połączeniem kaskadowym"));
    FWysokoscKaskady->setDecimals(2);
    FWysokoscKaskady->setSingleStep(0.05);
    // Metres, 0 to 10, in steps of 0.05 and shown to two decimals.
    FWysokoscKaskady->setRange(0, 10);
    fk->addRow(FWysokoscKaskady->accessibleName(), FWysokoscKaskady);
    lz->addWidget(siec);
    auto* wypor = new QGroupBox(QStringLiteral("Wypór studni w wodzie gruntowej"));
    wypor->setObjectName(QStringLiteral("Wypor"));
    auto* fw = new QFormLayout(wypor);
    FMetodaWyporu = new QComboBox;
    FMetodaWyporu->setObjectName(QStringLiteral("MetodaWyporu"));
    FMetodaWyporu->setAccessibleName(QStringLiteral("Metoda sprawdzenia wyporu"));
    // Index 0 is the EN 1997-1 method and index 1 is the plain G ≥ k·W check. Pokaz and Zapisz map
    // WyporEurokod to index 0.
    FMetodaWyporu->addItems({QString(), QString()});
    fw->addRow(FMetodaWyporu->accessibleName(), FMetodaWyporu);
    // Each coefficient box is tied to UstawMetodeWyporu, so the method texts follow the values as
    // they are typed.
    const auto wspolczynnik = [&](const char* Nazwa, const QString& Opis, double Od, double Do) {
        auto* w = new QDoubleSpinBox;
        w->setObjectName(QLatin1String(Nazwa));
        w->setAccessibleName(Opis);
        w->setDecimals(2);
        w->setSingleStep(0.05);
        w->setRange(Od, Do);
        fw->addRow(Opis, w);
        connect(w, &QDoubleSpinBox::valueChanged, this, &TStronaZaawansowana::UstawMetodeWyporu);
        return w;
    };
    // Ranges: W from 1 to 2, G from 0.5 to 1, k from 1 to 3; values outside are clamped when
    // shown.
    FWspWyporu = wspolczynnik("WspWyporu", QStringLiteral("Współczynnik wyporu W"), 1, 2);
    FWspCiezaru = wspolczynnik("WspCiezaru", QStringLiteral("Współczynnik ciężaru G"), 0.5, 1);
    FWspProsty = wspolczynnik("WspProsty", QStringLiteral("Zapas G ≥ k·W, k"), 1, 3);
    connect(FMetodaWyporu, &QComboBox::currentIndexChanged, this, &TStronaZaawansowana::UstawMetodeWyporu);
    lz->addWidget(wypor);
    auto* czyszczenie = new QGroupBox(QStringLiteral("Czyszczenie ustawień lokalnych"));
    auto* lc = new QVBoxLayout(czyszczenie);
    // Lines that end in a blank go on in the next one; the label wraps them to its width.
    auto* opis = new QLabel(QStringLiteral(
        "Czyszczenie ustawień lokalnych spowoduje usunięcie wszystkich plików lokalnych programu.\n"
        "Zostaną usunięte ustawienia rabatów, skróty ostatnio otwieranych projektów, konfiguracja "
        "połączenia z internetem i inne.\n"
        "Operację należy wykonywać jedynie w przypadku deinstalacji programu w wersji przenośnej lub w "
        "przypadku nieprawidłowego działania programu ZAMB.\n"
        "\n"
        "Kliknięcie na przycisk \"Wyczyść ustawienia lokalne\" spowoduje zamknięcie wszystkich projektów "
        "(pytanie o zapisanie), usunięcie ustawień lokalnych i ostatecznie zamknięcie programu."));
    opis->setObjectName(QStringLiteral("OpisCzyszczenia"));
    opis->setWordWrap(true);
    lc->addWidget(opis);
    auto* wyczysc = new QPushButton(QStringLiteral("Wyczyść ustawienia lokalne"));
    wyczysc->setObjectName(QStringLiteral("WyczyscLokalne"));
    connect(wyczysc, &QPushButton::clicked, this, &TStronaZaawansowana::WyczyscLokalne);
    lc->addWidget(wyczysc, 0, Qt::AlignLeft);
    lz->addWidget(czyszczenie);
    lz->addStretch();
}

void TStronaZaawansowana::Pokaz(bool Cofanie, int Glebokosc, int MinutyKopii, const TUstDomyslne& Domysle) {
    FCofanieAktywne->setChecked(Cofanie);
    FGlebokoscHistorii->setValue(Glebokosc);
    FMinutyKopii->setValue(MinutyKopii);
    FWysokoscKaskady->setValue(Domysle.SpadekKaskadyM);
    FMetodaWyporu->setCurrentIndex(Domysle.WyporEurokod ? 0 : 1);
    FWspWyporu->setValue(Domysle.WyporWspWyporu);
    FWspCiezaru->setValue(Domysle.WyporWspCiezaru);
    FWspProsty->setValue(Domysle.WyporWspProsty);
    // setValue and setCurrentIndex emit nothing when the value stays the same, so the texts and
    // enabled boxes are set here explicitly.
    UstawMetodeWyporu();
}

bool TStronaZaawansowana::Cofanie() const { return FCofanieAktywne->isChecked(); }

int TStronaZaawansowana::Glebokosc() const { return FGlebokoscHistorii->value(); }

int TStronaZaawansowana::MinutyKopii() const { return FMinutyKopii->value(); }

void TStronaZaawansowana::Zapisz(TUstDomyslne& d) const {
    d.SpadekKaskadyM = FWysokoscKaskady->value();
    d.WyporEurokod = FMetodaWyporu->currentIndex() == 0;
    d.WyporWspWyporu = FWspWyporu->value();
    d.WyporWspCiezaru = FWspCiezaru->value();
    d.WyporWspProsty = FWspProsty->value();
}

void TStronaZaawansowana::UstawMetodeWyporu() {
    const QLocale l;
    // "1,0", "0,9", "1,25": one decimal at least, two at most.
    const auto liczba = [&](const QDoubleSpinBox* W) {
        QString t = l.toString(W->value(), 'f', 2);
        // Only one trailing zero is cut, so "1,00" keeps "1,0" and never becomes "1,".
        if (t.endsWith(QLatin1Char('0'))) t.chop(1);
        return t;
    };
    // Example: W 1.0 and G 0.9 give "EN 1997-1 (1,0·W ≤ 0,9·G)" under a Polish locale.
    FMetodaWyporu->setItemText(0, QStringLiteral("EN 1997-1 (%1·W ≤ %2·G)").arg(liczba(FWspWyporu), liczba(FWspCiezaru)));
    FMetodaWyporu->setItemText(1, QStringLiteral("G ≥ %1·W").arg(liczba(FWspProsty)));
    // The chosen method's coefficients are editable and the other's are greyed, yet Zapisz stores
    // all three.
    const bool eurokod = FMetodaWyporu->currentIndex() == 0;
    FWspWyporu->setEnabled(eurokod);
    FWspCiezaru->setEnabled(eurokod);
    FWspProsty->setEnabled(!eurokod);
}
