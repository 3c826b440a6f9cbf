/*
 * Shows one project in a child window: a description line, a ribbon with the program's page, and a
 * sortable table of the project's wells. The table's model reads the well list live. Aktualizuj
 * refreshes the title, the description and the model. MoznaZamknac asks the saving question and
 * saves through Zapisz. The factory makes these windows for a new project or for a project read
 * from a file, and hands the project's ownership to the window.
 */
#include "Main/TProsteOknoProjektu.h"

#include "Encje/TProjekt.h"
#include "Encje/TStudList.h"
#include "Encje/TStudnia.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TInterakcja.h"
#include "Wstega/TKomendyProgramu.h"
#include "Modele/TModelSortowany.h"
#include "Modele/TModelTabeli.h"
#include "Platforma/Wyjatek.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "WeWy/TWeWy.h"
#include "Wstega/TWstega.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using TModelStudni = TModelListy<TStudnia>;

// Built once and shared by every window. Each column gives a header, a field name, an optional
// format and a display getter. The Typ column also has a second getter that yields the type as a
// number instead of its text.
const std::vector<TModelStudni::TKolumna>& KolumnyStudni() {
    static const std::vector<TModelStudni::TKolumna> k = {
        {{QStringLiteral("Nazwa"), QStringLiteral("Nazwa")}, [](const TStudnia& s) { return QVariant(s.Nazwa()); }},
        {{QStringLiteral("Typ"), QStringLiteral("Typ")}, [](const TStudnia& s) { return QVariant(s.TypStudniStr()); },
         [](const TStudnia& s) { return QVariant(static_cast<int>(s.TypStudni())); }},
        {{QStringLiteral("Klasa"), QStringLiteral("Klasa")}, [](const TStudnia& s) { return QVariant(s.KlasaZwienczeniaStr()); }},
        {{QStringLiteral("Ilość"), QStringLiteral("LiczbaSztuk"), TFormat::Calkowita},
         [](const TStudnia& s) { return QVariant(s.LiczbaSztuk()); }},
        {{QStringLiteral("Rz. terenu"), QStringLiteral("RzTerenu"), TFormat::Metry},
         [](const TStudnia& s) { return QVariant(s.RzTerenuM()); }},
        {{QStringLiteral("Rz. dna"), QStringLiteral("RzDna"), TFormat::Metry}, [](const TStudnia& s) { return QVariant(s.RzDnaM()); }},
        {{QStringLiteral("Wysokość"), QStringLiteral("HStudni"), TFormat::Metry},
         [](const TStudnia& s) { return QVariant(s.HStudniM()); }},
    };
    return k;
}

}  // namespace

TProsteOknoProjektu::TProsteOknoProjektu(TProjekt* Projekt, TInterakcja& Interakcja, const TUstawieniaZmienne* Zmienne,
                                         TKomendyProgramu& Komendy)
    : FProjekt(Projekt), FInterakcja(Interakcja), FZmienne(Zmienne) {
    setObjectName(QStringLiteral("ProjektForm"));
    // A freshly opened or new project has nothing to save yet.
    FProjekt->Zapisano();
    // After Zapisano, CzyZmieniono reports false until an edit, so closing an untouched project
    // asks nothing.
    auto* tresc = new QWidget(this);
    auto* pion = new QVBoxLayout(tresc);
    pion->setContentsMargins(0, 0, 0, 0);
    FWstega = new TWstega(tresc);
    Komendy.DodajGrupy(FWstega->DodajStrone(QStringLiteral("Program")));
    // Starts hidden because a new window is not maximised; the windowStateChanged connection below
    // shows it only while maximised.
    FWstega->hide();
    pion->addWidget(FWstega);
    FOpis = new QLabel(tresc);
    FOpis->setObjectName(QStringLiteral("Opis"));
    FOpis->setContentsMargins(8, 6, 8, 2);
    pion->addWidget(FOpis);

    // The model holds no copy of the wells: it asks the live list for its count and items, so
    // Przeladuj in Aktualizuj re-reads whatever the list holds now.
    FModel = new TModelStudni(KolumnyStudni(), [this] { return FProjekt->StudList()->Count(); },
                              [this](int i) -> const TStudnia* { return FProjekt->StudList()->Items(i); }, this);
    FSort = new TModelSortowany(this);
    FSort->setSourceModel(FModel);
    FWidok = new QTableView(tresc);
    FWidok->setObjectName(QStringLiteral("Studnie"));
    FWidok->setAccessibleName(QStringLiteral("Zestawienie studzienek"));
    // The view sees the sorting proxy. Header clicks pass the clicked column to DBGridTitleSort,
    // and "Nie sortuj" calls DBGridNoSort.
    FWidok->setModel(FSort);
    FWidok->setSelectionBehavior(QAbstractItemView::SelectItems);
    FWidok->horizontalHeader()->setSectionsClickable(true);
    FWidok->horizontalHeader()->setStretchLastSection(true);
    FWidok->verticalHeader()->hide();
    FWidok->setAlternatingRowColors(true);
    connect(FWidok->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int k) { DBGridTitleSort(FWidok, k); });
    pion->addWidget(FWidok, 1);

    auto* kopiuj = new QAction(QStringLiteral("Kopiuj zaznaczone"), FWidok);
    kopiuj->setShortcut(QKeySequence::Copy);
    // Ctrl+C works only while the table has focus, so it does not take copying from other widgets.
    kopiuj->setShortcutContext(Qt::WidgetShortcut);
    connect(kopiuj, &QAction::triggered, this, [this] { TFormHelpers::KopiujZakresDoSchowka(FWidok); });
    auto* kopiujTabele = new QAction(QStringLiteral("Kopiuj tabelę"), FWidok);
    connect(kopiujTabele, &QAction::triggered, this, [this] { TFormHelpers::KopiujTabeleDoSchowka(FWidok); });
    auto* bezSortu = new QAction(QStringLiteral("Nie sortuj"), FWidok);
    connect(bezSortu, &QAction::triggered, this, [this] { DBGridNoSort(FWidok); });
    FWidok->addActions({kopiuj, kopiujTabele, bezSortu});
    // A right-click shows the three actions added to the view as its menu.
    FWidok->setContextMenuPolicy(Qt::ActionsContextMenu);

    setWidget(tresc);
    // Maximised, the window shows the program's commands itself: the main ribbon is hidden then.
    connect(this, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates, Qt::WindowStates s) { FWstega->setVisible(s & Qt::WindowMaximized); });
    // Default save dialog. It is a public member, so it can be replaced after construction.
    WybierzPlikZapisu = [this] {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz jako"), QString(),
                                            QStringLiteral("Projekty (*.prjx)"));
    };
    resize(640, 400);
    // Runs last because it needs FOpis and FModel.
    Aktualizuj();
}

TProsteOknoProjektu::~TProsteOknoProjektu() = default;

QString TProsteOknoProjektu::SciezkaPliku() const { return FProjekt->FileName(); }

void TProsteOknoProjektu::Aktualizuj() {
    const QString plik = QFileInfo(SciezkaPliku()).fileName();
    // For example, name "Osiedle" with file "/dane/a.prjx" gives "Osiedle – a.prjx"; a project
    // without a file shows only its name.
    setWindowTitle(plik.isEmpty() ? FProjekt->Nazwa() : FProjekt->Nazwa() + QStringLiteral(" – ") + plik);
    // The name is HTML-escaped because the label's text uses markup.
    FOpis->setText(QStringLiteral("Projekt: <b>%1</b> &nbsp; Liczba studzienek: <b>%2</b>")
                       .arg(FProjekt->Nazwa().toHtmlEscaped())
                       .arg(FProjekt->StudList()->Count()));
    FModel->Przeladuj();
}

bool TProsteOknoProjektu::Zapisz() {
    QString plik = SciezkaPliku();
    // An existing path is used as is. Only a project without a file asks for one, and an empty
    // answer or a missing chooser means nothing is saved.
    if (plik.isEmpty()) plik = WybierzPlikZapisu ? WybierzPlikZapisu() : QString();
    if (plik.isEmpty()) return false;
    try {
        TWeWy().ZapiszProjektDoPliku(FProjekt.get(), plik);
    } catch (const Exception& e) {
        // On a write error the file name and the changed state stay as they were, so the close is
        // refused.
        FInterakcja.Komunikat(e.Message(), QStringLiteral("Błąd"), TIkona::Blad);
        return false;
    }
    // Storing the path means the next save does not ask for a file again.
    FProjekt->UstawFileName(plik);
    FProjekt->Zapisano();
    return true;
}

bool TProsteOknoProjektu::MoznaZamknac() {
    // Without Zmienne the question is always asked; otherwise the PytZapisPrzyZamk switch decides.
    const bool pytaj = !FZmienne || FZmienne->Komunikaty.PytZapisPrzyZamk;
    if (!FProjekt->CzyZmieniono() || !pytaj) return true;
    const QString plik = QFileInfo(SciezkaPliku()).fileName();
    // For example, file "a.prjx" gives the title "Zapisz - a.prjx"; a project never saved gets
    // "Zapisz jako".
    const QString tytul = plik.isEmpty() ? QStringLiteral("Zapisz jako") : QStringLiteral("Zapisz - ") + plik;
    QString tekst = QStringLiteral("Czy chcesz zapisać zmiany w projekcie %NAZWA ?");
    tekst.replace(QStringLiteral("%NAZWA"), FProjekt->Nazwa());
    switch (FInterakcja.PytanieTakNieAnuluj(tekst, tytul)) {
        // Yes closes only if the save succeeded. Cancel falls through to false.
        case TOdpowiedz::Tak: return Zapisz();
        case TOdpowiedz::Nie: return true;
        case TOdpowiedz::Anuluj: break;
    }
    return false;
}

TOknoProjektu* TFabrykaProstychOkien::NowyProjekt(TKomendyProgramu& Komendy) {
    return new TProsteOknoProjektu(new TProjekt(nullptr), FInterakcja, FZmienne, Komendy);
}

TOknoProjektu* TFabrykaProstychOkien::OtworzProjekt(const QString& Sciezka, TKomendyProgramu& Komendy) {
    // p owns the read project until release() hands it to the window. A read that raises makes no
    // window.
    TOwned<TProjekt> p(TWeWy().CzytajProjektZPliku(Sciezka));
    p->UstawFileName(Sciezka);
    return new TProsteOknoProjektu(p.release(), FInterakcja, FZmienne, Komendy);
}
