#include "Studnia/TStudniaForm.h"
#include "Helpers/FormyLiczby.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Eksport/TEksport.h"
#include "Encje/TBudowaZSieci.h"
#include "Encje/TDomyslneModelu.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TProjekt.h"
#include "Encje/TRysunek.h"
#include "Encje/TStudnia.h"
#include "Encje/TWyporStudni.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TDelegatElementow.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Logi/TLog.h"
#include "Wstega/TKomendyProgramu.h"
#include "Modele/TModelSortowany.h"
#include "Modele/TModelTabeli.h"
#include "Platforma/Wyjatek.h"
#include "Studnia/TRzutStudni.h"
#include "Studnia/TWskaznikWysokosci.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wstega/TWstega.h"
#include "Helpers/PonowienieAkcji.h"
#include "Wymiana/TEksportDXF.h"

#include <QDir>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDrag>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QScrollArea>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using TModelElementow = TModelListy<TElement>;

constexpr int WysokoscWiersza = 18;
const QColor Kremowy(0xFF, 0xFB, 0xF0);

// The product lines as the type drop-down offers them; "Jorva 1000" is kept hidden.
struct TOpisTypuStudni {
    const char* Tytul;
    TTypStudni Typ;
    bool Widoczny;
};
constexpr TOpisTypuStudni TypyStudni[] = {
    {"Rivol 1000 NG", stR1000NG, true}, {"Rivol 1000", stR1000, true}, {"Jorva 1000", stR1000, false},
    {"Rivol 600", stR600, true},        {"Jorva 600", stJ600, true},   {"Rivol 425", stR425, true},
    {"Jorva 425", stJ425, true},        {"Jorva 400", stJ400, true},   {"Jorva 315", stJ315, true},
};
constexpr TKlasaZwienczenia KlasyStudni[] = {kzA15, kzB125, kzD400};

QString Calkowite(double x) { return QLocale().toString(static_cast<qlonglong>(std::llround(x))); }

// A collapsible panel: a caption bar that folds its content away.
QWidget* Panel(const QString& Tytul, QWidget* Tresc, QWidget* Rodzic) {
    auto* panel = new QWidget(Rodzic);
    panel->setObjectName(QStringLiteral("Panel") + Tytul);
    auto* pion = new QVBoxLayout(panel);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);
    auto* pasek = new QToolButton(panel);
    pasek->setText(Tytul);
    pasek->setAccessibleName(Tytul);
    pasek->setCheckable(true);
    pasek->setChecked(true);
    pasek->setArrowType(Qt::DownArrow);
    pasek->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    pasek->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pasek->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; text-align: left; padding: 2px 6px; "
                                        "background: #dfe6ee; border: 1px solid #b8c4d0; }"));
    pion->addWidget(pasek);
    Tresc->setParent(panel);
    pion->addWidget(Tresc, 1);
    QObject::connect(pasek, &QToolButton::toggled, panel, [panel, pasek, Tresc](bool otwarty) {
        Tresc->setVisible(otwarty);
        pasek->setArrowType(otwarty ? Qt::DownArrow : Qt::RightArrow);
        panel->setMaximumHeight(otwarty ? QWIDGETSIZE_MAX : pasek->sizeHint().height());
    });
    return panel;
}

QPixmap Swiatlo(TTypKomunikatu Sygnal) {
    QPixmap p(26, 66);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x20, 0x22, 0x25), 1.5));
    g.setBrush(QColor(0x3A, 0x3D, 0x42));
    g.drawRoundedRect(QRectF(1, 1, 24, 64), 6, 6);
    const QColor zgaszone(0x55, 0x58, 0x5C);
    const QColor kolory[3] = {Sygnal == tkBlad ? QColor(0xE5, 0x39, 0x35) : zgaszone,
                              Sygnal == tkOstrzezenie ? QColor(0xFF, 0xC1, 0x07) : zgaszone,
                              Sygnal == tkOK ? QColor(0x43, 0xA0, 0x47) : zgaszone};
    for (int i = 0; i < 3; ++i) {
        g.setBrush(kolory[i]);
        g.setPen(Qt::NoPen);
        g.drawEllipse(QPointF(13, 12 + i * 21), 8, 8);
    }
    return p;
}

QLineEdit* PoleTylkoDoOdczytu(const QString& Nazwa, const QString& Podpowiedz, QWidget* Rodzic) {
    auto* p = new QLineEdit(Rodzic);
    p->setObjectName(Nazwa);
    p->setReadOnly(true);
    p->setToolTip(Podpowiedz);
    p->setAccessibleName(Podpowiedz);
    p->setAlignment(Qt::AlignRight);
    p->setMaximumWidth(64);
    return p;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TStudniaForm::TStudniaForm(TDokumentProjektu* AProjekt, int AIndeks, const QString& ANazwa, TSrodowiskoEdytora ASrodowisko,
                           QWidget* AParent)
    : QMdiSubWindow(AParent), FProjekt(AProjekt), FDokument(std::make_unique<TDokumentStudni>(AProjekt, AIndeks, ANazwa)),
      FSrodowisko(std::move(ASrodowisko)) {
    Q_ASSERT(FSrodowisko.Interakcja);
    setObjectName(QStringLiteral("StudniaForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    ZbudujAkcje();

    auto* tresc = new QWidget(this);
    auto* pion = new QVBoxLayout(tresc);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);
    FWstega = new TWstega(tresc);
    ZbudujWstege();
    pion->addWidget(FWstega);

    auto* podzial = new QSplitter(Qt::Horizontal, tresc);
    podzial->setObjectName(QStringLiteral("PodzialOkna"));
    pion->addWidget(podzial, 1);

    FPanelNawigacji = new QWidget(podzial);
    auto* nawPion = new QVBoxLayout(FPanelNawigacji);
    nawPion->setContentsMargins(0, 0, 0, 0);
    FNawigacja = new QTableWidget(0, 2, FPanelNawigacji);
    FNawigacja->setObjectName(QStringLiteral("Nawigacja"));
    FNawigacja->setAccessibleName(QStringLiteral("Studzienki projektu"));
    FNawigacja->setHorizontalHeaderLabels({QStringLiteral("Info"), QStringLiteral("Studnia")});
    FNawigacja->verticalHeader()->hide();
    FNawigacja->verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
    FNawigacja->horizontalHeader()->setStretchLastSection(true);
    FNawigacja->setColumnWidth(0, 34);
    FNawigacja->setSelectionBehavior(QAbstractItemView::SelectRows);
    FNawigacja->setSelectionMode(QAbstractItemView::SingleSelection);
    FNawigacja->setEditTriggers(QAbstractItemView::NoEditTriggers);
    nawPion->addWidget(FNawigacja);
    connect(FNawigacja, &QTableWidget::currentCellChanged, this, [this](int w, int, int, int) {
        if (!FWypelnianieNawigacji && w >= 0 && w != FDokument->NawIndeks()) Przejdz(w);
    });

    FZakladki = new TZakladkiKatalogu(FSrodowisko.Katalog, FSrodowisko.Ikony, podzial);
    connect(FZakladki, &TZakladkiKatalogu::Dodaj, this, &TStudniaForm::DodajElement);
    auto* kopiujKatalog = new QAction(QStringLiteral("Kopiuj"), FZakladki);
    kopiujKatalog->setShortcut(QKeySequence::Copy);
    kopiujKatalog->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(kopiujKatalog, &QAction::triggered, this, [this] {
        auto* z = qobject_cast<TZakladkaKatalogu*>(FZakladki->currentWidget());
        if (z && !z->Pusta()) TFormHelpers::KopiujZakresDoSchowka(z->Widok());
    });
    for (int i = 0; i < TZakladkiKatalogu::Liczba; ++i) {
        for (QWidget* w : {static_cast<QWidget*>(FZakladki->Zakladka(i)->Widok()), static_cast<QWidget*>(FZakladki->Zakladka(i)->Siatka())}) {
            w->addActions({actDodajElement, kopiujKatalog});
            w->setContextMenuPolicy(Qt::ActionsContextMenu);
        }
    }

    auto* prawa = new QSplitter(Qt::Vertical, podzial);
    prawa->setObjectName(QStringLiteral("Panele"));
    prawa->setChildrenCollapsible(false);
    prawa->addWidget(Panel(QStringLiteral("Studnia"), ZbudujPanelStudni(), prawa));
    prawa->addWidget(Panel(QStringLiteral("Elementy"), ZbudujPanelElementow(), prawa));
    prawa->addWidget(Panel(QStringLiteral("Dodatki"), ZbudujPanelDodatkow(), prawa));
    FKomunikaty = new QTableWidget(0, 2);
    FKomunikaty->setObjectName(QStringLiteral("Komunikaty"));
    FKomunikaty->setAccessibleName(QStringLiteral("Komunikaty"));
    FKomunikaty->horizontalHeader()->hide();
    FKomunikaty->verticalHeader()->hide();
    FKomunikaty->setColumnWidth(0, 24);
    FKomunikaty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FKomunikaty->setSelectionBehavior(QAbstractItemView::SelectRows);
    FKomunikaty->setWordWrap(false);
    // The messages and a network well's pipes side by side: the pipes cost the window no height.
    auto* dol = new QSplitter(Qt::Horizontal, prawa);
    dol->setObjectName(QStringLiteral("KomunikatyIPolaczenia"));
    dol->setChildrenCollapsible(false);
    dol->addWidget(Panel(QStringLiteral("Komunikaty"), FKomunikaty, dol));
    FPolaczenia = new QTableWidget(0, 2);
    FPolaczenia->setObjectName(QStringLiteral("Polaczenia"));
    FPolaczenia->setAccessibleName(QStringLiteral("Połączenia"));
    FPolaczenia->setHorizontalHeaderLabels({QStringLiteral("Rura"), QStringLiteral("W studni")});
    FPolaczenia->verticalHeader()->hide();
    FPolaczenia->verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
    FPolaczenia->horizontalHeader()->setFixedHeight(WysokoscWiersza);
    FPolaczenia->horizontalHeader()->setStretchLastSection(true);
    FPolaczenia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FPolaczenia->setSelectionBehavior(QAbstractItemView::SelectRows);
    FPolaczenia->setWordWrap(false);
    FPanelPolaczen = Panel(QStringLiteral("Połączenia"), FPolaczenia, dol);
    dol->addWidget(FPanelPolaczen);
    // The water table is the table's first row: the panel costs no more height than the messages.
    FWypor = new QTableWidget(1, 2);
    FWypor->setObjectName(QStringLiteral("Wypor"));
    FWypor->setAccessibleName(QStringLiteral("Wypór"));
    FWypor->horizontalHeader()->hide();
    FWypor->horizontalHeader()->setStretchLastSection(true);
    FWypor->verticalHeader()->hide();
    FWypor->verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
    FWypor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FWypor->setSelectionMode(QAbstractItemView::NoSelection);
    FWypor->setWordWrap(false);
    FWypor->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Rz. wody")));
    FRzWody = new QLineEdit;
    FRzWody->setObjectName(QStringLiteral("RzWody"));
    FRzWody->setAccessibleName(QStringLiteral("Rz. wody"));
    FRzWody->setToolTip(QStringLiteral("Rzędna wody gruntowej tej studni; pusta - rzędna projektu"));
    FRzWody->setAlignment(Qt::AlignRight);
    FRzWody->setFrame(false);
    FRzWody->installEventFilter(this);
    FWypor->setCellWidget(0, 1, FRzWody);
    FWypor->setRowHeight(0, WysokoscWiersza + 4);
    connect(FRzWody, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(FRzWody, &QLineEdit::editingFinished, this, [this] { UstawRzWody(FRzWody->text()); });
    dol->addWidget(Panel(QStringLiteral("Wypór"), FWypor, dol));
    dol->setStretchFactor(0, 1);
    dol->setStretchFactor(1, 1);
    dol->setStretchFactor(2, 1);
    prawa->addWidget(dol);
    prawa->setStretchFactor(0, 5);
    prawa->setStretchFactor(1, 4);
    prawa->setStretchFactor(2, 2);
    prawa->setStretchFactor(3, 2);
    podzial->setStretchFactor(0, 0);
    podzial->setStretchFactor(1, 2);
    podzial->setStretchFactor(2, 3);
    podzial->setSizes({150, 430, 620});
    FPasekStanu = new QStatusBar(tresc);
    FPasekStanu->setObjectName(QStringLiteral("PasekStanu"));
    FPasekStanu->setSizeGripEnabled(false);
    // Only while it has something to say: the editor's height is precious on a laptop screen.
    FPasekStanu->hide();
    connect(FPasekStanu, &QStatusBar::messageChanged, FPasekStanu, [this](const QString& T) { FPasekStanu->setVisible(!T.isEmpty()); });
    pion->addWidget(FPasekStanu);
    setWidget(tresc);

    connect(FDokument.get(), &TDokumentStudni::Zmieniono, this, &TStudniaForm::Zmieniono);
    if (FProjekt)
        connect(FProjekt, &TDokumentProjektu::Zmieniono, this, [this](TZmianyDokumentu z, int) {
            if (z & (TZmianaDokumentu::Studnie | TZmianaDokumentu::Studnia | TZmianaDokumentu::Projekt)) AktualizujNawigacje();
            // The project's water table is the copy's while it has none of its own.
            AktualizujWypor();
        });
    ResetujWyborRysunka();
    Aktualizuj();
    FZakladki->setCurrentIndex(0);
    resize(1200, 780);
}

TStudniaForm::~TStudniaForm() {
    // The grids ask their models on the way out; the column tables and the copy must outlive them.
    delete widget();
}

void TStudniaForm::ZbudujAkcje() {
    const auto akcja = [this](const char* nazwa, const QString& tekst, int ikona = -1, const QString& podpowiedz = {}) {
        auto* a = new QAction(tekst, this);
        a->setObjectName(QLatin1String(nazwa));
        if (ikona >= 0 && FSrodowisko.Ikony) a->setIcon(FSrodowisko.Ikony->Ikona(ikona));
        if (!podpowiedz.isEmpty()) {
            a->setToolTip(podpowiedz);
            a->setStatusTip(podpowiedz);
        }
        return a;
    };
    const auto polacz = [this](QAction* a, const char* nazwa, std::function<void()> f) {
        connect(a, &QAction::triggered, this, [this, nazwa, f = std::move(f)] { Wykonaj(nazwa, f); });
    };
    actDodajElement = akcja("actDodajElement", QStringLiteral("Dodaj element do studni"), NumeryIkon::DodajElement);
    actWyczyscWszystkie = akcja("actWyczyscWszystkie", QStringLiteral("Wyczyść wszystkie"), NumeryIkon::Wyczysc);
    actCofnij = akcja("actCofnij", QStringLiteral("Cofnij"), NumeryIkon::Cofnij);
    actCofnij->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actPonow = akcja("actPonow", QStringLiteral("Ponów"));
    UstawPonow(*actPonow, FSrodowisko.Ikony);
    actDodajJakoNowa = akcja("actDodajJakoNowa", QStringLiteral("Dodaj jako nową"), NumeryIkon::DodajJakoNowa);
    actZapiszJakoWzorzec = akcja("actZapiszJakoWzorzec", QStringLiteral("Zapisz jako wzorzec"), NumeryIkon::Wzorzec);
    actPrzebuduj = akcja("actPrzebuduj", QStringLiteral("Przebuduj studzienkę do wysokości"), NumeryIkon::DodajPredef,
                         QStringLiteral("Zastąp elementy studzienki studzienką predefiniowaną jej typu, klasy i wysokości"));
    actZapiszIZamknij = akcja("actZapiszIZamknij", QStringLiteral("Zapisz i zamknij"), NumeryIkon::ZapiszIZamknij);
    actZamknijBezZapisu = akcja("actZamknijBezZapisu", QStringLiteral("Zamknij bez zapisu"), NumeryIkon::Zamknij);
    actPoprzednia = akcja("actPoprzednia", QStringLiteral("Poprzednia"), NumeryIkon::Poprzednia);
    actNastepna = akcja("actNastepna", QStringLiteral("Następna"), NumeryIkon::Nastepna);
    actTyp = akcja("actTyp", QStringLiteral("Typ studzienki"));
    actKlasa = akcja("actKlasa", QStringLiteral("Klasa zwieńczenia"));
    for (const TOpisTypuStudni& t : TypyStudni) {
        QAction* a = akcja("actTypStudni", QString::fromUtf8(t.Tytul));
        a->setVisible(t.Widoczny);
        a->setEnabled(t.Widoczny);
        if (t.Widoczny) connect(a, &QAction::triggered, this, [this, typ = t.Typ] { ZmianaTypu(typ); });
        actTypy << a;
    }
    for (const TKlasaZwienczenia k : KlasyStudni) {
        QAction* a = akcja("actKlasaZwienczenia", TStudnia::DajKlaseZwieStr(k));
        connect(a, &QAction::triggered, this, [this, k] { ZmianaKlasy(k); });
        actKlasy << a;
    }
    actMenuDodajElement = akcja("actMenuDodajElement", QStringLiteral("Dodaj element"), NumeryIkon::DodajElement,
                                QStringLiteral("Dodaj element do studzienki"));
    actKasujElement = akcja("actKasujElement", QStringLiteral("Kasuj element"), NumeryIkon::KasujElement,
                            QStringLiteral("Kasuj element ze studzienki"));
    actKasujElement->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D));
    actKasujWszystkie = akcja("actKasujWszystkie", QStringLiteral("Kasuj wszystkie"), NumeryIkon::Wyczysc,
                              QStringLiteral("Kasuj wszystkie elementy ze studzienki"));
    actZapiszStudnie = akcja("actZapiszStudnie", QStringLiteral("Zapisz studzienkę"), NumeryIkon::ZapiszIZamknij,
                             QStringLiteral("Zapisz zmiany w studzience"));
    actZapiszStudnie->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    actDodajStudnieDoProjektu = akcja("actDodajStudnieDoProjektu", QStringLiteral("Dodaj studzienkę do projektu"),
                                      NumeryIkon::DodajJakoNowa, QStringLiteral("Zapisz studzienkę jako nową w projekcie"));
    actMenuZapiszJakoWzorzec = akcja("actMenuZapiszJakoWzorzec", QStringLiteral("Zapisz jako wzorzec"), NumeryIkon::Wzorzec,
                                     QStringLiteral("Zapisz studzienkę jako wzorzec do budowy studzienek predefiniowanych"));
    actZamknijStudnie = akcja("actZamknijStudnie", QStringLiteral("Zamknij studzienkę"), NumeryIkon::Zamknij,
                              QStringLiteral("Zamknij studzienkę"));
    actKolejnosc = akcja("actKolejnosc", QStringLiteral("Kolejność elementów studzienki"), NumeryIkon::Kolejnosc,
                         QStringLiteral("Kolejność elementów studzienki"));
    actElementyWgKolejnosci = akcja("actElementyWgKolejnosci", QStringLiteral("Elementy wg kolejności w studzience"));
    actPrzesunWDol = akcja("actPrzesunWDol", QStringLiteral("Przesuń w dół"), NumeryIkon::Nastepna);
    actPrzesunWGore = akcja("actPrzesunWGore", QStringLiteral("Przesuń w górę"), NumeryIkon::Poprzednia);
    actWyczyscElementy = akcja("actWyczyscElementy", QStringLiteral("Wyczyść wszystkie"), NumeryIkon::Wyczysc);
    actKopiujElement = akcja("actKopiujElement", QStringLiteral("Kopiuj"), NumeryIkon::Kopiuj);
    actEdytujFormularz = akcja("actEdytujFormularz", QStringLiteral("Edytuj parametry elementu na zamówienie"), NumeryIkon::Formularze);
    actKopiujLinieElementu = akcja("actKopiujLinieElementu", QStringLiteral("Kopiuj linię"));
    actKopiujLinieElementu->setVisible(false);
    actKopiujElementy = akcja("actKopiujElementy", QStringLiteral("Kopiuj całą tabelę"));
    actKasujDodatek = akcja("actKasujDodatek", QStringLiteral("Kasuj element"), NumeryIkon::KasujElement);
    actWyczyscDodatki = akcja("actWyczyscDodatki", QStringLiteral("Wyczyść wszystkie"), NumeryIkon::Wyczysc);
    actKopiujDodatek = akcja("actKopiujDodatek", QStringLiteral("Kopiuj"), NumeryIkon::Kopiuj);
    actKopiujLinieDodatku = akcja("actKopiujLinieDodatku", QStringLiteral("Kopiuj linię"));
    actKopiujDodatki = akcja("actKopiujDodatki", QStringLiteral("Kopiuj całą tabelę"));
    actZapiszRzut = akcja("actZapiszRzut", QStringLiteral("Zapisz rzut"), NumeryIkon::ZapiszIZamknij,
                          QStringLiteral("Zapisz rzut studzienki jako SVG lub PDF"));
    actZapiszDXF = akcja("actZapiszDXF", QStringLiteral("Zapisz rysunek DXF"), NumeryIkon::ZapiszIZamknij,
                         QStringLiteral("Zapisz wymiarowany rzut studzienki jako rysunek DXF dla programów CAD"));

    polacz(actDodajElement, "DodajElement", [this] { DodajElement(); });
    polacz(actMenuDodajElement, "DodajElement", [this] { DodajElement(); });
    polacz(actWyczyscWszystkie, "KasujWszystko", [this] { KasujWszystko(3); });
    polacz(actKasujWszystkie, "KasujWszystko", [this] { KasujWszystko(3); });
    polacz(actWyczyscElementy, "KasujWszystkieElementy", [this] { KasujWszystko(1); });
    polacz(actWyczyscDodatki, "KasujWszystkieDodatki", [this] { KasujWszystko(2); });
    polacz(actCofnij, "Cofnij", [this] { Cofnij(); });
    polacz(actPonow, "Ponow", [this] { Ponow(); });
    polacz(actDodajJakoNowa, "DodajDoProjektu", [this] { DodajDoProjektu(); });
    polacz(actDodajStudnieDoProjektu, "DodajDoProjektu", [this] { DodajDoProjektu(); });
    polacz(actZapiszJakoWzorzec, "ZapiszJakoWzorzec", [this] { ZapiszJakoWzorzec(); });
    polacz(actMenuZapiszJakoWzorzec, "ZapiszJakoWzorzec", [this] { ZapiszJakoWzorzec(); });
    polacz(actZapiszStudnie, "ZapiszStudnie", [this] { ZapiszStudnie(TZapis::Tak); });
    polacz(actZapiszIZamknij, "ZapiszIZamknij", [this] {
        if (FDokument->CzyZmieniono()) ZapiszStudnie(TZapis::Tak);
        close();
    });
    polacz(actZamknijBezZapisu, "ZamknijBezZapisu", [this] {
        FDokument->OdrzucZmiany();
        close();
    });
    polacz(actZamknijStudnie, "ZamknijStudnie", [this] { close(); });
    polacz(actPoprzednia, "Poprzednia", [this] { Przejdz(FDokument->NawIndeks() - 1); });
    polacz(actNastepna, "Nastepna", [this] { Przejdz(FDokument->NawIndeks() + 1); });
    polacz(actKasujElement, "KasujElement", [this] { KasujElement(); });
    polacz(actKasujDodatek, "KasujDodatek", [this] { KasujDodatek(); });
    polacz(actPrzesunWDol, "PrzesunWDol", [this] { PrzesunElement(+1, false); });
    polacz(actPrzesunWGore, "PrzesunWGore", [this] { PrzesunElement(-1, false); });
    for (QAction* a : {actKolejnosc, actElementyWgKolejnosci})
        polacz(a, "SortujElementy", [this] {
            FDokument->SortujElementy();
            DBGridNoSort(FElementy);
            AktualizujStudnie();
        });
    polacz(actKopiujElement, "KopiujDoSchowka", [this] { KopiujKomorke(FElementy); });
    polacz(actEdytujFormularz, "EdytujFormularz", [this] { EdytujFormularz(); });
    polacz(actPrzebuduj, "PrzebudujStudnie", [this] { Przebuduj(); });
    polacz(actKopiujElementy, "KopiujTabele", [this] { TFormHelpers::KopiujTabeleDoSchowka(FElementy); });
    polacz(actKopiujDodatek, "KopiujDoSchowka", [this] { KopiujKomorke(FDodatki); });
    // Ctrl+C copies the cell of whichever grid has the focus.
    for (QAction* a : {actKopiujElement, actKopiujDodatek}) {
        a->setShortcut(QKeySequence::Copy);
        a->setShortcutContext(Qt::WidgetShortcut);
    }
    polacz(actKopiujDodatki, "KopiujTabele", [this] { TFormHelpers::KopiujTabeleDoSchowka(FDodatki); });
    // "<project> - <well>.<ext>", as every file made from a project is proposed.
    const auto proponowana = [this](const char* ARozszerzenie) {
        const TDokumentProjektu* p = FDokument->Projekt();
        return TEksport::NazwaPlikuProjektu(p ? p->Projekt()->Nazwa() : QString(), FDokument->Studnia()->Nazwa(), QString::fromLatin1(ARozszerzenie));
    };
    polacz(actZapiszRzut, "ZapiszRzut", [this, proponowana] {
        // Without a chooser of its own the button asked nothing and saved nothing.
        const QString plik = WybierzPlikRzutu ? WybierzPlikRzutu()
                                              : QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz rzut"), proponowana("svg"),
                                                                             QStringLiteral("Rysunek SVG (*.svg);;PDF (*.pdf)"));
        if (!plik.isEmpty() && !ZapiszRzut(plik))
            FSrodowisko.Interakcja->Komunikat(QStringLiteral("Nie można zapisać pliku ") + plik, QStringLiteral("Błąd"), TIkona::Blad);
    });
    polacz(actZapiszDXF, "ZapiszRysunekDXF", [this, proponowana] {
        QString plik = WybierzPlikDXF ? WybierzPlikDXF()
                                      : QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz rysunek DXF"), proponowana("dxf"),
                                                                     QStringLiteral("Rysunek DXF (*.dxf)"));
        if (plik.isEmpty()) return;
        if (QFileInfo(plik).suffix().isEmpty()) plik += QStringLiteral(".dxf");
        TEksport::ZapiszDane(plik, EksportDXF::DajStudnie(*FDokument->Studnia()));
    });

    FMenuEdytuj = new QMenu(QStringLiteral("Edytuj"), this);
    FMenuEdytuj->setObjectName(QStringLiteral("MenuEdytuj"));
    FMenuEdytuj->addActions({actCofnij, actPonow});
    FMenuEdytuj->addSeparator();
    FMenuEdytuj->addActions({actMenuDodajElement, actKasujElement, actKasujWszystkie});
    FMenuEdytuj->addSeparator();
    FMenuEdytuj->addActions({actZapiszStudnie, actDodajStudnieDoProjektu, actMenuZapiszJakoWzorzec});
    FMenuEdytuj->addSeparator();
    FMenuEdytuj->addAction(actZamknijStudnie);
    // The shortcuts work wherever the focus is inside the editor.
    for (QAction* a : {actCofnij, actPonow, actKasujElement, actZapiszStudnie}) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addActions({actCofnij, actPonow, actKasujElement, actZapiszStudnie});
}

void TStudniaForm::ZbudujWstege() {
    TStronaWstegi* glowny = FWstega->DodajStrone(QStringLiteral("Główny"));
    TGrupaWstegi* studzienka = glowny->DodajGrupe(QStringLiteral("Studzienka"));
    FNazwa = new QLineEdit(FWstega);
    FNazwa->setObjectName(QStringLiteral("Nazwa"));
    FNazwa->setMinimumWidth(120);
    FNazwa->installEventFilter(this);
    studzienka->DodajPole(QStringLiteral("Nazwa"), FNazwa);
    studzienka->DodajMaly(actPoprzednia);
    studzienka->DodajMaly(actNastepna);
    connect(FNazwa, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(FNazwa, &QLineEdit::editingFinished, this, [this] {
        Wykonaj("UstawNazwe", [this] { FDokument->UstawNazwe(FNazwa->text()); });
    });

    TGrupaWstegi* parametry = glowny->DodajGrupe(QStringLiteral("Parametry studzienki"));
    auto* menuTypow = new QMenu(FWstega);
    menuTypow->addActions(actTypy);
    auto* menuKlas = new QMenu(FWstega);
    menuKlas->addActions(actKlasy);
    parametry->DodajRozwijany(actTyp, menuTypow, false);
    parametry->DodajRozwijany(actKlasa, menuKlas, false);
    FLiczbaSztuk = new QSpinBox(FWstega);
    FLiczbaSztuk->setObjectName(QStringLiteral("LiczbaSztuk"));
    FLiczbaSztuk->setRange(-1000, 1000);
    parametry->DodajPole(QStringLiteral("Liczba sztuk"), FLiczbaSztuk);
    connect(FLiczbaSztuk, &QSpinBox::editingFinished, this, [this] {
        if (FLiczbaSztuk->value() == FDokument->Studnia()->LiczbaSztuk()) return;
        Wykonaj("UstawLiczbeSztuk", [this] { FDokument->UstawLiczbeSztuk(FLiczbaSztuk->value()); });
        AktualizujWstege();
    });
    parametry->DodajSeparator();
    const auto pole = [&](const char* nazwa, const QString& etykieta, TPoziom poziom) {
        auto* p = new QLineEdit(FWstega);
        p->setObjectName(QLatin1String(nazwa));
        p->setAlignment(Qt::AlignRight);
        p->setMaximumWidth(80);
        p->installEventFilter(this);
        parametry->DodajPole(etykieta, p);
        connect(p, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        connect(p, &QLineEdit::editingFinished, this, [this, p, poziom] { UstawPoziom(poziom, p->text()); });
        return p;
    };
    FRzTerenu = pole("RzTerenu", QStringLiteral("Rz. terenu"), TPoziom::RzTerenu);
    FRzDna = pole("RzDna", QStringLiteral("Rz. dna"), TPoziom::RzDna);
    FWysokosc = pole("Wysokosc", QStringLiteral("Wysokość"), TPoziom::Wysokosc);
    FWysokosc->setStyleSheet(QStringLiteral("QLineEdit { background: #fff59d; }"));

    TGrupaWstegi* edycja = glowny->DodajGrupe(QStringLiteral("Edycja elementów"));
    edycja->DodajDuzy(actDodajElement);
    edycja->DodajDuzy(actWyczyscWszystkie);
    edycja->DodajDuzy(actCofnij);
    edycja->DodajDuzy(actPonow);
    TGrupaWstegi* operacje = glowny->DodajGrupe(QStringLiteral("Operacje na studzience"));
    operacje->DodajDuzy(actDodajJakoNowa);
    operacje->DodajDuzy(actZapiszJakoWzorzec);
    operacje->DodajDuzy(actPrzebuduj);
    TGrupaWstegi* wyjscie = glowny->DodajGrupe(QStringLiteral("Wyjście"));
    wyjscie->DodajDuzy(actZapiszIZamknij);
    wyjscie->DodajDuzy(actZamknijBezZapisu);
    if (FSrodowisko.Komendy) FSrodowisko.Komendy->DodajGrupy(FWstega->DodajStrone(QStringLiteral("Program")));
}

QWidget* TStudniaForm::ZbudujPanelStudni() {
    auto* panel = new QWidget;
    auto* poziom = new QHBoxLayout(panel);
    poziom->setContentsMargins(2, 2, 2, 2);

    auto* pasek = new QWidget(panel);
    pasek->setObjectName(QStringLiteral("PasekWysokosci"));
    pasek->setAutoFillBackground(true);
    QPalette pal = pasek->palette();
    pal.setColor(QPalette::Window, Kremowy);
    pasek->setPalette(pal);
    auto* pasekPoziom = new QHBoxLayout(pasek);
    pasekPoziom->setContentsMargins(4, 4, 4, 4);
    FWskaznik = new TWskaznikWysokosci(pasek);
    FWskaznik->setMinimumWidth(56);
    pasekPoziom->addWidget(FWskaznik);
    auto* pola = new QVBoxLayout;
    FSwiatlo = new QLabel(pasek);
    FSwiatlo->setObjectName(QStringLiteral("Sygnal"));
    FSwiatlo->setAccessibleName(QStringLiteral("Sygnał studzienki"));
    pola->addWidget(FSwiatlo, 0, Qt::AlignHCenter);
    auto* formularz = new QFormLayout;
    FHMin = PoleTylkoDoOdczytu(QStringLiteral("HMin"), QStringLiteral("Minimalna wysokość studni"), pasek);
    FHMax = PoleTylkoDoOdczytu(QStringLiteral("HMax"), QStringLiteral("Maksymalna wysokość studni"), pasek);
    FRoznMin = PoleTylkoDoOdczytu(QStringLiteral("RoznMin"), QStringLiteral("Różnica pomiędzy zakładaną wysokością a aktualną wysokością minimalną."), pasek);
    FRoznMax = PoleTylkoDoOdczytu(QStringLiteral("RoznMax"), QStringLiteral("Różnica pomiędzy zakładaną wysokością a aktualną wysokością maksymalną."), pasek);
    formularz->addRow(QStringLiteral("H min:"), FHMin);
    formularz->addRow(QStringLiteral("Różn.:"), FRoznMin);
    formularz->addRow(QStringLiteral("H max:"), FHMax);
    formularz->addRow(QStringLiteral("Różn.:"), FRoznMax);
    pola->addLayout(formularz);
    pola->addStretch(1);
    pasekPoziom->addLayout(pola);
    // The height fields scroll on a short screen rather than make the editor taller than it.
    auto* przewijanie = new QScrollArea(panel);
    przewijanie->setObjectName(QStringLiteral("PrzewijaniePaskaWysokosci"));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(pasek);
    przewijanie->setMinimumWidth(pasek->sizeHint().width() + przewijanie->verticalScrollBar()->sizeHint().width());
    przewijanie->setMinimumHeight(120);
    poziom->addWidget(przewijanie);

    // The catalogue's drawing of the well type with its choice.
    auto* rysunki = new QVBoxLayout;
    FRysunek = new QLabel(panel);
    FRysunek->setObjectName(QStringLiteral("Rysunek"));
    FRysunek->setToolTip(QStringLiteral("Powiększ"));
    FRysunek->setAlignment(Qt::AlignCenter);
    FRysunek->setMinimumSize(160, 110);
    FRysunek->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    FRysunek->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #c8d0d8; }"));
    FRysunek->installEventFilter(this);
    rysunki->addWidget(FRysunek, 1);
    auto* wybor = new QHBoxLayout;
    wybor->addWidget(new QLabel(QStringLiteral("Rysunek:"), panel));
    FWyborRysunku = new QComboBox(panel);
    FWyborRysunku->setObjectName(QStringLiteral("WyborRysunku"));
    FWyborRysunku->setToolTip(QStringLiteral("Przeglądaj rysunki"));
    wybor->addWidget(FWyborRysunku, 1);
    rysunki->addLayout(wybor);
    poziom->addLayout(rysunki, 2);
    connect(FWyborRysunku, &QComboBox::currentIndexChanged, this, [this] { AktualizujImagStudna(); });

    // The elevation of this well as it is assembled.
    auto* rzut = new QVBoxLayout;
    FRzut = new TWidokRzutu(panel);
    rzut->addWidget(FRzut, 1);
    auto* zapisz = new QToolButton(panel);
    zapisz->setDefaultAction(actZapiszRzut);
    zapisz->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* dxf = new QToolButton(panel);
    dxf->setDefaultAction(actZapiszDXF);
    dxf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(dxf);
    przyciski->addWidget(zapisz);
    rzut->addLayout(przyciski);
    poziom->addLayout(rzut, 3);
    return panel;
}

namespace {
QToolButton* Przycisk(QAction* A, QWidget* Rodzic) {
    auto* b = new QToolButton(Rodzic);
    b->setDefaultAction(A);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

void UstawSiatke(QTableView* V) {
    V->setSelectionBehavior(QAbstractItemView::SelectRows);
    V->setSelectionMode(QAbstractItemView::SingleSelection);
    V->setEditTriggers(QAbstractItemView::NoEditTriggers);
    V->verticalHeader()->hide();
    V->verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
    V->verticalHeader()->setMinimumSectionSize(WysokoscWiersza);
    V->horizontalHeader()->setFixedHeight(WysokoscWiersza);
    V->horizontalHeader()->setSectionsClickable(true);
    V->horizontalHeader()->setStretchLastSection(false);
    V->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Built per window: "Lp" counts in the edited copy's list.
std::vector<TModelElementow::TKolumna> KolumnyElementow(std::function<const TElemList*()> Lista) {
    using TWartosc = std::function<QVariant(const TElement&)>;
    const auto kolumna = [](const char* tytul, const char* pole, TFormat format, TWartosc wartosc) {
        TModelElementow::TKolumna k;
        k.Opis = {QString::fromUtf8(tytul), QString::fromUtf8(pole), format};
        k.Wartosc = std::move(wartosc);
        return k;
    };
    std::vector<TModelElementow::TKolumna> k;
    k.push_back(kolumna("Lp", "Id", TFormat::Calkowita, [Lista](const TElement& e) { return QVariant(Lista()->IndexOf(&e) + 1); }));
    k.push_back(kolumna("Info", "Status", TFormat::Tekst, [](const TElement&) { return QVariant(); }));
    k.push_back(kolumna("Nazwa", "Nazwa", TFormat::Tekst, [](const TElement& e) { return QVariant(e.NazwaRozszerzona()); }));
    k.push_back(kolumna("SAP", "SAP", TFormat::Tekst, [](const TElement& e) { return QVariant(e.SAP()); }));
    k.push_back(kolumna("H min", "HMin", TFormat::Milimetry, [](const TElement& e) { return QVariant(e.DajHMin()); }));
    k.push_back(kolumna("H max", "HMax", TFormat::Milimetry, [](const TElement& e) { return QVariant(e.DajHMax()); }));
    k.push_back(kolumna("Cena katalogowa", "Cena", TFormat::Cena, [](const TElement& e) { return QVariant(e.CenaJednostkowaBezUpustu()); }));
    return k;
}

constexpr int KolumnaNazwy = 2;
constexpr int KolumnaStatusu = 1;

void SzerokosciKolumn(QTableView* V) {
    V->setColumnWidth(0, 30);
    V->setColumnWidth(1, 34);
    V->setColumnWidth(2, 260);
    V->setColumnWidth(3, 80);
    V->setColumnWidth(4, 70);
    V->setColumnWidth(5, 70);
    V->horizontalHeader()->setStretchLastSection(true);
}
// One grid of the well's elements or accessories: the adapter over the list (both owned by the
// view), title-click sorting ("Lp" and "Info" do not sort), the element cells.
TModelSortowany* PodepnijSiatke(QTableView* V, std::vector<TModelElementow::TKolumna>& K, const std::function<const TElemList*()>& Lista,
                                const TListyIkon* Ikony, TModelTabeli*& Model, const std::function<void()>& PoSortowaniu) {
    K = KolumnyElementow(Lista);
    auto* m = new TModelElementow(K, [Lista] { return Lista()->Count(); }, [Lista](int i) -> const TElement* { return Lista()->Items(i); }, V);
    auto* sort = new TModelSortowany(V);
    sort->setSourceModel(m);
    V->setModel(sort);
    UstawSiatke(V);
    SzerokosciKolumn(V);
    V->setItemDelegate(new TDelegatElementow(Ikony, KolumnaNazwy, KolumnaStatusu, false, V));
    QObject::connect(V->horizontalHeader(), &QHeaderView::sectionClicked, V, [V, PoSortowaniu](int k) {
        if (k == 0 || k == KolumnaStatusu) return;
        DBGridTitleSort(V, k);
        PoSortowaniu();
    });
    Model = m;
    return sort;
}
}  // namespace

struct TStudniaForm::TKolumny {
    std::vector<TModelElementow::TKolumna> Elementy, Dodatki;
};

QWidget* TStudniaForm::ZbudujPanelElementow() {
    FKolumny = std::make_unique<TKolumny>();
    auto* panel = new QWidget;
    auto* poziom = new QHBoxLayout(panel);
    poziom->setContentsMargins(2, 2, 2, 2);
    FElementy = new TSiatkaElementow(panel);
    FElementy->setObjectName(QStringLiteral("Elementy"));
    FElementy->setAccessibleName(QStringLiteral("Elementy studzienki"));
    FSortElementow = PodepnijSiatke(FElementy, FKolumny->Elementy, [this] { return FDokument->Studnia()->Elementy(); }, FSrodowisko.Ikony,
                                    FModelElementow, [this] { AktualizujStudnie(); });
    FElementy->Studnia = [this] { return FDokument->Studnia(); };
    FElementy->KolejnoscStudni = [this] { return KolejnoscStudni(); };
    FElementy->ElementKatalogu = [this](const QMimeData* m) { return FZakladki->ElementZMime(m); };
    FElementy->Upuszczono = [this](const TElement* e, int poz) { Wykonaj("WstawElement", [&] { WstawElement(e, poz); }); };
    FElementy->Przesunieto = [this](int z, int na) {
        Wykonaj("dbgrdStudniaDragDrop", [&] {
            if (FDokument->PrzesunElement(z, na)) UstawBiezacyElement(na);
        });
    };
    FElementy->addActions({actKasujElement, actKopiujElement, actKopiujLinieElementu, actKopiujElementy, actElementyWgKolejnosci,
                           actEdytujFormularz});
    connect(FElementy, &QAbstractItemView::doubleClicked, this, [this] { Wykonaj("EdytujFormularz", [this] { EdytujFormularz(); }); });
    connect(FElementy->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        const int i = BiezacyElement();
        const TElemList* l = FDokument->Studnia()->Elementy();
        actEdytujFormularz->setEnabled(i >= 0 && i < l->Count() && l->Items(i)->CzyFormularz());
    });
    FElementy->installEventFilter(this);
    connect(FElementy, &QTableView::clicked, FElementy->viewport(), qOverload<>(&QWidget::update));
    poziom->addWidget(FElementy, 1);
    auto* przyciski = new QVBoxLayout;
    for (QAction* a : {actKasujElement, actKolejnosc, actPrzesunWDol, actPrzesunWGore, actWyczyscElementy})
        przyciski->addWidget(Przycisk(a, panel));
    przyciski->addStretch(1);
    poziom->addLayout(przyciski);
    return panel;
}

QWidget* TStudniaForm::ZbudujPanelDodatkow() {
    auto* panel = new QWidget;
    auto* poziom = new QHBoxLayout(panel);
    poziom->setContentsMargins(2, 2, 2, 2);
    FDodatki = new QTableView(panel);
    FDodatki->setObjectName(QStringLiteral("Dodatki"));
    FDodatki->setAccessibleName(QStringLiteral("Dodatki studzienki"));
    FSortDodatkow = PodepnijSiatke(FDodatki, FKolumny->Dodatki, [this] { return FDokument->Studnia()->Dodatki(); }, FSrodowisko.Ikony,
                                   FModelDodatkow, [this] { AktualizujStudnie(); });
    actKasujDodatek->setText(QStringLiteral("Kasuj element"));
    auto* kasujPopup = new QAction(QStringLiteral("Kasuj Element"), FDodatki);
    connect(kasujPopup, &QAction::triggered, actKasujDodatek, &QAction::trigger);
    connect(actKasujDodatek, &QAction::changed, kasujPopup, [this, kasujPopup] { kasujPopup->setEnabled(actKasujDodatek->isEnabled()); });
    FDodatki->addActions({kasujPopup, actKopiujDodatek, actKopiujLinieDodatku, actKopiujDodatki});
    FDodatki->installEventFilter(this);
    poziom->addWidget(FDodatki, 1);
    auto* przyciski = new QVBoxLayout;
    for (QAction* a : {actKasujDodatek, actWyczyscDodatki}) przyciski->addWidget(Przycisk(a, panel));
    przyciski->addStretch(1);
    poziom->addLayout(przyciski);
    return panel;
}

// ---------------------------------------------------------------------------------------------
// Refreshing

void TStudniaForm::Zmieniono(TZmianyStudni AZmiany) {
    if (AZmiany & TZmianaStudni::Studnia) {
        ResetujWyborRysunka();
        Aktualizuj();
        return;
    }
    if (AZmiany & TZmianaStudni::Parametry) AktualizujKatalog();
    if (AZmiany & TZmianaStudni::Rysunki) ResetujWyborRysunka();
    if (AZmiany & (TZmianaStudni::Elementy | TZmianaStudni::Dodatki | TZmianaStudni::Parametry)) {
        AktualizujStudnie();
        AktualizujKomunikaty();
        AktualizujPolaczenia();
        AktualizujWypor();
    }
    if (AZmiany & TZmianaStudni::Zapisano) AktualizujNawigacje();
    AktualizujWstege();
}

void TStudniaForm::Aktualizuj() {
    AktualizujKatalog();
    AktualizujKomunikaty();
    AktualizujPolaczenia();
    AktualizujWypor();
    AktualizujStudnie();
    AktualizujNawigacje();
    AktualizujWstege();
}

void TStudniaForm::AktualizujKatalog() {
    const TStudnia* s = FDokument->Studnia();
    if (FKatalogWypelniony && s->TypStudni() == FTypKatalogu && s->KlasaZwienczenia() == FKlasaKatalogu) return;
    FTypKatalogu = s->TypStudni();
    FKlasaKatalogu = s->KlasaZwienczenia();
    FKatalogWypelniony = true;
    FZakladki->Aktualizuj(FTypKatalogu, FKlasaKatalogu);
}

bool TStudniaForm::KolejnoscStudni() const {
    const QString& n = FSortElementow->NazwaIndeksu();
    return n.isEmpty() || n == QLatin1String("IdASC");
}

void TStudniaForm::AktualizujStudnie() {
    const TStudnia* s = FDokument->Studnia();
    const TElemList* el = s->Elementy();
    const TTypyElementow stos{elKineta, elZwienczenie, elTrzon};
    const double hmin = el->Hmin(stos), hmax = el->Hmax(stos);
    FHMin->setText(Calkowite(hmin));
    FHMax->setText(Calkowite(hmax));
    FRoznMin->setText(Calkowite(hmin - s->HStudni()));
    FRoznMax->setText(Calkowite(hmax - s->HStudni()));

    const int el0 = BiezacyElement(), dod0 = BiezacyDodatek();
    FModelElementow->Przeladuj();
    FModelDodatkow->Przeladuj();
    UstawBiezacyElement(std::min(el0, el->Count() - 1));
    if (s->Dodatki()->Count() > 0) {
        const int d = std::clamp(dod0, 0, s->Dodatki()->Count() - 1);
        FDodatki->setCurrentIndex(FSortDodatkow->mapFromSource(FModelDodatkow->index(d, 0)));
    }

    FWskaznik->Ustaw(s->HStudni(), s->HStudniM(), hmin, hmax, el->Hmax());
    FRzut->Ustaw(TRzutStudni::Zbuduj(*s));
    setToolTip(s->Komunikaty()->AsStringHint().trimmed());
    FSygnal = s->Komunikaty()->DajSygnal();
    FSwiatlo->setPixmap(Swiatlo(FSygnal));
    FSwiatlo->setToolTip(s->Komunikaty()->AsStringHint().trimmed());
    setWindowTitle(s->Nazwa());
    FWstega->UstawTytul(s->Nazwa());

    const bool elementy = el->Count() > 0, dodatki = s->Dodatki()->Count() > 0;
    actKasujWszystkie->setEnabled(elementy || dodatki);
    for (QAction* a : {actKasujElement, actKopiujElement, actKopiujLinieElementu, actKopiujElementy, actElementyWgKolejnosci,
                       actWyczyscElementy, actKolejnosc})
        a->setEnabled(elementy);
    actPrzesunWGore->setEnabled(elementy && KolejnoscStudni());
    actPrzesunWDol->setEnabled(elementy && KolejnoscStudni());
    for (QAction* a : {actKasujDodatek, actWyczyscDodatki, actKopiujDodatek, actKopiujLinieDodatku, actKopiujDodatki}) a->setEnabled(dodatki);
    const int biezacy = BiezacyElement();
    actEdytujFormularz->setEnabled(biezacy >= 0 && biezacy < el->Count() && el->Items(biezacy)->CzyFormularz());
    FElementy->viewport()->update();
}

void TStudniaForm::AktualizujKomunikaty() {
    const TKomunikaty& k = *FDokument->Studnia()->Komunikaty();
    FKomunikaty->setRowCount(k.Count());
    for (int i = 0; i < k.Count(); ++i) {
        auto* obrazek = new QTableWidgetItem;
        if (FSrodowisko.Ikony)
            obrazek->setIcon(QIcon(FSrodowisko.Ikony->ilIkony16.value(TKomunikaty::DajNrObrazka(k.Items(i).TypKomunikatu))));
        FKomunikaty->setItem(i, 0, obrazek);
        FKomunikaty->setItem(i, 1, new QTableWidgetItem(k.Items(i).Tekst.trimmed()));
    }
    FKomunikaty->resizeColumnToContents(1);
    FKomunikaty->setColumnWidth(1, FKomunikaty->columnWidth(1) + 20);
    FKomunikaty->resizeRowsToContents();
}

void TStudniaForm::AktualizujPolaczenia() {
    const TStudnia& s = *FDokument->Studnia();
    // Wells from outside a network have no pipes to list: the panel keeps out of their way.
    FPanelPolaczen->setVisible(s.WezelSieci().has_value());
    if (!s.WezelSieci()) {
        FPolaczenia->setRowCount(0);
        return;
    }
    const double spadek = DomyslneModelu().SpadekKaskadyM;
    const QStringList opisy = TBudowaZSieci::OpisPolaczen(s, spadek);
    const QVector<TPolaczenieStudni> przydzial = TPolaczeniaStudni::Z(*s.WezelSieci(), spadek).Przydziel(s);
    FPolaczenia->setRowCount(static_cast<int>(opisy.size()));
    for (int i = 0; i < opisy.size(); ++i) {
        // "dopływ „P2” DN160 PVC 90°: króciec DN160 kinety na zamówienie": the pipe, then what takes it.
        const qsizetype d = opisy[i].lastIndexOf(QStringLiteral(": "));
        auto* rura = new QTableWidgetItem(d > 0 ? opisy[i].left(d) : opisy[i]);
        auto* czym = new QTableWidgetItem(d > 0 ? opisy[i].mid(d + 2) : QString());
        rura->setToolTip(opisy[i]);
        czym->setToolTip(opisy[i]);
        if (i < przydzial.size() && przydzial[i].Zapewnienie == TZapewnienie::Brak) {
            if (FSrodowisko.Ikony) rura->setIcon(QIcon(FSrodowisko.Ikony->ilIkony16.value(TKomunikaty::DajNrObrazka(tkOstrzezenie))));
            czym->setForeground(QColor(0xB0, 0x20, 0x20));
        }
        FPolaczenia->setItem(i, 0, rura);
        FPolaczenia->setItem(i, 1, czym);
    }
    FPolaczenia->resizeColumnToContents(0);
}

void TStudniaForm::AktualizujWypor() {
    const TStudnia& s = *FDokument->Studnia();
    const std::optional<double>& wlasna = s.RzWodyM();
    const std::optional<double> projektu = FDokument->RzWodyProjektu();
    const QString t = wlasna ? QLocale().toString(*wlasna, 'f', 2) : QString();
    if (FRzWody->text() != t) FRzWody->setText(t);
    FRzWody->setPlaceholderText(projektu ? QLocale().toString(*projektu, 'f', 2) + QStringLiteral(" (projektu)") : QStringLiteral("brak"));
    const std::optional<TWyporStudni> w = FDokument->Wypor(TRegulyWyporu::Domyslne());
    QList<QPair<QString, QString>> wiersze;
    if (!w) {
        wiersze << qMakePair(wlasna || projektu ? QStringLiteral("Woda poniżej dna studni") : QStringLiteral("Brak wody gruntowej"), QString());
    } else {
        const QLocale l;
        const auto kn = [&l](double v) { return l.toString(v, 'f', 2) + QStringLiteral(" kN"); };
        wiersze << qMakePair(QStringLiteral("Wypór W"), kn(w->WyporKN)) << qMakePair(QStringLiteral("Ciężar G"), kn(w->CiezarKN))
                << qMakePair(QStringLiteral("Wskaźnik"), l.toString(w->Wskaznik, 'f', 2) + (w->Spelniony() ? QString() : QStringLiteral(" - wypływa")))
                << qMakePair(QStringLiteral("Metoda"), w->Metoda) << qMakePair(QStringLiteral("Brak balastu"), kn(w->BalastKN))
                << qMakePair(QStringLiteral("Beton na sucho"), kn(w->BetonSuchyKN));
    }
    FWypor->setRowCount(1 + static_cast<int>(wiersze.size()));
    for (int i = 0; i < wiersze.size(); ++i) {
        FWypor->setItem(i + 1, 0, new QTableWidgetItem(wiersze[i].first));
        auto* v = new QTableWidgetItem(wiersze[i].second);
        v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (w && !w->Spelniony() && (i == 2 || i >= 4)) v->setForeground(QColor(0xB0, 0x20, 0x20));
        FWypor->setItem(i + 1, 1, v);
    }
    FWypor->resizeColumnToContents(0);
}

void TStudniaForm::UstawRzWody(const QString& ATekst) {
    QString t = ATekst.trimmed();
    if (t.endsWith(QLatin1String(" m"))) t.chop(2);
    t = t.trimmed();
    std::optional<double> m;
    if (!t.isEmpty()) {
        bool ok = false;
        m = QLocale().toDouble(t, &ok);
        if (!ok) m = QLocale::c().toDouble(t, &ok);
        if (!ok) {
            AktualizujWypor();
            FPasekStanu->showMessage(QStringLiteral("\"%1\" nie jest poprawną rzędną").arg(ATekst.trimmed()));
            return;
        }
    }
    Wykonaj("UstawRzWody", [&] { FDokument->UstawRzWody(m); });
}

void TStudniaForm::AktualizujNawigacje() {
    const bool edycja = FDokument->RodzajEdycji() == reEdycja && FProjekt;
    const int n = FProjekt ? FProjekt->LiczbaStudni() : 0;
    const int biezacy = FDokument->NawIndeks();
    actPoprzednia->setEnabled(edycja && biezacy > 0);
    actNastepna->setEnabled(edycja && biezacy + 1 < n);
    FPanelNawigacji->setVisible(edycja);
    FPanelNawigacji->setEnabled(edycja);
    if (!edycja) return;
    FWypelnianieNawigacji = true;
    FNawigacja->setRowCount(n);
    int szerokosc = 34;
    for (int i = 0; i < n; ++i) {
        const TStudnia* s = FProjekt->Studnia(i);
        auto* info = new QTableWidgetItem;
        // Every kind of message the well has, one picture each, as the project's wells grid shows them.
        QVariantList numery;
        const TTypyKomunikatow sygnaly = s->Komunikaty()->DajSygnaly();
        for (int t = 0; t < TOpisTypu<TTypKomunikatu>::Liczba; ++t)
            if (sygnaly.Zawiera(static_cast<TTypKomunikatu>(t))) numery << TKomunikaty::DajNrObrazka(static_cast<TTypKomunikatu>(t));
        szerokosc = std::max(szerokosc, static_cast<int>(numery.size()) * 16 + 4);
        if (FSrodowisko.Ikony && !numery.isEmpty()) {
            QPixmap obrazki(static_cast<int>(numery.size()) * 16, 16);
            obrazki.fill(Qt::transparent);
            QPainter p(&obrazki);
            for (int k = 0; k < numery.size(); ++k) p.drawPixmap(k * 16, 0, FSrodowisko.Ikony->ilIkony16.value(numery.at(k).toInt()));
            p.end();
            info->setData(Qt::DecorationRole, obrazki);
        }
        info->setData(Qt::UserRole, i);
        info->setData(Qt::UserRole + 1, numery);
        FNawigacja->setItem(i, 0, info);
        FNawigacja->setItem(i, 1, new QTableWidgetItem(s->Nazwa()));
    }
    FNawigacja->setColumnWidth(0, szerokosc);
    FNawigacja->setCurrentCell(biezacy, 1);
    FWypelnianieNawigacji = false;
}

void TStudniaForm::AktualizujWstege() {
    const TStudnia* s = FDokument->Studnia();
    actWyczyscWszystkie->setEnabled(s->CountElementyIDodatki() > 0);
    actDodajElement->setEnabled(true);
    actTyp->setText(s->TypStudniStr());
    actKlasa->setText(s->KlasaZwienczeniaStr());
    if (!FNazwa->hasFocus()) FNazwa->setText(s->Nazwa());
    FLiczbaSztuk->setValue(s->LiczbaSztuk());
    FRzTerenu->setText(Metry(s->RzTerenuM()));
    FRzDna->setText(Metry(s->RzDnaM()));
    FWysokosc->setText(Metry(s->HStudniM()));
    actCofnij->setEnabled(FDokument->MoznaCofnac());
    actPonow->setEnabled(FDokument->MoznaPonowic());
    const bool projekt = FProjekt != nullptr;
    for (QAction* a : {actDodajJakoNowa, actDodajStudnieDoProjektu, actZapiszStudnie}) a->setEnabled(projekt);
}

void TStudniaForm::ResetujWyborRysunka() {
    const TRysunekList* r = FDokument->Studnia()->Rysunki;
    const QSignalBlocker blokada(FWyborRysunku);
    FWyborRysunku->clear();
    for (int i = 0; r && i < r->Count(); ++i) FWyborRysunku->addItem(r->Items(i)->Nazwa, r->Items(i)->Rysunek);
    if (FWyborRysunku->count() > 0) FWyborRysunku->setCurrentIndex(0);
    AktualizujImagStudna();
}

void TStudniaForm::AktualizujImagStudna() {
    if (FWyborRysunku->currentIndex() < 0) {
        FRysunek->clear();
        FPlikRysunku.clear();
        FRysunek->unsetCursor();
        return;
    }
    const QString plik = QDir(FSrodowisko.Katalog.FolderObrazkow).filePath(FWyborRysunku->currentData().toString());
    // A missing file leaves the previous picture, one that fails to load clears it.
    if (!QFileInfo::exists(plik)) return;
    const QPixmap p(plik);
    if (p.isNull()) {
        FRysunek->clear();
        FPlikRysunku.clear();
        FRysunek->unsetCursor();
        return;
    }
    FPlikRysunku = plik;
    FRysunek->setPixmap(p.scaled(FRysunek->size().expandedTo(QSize(160, 160)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FRysunek->setCursor(Qt::PointingHandCursor);
}

const TUstKomunikaty& TStudniaForm::Przelaczniki() const {
    static const TUstKomunikaty domyslne;
    return FSrodowisko.Zmienne ? FSrodowisko.Zmienne->Komunikaty : domyslne;
}

QStringList TStudniaForm::Granice() const { return {FHMin->text(), FHMax->text(), FRoznMin->text(), FRoznMax->text()}; }

// ---------------------------------------------------------------------------------------------
// Commands

void TStudniaForm::Wykonaj(const char* ANazwa, const std::function<void()>& AKomenda) {
    try {
        AKomenda();
    } catch (const EOdmowaDokumentu& e) {
        FSrodowisko.Interakcja->Komunikat(e.Message(), QStringLiteral("Uwaga"), TIkona::Ostrzezenie);
    } catch (const Exception& e) {
        Log().AddError(QStringLiteral("TStudniaForm: ") + QLatin1String(ANazwa) + QStringLiteral(": ") + e.Message());
        FSrodowisko.Interakcja->Komunikat(e.Message(), QStringLiteral("Błąd"), TIkona::Blad);
    } catch (const std::exception& e) {
        Log().AddError(QStringLiteral("TStudniaForm: ") + QLatin1String(ANazwa) + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        FSrodowisko.Interakcja->Komunikat(QString::fromUtf8(e.what()), QStringLiteral("Błąd"), TIkona::Blad);
    }
    AktualizujWstege();
}

void TStudniaForm::DodajElement() { WstawElement(FZakladki->Wybrany(), -1); }

void TStudniaForm::WstawElement(const TElement* AWzor, int APozycja) {
    if (!AWzor) return;
    // A second channel base is rarely meant: offer to put the new one in the old one's place.
    const TElement* stara = FDokument->Studnia()->Elementy()->DajPierwszyElement(TTypyElementow{elKineta});
    const bool zastap = AWzor->TypElementu() == elKineta && stara &&
                        FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Zastąpić kinetę \"") + stara->Nazwa() +
                                                                  QStringLiteral("\" kinetą \"") + AWzor->Nazwa() + QStringLiteral("\"?"),
                                                              QStringLiteral("Pytanie"));
    TOwned<TElement> e(new TElement(nullptr));
    e->Assign(AWzor);
    if (e->CzyFormularz() && !(Formularz && Formularz(*e, true))) return;
    if (zastap) {
        FDokument->ZastapKinete(std::move(e));
        return;
    }
    FDokument->WstawElement(std::move(e), APozycja);
    if (APozycja >= 0 && AWzor->TypElementu() != elDodatek) UstawBiezacyElement(std::min(APozycja, FDokument->Studnia()->Elementy()->Count() - 1));
}

bool TStudniaForm::PytajOKasowanie(const QString& ANazwa) {
    const bool pytaj = Przelaczniki().PytKasElem;
    return !pytaj || FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Skasowac element \"") + ANazwa + QStringLiteral("\" ?"),
                                                            QStringLiteral("Pytanie"));
}

void TStudniaForm::KopiujKomorke(QTableView* ASiatka) {
    Log().Add(QStringLiteral("KopiujDoSchowka"));
    const QModelIndex i = ASiatka->currentIndex();
    if (i.isValid()) QApplication::clipboard()->setText(i.data(RolaTekstu).toString());
}

void TStudniaForm::EdytujFormularz() {
    const int i = BiezacyElement();
    const TElemList* l = FDokument->Studnia()->Elementy();
    if (i < 0 || i >= l->Count() || !l->Items(i)->CzyFormularz() || !Formularz) return;
    FDokument->EdytujFormularz(i, [this](TElement& e) { return Formularz(e, false); });
    UstawBiezacyElement(i);
}

void TStudniaForm::Przebuduj() {
    const TStudnia* s = FDokument->Studnia();
    if (s->CountElementyIDodatki() > 0 &&
        !FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Przebudować studzienkę ") + s->Nazwa() + QStringLiteral(" do wysokości ") +
                                                   Metry(s->HStudniM()) +
                                                   QStringLiteral("? Jej elementy zostaną zastąpione elementami studzienki predefiniowanej."),
                                               QStringLiteral("Pytanie")))
        return;
    FDokument->Przebuduj();
}

void TStudniaForm::KasujElement() {
    const int i = BiezacyElement();
    if (i < 0) return;
    if (PytajOKasowanie(FDokument->Studnia()->Elementy()->Items(i)->Nazwa())) FDokument->KasujElement(i);
}

void TStudniaForm::KasujDodatek() {
    const int i = BiezacyDodatek();
    if (i < 0) return;
    if (PytajOKasowanie(FDokument->Studnia()->Dodatki()->Items(i)->Nazwa())) FDokument->KasujDodatek(i);
}

// AListy: 1 the elements, 2 the accessories, 3 both.
void TStudniaForm::KasujWszystko(int AListy) {
    const TStudnia* s = FDokument->Studnia();
    const int n = ((AListy & 1) ? s->Elementy()->Count() : 0) + ((AListy & 2) ? s->Dodatki()->Count() : 0);
    if (n == 0) return;
    if (!FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Skasowac wszystkie elementy ze studzienki?"), QStringLiteral("Pytanie")))
        return;
    if (AListy == 1) FDokument->KasujWszystkieElementy();
    else if (AListy == 2) FDokument->KasujWszystkieDodatki();
    else FDokument->KasujWszystko();
}

void TStudniaForm::ZmianaTypu(TTypStudni ATyp) {
    Wykonaj("ZmianaTypu", [&] {
        if (FDokument->TypUsunieElementy(ATyp) &&
            !FSrodowisko.Interakcja->PytanieTakNie(
                QStringLiteral("Zmiana typu studzienki spowoduje usunięcie wszystkich elementów. Czy chcesz zmienić typ studzienki?"),
                QStringLiteral("Uwaga"), TIkona::Ostrzezenie))
            return;
        FZakladki->setCurrentIndex(0);
        FDokument->ZmienTyp(ATyp);
    });
}

void TStudniaForm::ZmianaKlasy(TKlasaZwienczenia AKlasa) {
    Wykonaj("ZmianaKlasy", [&] {
        if (FDokument->KlasaUsunieElementy(AKlasa) &&
            !FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Zmiana klasy zwieńczenia studzienki spowoduje usunięcie części elementów "
                                                                  "studni. Czy chcesz zmienić klasę zwieńczenia studzienki?"),
                                                   QStringLiteral("Uwaga"), TIkona::Ostrzezenie))
            return;
        FDokument->ZmienKlase(AKlasa);
    });
}

void TStudniaForm::UstawPoziom(TPoziom APoziom, const QString& ATekst) {
    QString t = ATekst.trimmed();
    if (t.endsWith(QLatin1String(" m"))) t.chop(2);
    bool ok = false;
    const double m = QLocale().toDouble(t.trimmed(), &ok);
    if (!ok) {
        AktualizujWstege();
        return;
    }
    QString uwagi;
    FPasekStanu->clearMessage();
    // A level equal to the old one runs no command, and the last command's words would be stale.
    const std::pair<const TStudnia*, quint64> przed{FDokument->Studnia(), FDokument->Studnia()->Rewizja()};
    Wykonaj("UstawPoziom", [&] {
        switch (APoziom) {
            case TPoziom::RzTerenu: uwagi = FDokument->UstawRzTerenu(m); break;
            case TPoziom::RzDna: uwagi = FDokument->UstawRzDna(m); break;
            case TPoziom::Wysokosc: uwagi = FDokument->UstawWysokosc(m); break;
        }
    });
    // The network node follows a typed bottom level: said where the designer looks, without a box.
    const std::pair<const TStudnia*, quint64> po{FDokument->Studnia(), FDokument->Studnia()->Rewizja()};
    if (po != przed && !FDokument->ZmianaSieci().isEmpty()) FPasekStanu->showMessage(FDokument->ZmianaSieci());
    if (!uwagi.isEmpty()) FSrodowisko.Interakcja->Komunikat(uwagi, QStringLiteral("Uwaga"), TIkona::Ostrzezenie);
}

void TStudniaForm::ZapiszStudnie(TZapis AOdpowiedz) {
    if (!FProjekt) return;
    const bool pytaj = Przelaczniki().PytZapStudDoProj;
    if (AOdpowiedz == TZapis::Pytaj && pytaj &&
        !FSrodowisko.Interakcja->PytanieTakNie(
            QStringLiteral("Zapisać studzienkę ") + FDokument->Studnia()->Nazwa() + QStringLiteral(" do projektu?"), QStringLiteral("Pytanie")))
        return;
    FDokument->ZapiszDoProjektu();
    if (Przelaczniki().InfoZapDoProj)
        FSrodowisko.Interakcja->Komunikat(QStringLiteral("Studzienka zapisana"), QStringLiteral("Zapisano"), TIkona::Informacja);
}

void TStudniaForm::DodajDoProjektu() {
    if (!FProjekt) return;
    FDokument->DodajDoProjektu();
    FSrodowisko.Interakcja->Komunikat(QStringLiteral("Studzienka dodana do projektu"), QStringLiteral("Zapisano"), TIkona::Informacja);
    AktualizujNawigacje();
}

void TStudniaForm::ZapiszJakoWzorzec() {
    const QString powod = FDokument->PowodOdmowyWzorca();
    if (!powod.isEmpty()) {
        FSrodowisko.Interakcja->Komunikat(powod, QStringLiteral("Uwaga"), TIkona::Blad);
        return;
    }
    const TStudnia* s = FDokument->Studnia();
    if (!FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Zapisać studzienkę ") + s->Nazwa() + QStringLiteral(" jako wzorzec ") +
                                                   s->TypStudniStr() + QStringLiteral(", ") + s->KlasaZwienczeniaStr() + QStringLiteral("?"),
                                               QStringLiteral("Pytanie")))
        return;
    FDokument->ZapiszJakoWzorzec();
    if (Przelaczniki().PytZapStudDoProj)
        FSrodowisko.Interakcja->Komunikat(QStringLiteral("Studzienka predefiniowana zapisana do bazy"), QStringLiteral("Zapisano"),
                                          TIkona::Informacja);
}

void TStudniaForm::Przejdz(int AIndeks) {
    if (!FProjekt || FDokument->RodzajEdycji() != reEdycja || !FProjekt->Studnia(AIndeks) || AIndeks == FDokument->NawIndeks()) {
        AktualizujNawigacje();
        return;
    }
    Wykonaj("Przejdz", [&] {
        if (FDokument->CzyZmieniono()) ZapiszStudnie(TZapis::Pytaj);
        FDokument->Przejdz(AIndeks);
    });
}

void TStudniaForm::Cofnij() {
    if (!FDokument->MoznaCofnac()) return;
    FDokument->Cofnij();
}

void TStudniaForm::Ponow() {
    if (!FDokument->MoznaPonowic()) return;
    FDokument->Ponow();
}

bool TStudniaForm::ZapiszRzut(const QString& APlik) {
    // A page of A4 proportions at 96 dpi, whatever the panel's size on screen.
    const TRysunekRzutu r(FRzut->Rzut(), QSizeF(794, 1123));
    return APlik.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? r.ZapiszPdf(APlik) : r.ZapiszSvg(APlik);
}

int TStudniaForm::BiezacyElement() const {
    const QModelIndex i = FSortElementow->mapToSource(FElementy->currentIndex());
    return i.isValid() ? i.row() : (FDokument->Studnia()->Elementy()->Count() > 0 ? 0 : -1);
}

int TStudniaForm::BiezacyDodatek() const {
    const QModelIndex i = FSortDodatkow->mapToSource(FDodatki->currentIndex());
    return i.isValid() ? i.row() : (FDokument->Studnia()->Dodatki()->Count() > 0 ? 0 : -1);
}

void TStudniaForm::UstawBiezacyElement(int AIndeks) {
    if (AIndeks < 0) return;
    FElementy->setCurrentIndex(FSortElementow->mapFromSource(FModelElementow->index(AIndeks, 0)));
}

// AKlawisz: Alt+Up/Down, after which the grid's own arrow handling moves the selection on.
void TStudniaForm::PrzesunElement(int AKierunek, bool AKlawisz) {
    if (!KolejnoscStudni()) {
        AktualizujStudnie();
        return;
    }
    const int z = BiezacyElement();
    if (z < 0) return;
    if (FDokument->PrzesunElement(z, z + AKierunek)) UstawBiezacyElement(AKlawisz ? z : z + AKierunek);
}

void TStudniaForm::PrzesunDodatek(int AKierunek) {
    const int z = BiezacyDodatek();
    if (z >= 0 && FDokument->PrzesunDodatek(z, z + AKierunek))
        FDodatki->setCurrentIndex(FSortDodatkow->mapFromSource(FModelDodatkow->index(z + AKierunek, 0)));
}

bool TStudniaForm::eventFilter(QObject* Obiekt, QEvent* E) {
    if (E->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(E);
        const bool alt = k->modifiers() & Qt::AltModifier;
        if (Obiekt == FElementy) {
            if (k->key() == Qt::Key_Delete) {
                actKasujElement->trigger();
                return true;
            }
            if (alt && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
                Wykonaj("PrzesunElement", [&] { PrzesunElement(k->key() == Qt::Key_Up ? -1 : +1, false); });
                return true;
            }
        }
        if (Obiekt == FDodatki) {
            if (k->key() == Qt::Key_Delete) {
                actKasujDodatek->trigger();
                return true;
            }
            if (alt && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
                Wykonaj("PrzesunDodatek", [&] { PrzesunDodatek(k->key() == Qt::Key_Up ? -1 : +1); });
                return true;
            }
        }
    }
    // Entering a level field shows the bare number, all of it selected.
    if ((E->type() == QEvent::FocusIn || E->type() == QEvent::MouseButtonRelease) &&
        (Obiekt == FRzTerenu || Obiekt == FRzDna || Obiekt == FWysokosc || Obiekt == FNazwa || Obiekt == FRzWody)) {
        auto* p = static_cast<QLineEdit*>(Obiekt);
        if (p != FNazwa && p->text().endsWith(QLatin1String(" m"))) p->setText(p->text().chopped(2));
        QMetaObject::invokeMethod(p, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    if (Obiekt == FRysunek && E->type() == QEvent::MouseButtonRelease && !FPlikRysunku.isEmpty() && FSrodowisko.PokazRysunek)
        FSrodowisko.PokazRysunek(FPlikRysunku);
    if (Obiekt == FRysunek && E->type() == QEvent::Resize) AktualizujImagStudna();
    return QMdiSubWindow::eventFilter(Obiekt, E);
}

void TStudniaForm::resizeEvent(QResizeEvent* E) {
    QMdiSubWindow::resizeEvent(E);
    // The first real size shares the width out: the catalogue and the well grow together with the
    // screen (a fixed catalogue width left its pictures small on a wide screen and the well's
    // grids cut on a narrow one). Later the user's own divider positions stay.
    auto* podzial = findChild<QSplitter*>(QStringLiteral("PodzialOkna"));
    if (FPodzialUstawiony || !podzial || !isVisible() || podzial->width() < 900) return;
    FPodzialUstawiony = true;
    const int nawigacja = FPanelNawigacji->isVisibleTo(this) ? 130 : 0;
    const int reszta = podzial->width() - nawigacja - 2 * podzial->handleWidth();
    const int katalog = reszta * 38 / 100;
    podzial->setSizes({nawigacja, katalog, reszta - katalog});
}

void TStudniaForm::closeEvent(QCloseEvent* E) {
    if (!FZamykanie) {
        FZamykanie = true;
        Wykonaj("Zamknij", [this] {
            if (FDokument->CzyZmieniono()) ZapiszStudnie(TZapis::Pytaj);
        });
        Q_EMIT Zamknieta(this, FDokument->RodzajEdycji() == reEdycja ? FDokument->NawIndeks() : -1);
    }
    QMdiSubWindow::closeEvent(E);
}

// ---------------------------------------------------------------------------------------------

const QString TSiatkaElementow::TypMime = QStringLiteral("application/x-kamzar-wiersz-studni");

TSiatkaElementow::TSiatkaElementow(QWidget* Rodzic) : QTableView(Rodzic) {
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
}

QList<int> TSiatkaElementow::CzerwoneLinie() const {
    QList<int> y;
    const TStudnia* s = Studnia ? Studnia() : nullptr;
    if (!s || !(KolejnoscStudni && KolejnoscStudni()) || s->Elementy()->Count() == 0) return y;
    const TElemList* l = s->Elementy();
    for (int i = 0; i < l->Count(); ++i) {
        const int g = rowViewportPosition(i);
        if (g < -rowHeight(i)) continue;
        if (!l->Items(i)->RelOK()) y << std::max(0, g - 1);
    }
    if (s->IloscZwienczen() == 0) y << std::max(0, rowViewportPosition(0));
    if (s->IloscKinet() == 0) y << rowViewportPosition(l->Count() - 1) + rowHeight(l->Count() - 1) - 1;
    return y;
}

void TSiatkaElementow::paintEvent(QPaintEvent* E) {
    QTableView::paintEvent(E);
    QPainter p(viewport());
    p.setPen(QPen(Qt::red, 1));
    for (const int y : CzerwoneLinie()) p.drawLine(0, y, viewport()->width(), y);
    if (FLiniaUpuszczenia >= 0) p.fillRect(QRect(0, FLiniaUpuszczenia - 1, viewport()->width(), 2), Qt::blue);
}

void TSiatkaElementow::mousePressEvent(QMouseEvent* E) {
    if (E->button() == Qt::LeftButton) FStart = E->position().toPoint();
    QTableView::mousePressEvent(E);
}

void TSiatkaElementow::mouseMoveEvent(QMouseEvent* E) {
    const TStudnia* s = Studnia ? Studnia() : nullptr;
    // Rows move only in the well's own order and when there is something to move past.
    if ((E->buttons() & Qt::LeftButton) && s && s->Elementy()->Count() > 1 && KolejnoscStudni && KolejnoscStudni() &&
        (E->position().toPoint() - FStart).manhattanLength() >= 15) {
        FDragIndeks = DBGridRecNoAtRow(this, FStart.y());
        if (FDragIndeks >= 0) {
            auto* m = new QMimeData;
            m->setData(TypMime, QByteArray::number(FDragIndeks));
            auto* d = new QDrag(this);
            d->setMimeData(m);
            d->exec(Qt::MoveAction);
            FDragIndeks = -1;
            return;
        }
    }
    QTableView::mouseMoveEvent(E);
}

bool TSiatkaElementow::Akceptuj(const QMimeData* M) const {
    if (!M) return false;
    if (M->hasFormat(TypMime)) return KolejnoscStudni && KolejnoscStudni();
    return ElementKatalogu && ElementKatalogu(M);
}

bool TSiatkaElementow::WZasiegu(const QPoint& P) const {
    // As far as 8 pixels under the last row (a drop there goes to the bottom); an empty stack
    // takes a catalogue element anywhere.
    const TStudnia* s = Studnia ? Studnia() : nullptr;
    const int n = s ? s->Elementy()->Count() : 0;
    return n == 0 || P.y() < rowViewportPosition(n - 1) + rowHeight(n - 1) + 8;
}

int TSiatkaElementow::PozycjaUpuszczenia(const QPoint& P) const {
    const TStudnia* s = Studnia ? Studnia() : nullptr;
    const int n = s ? s->Elementy()->Count() : 0;
    const int r = DBGridRecNoAtRow(this, P.y());
    return r < 0 ? n : r;
}

void TSiatkaElementow::dragEnterEvent(QDragEnterEvent* E) {
    if (Akceptuj(E->mimeData())) E->acceptProposedAction();
    else E->ignore();
}

void TSiatkaElementow::dragMoveEvent(QDragMoveEvent* E) {
    if (!Akceptuj(E->mimeData()) || !WZasiegu(E->position().toPoint())) {
        if (FLiniaUpuszczenia >= 0) {
            FLiniaUpuszczenia = -1;
            viewport()->update();
        }
        E->ignore();
        return;
    }
    E->acceptProposedAction();
    const TStudnia* s = Studnia();
    const int poz = PozycjaUpuszczenia(E->position().toPoint());
    const int n = s->Elementy()->Count();
    FLiniaUpuszczenia = n == 0 ? 0 : (poz < n ? rowViewportPosition(poz) : rowViewportPosition(n - 1) + rowHeight(n - 1));
    viewport()->update();
}

void TSiatkaElementow::dragLeaveEvent(QDragLeaveEvent*) {
    FLiniaUpuszczenia = -1;
    viewport()->update();
}

void TSiatkaElementow::dropEvent(QDropEvent* E) {
    FLiniaUpuszczenia = -1;
    viewport()->update();
    const QMimeData* m = E->mimeData();
    if (!Upusc(m, E->position().toPoint())) {
        E->ignore();
        return;
    }
    E->setDropAction(m->hasFormat(TypMime) ? Qt::MoveAction : Qt::CopyAction);
    E->accept();
}

bool TSiatkaElementow::Upusc(const QMimeData* M, const QPoint& P) {
    if (!Akceptuj(M) || !WZasiegu(P)) return false;
    int poz = PozycjaUpuszczenia(P);
    if (M->hasFormat(TypMime)) {
        const int z = M->data(TypMime).toInt();
        if (z < poz) --poz;
        const int n = Studnia()->Elementy()->Count();
        if (Przesunieto && z != poz && poz < n) Przesunieto(z, poz);
    } else if (Upuszczono) {
        Upuszczono(ElementKatalogu(M), poz);
    }
    return true;
}
