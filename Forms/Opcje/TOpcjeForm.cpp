#include "Opcje/TOpcjeForm.h"

#include "Aktualizacja/TFormAktualizacja.h"
#include "Encje/TKatalogModelu.h"
#include "Encje/TUpust.h"
#include "Encje/TWzorceUpustowList.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TSystemHelpers.h"
#include "Internet/TInternet.h"
#include "Logi/TLog.h"
#include "StartProgramu/TStartProgramu.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kUwaga = QStringLiteral("Uwaga");
const QString kBlad = QStringLiteral("Błąd");
const QString kInformacja = QStringLiteral("Informacja");

// Enter in an open percentage cell stores it and goes on to the next row, as it does on a closed one.
class TDelegatWartosci : public QStyledItemDelegate {
public:
    TDelegatWartosci(std::function<void()> Dalej, QObject* Rodzic) : QStyledItemDelegate(Rodzic), FDalej(std::move(Dalej)) {}

protected:
    bool eventFilter(QObject* Edytor, QEvent* E) override {
        auto* w = qobject_cast<QWidget*>(Edytor);
        if (w && E->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(E)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                Q_EMIT commitData(w);
                Q_EMIT closeEditor(w, QAbstractItemDelegate::NoHint);
                FDalej();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(Edytor, E);
    }

private:
    std::function<void()> FDalej;
};

QCheckBox* Pole(QLayout* L, const QString& Tekst, const char* Nazwa) {
    auto* c = new QCheckBox(Tekst);
    c->setObjectName(QLatin1String(Nazwa));
    L->addWidget(c);
    return c;
}

QLineEdit* Edycja(QFormLayout* L, const QString& Etykieta, const char* Nazwa) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(Nazwa));
    e->setAccessibleName(Etykieta);
    L->addRow(Etykieta, e);
    return e;
}
}  // namespace

QString TOpcjeForm::TekstUpustu(double Procent) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(Procent, 'f', 1) + QLatin1Char('%');
}

TOpcjeForm::TOpcjeForm(TSrodowiskoOpcji Srodowisko, QWidget* Rodzic)
    : QDialog(Rodzic), FS(std::move(Srodowisko)), FWzorceUpustow(new TWzorceUpustowList()) {
    Q_ASSERT(FS.Interakcja && FS.Zmienne);
    setObjectName(QStringLiteral("OpcjeForm"));
    setWindowTitle(QStringLiteral("Opcje programu"));
    setMinimumSize(470, 550);
    Wykonaj = [](QDialog& d) { return d.exec(); };

    FStrony = new QTabWidget(this);
    FStrony->setObjectName(QStringLiteral("Strony"));

    // "Ustawienia ogólne"
    auto* ogolne = new QWidget;
    auto* lo = new QVBoxLayout(ogolne);
    auto* komunikaty = new QGroupBox(QStringLiteral("Komunikaty"));
    auto* lk = new QVBoxLayout(komunikaty);
    FPytZamkProgr = Pole(lk, QStringLiteral("Potwierdzaj przy zamknięciu programu"), "PytZamkProgr");
    FPytZapStudDoProj = Pole(lk, QStringLiteral("Potwierdzaj zapisanie studzienki do projektu"), "PytZapStudDoProj");
    FPytZapisPrzyZamk = Pole(lk, QStringLiteral("Potwierdzaj zapisanie projektu przy zamknięciu"), "PytZapisPrzyZamk");
    FPytKasStud = Pole(lk, QStringLiteral("Potwierdzaj skasowanie studzienki"), "PytKasStud");
    FPytKasElem = Pole(lk, QStringLiteral("Potwierdzaj skasowanie elementu"), "PytKasElem");
    FInfoZapDoProj = Pole(lk, QStringLiteral("Informacja o zapisaniu studzienki do projektu"), "InfoZapDoProj");
    lo->addWidget(komunikaty);

    auto* internet = new QGroupBox(QStringLiteral("Internet"));
    auto* li = new QVBoxLayout(internet);
    auto* aktywny = new QHBoxLayout;
    FAktywny = new QCheckBox(QStringLiteral("Aktywuj połączenie z internetem"));
    FAktywny->setObjectName(QStringLiteral("Aktywny"));
    FSprawdzTeraz = new QPushButton(QStringLiteral("Sprawdź aktualizacje teraz"));
    FSprawdzTeraz->setObjectName(QStringLiteral("SprawdzTeraz"));
    aktywny->addWidget(FAktywny);
    aktywny->addStretch();
    aktywny->addWidget(FSprawdzTeraz);
    li->addLayout(aktywny);
    FPanelProxy = new QWidget;
    FPanelProxy->setObjectName(QStringLiteral("PanelProxy"));
    auto* lp = new QVBoxLayout(FPanelProxy);
    lp->setContentsMargins(16, 0, 0, 0);
    FProxy = Pole(lp, QStringLiteral("Połączenie przez serwer proxy"), "Proxy");
    FPanelSerwera = new QWidget;
    FPanelSerwera->setObjectName(QStringLiteral("PanelSerwera"));
    auto* ls = new QVBoxLayout(FPanelSerwera);
    ls->setContentsMargins(16, 0, 0, 0);
    auto* fs = new QFormLayout;
    FProxySerwer = Edycja(fs, QStringLiteral("serwer :"), "ProxySerwer");
    FProxyPort = Edycja(fs, QStringLiteral("port :"), "ProxyPort");
    ls->addLayout(fs);
    FProxyAutentykacja = Pole(ls, QStringLiteral("Autentykacja serwera proxy"), "ProxyAutentykacja");
    FPanelUzytkownika = new QWidget;
    FPanelUzytkownika->setObjectName(QStringLiteral("PanelUzytkownika"));
    auto* fu = new QFormLayout(FPanelUzytkownika);
    fu->setContentsMargins(16, 0, 0, 0);
    FProxyUzytkownik = Edycja(fu, QStringLiteral("użytkownik :"), "ProxyUzytkownik");
    FProxyHaslo = Edycja(fu, QStringLiteral("hasło :"), "ProxyHaslo");
    // The stored password never comes back into the window: the field shows only that there is
    // one, and typing replaces it.
    FProxyHaslo->setEchoMode(QLineEdit::Password);
    connect(FProxyHaslo, &QLineEdit::textEdited, this, [this] { FHasloZmienione = true; });
    ls->addWidget(FPanelUzytkownika);
    lp->addWidget(FPanelSerwera);
    li->addWidget(FPanelProxy);
    lo->addWidget(internet);
    lo->addStretch();
    for (QCheckBox* c : {FAktywny, FProxy, FProxyAutentykacja}) connect(c, &QCheckBox::clicked, this, &TOpcjeForm::UstawDostepnosc);
    connect(FSprawdzTeraz, &QPushButton::clicked, this, &TOpcjeForm::SprawdzAktualizacjeTeraz);
    FStrony->addTab(ogolne, QStringLiteral("Ustawienia ogólne"));

    // "Wzorce upustów"
    auto* wzorce = new QWidget;
    auto* lw = new QHBoxLayout(wzorce);
    auto* grupaWzorcow = new QGroupBox(QStringLiteral("Wzorce"));
    auto* lgw = new QVBoxLayout(grupaWzorcow);
    auto* przyciski = new QHBoxLayout;
    auto* dodaj = new QPushButton(QStringLiteral("Dodaj"));
    dodaj->setObjectName(QStringLiteral("Dodaj"));
    auto* usun = new QPushButton(QStringLiteral("Usuń"));
    usun->setObjectName(QStringLiteral("Usun"));
    przyciski->addWidget(dodaj);
    przyciski->addWidget(usun);
    lgw->addLayout(przyciski);
    FListaWzorcow = new QListWidget;
    FListaWzorcow->setObjectName(QStringLiteral("ListaWzorcow"));
    FListaWzorcow->setAccessibleName(grupaWzorcow->title());
    FListaWzorcow->installEventFilter(this);
    lgw->addWidget(FListaWzorcow);
    lw->addWidget(grupaWzorcow, 2);
    // The group's caption as the users know it.
    FSzczegoly = new QGroupBox(QStringLiteral("Szczególy"));
    FSzczegoly->setObjectName(QStringLiteral("Szczegoly"));
    auto* lsz = new QVBoxLayout(FSzczegoly);
    auto* fn = new QFormLayout;
    FNazwa = Edycja(fn, QStringLiteral("Nazwa"), "Nazwa");
    lsz->addLayout(fn);
    FWartosci = new QTableWidget(0, 2);
    FWartosci->setObjectName(QStringLiteral("Wartosci"));
    FWartosci->setHorizontalHeaderLabels({QStringLiteral("Typ upustu"), QStringLiteral("Wartość")});
    FWartosci->verticalHeader()->hide();
    FWartosci->verticalHeader()->setDefaultSectionSize(20);
    FWartosci->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FWartosci->setContextMenuPolicy(Qt::CustomContextMenu);
    FWartosci->installEventFilter(this);
    FWartosci->setItemDelegateForColumn(1, new TDelegatWartosci([this] { NastepnyWiersz(); }, FWartosci));
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("Wyczyść"), this, &TOpcjeForm::WyczyscUpusty);
    connect(FWartosci, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(FWartosci->viewport()->mapToGlobal(p)); });
    lsz->addWidget(FWartosci);
    lw->addWidget(FSzczegoly, 3);
    connect(dodaj, &QPushButton::clicked, this, &TOpcjeForm::DodajUpust);
    connect(usun, &QPushButton::clicked, this, &TOpcjeForm::UsunUpust);
    connect(FListaWzorcow, &QListWidget::currentRowChanged, this, &TOpcjeForm::WybranoWiersz);
    connect(FNazwa, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (!FAktywnyUpust) return;
        FAktywnyUpust->UstawNazwa(t);
        if (QListWidgetItem* w = FListaWzorcow->currentItem()) w->setText(t);
    });
    connect(FWartosci, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* i) {
        if (!FWypelnianie && i->column() == 1) ZmienionoWartosc(i->row());
    });
    FStrony->addTab(wzorce, QStringLiteral("Wzorce upustów"));

    // "Ustawienia zaawansowane"
    auto* zaawansowane = new QWidget;
    auto* lz = new QVBoxLayout(zaawansowane);
    auto* historia = new QGroupBox(QStringLiteral("Historia / cofanie"));
    historia->setObjectName(QStringLiteral("Historia"));
    auto* lh = new QVBoxLayout(historia);
    FCofanieAktywne = Pole(lh, QStringLiteral("Cofanie aktywne"), "CofanieAktywne");
    auto* fh = new QFormLayout;
    FGlebokoscHistorii = new QSpinBox;
    FGlebokoscHistorii->setObjectName(QStringLiteral("GlebokoscHistorii"));
    FGlebokoscHistorii->setAccessibleName(QStringLiteral("Głębokość historii"));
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
    FWysokoscKaskady->setRange(0, 10);
    fk->addRow(FWysokoscKaskady->accessibleName(), FWysokoscKaskady);
    lz->addWidget(siec);
    auto* wypor = new QGroupBox(QStringLiteral("Wypór studni w wodzie gruntowej"));
    wypor->setObjectName(QStringLiteral("Wypor"));
    auto* fw = new QFormLayout(wypor);
    FMetodaWyporu = new QComboBox;
    FMetodaWyporu->setObjectName(QStringLiteral("MetodaWyporu"));
    FMetodaWyporu->setAccessibleName(QStringLiteral("Metoda sprawdzenia wyporu"));
    FMetodaWyporu->addItems({QString(), QString()});
    fw->addRow(FMetodaWyporu->accessibleName(), FMetodaWyporu);
    const auto wspolczynnik = [&](const char* Nazwa, const QString& Opis, double Od, double Do) {
        auto* w = new QDoubleSpinBox;
        w->setObjectName(QLatin1String(Nazwa));
        w->setAccessibleName(Opis);
        w->setDecimals(2);
        w->setSingleStep(0.05);
        w->setRange(Od, Do);
        fw->addRow(Opis, w);
        connect(w, &QDoubleSpinBox::valueChanged, this, &TOpcjeForm::UstawMetodeWyporu);
        return w;
    };
    FWspWyporu = wspolczynnik("WspWyporu", QStringLiteral("Współczynnik wyporu W"), 1, 2);
    FWspCiezaru = wspolczynnik("WspCiezaru", QStringLiteral("Współczynnik ciężaru G"), 0.5, 1);
    FWspProsty = wspolczynnik("WspProsty", QStringLiteral("Zapas G ≥ k·W, k"), 1, 3);
    connect(FMetodaWyporu, &QComboBox::currentIndexChanged, this, &TOpcjeForm::UstawMetodeWyporu);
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
    connect(wyczysc, &QPushButton::clicked, this, &TOpcjeForm::WyczyscUstawieniaLokalne);
    lc->addWidget(wyczysc, 0, Qt::AlignLeft);
    lz->addWidget(czyszczenie);
    lz->addStretch();
    FStrony->addTab(zaawansowane, QStringLiteral("Ustawienia zaawansowane"));

    auto* dol = new QHBoxLayout;
    auto* domyslne = new QPushButton(QStringLiteral("Przywróć ustawienia domyślne"));
    domyslne->setObjectName(QStringLiteral("Domyslne"));
    auto* zapisz = new QPushButton(QStringLiteral("Zapisz i zamknij"));
    zapisz->setObjectName(QStringLiteral("Zapisz"));
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"));
    anuluj->setObjectName(QStringLiteral("Anuluj"));
    for (QPushButton* b : {domyslne, zapisz, anuluj}) b->setAutoDefault(false);
    dol->addWidget(domyslne);
    dol->addStretch();
    dol->addWidget(zapisz);
    dol->addWidget(anuluj);
    connect(domyslne, &QPushButton::clicked, this, &TOpcjeForm::Domyslne);
    connect(zapisz, &QPushButton::clicked, this, &TOpcjeForm::ZapiszOpcje);
    connect(anuluj, &QPushButton::clicked, this, &TOpcjeForm::reject);

    auto* glowny = new QVBoxLayout(this);
    glowny->addWidget(FStrony, 1);
    glowny->addLayout(dol);
    resize(560, 700);
}

TOpcjeForm::~TOpcjeForm() = default;

int TOpcjeForm::Uruchom() {
    setResult(0);
    Wypelnij();
    return Wykonanie ? Wykonanie(*this) : exec();
}

int TOpcjeForm::Pokaz() { return Uruchom(); }

int TOpcjeForm::PokazSkojarzenia() {
    FStrony->setCurrentIndex(1);
    return Uruchom();
}

void TOpcjeForm::showEvent(QShowEvent* E) {
    QDialog::showEvent(E);
    TFormHelpers::ResetScaling(this);
}

void TOpcjeForm::Wypelnij() {
    const TUstawieniaZmienne& u = *FS.Zmienne;
    WypelnijPola(u.Komunikaty, u.Internet, THistoriaUstawienia::Wlaczona, THistoriaUstawienia::DlugoscKolejki,
                 u.MinutyKopiiRatunkowej, u.Domysle);
}

void TOpcjeForm::WypelnijPola(const TUstKomunikaty& k, const TUstInternet& i, bool Cofanie, int Glebokosc, int MinutyKopii,
                              const TUstDomyslne& Domysle) {
    FWypelnianie = true;
    FWzorceUpustow->Assign(*FS.Zmienne->WzorceUpustow);
    FAktywnyUpust = FWzorceUpustow->Count() > 0 ? FWzorceUpustow->Items(0) : nullptr;
    PokazUpusty();
    if (FAktywnyUpust) FListaWzorcow->setCurrentRow(0);
    PokazSzczegolyUpustu();

    FPytZamkProgr->setChecked(k.PytZamkProgr);
    FPytZapStudDoProj->setChecked(k.PytZapStudDoProj);
    FPytZapisPrzyZamk->setChecked(k.PytZapisPrzyZamk);
    FPytKasStud->setChecked(k.PytKasStud);
    FPytKasElem->setChecked(k.PytKasElem);
    FInfoZapDoProj->setChecked(k.InfoZapDoProj);

    FAktywny->setChecked(i.Aktywny);
    FProxy->setChecked(i.Proxy);
    FProxySerwer->setText(i.ProxySerwer);
    FProxyPort->setText(QString::number(i.ProxyPort));
    FProxyAutentykacja->setChecked(i.ProxyAutentykacja);
    FProxyUzytkownik->setText(i.ProxyUzytkownik);
    FProxyHaslo->clear();
    // A password that differs from the stored one counts as typed: saving then stores it.
    FHasloZmienione = i.ProxyHaslo != FS.Zmienne->Internet.ProxyHaslo;
    FProxyHaslo->setText(FHasloZmienione ? i.ProxyHaslo : QString());
    FProxyHaslo->setPlaceholderText(!FHasloZmienione && !i.ProxyHaslo.isEmpty() ? QStringLiteral("(hasło zapisane)") : QString());
    UstawDostepnosc();

    FCofanieAktywne->setChecked(Cofanie);
    FGlebokoscHistorii->setValue(Glebokosc);
    FMinutyKopii->setValue(MinutyKopii);
    FWysokoscKaskady->setValue(Domysle.SpadekKaskadyM);
    FMetodaWyporu->setCurrentIndex(Domysle.WyporEurokod ? 0 : 1);
    FWspWyporu->setValue(Domysle.WyporWspWyporu);
    FWspCiezaru->setValue(Domysle.WyporWspCiezaru);
    FWspProsty->setValue(Domysle.WyporWspProsty);
    FWypelnianie = false;
    UstawMetodeWyporu();
}

// The method's caption shows the factors it applies; only its own factors can be changed.
void TOpcjeForm::UstawMetodeWyporu() {
    const QLocale l;
    // "1,0", "0,9", "1,25": one decimal at least, two at most.
    const auto liczba = [&](const QDoubleSpinBox* W) {
        QString t = l.toString(W->value(), 'f', 2);
        if (t.endsWith(QLatin1Char('0'))) t.chop(1);
        return t;
    };
    FMetodaWyporu->setItemText(0, QStringLiteral("EN 1997-1 (%1·W ≤ %2·G)").arg(liczba(FWspWyporu), liczba(FWspCiezaru)));
    FMetodaWyporu->setItemText(1, QStringLiteral("G ≥ %1·W").arg(liczba(FWspProsty)));
    const bool eurokod = FMetodaWyporu->currentIndex() == 0;
    FWspWyporu->setEnabled(eurokod);
    FWspCiezaru->setEnabled(eurokod);
    FWspProsty->setEnabled(!eurokod);
}

void TOpcjeForm::UstawDostepnosc() {
    TFormHelpers::EnableParent(FPanelProxy, FAktywny->isChecked());
    // Inner panels follow their own box only while the outer one is on.
    if (FAktywny->isChecked()) {
        TFormHelpers::EnableParent(FPanelSerwera, FProxy->isChecked());
        if (FProxy->isChecked()) TFormHelpers::EnableParent(FPanelUzytkownika, FProxyAutentykacja->isChecked());
    }
    FSprawdzTeraz->setEnabled(FAktywny->isChecked());
}

void TOpcjeForm::PokazUpusty() {
    const bool bylo = FWypelnianie;
    FWypelnianie = true;
    FListaWzorcow->clear();
    for (int i = 0; i < FWzorceUpustow->Count(); ++i) FListaWzorcow->addItem(FWzorceUpustow->Items(i)->Nazwa());
    // An empty list still shows its one (empty) row.
    if (FWzorceUpustow->Count() == 0) FListaWzorcow->addItem(QString());
    FWypelnianie = bylo;
}

void TOpcjeForm::PokazSzczegolyUpustu() {
    const bool bylo = FWypelnianie;
    FWypelnianie = true;
    FSzczegoly->setEnabled(FAktywnyUpust != nullptr);
    FNazwa->setText(FAktywnyUpust ? FAktywnyUpust->Nazwa() : QString());
    // The categories stay listed; without a template their values are grey.
    if (FAktywnyUpust) {
        const TUpustyList& u = FAktywnyUpust->Upusty();
        FWartosci->setRowCount(u.Count());
        for (int r = 0; r < u.Count(); ++r) {
            auto* nazwa = new QTableWidgetItem(u.Items(r)->Nazwa());
            nazwa->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            FWartosci->setItem(r, 0, nazwa);
            auto* wartosc = new QTableWidgetItem(TekstUpustu(u.Items(r)->Upust()));
            wartosc->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            wartosc->setForeground(Qt::black);
            FWartosci->setItem(r, 1, wartosc);
        }
    } else {
        for (int r = 0; r < FWartosci->rowCount(); ++r)
            if (QTableWidgetItem* w = FWartosci->item(r, 1)) w->setForeground(Qt::gray);
    }
    FWypelnianie = bylo;
}

void TOpcjeForm::WybranoWiersz(int Wiersz) {
    if (FWypelnianie) return;
    FAktywnyUpust = Wiersz >= 0 && Wiersz < FWzorceUpustow->Count() ? FWzorceUpustow->Items(Wiersz) : nullptr;
    PokazSzczegolyUpustu();
}

void TOpcjeForm::ZmienionoWartosc(int Wiersz) {
    if (!FAktywnyUpust || Wiersz < 0 || Wiersz >= FAktywnyUpust->Upusty().Count()) return;
    const QTableWidgetItem* w = FWartosci->item(Wiersz, 1);
    FAktywnyUpust->Upusty().Items(Wiersz)->UstawUpust(TUpust::DajUpustZTekstu(w ? w->text() : QString()));
    PokazSzczegolyUpustu();
}

void TOpcjeForm::DodajUpust() {
    FAktywnyUpust = FWzorceUpustow->DodajWzorzec(FInkrementer);
    PokazUpusty();
    FWypelnianie = true;
    FListaWzorcow->setCurrentRow(FWzorceUpustow->Count() - 1);
    FWypelnianie = false;
    PokazSzczegolyUpustu();
}

void TOpcjeForm::UsunUpust() {
    if (!FAktywnyUpust) return;
    const int wiersz = FListaWzorcow->currentRow();
    FWzorceUpustow->Remove(FAktywnyUpust);
    PokazUpusty();
    const int nowy = std::min(wiersz, FWzorceUpustow->Count() - 1);
    FAktywnyUpust = nowy >= 0 ? FWzorceUpustow->Items(nowy) : nullptr;
    FWypelnianie = true;
    FListaWzorcow->setCurrentRow(nowy);
    FWypelnianie = false;
    PokazSzczegolyUpustu();
}

void TOpcjeForm::WyczyscUpusty() {
    if (!FAktywnyUpust) return;
    FAktywnyUpust->WyczyscUpusty();
    PokazSzczegolyUpustu();
}

void TOpcjeForm::NastepnyWiersz() {
    if (FWartosci->rowCount() > 0) FWartosci->setCurrentCell((FWartosci->currentRow() + 1) % FWartosci->rowCount(), 1);
}

bool TOpcjeForm::eventFilter(QObject* Obiekt, QEvent* E) {
    if (E->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(E)->key();
        if (Obiekt == FListaWzorcow && k == Qt::Key_Insert) {
            DodajUpust();
            return true;
        }
        if (Obiekt == FListaWzorcow && k == Qt::Key_Delete) {
            UsunUpust();
            return true;
        }
        // Enter in the values moves to the next row, from the last one to the first (while a cell
        // is edited the keys go to its editor).
        if (Obiekt == FWartosci && (k == Qt::Key_Return || k == Qt::Key_Enter) && FWartosci->rowCount() > 0) {
            NastepnyWiersz();
            return true;
        }
    }
    return QDialog::eventFilter(Obiekt, E);
}

void TOpcjeForm::ZapiszOpcjeKomunikaty() {
    TUstKomunikaty& k = FS.Zmienne->Komunikaty;
    k.PytZamkProgr = FPytZamkProgr->isChecked();
    k.PytZapStudDoProj = FPytZapStudDoProj->isChecked();
    k.PytZapisPrzyZamk = FPytZapisPrzyZamk->isChecked();
    k.PytKasStud = FPytKasStud->isChecked();
    k.PytKasElem = FPytKasElem->isChecked();
    k.InfoZapDoProj = FInfoZapDoProj->isChecked();
    FS.Zmienne->ZapiszKomunikaty();
}

void TOpcjeForm::ZapiszOpcjeInternet() {
    TUstInternet& i = FS.Zmienne->Internet;
    i.Aktywny = FAktywny->isChecked();
    i.Proxy = FProxy->isChecked();
    i.ProxySerwer = FProxySerwer->text();
    bool ok = false;
    const int port = FProxyPort->text().trimmed().toInt(&ok);
    i.ProxyPort = ok ? port : 0;
    i.ProxyAutentykacja = FProxyAutentykacja->isChecked();
    i.ProxyUzytkownik = FProxyUzytkownik->text();
    if (FHasloZmienione) i.ProxyHaslo = FProxyHaslo->text();
    FS.Zmienne->ZapiszUstawieniaInternetu();
}

bool TOpcjeForm::ZapiszOpcjeUpusty() {
    try {
        FS.Zmienne->ZapiszWzorceUpustow(*FWzorceUpustow);
    } catch (const EUniqueConstraint&) {
        FS.Interakcja->Komunikat(QStringLiteral("Nie zapisano wzorców. Nazwy nie mogą się powtarzać"), kBlad, TIkona::Blad);
        return false;
    }
    return true;
}

void TOpcjeForm::ZapiszOpcjeHistoria() {
    THistoriaUstawienia::Wlaczona = FCofanieAktywne->isChecked();
    THistoriaUstawienia::DlugoscKolejki = FGlebokoscHistorii->value();
    FS.Zmienne->ZapiszIniUstawieniaHistorii();
}

void TOpcjeForm::ZapiszOpcjeOdzysk() {
    FS.Zmienne->MinutyKopiiRatunkowej = FMinutyKopii->value();
    FS.Zmienne->ZapiszUstawieniaOdzysku();
}

void TOpcjeForm::ZapiszOpcjeSieci() {
    TUstDomyslne& d = FS.Zmienne->Domysle;
    d.SpadekKaskadyM = FWysokoscKaskady->value();
    d.WyporEurokod = FMetodaWyporu->currentIndex() == 0;
    d.WyporWspWyporu = FWspWyporu->value();
    d.WyporWspCiezaru = FWspCiezaru->value();
    d.WyporWspProsty = FWspProsty->value();
    FS.Zmienne->ZapiszDomyslne();
}

void TOpcjeForm::ZapiszOpcje() {
    ZapiszOpcjeKomunikaty();
    ZapiszOpcjeInternet();
    if (!ZapiszOpcjeUpusty()) return;
    ZapiszOpcjeHistoria();
    ZapiszOpcjeOdzysk();
    ZapiszOpcjeSieci();
    FWzorceUpustow->Clear();
    FAktywnyUpust = nullptr;
    accept();
}

void TOpcjeForm::AnulujWzorceUpustow() {
    FWzorceUpustow->Clear();
    FAktywnyUpust = nullptr;
}

void TOpcjeForm::reject() {
    AnulujWzorceUpustow();
    QDialog::reject();
}

void TOpcjeForm::Domyslne() {
    TInterakcja& i = *FS.Interakcja;
    if (!i.PytanieTakNie(QStringLiteral("Przywrócenie ustawień fabrycznych spowoduje usunięcie aktualnych ustawień "
                                        "komunikatów, połączenia z internetem i wzorców upustów. Otwarte projekty "
                                        "zostaną zamknięte. Czy chcesz kontynuować?"),
                         kUwaga, TIkona::Ostrzezenie))
        return;
    Log().Add(QStringLiteral("Zamykanie projektów"));
    if (FS.ZamknijProjekty && !FS.ZamknijProjekty()) return;
    Log().Add(QStringLiteral("Resetowanie listy wzorców upustów"));
    TWzorceUpustowList::WyczyscBaze();
    const TOwned<TWzorceUpustowList> fabryczne = TWzorceUpustowList::CzytajListeFabryczna();
    fabryczne->ZapiszDoBazy();
    // The window then shows what the database now holds, so saving keeps the factory set.
    FS.Zmienne->WzorceUpustow->Assign(*fabryczne);
    Log().Add(QStringLiteral("Czyszczenie ustawień komunikatów i internetu"));
    // The factory values reach the settings only when the user saves.
    TUstKomunikaty k;
    k.Domyslne();
    TUstInternet n;
    n.Domyslne();
    WypelnijPola(k, n, true, THistoriaUstawienia::DomyslnaDlugoscKolejki, TUstawieniaZmienne::DomyslneMinutyKopii,
                 TUstDomyslne());
}

void TOpcjeForm::WyczyscUstawieniaLokalne() {
    TInterakcja& i = *FS.Interakcja;
    if (!i.PytanieTakNie(QStringLiteral("Czy na pewno chcesz wyczyścić ustawienia lokalne?"),
                         QStringLiteral("Czyszczenie ustawień i zamknięcie programu"), TIkona::Ostrzezenie))
        return;
    // Only the program's own local folder may go, whatever the settings name.
    if (!FS.Stale || !FS.Stale->FolderUzytkownikaBezpieczny()) {
        i.Komunikat(TStartProgramu::TekstOdmowyUsuniecia, kBlad, TIkona::Blad);
        return;
    }
    if (FS.ZamknijProjekty && !FS.ZamknijProjekty()) return;
    if (FS.ZamknijBaze) FS.ZamknijBaze();
    if (TSystemHelpers::RemoveFolder(FS.Stale->FolderUzytkownika))
        i.Komunikat(QStringLiteral("Ustawienia lokalne wyczyszczone. Program teraz zostanie zamknięty."), kInformacja,
                    TIkona::Informacja);
    else
        i.Komunikat(QStringLiteral("Błąd czyszczenia ustawień lokalnych. Skontaktuj się z producentem. Program teraz "
                                   "zostanie zamknięty"),
                    kBlad, TIkona::Blad);
    AnulujWzorceUpustow();
    QDialog::reject();
    if (FS.ZakonczProgram) FS.ZakonczProgram();
}

void TOpcjeForm::SprawdzAktualizacjeTeraz() {
    TInterakcja& i = *FS.Interakcja;
    if (!FS.Stale || !FS.Dane) return;
    // The check runs with the settings as they stand in the window, saved or not.
    TUstInternet u = FS.Zmienne->Internet;
    u.Aktywny = true;
    u.Proxy = FProxy->isChecked();
    u.ProxySerwer = FProxySerwer->text();
    u.ProxyPort = FProxyPort->text().trimmed().toInt();
    u.ProxyAutentykacja = FProxyAutentykacja->isChecked();
    u.ProxyUzytkownik = FProxyUzytkownik->text();
    if (FHasloZmienione) u.ProxyHaslo = FProxyHaslo->text();
    TInternet internet(FS.Stale->InternetHost, u, *FS.Dane);
    internet.SprawdzAktualizacje();
    if (internet.BladPobrania()) {
        i.Komunikat(QStringLiteral("Błąd przy pobieraniu danych z internetu"), kBlad, TIkona::Blad);
    } else if (internet.JestNowaWersja()) {
        TFormAktualizacja okno(FS.Stale->FolderProgramuObrazki, this);
        okno.UstawNowaWersje({internet.WersjaProgramu(), internet.Szczegoly(), internet.DataProgramu(),
                              internet.DataBazy(), internet.DataCennika(), internet.Odnosnik()});
        okno.Wypelnij({tfInfoAktProgramu});
        if (Wykonaj(okno) == QDialog::Accepted && FS.OtworzStrone && !internet.Odnosnik().isEmpty())
            FS.OtworzStrone(internet.Odnosnik());
    } else if (internet.JestAktualizacjaBazy()) {
        i.Komunikat(QStringLiteral("Aktualizacje bazy do pobrania. Zostaną wgrane przy następnym uruchomieniu programu."),
                    kInformacja, TIkona::Informacja);
    } else {
        i.Komunikat(QStringLiteral("Program i baza danych są aktualne."), kInformacja, TIkona::Informacja);
    }
}
