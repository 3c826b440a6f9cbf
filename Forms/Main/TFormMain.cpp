/*
 * Builds the program's main window: a ribbon above a work area with a background picture and a
 * version label, a menu bar shared by the project windows, and a status bar shown only while a
 * project opens. Project windows come from the factory (the simple one when none is given), pass
 * through DodajOkno, and stay in FProjekty until they close or are destroyed. Most commands end
 * with AktualizujMenu, which hides the ribbon while a child is maximised and enables or disables
 * the commands. Dialogs and file choices go through the replaceable Wykonaj and
 * WybierzPlikProjektu, and messages through the environment's TInterakcja, which must be set.
 */
#include "Main/TFormMain.h"

#include "Dane/TDane.h"
#include "Dokumenty/TBlokadaProjektu.h"
#include "Dokumenty/TDokumentProjektu.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Wstega/TKomendyProgramu.h"
#include "Main/TOknoProjektu.h"
#include "Main/TPasekPracy.h"
#include "Main/TProsteOknoProjektu.h"
#include "Obr/TObrForm.h"
#include "OknoKoncowe/TOknoKoncowe.h"
#include "OProgramie/TOProgramieForm.h"
#include "Platforma/Wyjatek.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Wstega/TWstega.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QScopeGuard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A screen reader sees only the child windows of a work area; the labels painted on its
// background (the version) are its children too.
class TDostepnyObszar : public QAccessibleWidget {
public:
    // Reports the work area to accessibility tools as a client area.
    explicit TDostepnyObszar(QMdiArea* AObszar) : QAccessibleWidget(AObszar, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(Dzieci().size()); }
    QAccessibleInterface* child(int AIndeks) const override {
        const QList<QWidget*> d = Dzieci();
        // An index out of range gives nullptr.
        return AIndeks >= 0 && AIndeks < d.size() ? QAccessible::queryAccessibleInterface(d[AIndeks]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* ADziecko) const override {
        // Gives -1 for a null interface or for an object that is not among the children.
        return ADziecko ? static_cast<int>(Dzieci().indexOf(qobject_cast<QWidget*>(ADziecko->object()))) : -1;
    }

private:
    // Lists the sub-windows first, then the visible labels placed directly on the viewport. The
    // list is rebuilt on every call, so it follows windows as they open and close.
    QList<QWidget*> Dzieci() const {
        const auto* obszar = static_cast<QMdiArea*>(widget());
        QList<QWidget*> d;
        for (QMdiSubWindow* o : obszar->subWindowList()) d << o;
        for (QLabel* l : obszar->viewport()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (!l->isHidden()) d << l;
        return d;
    }
};

// For any other class, or an object that is not a TObszarRoboczy, it returns nullptr so that Qt's
// default interface applies.
QAccessibleInterface* DostepnoscObszaru(const QString& AKlasa, QObject* AObiekt) {
    auto* o = qobject_cast<TObszarRoboczy*>(AObiekt);
    return AKlasa == QLatin1String("TObszarRoboczy") && o ? new TDostepnyObszar(o) : nullptr;
}

}  // namespace

TObszarRoboczy::TObszarRoboczy(const QPixmap& Tlo, QWidget* Rodzic) : QMdiArea(Rodzic), FTlo(Tlo) {
    setBackground(QColor(0xD5, 0xDE, 0xE8));
    // The static makes the factory install once per process, however many work areas are created.
    static const bool zarejestrowana = [] {
        QAccessible::installFactory(DostepnoscObszaru);
        return true;
    }();
    (void)zarejestrowana;
}

void TObszarRoboczy::paintEvent(QPaintEvent* E) {
    // Without a picture the area paints its plain background colour.
    if (FTlo.isNull()) {
        QMdiArea::paintEvent(E);
        return;
    }
    QPainter p(viewport());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretches the picture over the whole viewport with smoothing, whatever its aspect ratio.
    p.drawPixmap(viewport()->rect(), FTlo);
}

TFormMain::TFormMain(TSrodowiskoOknaGlownego Srodowisko, std::unique_ptr<TFabrykaOkienProjektu> Fabryka, QWidget* Rodzic)
    : QMainWindow(Rodzic), FSrodowisko(std::move(Srodowisko)), FFabryka(std::move(Fabryka)) {
    // Interakcja is dereferenced throughout this class without any further check.
    Q_ASSERT(FSrodowisko.Interakcja);
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("ZAMB SARVO"));
    setMinimumSize(750, 480);
    // The icon lists must exist before the commands are built below, because they are passed to
    // them.
    FIkony = std::make_unique<TListyIkon>(FolderObrazkow());
    QIcon ikona;
    for (const int r : NumeryIkon::RozmiaryIkonyProgramu)
        ikona.addFile(QDir(FolderObrazkow()).filePath(NumeryIkon::PlikIkonyProgramu(r)), QSize(r, r));
    // Child windows and dialogs carry the program's icon too.
    QApplication::setWindowIcon(ikona);
    // When no factory is given, project windows are the simple ones, built on the same interaction
    // and settings.
    if (!FFabryka) FFabryka = std::make_unique<TFabrykaProstychOkien>(*FSrodowisko.Interakcja, FSrodowisko.Zmienne);
    // Another instance of the program that opens a project this one has is told so.
    TDokumentProjektu::UstawBlokowaniePlikow(true);
    // A replaced or closed project of thousands of wells is freed off the window's thread.
    UstawZwalnianieWTle(true);
    // Commands read the catalogue without opening it again each time.
    if (TDane* d = Dane()) d->ZostawiajPolaczenie(true);
    if (FSrodowisko.Zmienne) TBlokadaProjektu::UstawGodzinyPorzucenia(FSrodowisko.Zmienne->GodzinyBlokady);

    FKomendy = new TKomendyProgramu(*FIkony, this);
    // The ribbon stands above the work area, not in the menu bar's place: the menu bar is a
    // QMenuBar of its own that the children's menus come into.
    auto* tresc = new QWidget(this);
    auto* pion = new QVBoxLayout(tresc);
    pion->setContentsMargins(0, 0, 0, 0);
    pion->setSpacing(0);
    FWstega = new TWstega(tresc);
    // The commands' groups all go onto a single page named "Program".
    FKomendy->DodajGrupy(FWstega->DodajStrone(QStringLiteral("Program")));
    pion->addWidget(FWstega);
    // If the picture is missing, the pixmap is null and the area paints a plain colour.
    FMdi = new TObszarRoboczy(QPixmap(QDir(FolderObrazkow()).filePath(QStringLiteral("tlo_okna_glownego.jpg"))), tresc);
    FMdi->setObjectName(QStringLiteral("ObszarRoboczy"));
    pion->addWidget(FMdi, 1);
    setCentralWidget(tresc);
    FPasekMenu = new TPasekMenu(FMdi, this);
    setMenuBar(FPasekMenu);
    // A child of the viewport, so it is drawn over the background; PolozWersje lowers it beneath
    // the child windows.
    FWersja = new QLabel(FMdi->viewport());
    FWersja->setObjectName(QStringLiteral("LabelWersja"));
    FWersja->setStyleSheet(QStringLiteral("color: #6B747C; font-weight: bold; background: transparent;"));
    // Clicks pass through the label to the work area.
    FWersja->setAttribute(Qt::WA_TransparentForMouseEvents);
    // eventFilter receives the viewport's resizes and moves the label with them.
    FMdi->viewport()->installEventFilter(this);
    // The opening of a project shows its progress and "Anuluj" here; the bar is there only meanwhile.
    FPasekPracy = new TPasekPracy(statusBar());
    statusBar()->addPermanentWidget(FPasekPracy, 1);
    // The status bar starts hidden, and the bar's Widoczny signal shows and hides it.
    statusBar()->setVisible(false);
    connect(FPasekPracy, &TPasekPracy::Widoczny, statusBar(), &QWidget::setVisible);
    // Project openings run through the bar's executor, so their progress and the cancel button
    // appear there.
    FFabryka->PracaWTle = FPasekPracy->Wykonawca();

    connect(FKomendy->actNowyProjekt, &QAction::triggered, this, [this] {
        NowyProjekt();
        AktualizujMenu();
    });
    connect(FKomendy->actOtworzProjekt, &QAction::triggered, this, [this] {
        OtworzProjekt();
        AktualizujMenu();
    });
    connect(FKomendy, &TKomendyProgramu::OtworzOstatni, this, [this](const QString& s) {
        OtworzProjekt(s);
        AktualizujMenu();
    });
    connect(FKomendy->actZamknijProjekty, &QAction::triggered, this, [this] { ZamknijWszystkieProjekty(); });
    connect(FKomendy->actOpcje, &QAction::triggered, this, [this] {
        if (PokazOpcjeProgramu) PokazOpcjeProgramu();
        AktualizujProjekty();
    });
    connect(FKomendy->actPokazBaze, &QAction::triggered, this, [this] {
        if (PokazBazeElementow) PokazBazeElementow();
        AktualizujMenu();
    });
    connect(FKomendy->actOProgramie, &QAction::triggered, this, &TFormMain::PokazOProgramie);
    connect(FKomendy->actZamknijProgram, &QAction::triggered, this, &QWidget::close);
    connect(FMdi, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        // Any child maximised or restored (a well editor too) decides whether the frame's ribbon shows.
        if (w) connect(w, &QMdiSubWindow::windowStateChanged, this, static_cast<void (TFormMain::*)()>(&TFormMain::AktualizujMenu), Qt::UniqueConnection);
        AktualizujMenu(qobject_cast<TOknoProjektu*>(w));
    });

    // These are stored in members, so the file dialog and the dialog runner can be replaced.
    WybierzPlikProjektu = [this](const QString& Folder) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Otwórz projekt"), Folder,
                                            QStringLiteral("Projekty (*.prjx);;Wszystkie (*.*)"));
    };
    Wykonaj = [](QDialog& d) { return d.exec(); };
    AktualizujMenu();
}

TFormMain::~TFormMain() {
    // The recent-files list is saved unless the window closes without asking.
    if (!ZamykanieBezPytania) ZapiszOstatnioUzywane();
    // The project windows go before the factory and the icons they were made with.
    for (TOknoProjektu* o : FProjekty) disconnect(o, nullptr, this, nullptr);
    // One at a time: a project window takes its own well editor with it.
    while (!FMdi->subWindowList().isEmpty()) delete FMdi->subWindowList().constFirst();
}

// Without the constant settings the folder is empty, so pictures fail to load and their fallbacks
// are used.
QString TFormMain::FolderObrazkow() const { return FSrodowisko.Stale ? FSrodowisko.Stale->FolderProgramuObrazki : QString(); }

QString TFormMain::TekstWersji() const {
    // Without Daty, the version and the price-list date are empty.
    const TDatyProgramu d = FSrodowisko.Daty ? FSrodowisko.Daty() : TDatyProgramu{};
    return QStringLiteral("Wersja : ") + d.Wersja + QStringLiteral("  Ostatnia aktualizacja w oparciu o cennik "
                                                                   "\"Studzienki kanalizacyjne\" z ") +
           TekstDaty(d.DataCennika);
}

void TFormMain::showEvent(QShowEvent* E) {
    QMainWindow::showEvent(E);
    // Only the first show does the start-up work; later shows only pass the event on.
    if (FPokazane) return;
    FPokazane = true;
    // Without a window manager nobody maximises the frame for us.
    if (isMaximized() && screen() && size() != screen()->availableGeometry().size())
        setGeometry(screen()->availableGeometry());
    FWersja->setText(TekstWersji());
    FWersja->adjustSize();
    PolozWersje();
    // The news and the project come once the window is on the screen.
    QTimer::singleShot(0, this, [this] {
        ZakonczStart();
        TFormHelpers::ResetScaling(this);
    });
}

void TFormMain::PolozWersje() {
    // Places the label 12 px from the left edge and 10 px above the viewport's bottom.
    FWersja->move(12, FMdi->viewport()->height() - FWersja->height() - 10);
    FWersja->lower();
}

bool TFormMain::eventFilter(QObject* Obiekt, QEvent* E) {
    // The label follows the frame's bottom edge.
    if (Obiekt == FMdi->viewport() && E->type() == QEvent::Resize) PolozWersje();
    return QMainWindow::eventFilter(Obiekt, E);
}

void TFormMain::ZakonczStart() {
    if (!FSrodowisko.Nowosci.Pusty()) {
        TFormAktualizacja okno(FolderObrazkow(), this);
        okno.UstawNowaWersje(FSrodowisko.NowaWersja);
        okno.Wypelnij(FSrodowisko.Nowosci);
        // The link opens only when the dialog is accepted and the news include a program update.
        if (Wykonaj(okno) == QDialog::Accepted && FSrodowisko.Nowosci.Zawiera(tfInfoAktProgramu))
            QDesktopServices::openUrl(QUrl(FSrodowisko.NowaWersja.Odnosnik));
    }
    // Projects the factory restores are added the same way as new ones, with the menu updated
    // after each.
    FFabryka->PrzywrocPozostawione(*FSrodowisko.Interakcja, *FKomendy, [this](TOknoProjektu* Okno) {
        DodajOkno(Okno);
        AktualizujMenu();
    });
    // A project named in the constant settings for opening at start-up opens after the restored
    // ones.
    if (FSrodowisko.Stale && !FSrodowisko.Stale->ParamProjektDoOtwarcia.isEmpty()) {
        OtworzProjekt(FSrodowisko.Stale->ParamProjektDoOtwarcia);
        AktualizujMenu();
    }
}

void TFormMain::DodajOkno(TOknoProjektu* Okno) {
    Okno->UstawPasekMenu(FPasekMenu);
    FMdi->addSubWindow(Okno);
    // The shared menu bar is given this window's menu.
    FPasekMenu->Polacz(Okno, Okno->MenuOkna());
    FProjekty.append(Okno);
    // Both Zamkniete and destroyed may arrive for the same window. removeOne fails the second
    // time, so the clean-up runs only once.
    const auto usun = [this, Okno] {
        if (!FProjekty.removeOne(Okno)) return;
        if (FProjektAktywny == Okno) FProjektAktywny = nullptr;
        AktualizujMenu();
    };
    connect(Okno, &TOknoProjektu::Zamkniete, this, usun);
    connect(Okno, &QObject::destroyed, this, usun);
    connect(Okno, &QMdiSubWindow::windowStateChanged, this, [this] { AktualizujMenu(); });
    // A window maximised before it had its area only carries the flag: the area applies it.
    const bool zmaksymalizowane = Okno->windowState() & Qt::WindowMaximized;
    Okno->setWindowState(Okno->windowState() & ~Qt::WindowMaximized);
    Okno->show();
    if (zmaksymalizowane) Okno->showMaximized();
    FMdi->setActiveSubWindow(Okno);
}

void TFormMain::NowyProjekt() {
    try {
        DodajOkno(FFabryka->NowyProjekt(*FKomendy));
    } catch (const Exception& e) {
        // A failure in the factory is shown as an error, and no window is added.
        FSrodowisko.Interakcja->Komunikat(e.Message(), QStringLiteral("Błąd"), TIkona::Blad);
    }
}

void TFormMain::OtworzProjekt() {
    const QString folder = FSrodowisko.Stale ? FSrodowisko.Stale->FolderDokumentow : QString();
    const QString plik = WybierzPlikProjektu ? WybierzPlikProjektu(folder) : QString();
    if (plik.isEmpty()) return;
    bool otwarty = OtworzProjekt(plik);
    // The file also counts as open when a window already has it. For example, if the user declines
    // to open it again, the existing window keeps it in the recent list.
    for (const TOknoProjektu* o : FProjekty) otwarty = otwarty || o->SciezkaPliku() == plik;
    // The chosen file's folder becomes the starting folder for the next choice, even if opening it
    // failed.
    if (FSrodowisko.Stale) FSrodowisko.Stale->FolderDokumentow = QFileInfo(plik).absolutePath() + QLatin1Char('/');
    // A file that could not be opened is not offered again.
    if (otwarty && FSrodowisko.Zmienne) FSrodowisko.Zmienne->DodajIniOstatnioUzyw(plik);
}

bool TFormMain::OtworzProjekt(const QString& Sciezka) {
    TInterakcja& i = *FSrodowisko.Interakcja;
    if (FPasekPracy->Trwa()) {
        // One opening at a time: the worker reads one project.
        const QString tekst = QStringLiteral("Trwa otwieranie projektu, poczekaj na koniec albo anuluj.");
        statusBar()->showMessage(tekst, 5000);
        FPasekPracy->Powiadom(tekst);
        return false;
    }
    TOknoProjektu* otwarte = nullptr;
    // If several windows have the same path, the last one is the one activated.
    for (TOknoProjektu* o : FProjekty)
        if (o->SciezkaPliku() == Sciezka) otwarte = o;
    if (otwarte &&
        !i.PytanieTakNie(QLatin1Char('"') + Sciezka + QStringLiteral("\"\nWybrany projekt jest już otwarty. Otworzyć w nowym oknie?"),
                         QStringLiteral("Uwaga"), TIkona::Ostrzezenie)) {
        FMdi->setActiveSubWindow(otwarte);
        otwarte->raise();
        return false;
    }
    if (!QFileInfo(Sciezka).isFile()) {
        i.Komunikat(QStringLiteral("Brak pliku projektu pod podaną lokalizacją"), QStringLiteral("Uwaga"), TIkona::Blad);
        return false;
    }
    TOknoProjektu* okno = nullptr;
    // Runs on every return below. A close requested while the project was opening happens once the
    // opening ends, and it is queued so it does not run inside this call.
    const auto poPracy = qScopeGuard([this] {
        if (FZamknijPoPracy) QTimer::singleShot(0, this, &QWidget::close);
    });
    try {
        okno = FFabryka->OtworzProjekt(Sciezka, *FKomendy);
    } catch (const EOtwarcieAnulowane&) {
        return false;
    } catch (const EPracaPrzerwana&) {
        return false;
    } catch (const std::exception& e) {
        // The program's own exceptions supply their message; any other exception gives its what()
        // text.
        const auto* w = dynamic_cast<const Exception*>(&e);
        i.Komunikat(QStringLiteral("Błąd otwarcia pliku\n") + (w ? w->Message() : QString::fromLocal8Bit(e.what())),
                    QStringLiteral("Uwaga"), TIkona::Blad);
        return false;
    }
    DodajOkno(okno);
    return true;
}

void TFormMain::AktualizujProjekty() {
    for (TOknoProjektu* o : FProjekty) o->Aktualizuj();
}

bool TFormMain::ZamknijWszystkieProjekty() {
    // Iterates over a copy, because closing a window removes it from FProjekty through the
    // clean-up in DodajOkno.
    const QList<TOknoProjektu*> okna = FProjekty;
    bool wszystkie = true;
    for (TOknoProjektu* o : okna) {
        // Stops at the first window that refuses to close and leaves the rest open.
        if (!o->close()) {
            wszystkie = false;
            break;
        }
    }
    AktualizujMenu();
    return wszystkie;
}

TObrForm& TFormMain::OknoRysunku() {
    // Created on first use with the frame as its parent, so it lasts as long as the frame.
    if (!FOknoRysunku) FOknoRysunku = new TObrForm(FIkony.get(), this);
    return *FOknoRysunku;
}

void TFormMain::PokazOProgramie() {
    TOProgramieForm okno(FolderObrazkow(), FSrodowisko.Daty, this);
    Wykonaj(okno);
}

void TFormMain::AktualizujMenu(TOknoProjektu* Forma) {
    FProjektAktywny = Forma;
    AktualizujMenu();
}

void TFormMain::AktualizujMenu() {
    // A maximised child shows its own ribbon.
    bool zmaksymalizowane = false;
    // A single maximised child is enough to hide the frame's ribbon.
    for (const QMdiSubWindow* w : FMdi->subWindowList()) zmaksymalizowane = zmaksymalizowane || w->isMaximized();
    FWstega->setVisible(!zmaksymalizowane);
    FKomendy->actZamknijProjekty->setEnabled(!FProjekty.isEmpty());
    // The options and element-base commands are enabled only when their handler is set.
    FKomendy->actOpcje->setEnabled(static_cast<bool>(PokazOpcjeProgramu));
    FKomendy->actPokazBaze->setEnabled(static_cast<bool>(PokazBazeElementow));
    AktualizujOstatnioUzywane();
}

void TFormMain::AktualizujOstatnioUzywane() {
    FKomendy->AktualizujOstatnioUzywane(FSrodowisko.Zmienne ? FSrodowisko.Zmienne->OstatnioUzywane : QStringList());
}

void TFormMain::closeEvent(QCloseEvent* E) {
    // Closing during an opening cancels it and ignores this close. The scope guard in
    // OtworzProjekt closes the frame once the opening has stopped.
    if (FPasekPracy->Trwa()) {
        // The opening stops first; the frame closes when it has.
        FZamknijPoPracy = true;
        FPasekPracy->Anuluj();
        E->ignore();
        return;
    }
    FZamknijPoPracy = false;
    // Every project is asked before the final question; any one that cannot close keeps the
    // program open.
    for (TOknoProjektu* o : FProjekty) {
        if (!o->MoznaZamknac()) {
            E->ignore();
            return;
        }
    }
    // The closing dialog appears only when the settings ask for it and the close was not marked as
    // one without asking.
    const bool pytaj = FSrodowisko.Zmienne && FSrodowisko.Zmienne->Komunikaty.PytZamkProgr && !ZamykanieBezPytania;
    if (pytaj) {
        TOknoKoncowe okno(FolderObrazkow(), this);
        if (Wykonaj(okno) != QDialog::Accepted) {
            E->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(E);
}

void TFormMain::ZapiszOstatnioUzywane() {
    if (FSrodowisko.Zmienne) FSrodowisko.Zmienne->ZapiszIniOstatnioUzyw();
}
