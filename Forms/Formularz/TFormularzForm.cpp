/*
 * Runs the modal editor of one custom-order element on a copy, FElementTymczasowy, taken from the
 * element; only accept writes the copy back. Edits from TPolaFormularza and TWyborKinety go
 * through Zmien, which wraps them in Operacja, a TOperacjaDokumentu over FHistoria, and adds a
 * history state when something changed. Undo and redo go through Przywroc and Przyjmij, which
 * replace the whole copy with a state taken from the history. FWypelnianie marks selections made
 * by the code itself, so the picker's signal is not taken as a user change. Inicjuj fills the
 * widgets and only then gives the copy to the history.
 */
#include "Formularz/TFormularzForm.h"

#include "Dokumenty/TOperacjaDokumentu.h"
#include "Encje/TElemList.h"
#include "Encje/TElement.h"
#include "Encje/TKatalogModelu.h"
#include "Formularz/TAkcjeFormularza.h"
#include "Formularz/TPolaFormularza.h"
#include "Formularz/TWyborKinety.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Obr/TObrForm.h"
#include "Platforma/Strumien.h"
#include "Platforma/Wyjatek.h"
#include "UstawieniaZmienne/THistoriaUstawienia.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

// Returns true only for QDialog::Accepted. When Wykonanie is set, its result stands in for exec().
// The window lives on the stack and is gone once this returns.
bool TFormularzForm::Wykonaj(TElement& Element, TRodzajEdycji Rodzaj, const TKatalogFormularza& Katalog, QWidget* Rodzic) {
    TFormularzForm okno(Element, Rodzaj, Katalog, Rodzic);
    const int wynik = Wykonanie ? Wykonanie(okno) : okno.exec();
    return wynik == QDialog::Accepted;
}

// FTyp is read from the element once and decides, for the window's whole life, which panels are
// shown and which parameters are written back.
TFormularzForm::TFormularzForm(TElement& Element, TRodzajEdycji Rodzaj, const TKatalogFormularza& Katalog, QWidget* Rodzic)
    : QDialog(Rodzic), FElementEdytowany(Element), FRodzajEdycji(Rodzaj), FKatalog(Katalog),
      FTyp(Element.TypFormularza()), FElementTymczasowy(new TElement(nullptr)),
      FListaKinetBazowych(new TElemList(nullptr, false)) {
    // Katalog is dereferenced without a check in Inicjuj, Przyjmij and ZapiszZmiany.
    Q_ASSERT(FKatalog.Katalog);
    setObjectName(QStringLiteral("FormularzForm"));
    setWindowFlag(Qt::Tool);

    // The actions exist before the buttons that trigger them, so a button, a shortcut and the
    // ribbon all run the same slot.
    FAkcje = new TAkcjeFormularza(*this, FKatalog.FolderObrazkow);
    connect(FAkcje->actOK, &QAction::triggered, this, &TFormularzForm::accept);
    connect(FAkcje->actCofnij, &QAction::triggered, this, &TFormularzForm::Cofnij);
    connect(FAkcje->actPonow, &QAction::triggered, this, &TFormularzForm::Ponow);
    connect(FAkcje->actAnuluj, &QAction::triggered, this, &TFormularzForm::reject);
    FNaglowek = new QLabel(this);
    FNaglowek->setObjectName(QStringLiteral("Naglowek"));
    QFont f = FNaglowek->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    FNaglowek->setFont(f);

    // Left: the base channel as a list and as pictures.
    FWybor = new TWyborKinety(FKatalog.FolderObrazkow, this);
    // A channel picked in the list or the pictures reaches WybranoKinete, which turns it into one
    // undoable change.
    connect(FWybor, &TWyborKinety::Wybrano, this, &TFormularzForm::WybranoKinete);

    // Middle: the parameters.
    FPanelRysunku = new QGroupBox(QStringLiteral("Rysunek"), this);
    FRysunek = new TObrazek(FPanelRysunku);
    FRysunek->setObjectName(QStringLiteral("Rysunek"));
    FRysunek->setMinimumSize(120, 120);
    (new QVBoxLayout(FPanelRysunku))->addWidget(FRysunek);
    // The fields read the copy through the first callback and change it through the second, which
    // leads into Zmien. The copy object is replaced on undo and redo, so the callback dereferences
    // FElementTymczasowy on each call instead of keeping a reference.
    FPola = new TPolaFormularza(FTyp, {[this]() -> const TElement& { return *FElementTymczasowy; },
                                       [this](const char* n, const std::function<bool(TElement&)>& z) { return Zmien(n, z); }},
                                this);

    auto* przyciski = new QHBoxLayout;
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    anuluj->setObjectName(QStringLiteral("PrzyciskAnuluj"));
    FPrzyciskOK = new QPushButton(QStringLiteral("OK"), this);
    FPrzyciskOK->setObjectName(QStringLiteral("PrzyciskOK"));
    // Neither button is default or auto-default, so Enter in a field does not press OK; the fields
    // move focus on Enter instead.
    FPrzyciskOK->setDefault(false);
    FPrzyciskOK->setAutoDefault(false);
    anuluj->setAutoDefault(false);
    connect(anuluj, &QPushButton::clicked, FAkcje->actAnuluj, &QAction::trigger);
    connect(FPrzyciskOK, &QPushButton::clicked, FAkcje->actOK, &QAction::trigger);
    przyciski->addStretch();
    przyciski->addWidget(anuluj);
    przyciski->addWidget(FPrzyciskOK);

    auto* srodek = new QVBoxLayout;
    srodek->addWidget(FPanelRysunku, 1);
    srodek->addWidget(FPola);
    srodek->addLayout(przyciski);
    auto* srodekW = new QWidget(this);
    srodekW->setLayout(srodek);
    srodekW->setFixedWidth(300);

    // Right: the schematic drawing.
    auto* panelSchematu = new QGroupBox(QStringLiteral("Schemat"), this);
    FSchemat = new TObrazek(panelSchematu);
    FSchemat->setObjectName(QStringLiteral("Schemat"));
    FSchemat->setCursor(Qt::PointingHandCursor);
    FSchemat->setToolTip(QStringLiteral("Kliknij aby zobaczyć w nowym oknie"));
    FSchemat->setMinimumSize(260, 360);
    // The filter takes the click on the drawing; see eventFilter.
    FSchemat->installEventFilter(this);
    (new QVBoxLayout(panelSchematu))->addWidget(FSchemat);

    auto* tresc = new QHBoxLayout;
    tresc->addWidget(FWybor, 1);
    tresc->addWidget(srodekW);
    tresc->addWidget(panelSchematu, 1);
    auto* glowny = new QVBoxLayout(this);
    glowny->setContentsMargins(0, 0, 0, 6);
    glowny->setMenuBar(FAkcje->Wstega());
    auto* reszta = new QVBoxLayout;
    reszta->setContentsMargins(8, 4, 8, 0);
    reszta->addWidget(FNaglowek);
    reszta->addLayout(tresc, 1);
    glowny->addLayout(reszta, 1);

    // The copy.
    FElementTymczasowy->Assign(&Element);
    if (FRodzajEdycji == reNowa) {
        FElementTymczasowy->ParamNaZamowienie.UstawHM(1.0);
        FElementTymczasowy->UstawKinetaNaZamowienie(new TElement(nullptr));
    }
    // Inicjuj must run first: Aktualizuj redraws the picker and fields from the filled copy and
    // sets the undo and redo actions.
    Inicjuj();
    Aktualizuj();
    TFormHelpers::ResetScaling(this);
}

TFormularzForm::~TFormularzForm() = default;

void TFormularzForm::Inicjuj() {
    // While this is true, selections made below reach WybranoKinete without recording a change.
    FWypelnianie = true;
    const QString nazwa = FElementEdytowany.Nazwa() + QStringLiteral(" (") + FElementEdytowany.SAP() + QLatin1Char(')');
    // The ribbon's caption is the window's title bar.
    setWindowTitle(QStringLiteral("Formularz : Parametry elementu na indywidualne zamówienie - ") + nazwa);
    FNaglowek->setText(QStringLiteral("Formularz : ") + nazwa);

    FKatalog.Katalog->CzytajListeElementowFormularza(FListaKinetBazowych.get(), FElementEdytowany.Indeks());
    // Each base channel gets a tag equal to its list position plus one.
    for (int i = 0; i < FListaKinetBazowych->Count(); ++i) FListaKinetBazowych->Items(i)->UstawNumTag(i + 1);
    FWybor->UstawListe(FListaKinetBazowych.get(), FKatalog.NaglowkiKolumn, FKatalog.NaglowkiWierszy);
    const TElement* kineta = FElementTymczasowy->KinetaNaZamowienie();
    // The relief base (tfRozprezne) has no base channel to choose; its picker and picture are
    // hidden below.
    if (FTyp != tfRozprezne) {
        if (FRodzajEdycji == reNowa) {
            // A new order starts on the first admissible channel, and that is what OK takes.
            FWybor->WybierzWiersz(0);
            // Set directly on the copy, not through Zmien, so it belongs to the starting state and
            // is no undo step. When Items(0) gives no element, the index is left as it was.
            if (const TElement* k = FListaKinetBazowych->Items(0)) FElementTymczasowy->KinetaNaZamowienie()->UstawIndeks(k->Indeks());
        } else if (kineta) {
            FWybor->WybierzIndeks(kineta->Indeks());
        }
    }

    if (FRodzajEdycji == reTylkoDoOdczytu) {
        FWybor->TylkoDoOdczytu();
        FPola->TylkoDoOdczytu();
        FPrzyciskOK->setEnabled(false);
        FAkcje->actOK->setEnabled(false);
    }

    FWybor->setVisible(FTyp != tfRozprezne);
    FPanelRysunku->setVisible(FTyp != tfRozprezne);
    // For an existing order, the picture of its saved channel is shown.
    if (FRodzajEdycji != reNowa && FTyp != tfRozprezne && kineta) PokazObrazek(FRysunek, kineta->PicId());

    const QString schemat = FElementEdytowany.RysunekFormularza();
    // The drawing is loaded only when the named file exists in the pictures folder; otherwise
    // FPlikSchematu stays empty and a click on the drawing does nothing.
    if (!schemat.isEmpty() && QFileInfo(QDir(FKatalog.FolderObrazkow).filePath(schemat)).isFile()) {
        FPlikSchematu = QDir(FKatalog.FolderObrazkow).filePath(schemat);
        PokazObrazek(FSchemat, schemat);
    }
    adjustSize();
    // Room for the list and a few rows of pictures; the relief base needs only its parameters.
    if (FTyp != tfRozprezne) resize(std::max(width(), 1040), std::max(height(), 720));

    FWypelnianie = false;
    // The history is given the copy only after everything above is set.
    FHistoria.Aktywuj(FElementTymczasowy.get());
}

void TFormularzForm::Aktualizuj() {
    if (FTyp != tfRozprezne) FWybor->Odswiez();
    FPola->Pokaz();
    AktualizujWstege();
}

void TFormularzForm::AktualizujWstege() {
    // Undo needs an editable window, a non-empty history and the global undo switch; redo does not
    // depend on that switch.
    FAkcje->actCofnij->setEnabled(FRodzajEdycji != reTylkoDoOdczytu && !FHistoria.Pusta() && THistoriaUstawienia::Wlaczona);
    FAkcje->actPonow->setEnabled(FRodzajEdycji != reTylkoDoOdczytu && FHistoria.MoznaPonowic());
}

int TFormularzForm::WybranyWiersz() const { return FWybor->WybranyWiersz(); }

void TFormularzForm::WybierzWiersz(int Wiersz) { FWybor->WybierzWiersz(Wiersz); }

void TFormularzForm::WybranoKinete(const TElement& Kineta, bool WSiatce) {
    // A channel without a cell in the grid keeps the picture shown.
    if (WSiatce) PokazObrazek(FRysunek, Kineta.PicId());
    const TElement* biezaca = FElementTymczasowy->KinetaNaZamowienie();
    // Returns when filling, when the copy has no base channel, or when the same index is chosen
    // again, so a repeated pick records no state.
    if (FWypelnianie || !biezaca || biezaca->Indeks() == Kineta.Indeks()) return;
    // Only the index changes on the copy; ZapiszZmiany later reads the full channel from the
    // catalogue.
    Zmien("WybierzKinete", [&](TElement& e) {
        e.KinetaNaZamowienie()->UstawIndeks(Kineta.Indeks());
        return true;
    });
}

// The copy is serialised before the steps run. The third argument rebuilds the copy from that
// snapshot through Przyjmij, and the fourth redraws the window; the frame decides when each runs.
// The snapshot is captured by reference and outlives the frame as a local here.
bool TFormularzForm::Operacja(const char* Nazwa, const std::function<bool()>& Kroki) {
    const QByteArray przed = ZapiszKomponent(FElementTymczasowy.get());
    const TOperacjaDokumentu operacja{"TFormularzForm", FHistoria,
                                      [&] { Przyjmij(TOwned<TComponent>(CzytajKomponent(przed, nullptr))); },
                                      [this] { Aktualizuj(); }};
    try {
        return operacja.Wykonaj(Nazwa, Kroki);
    } catch (const Exception& e) {
        // The frame has put the copy back and logged; the window goes on.
        PokazBlad(e.Message());
        return false;
    }
}

// When Zmiana reports no change, the steps return false: Zmieniono is not called and no history
// state is added. AktualizujWstege runs in both cases.
bool TFormularzForm::Zmien(const char* Nazwa, const std::function<bool(TElement&)>& Zmiana) {
    const bool zmiana = Operacja(Nazwa, [&] {
        if (!Zmiana(*FElementTymczasowy)) return false;
        FElementTymczasowy->Zmieniono();
        return true;
    });
    // The state is taken from the copy as the frame left it.
    if (zmiana) FHistoria.DodajStan(FElementTymczasowy.get());
    AktualizujWstege();
    return zmiana;
}

void TFormularzForm::Cofnij() {
    // These are the conditions that enable the action, checked again so that a direct call obeys
    // them too. Redo is the inverse used if the state is refused.
    if (FRodzajEdycji == reTylkoDoOdczytu || FHistoria.Pusta() || !THistoriaUstawienia::Wlaczona) return;
    Przywroc("Cofnij", [this] { return FHistoria.Cofnij(); }, [this] { FHistoria.Ponow(); });
}

void TFormularzForm::Ponow() {
    // Here the inverse of redo is undo.
    if (FRodzajEdycji == reTylkoDoOdczytu || !FHistoria.MoznaPonowic()) return;
    Przywroc("Ponow", [this] { return FHistoria.Ponow(); }, [this] { FHistoria.Cofnij(); });
}

void TFormularzForm::Przywroc(const char* Nazwa, const std::function<TOwned<TComponent>()>& Krok, const std::function<void()>& Odwrot) {
    // Taken before the frame: a suspended history gives no state.
    TOwned<TComponent> stan;
    try {
        stan = Krok();
    } catch (const Exception& e) {
        PokazBlad(e.Message());
        return;
    }
    // A null state from the history ends the step with no frame and no redraw.
    if (!stan) return;
    bool przyjety = false;
    Operacja(Nazwa, [&] {
        przyjety = Przyjmij(std::move(stan));
        return przyjety;
    });
    // A state the copy could not take leaves the history where the copy is.
    if (!przyjety) Odwrot();
    Aktualizuj();
}

// A state that is not a TElement is refused and is freed with Stan.
bool TFormularzForm::Przyjmij(TOwned<TComponent> Stan) {
    auto* e = dynamic_cast<TElement*>(Stan.get());
    if (!e) return false;
    TOwned<TElement> nowy(e);
    // Ownership passes from Stan to nowy. If CzytajElement throws, nowy frees the state and the
    // copy is still the old one.
    Stan.release();
    // The catalogue's data first: a failure leaves the copy as it was.
    FKatalog.Katalog->CzytajElement(e, e->Indeks());
    FElementTymczasowy = std::move(nowy);
    // The picker is moved to the restored channel without WybranoKinete recording a change.
    FWypelnianie = true;
    if (const TElement* k = FElementTymczasowy->KinetaNaZamowienie()) FWybor->WybierzIndeks(k->Indeks());
    FWypelnianie = false;
    return true;
}

void TFormularzForm::PokazBlad(const QString& Tekst) {
    if (FKatalog.Interakcja)
        FKatalog.Interakcja->Komunikat(Tekst, QStringLiteral("Błąd"), TIkona::Blad);
    else
        TFormHelpers::MessagePopUp(Tekst, QStringLiteral("Błąd"), TFlagi::OK | TFlagi::Blad, this);
}

bool TFormularzForm::eventFilter(QObject* Obiekt, QEvent* E) {
    // A release of any mouse button over the drawing opens it large and is consumed; other events
    // go on to QDialog.
    if (E->type() == QEvent::MouseButtonRelease && Obiekt == FSchemat) {
        PokazSchemat();
        return true;
    }
    return QDialog::eventFilter(Obiekt, E);
}

void TFormularzForm::PokazObrazek(TObrazek* Obraz, const QString& Plik) {
    // A missing or unreadable file gives a null QPixmap, which is passed on as it is.
    const QPixmap p(QDir(FKatalog.FolderObrazkow).filePath(Plik));
    Obraz->UstawObraz(p);
}

void TFormularzForm::PokazSchemat() {
    if (FPlikSchematu.isEmpty()) return;
    // The creator's viewer is used when given; otherwise a local TObrForm is shown modally, only
    // if it loads the file.
    if (FKatalog.PokazRysunek) {
        FKatalog.PokazRysunek(FPlikSchematu);
        return;
    }
    TObrForm okno(nullptr, this);
    if (okno.Wczytaj(FPlikSchematu)) okno.exec();
}

void TFormularzForm::accept() {
    // Read-only windows ignore OK even when it is called directly.
    if (FRodzajEdycji == reTylkoDoOdczytu) return;
    // Text typed but not yet confirmed is committed into the copy first. A failure while writing
    // shows the message and keeps the window open.
    FPola->Zatwierdz();
    try {
        ZapiszZmiany();
    } catch (const Exception& e) {
        PokazBlad(QStringLiteral("Nie zapisano parametrów elementu.\n") + e.Message());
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
    // Remarks are copied for every kind; each kind then adds its own fields: tfRury the length H,
    // tfKrocce the nozzle diameters, tfRozprezne the six relief values.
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
