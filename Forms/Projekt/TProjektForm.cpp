/*
 * Builds the project window and routes every command through its context: the ribbon and actions,
 * eight tabs with the network tab hidden, and a status bar whose right side a work bar replaces
 * while a task runs. Document changes, and the context's refresh requests, both land in NaZmiane,
 * which marks the recovery copy stale and rewrites the caption, price texts and ribbon. Rebuild
 * commands use one path in Przebuduj: prepare the rebuild, ask with the count and price change,
 * then apply it. Saving goes from ZapiszProjekt to Zapisz or ZapiszProjektJako, and closing goes
 * through MoznaZamknac, which may cancel the running work first.
 */
#include "Projekt/TProjektForm.h"

#include "Dokumenty/TKopieRatunkowe.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Helpers/FormyLiczby.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Logi/TLog.h"
#include "Main/TPasekMenu.h"
#include "Main/TEtykietaStatusu.h"
#include "Main/TPasekPracy.h"
#include "Platforma/Wyjatek.h"
#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TAkcjeProjektu.h"
#include "Projekt/TEksportyProjektu.h"
#include "Projekt/TImportListyStudniPrzebieg.h"
#include "Projekt/PoleceniaSieci.h"
#include "Projekt/TImportSieciForm.h"
#include "Projekt/TKontekstProjektu.h"
#include "Projekt/TSiatkaStudni.h"
#include "Projekt/TSzukajStudni.h"
#include "Projekt/TZakladkaDanych.h"
#include "Projekt/TZakladkaFormularzy.h"
#include "Projekt/TZakladkaOptymalizacji.h"
#include "Projekt/TZakladkaRabatow.h"
#include "Projekt/TZakladkaSieci.h"
#include "Projekt/TZakladkaSpecyfikacji.h"
#include "Projekt/TZakladkaStudni.h"
#include "Projekt/TZakladkaZestawienia.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wstega/TKomendyProgramu.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

TProjektForm::TProjektForm(std::unique_ptr<TDokumentProjektu> Dokument, TSrodowiskoProjektu Srodowisko, TKomendyProgramu& Komendy)
    : FDokument(Dokument ? std::move(Dokument) : std::make_unique<TDokumentProjektu>()), FSrodowisko(std::move(Srodowisko)), FKomendy(&Komendy) {
    setObjectName(QStringLiteral("ProjektForm"));
    setWindowIcon(FSrodowisko.Ikony ? FSrodowisko.Ikony->Ikona(NumeryIkon::OtworzProjekt) : QIcon());
    // The context is created first because the exports, the actions and every tab take it. The
    // exports and the actions are handed back to it once they exist, since each needs the context
    // in its own constructor.
    FKontekst = new TKontekstProjektu(*FDokument, FSrodowisko, this);
    FEksporty = new TEksportyProjektu(*FKontekst);
    FKontekst->UstawEksporty(FEksporty);

    auto* tresc = new QWidget(this);
    auto* pion = new QVBoxLayout(tresc);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);
    FWstega = new TWstega(tresc);
    pion->addWidget(FWstega);
    // The actions need the ribbon, so they are built only after it has been added to the layout.
    FAkcje = new TAkcjeProjektu(*this, *FKontekst, *FWstega, Komendy);
    FKontekst->UstawAkcje(FAkcje);
    // The network commands go into the import group that the actions have just created.
    DodajPoleceniaSieci(*FKontekst, *FAkcje->GrupaImportu());

    FZakladki = new QTabWidget(tresc);
    FZakladki->setObjectName(QStringLiteral("Zakladki"));
    // Each tab follows the document's changes itself, in the order of the tabs; the frame's own
    // refresh (caption, status bar, ribbon) is connected after them.
    TKontekstProjektu& k = *FKontekst;
    auto* studnie = new TZakladkaStudni(k);
    // The wells tab's grid is what the context, the search and SiatkaPokazana treat as the wells
    // grid.
    FSiatkaStudni = studnie->Siatka();
    FKontekst->UstawSiatkeStudni(FSiatkaStudni);
    FZakladki->addTab(studnie, QStringLiteral("Zestawienie studzienek"));
    auto* zestawienie = new TZakladkaZestawienia(k);
    // The export reads the summary's order through the tab each time it runs, so it uses the order
    // the tab shows at export time.
    FEksporty->KolejnoscZestawienia = [zestawienie] { return zestawienie->Kolejnosc(); };
    FZakladki->addTab(zestawienie, QStringLiteral("Zbiorcze zestawienie elementów"));
    auto* specyfikacja = new TZakladkaSpecyfikacji(k);
    // This tab is index 2 (0 wells, 1 summary, 2 detailed list). SiatkaPokazana and Szukaj test
    // for index 2, so a tab inserted before this one would break both.
    FSiatkaSpecyfikacji = specyfikacja->Siatka();
    FZakladki->addTab(specyfikacja, QStringLiteral("Szczegółowy wykaz elementów"));
    FZakladki->addTab(new TZakladkaFormularzy(k), QStringLiteral("Zestawienie formularzy"));
    // The form-like tabs scroll rather than make the window taller than a 768-pixel screen.
    const auto przewijana = [](QWidget* AZakladka) {
        // The scroll area has no parent until addTab takes it into the tab widget.
        auto* obszar = new QScrollArea();
        obszar->setWidgetResizable(true);
        obszar->setFrameShape(QFrame::NoFrame);
        obszar->setWidget(AZakladka);
        return obszar;
    };
    FZakladki->addTab(przewijana(new TZakladkaDanych(k)), QStringLiteral("Dane projektu"));
    FZakladki->addTab(przewijana(new TZakladkaOptymalizacji(k)), QStringLiteral("Optymalizacja"));
    FZakladki->addTab(new TZakladkaRabatow(k), QStringLiteral("Rabaty / Opcje"));
    // The network tab is built and added at index 7 but hidden. addTab's returned index is what
    // setTabVisible needs.
    FZakladki->setTabVisible(FZakladki->addTab(new TZakladkaSieci(k), QStringLiteral("Sieć")), false);
    pion->addWidget(FZakladki, 1);
    // Which wells "selected" means depends on the tab shown.
    connect(FZakladki, &QTabWidget::currentChanged, FAkcje, &TAkcjeProjektu::AktualizujPrzebudoweZSieci);

    auto* status = new QStatusBar(tresc);
    status->setObjectName(QStringLiteral("Status"));
    // The prices share what the notices and the work bar leave; in less room than they need their
    // words are shortened before their figures, and never widen the window.
    FStatusLewy = new TEtykietaStatusu(status, true);
    FStatusLewy->setObjectName(QStringLiteral("StatusCeny"));
    FStatusSrodek = new TEtykietaStatusu(status, true);
    FStatusSrodek->setObjectName(QStringLiteral("StatusCenyBezRabatu"));
    FStatusPrawy = new TEtykietaStatusu(status);
    FStatusPrawy->setObjectName(QStringLiteral("StatusPracy"));
    status->addWidget(FStatusLewy, 1);
    status->addWidget(FStatusSrodek, 1);
    // Permanent widgets sit at the right, so the notices and then the work bar follow the two
    // price labels.
    status->addPermanentWidget(FStatusPrawy);
    FPasekPracy = new TPasekPracy(status);
    status->addPermanentWidget(FPasekPracy);
    FKontekst->UstawStatus(FStatusPrawy, FPasekPracy);
    connect(FPasekPracy, &TPasekPracy::Widoczny, this, [this](bool Widac) {
        // The work's panel stands in the notices' place meanwhile and takes their words.
        FStatusPrawy->setVisible(!Widac);
    });
    connect(FPasekPracy, &TPasekPracy::Zmieniona, this, [this](bool Trwa) {
        // A refusal said meanwhile is over with the work.
        FStatusPrawy->clear();
        // The close is posted to the event loop rather than called here, so it happens after every
        // handler of this signal has run.
        if (!Trwa && FZamknijPoPracy) QTimer::singleShot(0, this, &QWidget::close);
    });
    // Wide enough for the work and notice texts before the layout could widen it.
    FStatusPrawy->setMinimumWidth(FStatusPrawy->fontMetrics().horizontalAdvance(QStringLiteral("Wysokość ograniczona do 10 m")) + 24);
    // As tall as the work bar that takes its place: the status bar keeps its height when work
    // begins and ends, so the tabs above are not laid out and painted again for it.
    FStatusPrawy->setMinimumHeight(FPasekPracy->sizeHint().height());
    pion->addWidget(status);
    setWidget(tresc);

    // Both a document change and the context's own refresh request are handled by the same
    // NaZmiane.
    connect(FDokument.get(), &TDokumentProjektu::Zmieniono, this, &TProjektForm::NaZmiane);
    connect(FKontekst, &TKontekstProjektu::OdswiezWidok, this, &TProjektForm::NaZmiane);
    connect(FKontekst, &TKontekstProjektu::BiezacaZmieniona, this, [this](int I) {
        // Moving to the well already written in the caption, for example from 3 to 3, rewrites
        // nothing.
        if (I == FBiezacaWTytule) return;
        FBiezacaWTytule = I;
        AktualizujDaneProjektu();
    });
    // Hourly, so that the lock never looks abandoned while this window has the project.
    auto* zegarBlokady = new QTimer(this);
    connect(zegarBlokady, &QTimer::timeout, this, [this] { FDokument->OdswiezBlokade(); });
    // 60 × 60 × 1000 = 3,600,000 ms.
    zegarBlokady->start(60 * 60 * 1000);
    FZegarKopii = new QTimer(this);
    connect(FZegarKopii, &QTimer::timeout, this, &TProjektForm::ZapiszKopieRatunkowa);
    // The copy timer is created in any case but starts only with a copy service, settings and a
    // positive interval. For example, 5 minutes gives 300,000 ms; with 0 it never fires.
    if (FSrodowisko.Kopie && FSrodowisko.Zmienne && FSrodowisko.Zmienne->MinutyKopiiRatunkowej > 0)
        FZegarKopii->start(FSrodowisko.Zmienne->MinutyKopiiRatunkowej * 60 * 1000);
    // The sub-window's own system menu closes on Ctrl+W too (the platform's close keys): the
    // window's "Zamknij projekt" is the one that key means here, so the menu keeps only Ctrl+F4.
    if (QMenu* systemowe = systemMenu())
        for (QAction* a : systemowe->actions()) {
            QList<QKeySequence> skroty = a->shortcuts();
            // removeAll returns how many it removed, so an action's shortcuts are reset only when
            // they held the close-project key.
            if (skroty.removeAll(FAkcje->actZamknijProjekt->shortcut()) > 0) a->setShortcuts(skroty);
        }
    // The ribbon opens on its second page.
    FWstega->setCurrentIndex(1);
    // The size is set before maximising, so it is the size the window returns to when it is
    // restored.
    resize(1100, 700);
    // A project window fills the frame: its own ribbon then stands in for the main one.
    setWindowState(Qt::WindowMaximized);
    // This is the first full refresh, made only after the tabs, status bar and signals are all in
    // place.
    Aktualizuj();
}

TProjektForm::~TProjektForm() {
    // A field of this window left with the focus while the window goes would finish its edit on
    // a document already freed (a name typed into the quick-add group, then the window closed):
    // the focus leaves it now, its signals silent.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f)) {
        const QSignalBlocker cicho(f);
        f->clearFocus();
    }
    // A normal close: nothing is left to recover.
    TKopieRatunkowe::Usun(FSciezkaKopii);
    // The editor works on this window's document: it goes first, its changes with it.
    if (FEdytor) {
        FEdytor->Dokument()->OdrzucZmiany();
        delete FEdytor;
    }
}

// This is empty for a project never saved; ZapiszProjekt and MoznaZamknac rely on that.
QString TProjektForm::SciezkaPliku() const { return FDokument->Projekt()->FileName(); }

QMenu* TProjektForm::MenuOkna() const { return FAkcje->MenuEdycja(); }

// These forward to the context, which the tabs and actions also use, so a command runs the same
// way from either place.
void TProjektForm::Polecenie(const char* Nazwa, const std::function<void()>& Krok, const QString& Praca) { FKontekst->Polecenie(Nazwa, Krok, Praca); }

void TProjektForm::Powiadom(const QString& Tekst) { FKontekst->Powiadom(Tekst); }

bool TProjektForm::Wolny() { return FKontekst->Wolny(); }

void TProjektForm::AktualizujWstege() { FAkcje->Aktualizuj(); }

int TProjektForm::BiezacaStudnia() const { return FKontekst->BiezacaStudnia(); }

void TProjektForm::UstawBiezacaStudnie(int Indeks) { FKontekst->UstawBiezacaStudnie(Indeks); }

// Index 2 is the detailed list. Every other tab, including the hidden network tab, counts as the
// wells grid.
TSiatkaStudni* TProjektForm::SiatkaPokazana() const { return FZakladki && FZakladki->currentIndex() == 2 ? FSiatkaSpecyfikacji : FSiatkaStudni; }

QList<int> TProjektForm::ZaznaczoneStudnie() const { return SiatkaPokazana()->Zaznaczone(); }

QList<int> TProjektForm::StudnieDoZmiany() const {
    QList<int> studnie = ZaznaczoneStudnie();
    // For example, with no rows selected and well 4 current, the result is {4}. With no current
    // well (-1), the list stays empty.
    if (studnie.isEmpty() && BiezacaStudnia() >= 0) studnie << BiezacaStudnia();
    return studnie;
}

TSzukajStudni* TProjektForm::Szukaj() {
    // On the detailed list the search stays there. Any other tab switches to the wells tab first,
    // then searches its grid.
    if (FZakladki->currentIndex() == 2) return FSiatkaSpecyfikacji->Szukaj();
    FZakladki->setCurrentIndex(0);
    return FSiatkaStudni->Szukaj();
}

void TProjektForm::OtworzEdytor(int Indeks) {
    // One editor per project window: a new one drops the old one's unsaved changes.
    if (FEdytor) {
        // FEdytor is a QPointer, so it is already null when the editor was closed and deleted on
        // its own. Only a live editor has its changes dropped here.
        FEdytor->Dokument()->OdrzucZmiany();
        delete FEdytor;
    }
    // The editor's own environment is filled from the project's where it left a gap. Interakcja
    // always comes from the project.
    TSrodowiskoEdytora s = FSrodowisko.Edytor;
    s.Interakcja = FSrodowisko.Interakcja;
    if (!s.Ikony) s.Ikony = FSrodowisko.Ikony;
    if (!s.Komendy) s.Komendy = FKomendy;
    if (!s.Zmienne) s.Zmienne = FSrodowisko.Zmienne;
    // Only a new well (-1) gets a proposed name. An edited well keeps its own.
    const QString nazwa = Indeks < 0 ? FDokument->NastepnaNazwaStudni() : QString();
    FAkcje->PredefRobNazweStudni();
    FEdytor = new TStudniaForm(FDokument.get(), Indeks, nazwa, s);
    if (FSrodowisko.Formularze.Katalog) {
        TKatalogFormularza k = FSrodowisko.Formularze;
        if (!k.Interakcja) k.Interakcja = FSrodowisko.Interakcja;
        // The lambda keeps its own copy of the form catalog and the editor's raw pointer. Nowy
        // chooses whether the form opens for a new element or for an edit.
        FEdytor->Formularz = [k, e = FEdytor.data()](TElement& Element, bool Nowy) {
            return TFormularzForm::Wykonaj(Element, Nowy ? reNowa : reEdycja, k, e);
        };
    }
    // When the editor closes, the well it ends on (when I ≥ 0) becomes current, and the project
    // window is activated again.
    connect(FEdytor, &TStudniaForm::Zamknieta, this, [this](TStudniaForm*, int I) {
        FAkcje->PredefRobNazweStudni();
        if (I >= 0) UstawBiezacaStudnie(I);
        AktualizujWstege();
        if (mdiArea()) mdiArea()->setActiveSubWindow(this);
    });
    // Outside an MDI area the editor is only shown. The menu bar is linked to it only when both
    // exist.
    if (QMdiArea* obszar = mdiArea()) {
        obszar->addSubWindow(FEdytor);
        if (PasekMenu()) PasekMenu()->Polacz(FEdytor, FEdytor->MenuEdytuj());
    }
    FEdytor->showMaximized();
}

void TProjektForm::NowaStudnia() {
    // Polecenie runs the step before it returns, or does not run it at all. The code in this file
    // reads its flags and results right after the call on that basis, so capturing by reference is
    // enough.
    Polecenie("NowaStudnia", [&] { OtworzEdytor(-1); });
}

void TProjektForm::EdytujStudnie() {
    const int i = BiezacaStudnia();
    // Without a current well there is nothing to edit and no command is run.
    if (i < 0) return;
    Polecenie("EdytujStudnie", [&] { OtworzEdytor(i); });
}

bool TProjektForm::Zapisz(const QString& Sciezka) {
    // Another program saved the file since this window read it: never written over unasked.
    if (Sciezka == SciezkaPliku() && FDokument->PlikZmienionyNaDysku()) {
        switch (FSrodowisko.Interakcja->Wybor(TDokumentProjektu::PytanieOZmianieNaDysku.arg(Sciezka), QStringLiteral("Uwaga"),
                                              TDokumentProjektu::OdpowiedziOZmianieNaDysku)) {
        // Answer 0 reloads the file and saves nothing, 1 turns into Save As, 2 overwrites anyway,
        // and any other answer (such as a closed dialog) cancels.
        case 0:
            Polecenie("WczytajPonownie", [&] { FDokument->WczytajPonownie(); });
            return false;
        case 1:
            return ZapiszProjektJako();
        case 2:
            break;
        default:
            return false;
        }
    }
    // ok is set only at the end of the step, so a save that throws inside Polecenie leaves it
    // false.
    bool ok = false;
    Polecenie("ZapiszProjekt", [&] {
        if (Sciezka == SciezkaPliku())
            FDokument->Zapisz();
        else
            FDokument->ZapiszJako(Sciezka);
        ok = true;
    });
    // A failed save leaves the recent-files list and the confirmation untouched.
    if (!ok) return false;
    if (FSrodowisko.Zmienne) FSrodowisko.Zmienne->DodajIniOstatnioUzyw(Sciezka);
    if (FSrodowisko.OdswiezOstatnioUzywane) FSrodowisko.OdswiezOstatnioUzywane();
    FSrodowisko.Interakcja->Komunikat(QStringLiteral("Projekt zapisany"), QStringLiteral("Zapisano"), TIkona::Informacja);
    return true;
}

bool TProjektForm::ZapiszProjekt() {
    // A project with no file yet can only be saved through Save As.
    if (SciezkaPliku().isEmpty()) return ZapiszProjektJako();
    return Zapisz(SciezkaPliku());
}

bool TProjektForm::ZapiszProjektJako() {
    if (!Wolny()) return false;
    const QString folder = FSrodowisko.Stale ? FSrodowisko.Stale->FolderDokumentow : QString();
    // WybierzPlikZapisu, when set, replaces the file dialog. The dialog's own overwrite check is
    // off because the overwrite question comes below, after ZRozszerzeniem, about the path
    // actually written.
    QString plik = FSrodowisko.WybierzPlikZapisu
                       ? FSrodowisko.WybierzPlikZapisu(folder, FDokument->Projekt()->Nazwa())
                       : QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz projekt jako"), folder + FDokument->Projekt()->Nazwa(),
                                                      QStringLiteral("Projekty (*.prjx);;Wszystkie (*.*)"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (plik.isEmpty()) return false;
    plik = TFormHelpers::ZRozszerzeniem(plik, QStringLiteral("prjx"));
    // The file this project already came from is never asked about as an overwrite.
    if (QFileInfo::exists(plik) && plik != SciezkaPliku() &&
        !FSrodowisko.Interakcja->PytanieTakNie(QStringLiteral("Plik o takiej nazwie istnieje na dysku. Czy go nadpisać?"), QStringLiteral("Pytanie")))
        return false;
    // The project's own path goes through Zapisz so that the on-disk change check still applies.
    if (plik == SciezkaPliku()) return Zapisz(plik);
    bool ok = false;
    Polecenie("ZapiszProjektJako", [&] {
        FDokument->ZapiszJako(plik);
        ok = true;
    });
    if (!ok) return false;
    // The folder is stored with a trailing slash because the dialog above joins it directly to the
    // project name.
    if (FSrodowisko.Stale) FSrodowisko.Stale->FolderDokumentow = QFileInfo(plik).absolutePath() + QLatin1Char('/');
    if (FSrodowisko.Zmienne) FSrodowisko.Zmienne->DodajIniOstatnioUzyw(plik);
    if (FSrodowisko.OdswiezOstatnioUzywane) FSrodowisko.OdswiezOstatnioUzywane();
    FSrodowisko.Interakcja->Komunikat(QStringLiteral("Projekt zapisany"), QStringLiteral("Zapisano"), TIkona::Informacja);
    return true;
}

bool TProjektForm::MoznaZamknac() {
    // While work runs the window never closes at once: it cancels the work and refuses.
    // TPasekPracy::Zmieniona(false) later calls close again.
    if (FPasekPracy->Trwa()) {
        // The work stops first; the window closes (with its question) once it has.
        FZamknijPoPracy = true;
        FPasekPracy->Anuluj();
        return false;
    }
    FZamknijPoPracy = false;
    // Without variable settings the question is always asked.
    const bool pytaj = !FSrodowisko.Zmienne || FSrodowisko.Zmienne->Komunikaty.PytZapisPrzyZamk;
    if (!FDokument->CzyZmieniono() || !pytaj) return true;
    const QString plik = QFileInfo(SciezkaPliku()).fileName();
    const QString tytul = plik.isEmpty() ? QStringLiteral("Zapisz jako") : QStringLiteral("Zapisz - ") + plik;
    QString tekst = QStringLiteral("Czy chcesz zapisać zmiany w projekcie %NAZWA ?");
    tekst.replace(QStringLiteral("%NAZWA"), FDokument->Projekt()->Nazwa());
    switch (FSrodowisko.Interakcja->PytanieTakNieAnuluj(tekst, tytul)) {
    // "Tak" closes only when the save succeeds. A cancelled Save As or a failed write keeps the
    // window open.
    case TOdpowiedz::Tak: return ZapiszProjekt();
    case TOdpowiedz::Nie: return true;
    case TOdpowiedz::Anuluj: break;
    }
    return false;
}

void TProjektForm::ZapiszKopieRatunkowa() {
    // Nothing is written without a copy service, when the copy already matches the document, or
    // when the document has no unsaved changes.
    if (!FSrodowisko.Kopie || !FKopiaNieaktualna || !FDokument->CzyZmieniono()) return;
    // The path is made once per window and reused by every later copy, until a save removes it.
    if (FSciezkaKopii.isEmpty()) FSciezkaKopii = FSrodowisko.Kopie->NowaSciezka();
    try {
        FSrodowisko.Kopie->Zapisz(*FDokument, FSciezkaKopii);
        FKopiaNieaktualna = false;
    } catch (const std::exception& e) {
        // Nobody asked for it: the log says it, the user goes on working.
        const auto* w = dynamic_cast<const Exception*>(&e);
        Log().AddError(QStringLiteral("Kopia ratunkowa: ") + (w ? w->Message() : QString::fromLocal8Bit(e.what())));
    }
}

void TProjektForm::NaZmiane(const TOpisZmiany&) {
    // Any change marks the copy stale, even an undo that returns to the saved state.
    FKopiaNieaktualna = true;
    // Saved: the file holds everything a copy would.
    if (!FDokument->CzyZmieniono() && !FSciezkaKopii.isEmpty()) {
        TKopieRatunkowe::Usun(FSciezkaKopii);
        FSciezkaKopii.clear();
    }
    AktualizujDaneProjektu();
    AktualizujWstege();
}

void TProjektForm::Aktualizuj() {
    // Undo switched on in the options takes effect at once: the history starts from now.
    FKontekst->OdswiezWszystko();
}

void TProjektForm::AktualizujDaneProjektu() {
    const TProjekt& p = *FDokument->Projekt();
    // For example, a changed project "Osiedle" saved as osiedle.prjx gets the caption "*Osiedle
    // (osiedle.prjx)", with " [tylko do odczytu]" added when the document is read-only.
    QString tytul = (p.CzyZmieniono() ? QStringLiteral("*") : QString()) + p.Nazwa();
    if (!p.FileName().isEmpty()) tytul += QStringLiteral(" (") + p.FileName() + QLatin1Char(')');
    // Open in another instance too: said where the designer looks, not only when "Zapisz" is refused.
    const QString tylkoDoOdczytu = FDokument->TylkoDoOdczytu() ? QStringLiteral(" [tylko do odczytu]") : QString();
    setWindowTitle(tytul + tylkoDoOdczytu);
    QString wstega = QStringLiteral("Projekt : ") + p.Nazwa();
    // The ribbon's title names the current well only when the document returns one for that index.
    if (const TStudnia* s = FDokument->Studnia(BiezacaStudnia())) wstega += QStringLiteral(" / studzienka : ") + s->Nazwa();
    wstega += tylkoDoOdczytu;
    FWstega->setToolTip(wstega);
    FWstega->UstawTytul(wstega);

    if (!FDokument->BrakWynikuOptymalizacji()) {
        FStatusLewy->setText(QStringLiteral("Cena net. z rabatem (norm - opt = różn) : ") + p.CenaStr() + QStringLiteral(" zł - ") + p.OCenaStr() +
                             QStringLiteral(" zł = ") + p.ORoznicaStr() + QStringLiteral(" zł"));
        FStatusSrodek->setText(QStringLiteral("Cena net. bez rabatu (norm - opt = różn) : ") + p.CenaBezUpustuStr() + QStringLiteral(" zł - ") +
                               p.OCenaBezUpustuStr() + QStringLiteral(" zł = ") + p.ORoznicaBezUpustuStr() + QStringLiteral(" zł"));
    } else {
        // Nothing optimised to set against: the difference is the whole price.
        FStatusLewy->setText(QStringLiteral("Cena net. z rabatem (norm - opt = różn) : ") + p.CenaStr() + QStringLiteral(" zł - 0 zł = ") + p.CenaStr() +
                             QStringLiteral(" zł"));
        FStatusSrodek->setText(QStringLiteral("Cena net. bez rabatu (norm - opt = różn) : ") + p.CenaBezUpustuStr() + QStringLiteral(" zł - 0 zł = ") +
                               p.CenaBezUpustuStr() + QStringLiteral(" zł"));
    }
}

bool TProjektForm::Przebuduj(const char* Nazwa, const std::function<TDokumentProjektu::TPrzebudowa()>& Przygotuj,
                             const std::function<QString(int Liczba)>& Pytanie, const QString& Nic) {
    // With other work running, the command is refused before anything is prepared.
    if (!Wolny()) return false;
    // Every well is built first (in the worker, with progress and "Anuluj"), then asked about.
    std::optional<TDokumentProjektu::TPrzebudowa> p;
    Polecenie(Nazwa, [&] { p = Przygotuj(); });
    // The optional stays empty when Polecenie did not finish preparing, for example after "Anuluj"
    // or an error.
    if (!p) return false;
    const int n = p->LiczbaStudni();
    // A rebuild that would touch no wells shows the Nic notice instead of a question.
    if (n == 0) {
        Powiadom(Nic);
        return false;
    }
    // Replaced wells lose what was set by hand: said with the price before anything changes.
    const double roznica = p->RoznicaCeny();
    QString cena;
    // Below half a grosz counts as no change. For example, −12.5 is written as "−12,50 zł" in a
    // Polish locale, with a minus sign or "+" chosen from the sign of the difference.
    if (std::abs(roznica) < 0.005) {
        cena = QStringLiteral("Cena katalogowa projektu nie zmieni się.");
    } else {
        const QString kwota = QLocale().toString(std::abs(roznica), 'f', 2) + QStringLiteral(" zł");
        cena = QStringLiteral("Cena katalogowa projektu zmieni się o %1%2.").arg(roznica < 0 ? QStringLiteral("−") : QStringLiteral("+"), kwota);
    }
    if (!FSrodowisko.Interakcja->PytanieTakNie(Pytanie(n) + QLatin1Char(' ') + cena, QStringLiteral("Pytanie"))) return false;
    // Many wells go in through a copy of the project made in the worker; a few in place, at
    // less than the copy would cost.
    bool zrobione = false;
    // Above WieleStudni wells the work bar's worker applies the rebuild. At or below that
    // threshold it runs directly, under the work text "Przebudowa studzienek".
    if (n > TDokumentProjektu::WieleStudni) {
        Polecenie(Nazwa, [&] {
            FDokument->Przebuduj(*p, FPasekPracy->Wykonawca());
            zrobione = true;
        });
    } else {
        Polecenie(Nazwa, [&] {
            FDokument->Przebuduj(*p);
            zrobione = true;
        }, QStringLiteral("Przebudowa studzienek"));
    }
    AktualizujWstege();
    // This is false when the user says no, or when applying the rebuild did not finish.
    return zrobione;
}

namespace {
// The three noun forms are given, and LiczbaIRzeczownik picks one for the count N.
QString Studzienki(int N) { return LiczbaIRzeczownik(N, QStringLiteral("studzienkę"), QStringLiteral("studzienki"), QStringLiteral("studzienek")); }
}  // namespace

void TProjektForm::PrzebudujStudnie(bool ATylkoZSieci) {
    // A project without wells runs no command at all.
    if (FDokument->LiczbaStudni() == 0) return;
    const QList<int> studnie = StudnieDoZmiany();
    Przebuduj(
        ATylkoZSieci ? "PrzebudujZSieci" : "PrzebudujStudnie", [&] { return FDokument->PrzygotujPrzebudowe(studnie, ATylkoZSieci, FPasekPracy->Wykonawca()); },
        [](int N) { return QStringLiteral("Przebudować %1?").arg(Studzienki(N)); }, QStringLiteral("Wśród zaznaczonych nie ma studzienek sieci"));
}

void TProjektForm::ZmienStudnie(TZmianaWielu Co) {
    if (FDokument->LiczbaStudni() == 0 || !Wolny()) return;
    const QList<int> studnie = StudnieDoZmiany();
    // The first selected well, or the current one, supplies the value the chooser starts from.
    const TStudnia* biezaca = FDokument->Studnia(studnie.value(0, BiezacaStudnia()));
    if (!biezaca) return;
    const QString ile = LiczbaIRzeczownik(studnie.size(), QStringLiteral("zaznaczona studzienka"), QStringLiteral("zaznaczone studzienki"),
                                          QStringLiteral("zaznaczonych studzienek"));
    QString tytul, etykieta, obecna;
    // The count choice leaves wybor empty, and an empty list is what selects the integer dialog (1
    // to 20) below.
    QStringList wybor;
    switch (Co) {
    case TZmianaWielu::Klasa:
        tytul = QStringLiteral("Zmień klasę zwieńczenia");
        etykieta = QStringLiteral("Klasa zwieńczenia (%1):").arg(ile);
        wybor = {QStringLiteral("A15"), QStringLiteral("B125"), QStringLiteral("D400")};
        obecna = biezaca->KlasaZwienczeniaStr();
        break;
    case TZmianaWielu::Typ:
        tytul = QStringLiteral("Zmień typ studzienki");
        etykieta = QStringLiteral("Typ studzienki (%1):").arg(ile);
        wybor = SiatkiProjektu::TypyStudni();
        obecna = biezaca->TypStudniStr();
        break;
    case TZmianaWielu::Ilosc:
        tytul = QStringLiteral("Zmień ilość");
        etykieta = QStringLiteral("Ilość sztuk, 1–20 (%1):").arg(ile);
        obecna = QString::number(biezaca->LiczbaSztuk());
        break;
    }
    std::optional<QString> wartosc;
    if (FSrodowisko.WybierzWartosc) {
        wartosc = FSrodowisko.WybierzWartosc(tytul, etykieta, wybor, obecna);
    } else {
        bool ok = false;
        const QString w = wybor.isEmpty()
                              ? QString::number(QInputDialog::getInt(this, tytul, etykieta, obecna.toInt(), 1, 20, 1, &ok))
                              : QInputDialog::getItem(this, tytul, etykieta, wybor, std::max(0, static_cast<int>(wybor.indexOf(obecna))), false, &ok);
        if (ok) wartosc = w;
    }
    if (!wartosc) return;
    TDokumentProjektu::TZmianaParametrow zmiana;
    QString pytanie;
    switch (Co) {
    case TZmianaWielu::Klasa:
        // A value from an injected chooser that is not one of the listed classes or types changes
        // nothing.
        if (!wybor.contains(*wartosc)) return;
        zmiana.Klasa = TStudnia::DajKlaseZwieId(*wartosc);
        pytanie = QStringLiteral("Zmienić klasę zwieńczenia na %1 i przebudować %2?");
        break;
    case TZmianaWielu::Typ:
        if (!wybor.contains(*wartosc)) return;
        zmiana.Typ = TStudnia::DajTypStudniId(*wartosc);
        pytanie = QStringLiteral("Zmienić typ studzienki na %1 i przebudować %2?");
        break;
    case TZmianaWielu::Ilosc: {
        bool ok = false;
        // The count is trimmed before parsing, so " 3 " gives 3. Text that is not a number shows
        // an error and stops.
        zmiana.LiczbaSztuk = wartosc->trimmed().toInt(&ok);
        if (!ok) {
            FSrodowisko.Interakcja->Komunikat(QStringLiteral("\"%1\" nie jest poprawną liczbą sztuk").arg(*wartosc), QStringLiteral("Błąd"), TIkona::Blad);
            return;
        }
        pytanie = QStringLiteral("Ustawić ilość %1 szt. dla %2?");
        break;
    }
    }
    // The value is copied here because the question lambda below reads it when Przebuduj calls it.
    const QString w = *wartosc;
    Przebuduj(
        "ZmienStudnie", [&] { return FDokument->PrzygotujZmiane(studnie, zmiana, FPasekPracy->Wykonawca()); },
        [&](int N) {
            QString t = pytanie.arg(w, Co == TZmianaWielu::Ilosc ? LiczbaIRzeczownik(N, QStringLiteral("studzienki"), QStringLiteral("studzienek"),
                                                                                    QStringLiteral("studzienek"))
                                                                 : Studzienki(N));
            // The count asked about is not the count selected: said why.
            if (const int juz = static_cast<int>(studnie.size()) - N; juz > 0) t += QStringLiteral(" %1 z zaznaczonych już to ma.").arg(juz);
            return t;
        },
        QStringLiteral("Nic do zmiany: %1 już to ma").arg(studnie.size() == 1 ? QStringLiteral("studzienka") : QStringLiteral("każda ze studzienek")));
}

bool TProjektForm::ZmienKlaseStudni(int Indeks, const QString& Klasa) {
    const TStudnia* s = FDokument->Studnia(Indeks);
    if (!s) return false;
    // For example, " b125" becomes "B125" before it is checked against the three classes.
    const QString k = Klasa.trimmed().toUpper();
    const QStringList klasy{QStringLiteral("A15"), QStringLiteral("B125"), QStringLiteral("D400")};
    if (!klasy.contains(k)) {
        FSrodowisko.Interakcja->Komunikat(QStringLiteral("\"%1\" nie jest klasą zwieńczenia (A15, B125, D400)").arg(Klasa), QStringLiteral("Błąd"),
                                          TIkona::Blad);
        return false;
    }
    // A well that already has the class gets no question and no rebuild.
    if (k == s->KlasaZwienczeniaStr()) return false;
    TDokumentProjektu::TZmianaParametrow zmiana;
    zmiana.Klasa = TStudnia::DajKlaseZwieId(k);
    return Przebuduj(
        "ZmienKlaseStudni", [&] { return FDokument->PrzygotujZmiane({Indeks}, zmiana); },
        [&](int N) { return QStringLiteral("Zmienić klasę zwieńczenia na %1 i przebudować %2?").arg(k, Studzienki(N)); }, QString());
}

// The import is run by a temporary object built on the context; the window takes no further part.
void TProjektForm::ImportujListeStudni() { TImportListyStudniPrzebieg(*FKontekst).Wykonaj(); }
