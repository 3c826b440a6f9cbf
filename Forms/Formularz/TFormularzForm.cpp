#include "Formularz/TFormularzForm.h"

#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TKatalogModelu.h"
#include "Helpers/FormyLiczby.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Helpers/TSiatkaKinet.h"
#include "Helpers/PonowienieAkcji.h"
#include "Historia/TWstrzymanieHistorii.h"
#include "Modele/TModelTabeli.h"
#include "Obr/TObrForm.h"
#include "Platforma/Wyjatek.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

using TModelKinet = TModelListy<TElement>;

// The position in the list travels in NumTag: the list's copies are the window's own.
const std::vector<TModelKinet::TKolumna>& KolumnyKinet() {
    static const std::vector<TModelKinet::TKolumna> k = {
        {{QStringLiteral("Indeks"), QStringLiteral("Indeks")}, [](const TElement& e) { return QVariant(e.Indeks()); }},
        {{QStringLiteral("SAP"), QStringLiteral("SAP")}, [](const TElement& e) { return QVariant(e.SAP()); }},
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, [](const TElement& e) { return QVariant(e.Nazwa()); }},
        {{QStringLiteral("Id"), QStringLiteral("Id"), TFormat::Calkowita}, [](const TElement& e) { return QVariant(e.NumTag()); }},
        {{QStringLiteral("Rodzaj Króćca"), QStringLiteral("RodzajKrocca")},
         [](const TElement& e) { return QVariant(e.RodzajKroccaKinety()); }},
        {{QStringLiteral("Średnica"), QStringLiteral("Srednica")}, [](const TElement& e) { return QVariant(e.SrednicaKinety()); }},
        {{QStringLiteral("Typ"), QStringLiteral("Typ")}, [](const TElement& e) { return QVariant(e.TypKinety()); }},
    };
    return k;
}

QString Srednica(int Mm) { return QString::number(Mm) + QStringLiteral(" mm"); }

QStringList ListaSrednic(const QList<int>& Wartosci) {
    QStringList l{QStringLiteral("(brak)")};
    for (int i = 1; i < Wartosci.size(); ++i) l.append(Srednica(Wartosci.at(i)));
    return l;
}

constexpr int SrednicyKroccow[] = {0, 160, 200};

int PozycjaKrocca(int Srednica) { return Srednica == 160 ? 1 : Srednica == 200 ? 2 : 0; }

QString BezPrzyrostka(QString Tekst, const QString& Przyrostek) {
    Tekst = Tekst.trimmed();
    if (Tekst.endsWith(Przyrostek.trimmed())) Tekst.chop(Przyrostek.trimmed().size());
    return Tekst.trimmed();
}

const QString kMetry = QStringLiteral(" m");
const QString kStopnie = QStringLiteral("°");

}  // namespace

QString TFormularzForm::TekstDlugosci(double Metry) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(Metry, 'f', 2) + kMetry;
}

bool TFormularzForm::Wykonaj(TElement& Element, TRodzajEdycji Rodzaj, const TKatalogFormularza& Katalog, QWidget* Rodzic) {
    TFormularzForm okno(Element, Rodzaj, Katalog, Rodzic);
    const int wynik = Wykonanie ? Wykonanie(okno) : okno.exec();
    return wynik == QDialog::Accepted;
}

TFormularzForm::TFormularzForm(TElement& Element, TRodzajEdycji Rodzaj, const TKatalogFormularza& Katalog, QWidget* Rodzic)
    : QDialog(Rodzic), FElementEdytowany(Element), FRodzajEdycji(Rodzaj), FKatalog(Katalog),
      FTyp(Element.TypFormularza()), FElementTymczasowy(new TElement(nullptr)),
      FListaKinetBazowych(new TElemList(nullptr, false)) {
    Q_ASSERT(FKatalog.Katalog);
    setObjectName(QStringLiteral("FormularzForm"));
    setWindowFlag(Qt::Tool);

    const TListyIkon ikony(FKatalog.FolderObrazkow);
    const auto akcja = [&](const char* nazwa, const QString& tekst, int ikona) {
        auto* a = new QAction(ikony.Ikona(ikona), tekst, this);
        a->setObjectName(QLatin1String(nazwa));
        addAction(a);
        return a;
    };
    actOK = akcja("actOK", QStringLiteral("OK"), NumeryIkon::KomunikatOK);
    actCofnij = akcja("actCofnij", QStringLiteral("Cofnij"), NumeryIkon::Cofnij);
    actCofnij->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actPonow = akcja("actPonow", QStringLiteral("Ponów"), -1);
    UstawPonow(*actPonow, &ikony);
    actAnuluj = akcja("actAnuluj", QStringLiteral("Anuluj"), NumeryIkon::Zamknij);
    connect(actOK, &QAction::triggered, this, &TFormularzForm::accept);
    connect(actCofnij, &QAction::triggered, this, &TFormularzForm::Cofnij);
    connect(actPonow, &QAction::triggered, this, &TFormularzForm::Ponow);
    connect(actAnuluj, &QAction::triggered, this, &TFormularzForm::reject);

    FWstega = new TWstega(this);
    TGrupaWstegi* edycja = FWstega->DodajStrone(QStringLiteral("Operacje"))->DodajGrupe(QStringLiteral("Edycja"));
    edycja->DodajDuzy(actOK);
    edycja->DodajDuzy(actCofnij);
    edycja->DodajDuzy(actPonow);
    edycja->DodajDuzy(actAnuluj);
    FNaglowek = new QLabel(this);
    FNaglowek->setObjectName(QStringLiteral("Naglowek"));
    QFont f = FNaglowek->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    FNaglowek->setFont(f);

    // Left: the base channel as a list and as pictures.
    FPanelKinet = new QGroupBox(QStringLiteral("Wybór kinety bazowej"), this);
    FKinety = new QTableView(FPanelKinet);
    FKinety->setObjectName(QStringLiteral("KinetyBazowe"));
    FKinety->setAccessibleName(FPanelKinet->title());
    FModelKinet = new TModelKinet(
        KolumnyKinet(), [this] { return FListaKinetBazowych->Count(); },
        [this](int i) { return static_cast<const TElement*>(FListaKinetBazowych->Items(i)); }, this);
    FKinety->setModel(FModelKinet);
    FKinety->setSelectionBehavior(QAbstractItemView::SelectRows);
    FKinety->setSelectionMode(QAbstractItemView::SingleSelection);
    FKinety->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FKinety->verticalHeader()->hide();
    FKinety->verticalHeader()->setDefaultSectionSize(20);
    FSiatka = new TSiatkaKinet;
    FSiatka->FolderObrazkow = FKatalog.FolderObrazkow;
    auto* przewijanie = new QScrollArea;
    przewijanie->setWidget(FSiatka);
    przewijanie->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* dzielnik = new QSplitter(Qt::Vertical, FPanelKinet);
    dzielnik->addWidget(FKinety);
    dzielnik->addWidget(przewijanie);
    dzielnik->setSizes({170, 300});
    auto* wybrany = new QGroupBox(QStringLiteral("Wybrany element"), FPanelKinet);
    auto* fw = new QFormLayout(wybrany);
    FWybranyIndeks = new QLineEdit(wybrany);
    FWybranyIndeks->setObjectName(QStringLiteral("WybranyIndeks"));
    FWybranaNazwa = new QLineEdit(wybrany);
    FWybranaNazwa->setObjectName(QStringLiteral("WybranaNazwa"));
    for (QLineEdit* e : {FWybranyIndeks, FWybranaNazwa}) e->setReadOnly(true);
    fw->addRow(QStringLiteral("Indeks"), FWybranyIndeks);
    fw->addRow(QStringLiteral("Nazwa"), FWybranaNazwa);
    auto* lk = new QVBoxLayout(FPanelKinet);
    lk->addWidget(dzielnik, 1);
    lk->addWidget(wybrany);
    FPanelKinet->setMinimumWidth(430);

    // Middle: the parameters.
    FPanelRysunku = new QGroupBox(QStringLiteral("Rysunek"), this);
    FRysunek = new TObrazek(FPanelRysunku);
    FRysunek->setObjectName(QStringLiteral("Rysunek"));
    FRysunek->setMinimumSize(120, 120);
    (new QVBoxLayout(FPanelRysunku))->addWidget(FRysunek);

    const auto pole = [this](QGroupBox* g, const QString& etykieta, QWidget* w, const char* nazwa) {
        w->setObjectName(QLatin1String(nazwa));
        w->setAccessibleName(etykieta);
        auto* fl = qobject_cast<QFormLayout*>(g->layout());
        if (!fl) fl = new QFormLayout(g);
        fl->addRow(etykieta, w);
        w->installEventFilter(this);
    };
    FPanelDlugosci = new QGroupBox(QStringLiteral("Długość rury"), this);
    FDlugosc = new QLineEdit;
    pole(FPanelDlugosci, QStringLiteral("Długość"), FDlugosc, "Dlugosc");

    FPanelKroccow = new QGroupBox(QStringLiteral("Dodatkowe króćce"), this);
    const QStringList krocce{QStringLiteral("(brak)"), Srednica(160), Srednica(200)};
    FKrociec1 = new QComboBox;
    FKrociec2 = new QComboBox;
    FKrociec1->addItems(krocce);
    FKrociec2->addItems(krocce);
    pole(FPanelKroccow, QStringLiteral("Króćiec 1"), FKrociec1, "Krociec1");
    pole(FPanelKroccow, QStringLiteral("Króciec 2"), FKrociec2, "Krociec2");

    FPanelTlocz = new QGroupBox(QStringLiteral("Króciec dopływu ciśnieniowego"), this);
    FSrednicaTlocz = new QComboBox;
    FMaterialTlocz = new QComboBox;
    FKatTlocz = new QLineEdit;
    pole(FPanelTlocz, QStringLiteral("Średnica"), FSrednicaTlocz, "SrednicaTlocz");
    pole(FPanelTlocz, QStringLiteral("Materiał"), FMaterialTlocz, "MaterialTlocz");
    pole(FPanelTlocz, QStringLiteral("Kąt α (-45 : 45)°"), FKatTlocz, "KatTlocz");
    FPanelGraw = new QGroupBox(QStringLiteral("Króciec odpływu grawitacyjnego"), this);
    FSrednicaGraw = new QComboBox;
    FMaterialGraw = new QComboBox;
    FKatGraw = new QLineEdit;
    pole(FPanelGraw, QStringLiteral("Średnica"), FSrednicaGraw, "SrednicaGraw");
    pole(FPanelGraw, QStringLiteral("Materiał"), FMaterialGraw, "MaterialGraw");
    pole(FPanelGraw, QStringLiteral("Kąt β (-5 : 5)°"), FKatGraw, "KatGraw");
    for (QComboBox* c : {FMaterialTlocz, FMaterialGraw}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->installEventFilter(this);
    }

    auto* parametry = new QGroupBox(QStringLiteral("Parametry"), this);
    FIloscSztuk = new QSpinBox;
    FIloscSztuk->setRange(1, 10000);
    FInfo = new QPlainTextEdit;
    FInfo->setTabChangesFocus(true);
    FInfo->setFixedHeight(70);
    pole(parametry, QStringLiteral("Ilość sztuk"), FIloscSztuk, "IloscSztuk");
    pole(parametry, QStringLiteral("Dodatkowe informacje"), FInfo, "DodatkoweInformacje");

    auto* przyciski = new QHBoxLayout;
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    anuluj->setObjectName(QStringLiteral("PrzyciskAnuluj"));
    FPrzyciskOK = new QPushButton(QStringLiteral("OK"), this);
    FPrzyciskOK->setObjectName(QStringLiteral("PrzyciskOK"));
    FPrzyciskOK->setDefault(false);
    FPrzyciskOK->setAutoDefault(false);
    anuluj->setAutoDefault(false);
    connect(anuluj, &QPushButton::clicked, actAnuluj, &QAction::trigger);
    connect(FPrzyciskOK, &QPushButton::clicked, actOK, &QAction::trigger);
    przyciski->addStretch();
    przyciski->addWidget(anuluj);
    przyciski->addWidget(FPrzyciskOK);

    auto* srodek = new QVBoxLayout;
    srodek->addWidget(FPanelRysunku, 1);
    srodek->addWidget(FPanelDlugosci);
    srodek->addWidget(FPanelKroccow);
    srodek->addWidget(FPanelTlocz);
    srodek->addWidget(FPanelGraw);
    srodek->addWidget(parametry);
    srodek->addLayout(przyciski);
    auto* srodekW = new QWidget(this);
    srodekW->setLayout(srodek);
    srodekW->setFixedWidth(300);

    // Right: the schematic drawing.
    FPanelSchematu = new QGroupBox(QStringLiteral("Schemat"), this);
    FSchemat = new TObrazek(FPanelSchematu);
    FSchemat->setObjectName(QStringLiteral("Schemat"));
    FSchemat->setCursor(Qt::PointingHandCursor);
    FSchemat->setToolTip(QStringLiteral("Kliknij aby zobaczyć w nowym oknie"));
    FSchemat->setMinimumSize(260, 360);
    FSchemat->installEventFilter(this);
    (new QVBoxLayout(FPanelSchematu))->addWidget(FSchemat);

    auto* tresc = new QHBoxLayout;
    tresc->addWidget(FPanelKinet, 1);
    tresc->addWidget(srodekW);
    tresc->addWidget(FPanelSchematu, 1);
    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 6);
    glowny->setMenuBar(FWstega);
    auto* reszta = new QVBoxLayout;
    reszta->setContentsMargins(8, 4, 8, 0);
    reszta->addWidget(FNaglowek);
    reszta->addLayout(tresc, 1);
    glowny->addLayout(reszta, 1);

    // Edits.
    connect(FDlugosc, &QLineEdit::editingFinished, this, &TFormularzForm::ZatwierdzDlugosc);
    connect(FKatTlocz, &QLineEdit::editingFinished, this,
            [this] { ZatwierdzKat(FKatTlocz, FElementTymczasowy->ParamNaZamowienie.RozpKatKinetyTlocz, 45); });
    connect(FKatGraw, &QLineEdit::editingFinished, this,
            [this] { ZatwierdzKat(FKatGraw, FElementTymczasowy->ParamNaZamowienie.RozpKatKinetyGraw, 5); });
    // Enter moves on to the next field.
    for (QLineEdit* e : {FDlugosc, FKatTlocz, FKatGraw})
        connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(FMaterialTlocz->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ZatwierdzMaterial(FMaterialTlocz, FElementTymczasowy->ParamNaZamowienie.RozpMaterialKinetyTlocz); });
    connect(FMaterialGraw->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ZatwierdzMaterial(FMaterialGraw, FElementTymczasowy->ParamNaZamowienie.RozpMaterialKinetyGraw); });
    connect(FMaterialTlocz, &QComboBox::activated, this,
            [this] { ZatwierdzMaterial(FMaterialTlocz, FElementTymczasowy->ParamNaZamowienie.RozpMaterialKinetyTlocz); });
    connect(FMaterialGraw, &QComboBox::activated, this,
            [this] { ZatwierdzMaterial(FMaterialGraw, FElementTymczasowy->ParamNaZamowienie.RozpMaterialKinetyGraw); });
    const auto wybor = [this](QComboBox* c, auto&& ustaw) {
        connect(c, &QComboBox::activated, this, [this, ustaw](int i) {
            if (FWypelnianie) return;
            ustaw(FElementTymczasowy->ParamNaZamowienie, i);
            Zmieniono();
        });
    };
    wybor(FKrociec1, [](TParametryNaZamowienie& p, int i) { p.SredniceKroccow[0] = SrednicyKroccow[std::clamp(i, 0, 2)]; });
    wybor(FKrociec2, [](TParametryNaZamowienie& p, int i) { p.SredniceKroccow[1] = SrednicyKroccow[std::clamp(i, 0, 2)]; });
    wybor(FSrednicaTlocz, [](TParametryNaZamowienie& p, int i) { p.RozpSrednicaKinetyTlocz = TParametryNaZamowienie::DajSrednKinTlocz(i); });
    wybor(FSrednicaGraw, [](TParametryNaZamowienie& p, int i) { p.RozpSrednicaKinetyGraw = TParametryNaZamowienie::DajSrednKinGraw(i); });
    connect(FIloscSztuk, &QSpinBox::valueChanged, this, [this](int v) {
        if (FWypelnianie) return;
        FElementTymczasowy->UstawLSztuk(v);
        AktualizujWstege();
    });
    connect(FSiatka, &TSiatkaKinet::WybranoKinete, this, [this](int i) { WybierzWiersz(i); });
    connect(FKinety->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { ZmianaWiersza(i.row()); });

    // The copy.
    if (FRodzajEdycji == reNowa) {
        FElementTymczasowy->Assign(&Element);
        FElementTymczasowy->ParamNaZamowienie.UstawHM(1.0);
        FElementTymczasowy->UstawKinetaNaZamowienie(new TElement(nullptr));
    } else {
        FElementTymczasowy->Assign(&Element);
    }
    Inicjuj();
    Aktualizuj();
    TFormHelpers::ResetScaling(this);
}

TFormularzForm::~TFormularzForm() {
    // Nothing may record into a history that is going.
    if (FElementTymczasowy) FElementTymczasowy->UstawOnZmieniono({});
}

void TFormularzForm::Inicjuj() {
    FWypelnianie = true;
    const QString nazwa = FElementEdytowany.Nazwa() + QStringLiteral(" (") + FElementEdytowany.SAP() + QLatin1Char(')');
    // The ribbon's caption is the window's title bar.
    setWindowTitle(QStringLiteral("Formularz : Parametry elementu na indywidualne zamówienie - ") + nazwa);
    FNaglowek->setText(QStringLiteral("Formularz : ") + nazwa);

    FKatalog.Katalog->CzytajListeElementowFormularza(FListaKinetBazowych.get(), FElementEdytowany.Indeks());
    for (int i = 0; i < FListaKinetBazowych->Count(); ++i) FListaKinetBazowych->Items(i)->UstawNumTag(i + 1);
    FModelKinet->Przeladuj();
    StringGridAutoColWidths(FKinety, 0);
    FSiatka->UstawListe(FListaKinetBazowych.get(), TSiatkaKinet::Srednice(FKatalog.NaglowkiKolumn, *FListaKinetBazowych),
                        TSiatkaKinet::Katy(FKatalog.NaglowkiWierszy, *FListaKinetBazowych), 4);
    if (FTyp != tfRozprezne) {
        if (FRodzajEdycji == reNowa) {
            // A new order starts on the first admissible channel, and that is what OK takes.
            WybierzWiersz(0);
            if (const TElement* k = FListaKinetBazowych->Items(0)) FElementTymczasowy->KinetaNaZamowienie()->UstawIndeks(k->Indeks());
        } else {
            AktualizujWybranaKineteBazowa();
        }
    }

    if (FRodzajEdycji == reTylkoDoOdczytu) {
        for (QWidget* w : std::initializer_list<QWidget*>{FDlugosc, FIloscSztuk, FKinety, FSiatka, FKrociec1, FKrociec2,
                                                           FSrednicaTlocz, FMaterialTlocz, FKatTlocz, FSrednicaGraw,
                                                           FMaterialGraw, FKatGraw, FInfo, FPrzyciskOK})
            w->setEnabled(false);
        actOK->setEnabled(false);
    }

    FPanelKroccow->setVisible(FTyp == tfKrocce);
    FPanelDlugosci->setVisible(FTyp == tfRury);
    FPanelTlocz->setVisible(FTyp == tfRozprezne);
    FPanelGraw->setVisible(FTyp == tfRozprezne);
    FPanelKinet->setVisible(FTyp != tfRozprezne);
    FPanelRysunku->setVisible(FTyp != tfRozprezne);
    if (FTyp == tfRozprezne) {
        FSrednicaTlocz->addItems(ListaSrednic(TParametryNaZamowienie::SrednicyTlocz()));
        FSrednicaGraw->addItems(ListaSrednic(TParametryNaZamowienie::SrednicyGraw()));
        FMaterialTlocz->addItems(TParametryNaZamowienie::MaterialyTlocz());
        FMaterialGraw->addItems(TParametryNaZamowienie::MaterialyGraw());
    }
    if (FRodzajEdycji != reNowa && FTyp != tfRozprezne && FElementTymczasowy->KinetaNaZamowienie())
        PokazObrazek(FRysunek, FElementTymczasowy->KinetaNaZamowienie()->PicId());

    const QString schemat = FElementEdytowany.RysunekFormularza();
    if (!schemat.isEmpty() && QFileInfo(QDir(FKatalog.FolderObrazkow).filePath(schemat)).isFile()) {
        FPlikSchematu = QDir(FKatalog.FolderObrazkow).filePath(schemat);
        PokazObrazek(FSchemat, schemat);
    }
    adjustSize();
    // Room for the list and a few rows of pictures; the relief base needs only its parameters.
    if (FTyp != tfRozprezne) resize(std::max(width(), 1040), std::max(height(), 720));

    FWypelnianie = false;
    FHistoria.Aktywuj(FElementTymczasowy.get());
    FHistoriaIstnieje = true;
    PodepnijKopie();
}

void TFormularzForm::PodepnijKopie() {
    FElementTymczasowy->UstawOnZmieniono(FHistoria.Zdarzenie());
}

void TFormularzForm::Aktualizuj() {
    if (FTyp != tfRozprezne) FSiatka->update();
    AktualizujDane();
    AktualizujWstege();
}

void TFormularzForm::AktualizujDane() {
    TWstrzymanieHistorii stop(FHistoria);
    const bool bylo = FWypelnianie;
    FWypelnianie = true;
    const TParametryNaZamowienie& p = FElementTymczasowy->ParamNaZamowienie;
    FDlugosc->setText(TekstDlugosci(p.DajHM()));
    FIloscSztuk->setValue(std::max(1, FElementTymczasowy->LSztuk()));
    if (FInfo->toPlainText() != p.Info) FInfo->setPlainText(p.Info);
    FKrociec1->setCurrentIndex(PozycjaKrocca(p.SredniceKroccow[0]));
    FKrociec2->setCurrentIndex(PozycjaKrocca(p.SredniceKroccow[1]));
    FSrednicaTlocz->setCurrentIndex(TParametryNaZamowienie::DajIndeksSredTlocz(p.RozpSrednicaKinetyTlocz));
    FSrednicaGraw->setCurrentIndex(TParametryNaZamowienie::DajIndeksSredGraw(p.RozpSrednicaKinetyGraw));
    FMaterialTlocz->setEditText(p.RozpMaterialKinetyTlocz);
    FMaterialGraw->setEditText(p.RozpMaterialKinetyGraw);
    FKatTlocz->setText(ZeStopniami(QString::number(p.RozpKatKinetyTlocz)));
    FKatGraw->setText(ZeStopniami(QString::number(p.RozpKatKinetyGraw)));
    FWypelnianie = bylo;
}

void TFormularzForm::AktualizujWstege() {
    actCofnij->setEnabled(FRodzajEdycji != reTylkoDoOdczytu && !FHistoria.Pusta() && THistoriaUstawienia::Wlaczona);
    actPonow->setEnabled(FRodzajEdycji != reTylkoDoOdczytu && FHistoria.MoznaPonowic());
}

int TFormularzForm::WybranyWiersz() const {
    const QModelIndex i = FKinety->selectionModel()->currentIndex();
    return i.isValid() && FKinety->selectionModel()->isRowSelected(i.row(), {}) ? i.row() : -1;
}

void TFormularzForm::WybierzWiersz(int Wiersz) {
    if (Wiersz < 0 || Wiersz >= FModelKinet->rowCount()) return;
    const QModelIndex i = FModelKinet->index(Wiersz, 0);
    FKinety->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    FKinety->scrollTo(i);
}

void TFormularzForm::AktualizujWybranaKineteBazowa() {
    const TElement* k = FElementTymczasowy->KinetaNaZamowienie();
    if (!k) return;
    for (int i = 0; i < FListaKinetBazowych->Count(); ++i)
        if (FListaKinetBazowych->Items(i)->Indeks() == k->Indeks()) {
            WybierzWiersz(i);
            return;
        }
}

void TFormularzForm::ZmianaWiersza(int Wiersz) {
    const TElement* k = FListaKinetBazowych->Items(Wiersz);
    FWybranyIndeks->setText(k ? k->Indeks() : QString());
    FWybranaNazwa->setText(k ? k->Nazwa() : QString());
    if (!k) return;
    // A channel without a cell in the grid keeps the picture shown.
    if (FSiatka->ZaznaczKinete(k)) PokazObrazek(FRysunek, k->PicId());
    if (FHistoriaIstnieje && !FWypelnianie && FElementTymczasowy->KinetaNaZamowienie() &&
        FElementTymczasowy->KinetaNaZamowienie()->Indeks() != k->Indeks()) {
        FElementTymczasowy->KinetaNaZamowienie()->UstawIndeks(k->Indeks());
        AktualizujWstege();
    }
}

void TFormularzForm::Zmieniono() {
    FElementTymczasowy->Zmieniono();
    if (!FZatwierdzanie) AktualizujDane();
    AktualizujWstege();
}

void TFormularzForm::ZatwierdzDlugosc() {
    if (FWypelnianie || FTyp != tfRury) return;
    bool ok = false;
    const double m = QLocale().toDouble(BezPrzyrostka(FDlugosc->text(), kMetry), &ok);
    const double teraz = FElementTymczasowy->ParamNaZamowienie.DajHM();
    // Compared as shown: leaving the field unchanged records nothing.
    if (ok && std::abs(m - teraz) > 1e-9 && m > 0.4 && m < 6) {
        FElementTymczasowy->ParamNaZamowienie.UstawHM(m);
        Zmieniono();
    } else {
        FDlugosc->setText(TekstDlugosci(teraz));
    }
}

void TFormularzForm::ZatwierdzKat(QLineEdit* Pole, int& Kat, int Zakres) {
    if (FWypelnianie || FTyp != tfRozprezne) return;
    bool ok = false;
    const double k = QLocale().toDouble(BezPrzyrostka(Pole->text(), kStopnie), &ok);
    if (ok && k != Kat && std::floor(k) == k && k >= -Zakres && k <= Zakres) {
        Kat = static_cast<int>(k);
        Zmieniono();
    } else {
        Pole->setText(ZeStopniami(QString::number(Kat)));
    }
}

void TFormularzForm::ZatwierdzMaterial(QComboBox* Pole, QString& Material) {
    if (FWypelnianie || FTyp != tfRozprezne) return;
    if (Pole->currentText() == Material) return;
    Material = Pole->currentText();
    Zmieniono();
}

void TFormularzForm::ZatwierdzInfo() {
    if (FWypelnianie || FInfo->toPlainText() == FElementTymczasowy->ParamNaZamowienie.Info) return;
    FElementTymczasowy->ParamNaZamowienie.Info = FInfo->toPlainText();
    Zmieniono();
}

void TFormularzForm::ZatwierdzPola() {
    if (FRodzajEdycji == reTylkoDoOdczytu) return;
    // Every field counts before any is redrawn.
    FZatwierdzanie = true;
    ZatwierdzInfo();
    ZatwierdzMaterial(FMaterialTlocz, FElementTymczasowy->ParamNaZamowienie.RozpMaterialKinetyTlocz);
    ZatwierdzMaterial(FMaterialGraw, FElementTymczasowy->ParamNaZamowienie.RozpMaterialKinetyGraw);
    ZatwierdzDlugosc();
    ZatwierdzKat(FKatTlocz, FElementTymczasowy->ParamNaZamowienie.RozpKatKinetyTlocz, 45);
    ZatwierdzKat(FKatGraw, FElementTymczasowy->ParamNaZamowienie.RozpKatKinetyGraw, 5);
    FZatwierdzanie = false;
    AktualizujDane();
}

bool TFormularzForm::eventFilter(QObject* Obiekt, QEvent* E) {
    const auto* pole = qobject_cast<QLineEdit*>(Obiekt);
    if (E->type() == QEvent::FocusIn && pole && (pole == FDlugosc || pole == FKatTlocz || pole == FKatGraw)) {
        // Entering drops the unit; the whole value is selected for typing over.
        auto* p = const_cast<QLineEdit*>(pole);
        p->setText(BezPrzyrostka(p->text(), p == FDlugosc ? kMetry : kStopnie));
        QTimer::singleShot(0, p, &QLineEdit::selectAll);
    } else if (E->type() == QEvent::MouseButtonRelease && pole && (pole == FDlugosc || pole == FKatTlocz || pole == FKatGraw)) {
        // A click into the field already being edited selects it too: typed digits replace the value.
        QTimer::singleShot(0, const_cast<QLineEdit*>(pole), &QLineEdit::selectAll);
    } else if (E->type() == QEvent::FocusIn && pole) {
        QTimer::singleShot(0, const_cast<QLineEdit*>(pole), &QLineEdit::selectAll);
    } else if (E->type() == QEvent::FocusOut && Obiekt == FInfo) {
        ZatwierdzInfo();
    } else if (E->type() == QEvent::MouseButtonRelease && Obiekt == FSchemat) {
        PokazSchemat();
        return true;
    }
    return QDialog::eventFilter(Obiekt, E);
}

void TFormularzForm::PokazObrazek(TObrazek* Obraz, const QString& Plik) {
    const QPixmap p(QDir(FKatalog.FolderObrazkow).filePath(Plik));
    Obraz->UstawObraz(p);
}

void TFormularzForm::PokazSchemat() {
    if (FPlikSchematu.isEmpty()) return;
    if (FKatalog.PokazRysunek) {
        FKatalog.PokazRysunek(FPlikSchematu);
        return;
    }
    TObrForm okno(nullptr, this);
    if (okno.Wczytaj(FPlikSchematu)) okno.exec();
}

void TFormularzForm::Cofnij() {
    if (FRodzajEdycji == reTylkoDoOdczytu || FHistoria.Pusta() || !THistoriaUstawienia::Wlaczona) return;
    Przywroc(FHistoria.Cofnij());
}

void TFormularzForm::Ponow() {
    if (FRodzajEdycji == reTylkoDoOdczytu || !FHistoria.MoznaPonowic()) return;
    Przywroc(FHistoria.Ponow());
}

void TFormularzForm::Przywroc(TOwned<TComponent> Stan) {
    auto* e = dynamic_cast<TElement*>(Stan.get());
    if (!e) return;
    Stan.release();
    FElementTymczasowy->UstawOnZmieniono({});
    FElementTymczasowy.reset(e);
    {
        TWstrzymanieHistorii stop(FHistoria);
        FKatalog.Katalog->CzytajElement(e, e->Indeks());
        PodepnijKopie();
        FWypelnianie = true;
        AktualizujWybranaKineteBazowa();
        FWypelnianie = false;
        Aktualizuj();
    }
}

void TFormularzForm::accept() {
    if (FRodzajEdycji == reTylkoDoOdczytu) return;
    ZatwierdzPola();
    try {
        ZapiszZmiany();
    } catch (const Exception& e) {
        const QString tekst = QStringLiteral("Nie zapisano parametrów elementu.\n") + e.Message();
        if (FKatalog.Interakcja)
            FKatalog.Interakcja->Komunikat(tekst, QStringLiteral("Błąd"), TIkona::Blad);
        else
            TFormHelpers::MessagePopUp(tekst, QStringLiteral("Błąd"), TFlagi::OK | TFlagi::Blad, this);
        return;
    }
    QDialog::accept();
}

void TFormularzForm::ZapiszZmiany() {
    TElement& cel = FElementEdytowany;
    // The base channel is read before anything changes: a failure leaves the element as it was.
    TOwned<TElement> kineta;
    if (FTyp != tfRozprezne) {
        if (const TElement* wybrana = FListaKinetBazowych->Items(WybranyWiersz())) {
            kineta.reset(new TElement(nullptr));
            FKatalog.Katalog->CzytajElement(kineta.get(), wybrana->Indeks());
        }
    }
    const TParametryNaZamowienie& z = FElementTymczasowy->ParamNaZamowienie;
    TParametryNaZamowienie& p = cel.ParamNaZamowienie;
    if (kineta) cel.UstawKinetaNaZamowienie(kineta.release());
    p.Info = z.Info;
    if (FTyp == tfRury) p.H = z.H;
    if (FTyp == tfKrocce) p.SredniceKroccow = z.SredniceKroccow;
    if (FTyp == tfRozprezne) {
        p.RozpKatKinetyTlocz = z.RozpKatKinetyTlocz;
        p.RozpKatKinetyGraw = z.RozpKatKinetyGraw;
        p.RozpMaterialKinetyTlocz = z.RozpMaterialKinetyTlocz;
        p.RozpMaterialKinetyGraw = z.RozpMaterialKinetyGraw;
        p.RozpSrednicaKinetyTlocz = z.RozpSrednicaKinetyTlocz;
        p.RozpSrednicaKinetyGraw = z.RozpSrednicaKinetyGraw;
    }
    // Last: its change notice then carries the whole new state to the owners.
    cel.UstawLSztuk(FElementTymczasowy->LSztuk());
}
