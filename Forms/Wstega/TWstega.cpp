#include "Wstega/TWstega.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int DuzaIkona = 32;
constexpr int MalaIkona = 16;

const char* const StylWstegi = R"(
TWstega::pane { border: 1px solid #B6BCC6; border-top: none; background: #F5F6F8; }
TWstega > QTabBar::tab { padding: 4px 16px; margin-right: 2px; border: 1px solid transparent;
    border-bottom: none; background: transparent; color: #1C2B39; }
TWstega > QTabBar::tab:selected { background: #F5F6F8; border-color: #B6BCC6;
    border-top-left-radius: 3px; border-top-right-radius: 3px; }
TWstega > QTabBar::tab:!selected:hover { background: #E3E8EE; }
TGrupaWstegi { border: none; border-right: 1px solid #D0D5DC; background: transparent; }
TGrupaWstegi QLabel#TytulGrupy { color: #5A6573; }
TGrupaWstegi QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px 4px; }
TGrupaWstegi QToolButton:hover { background: #DCE6F2; border-color: #A7BDD6; }
TGrupaWstegi QToolButton:pressed { background: #C4D5EA; }
TGrupaWstegi QToolButton:disabled { color: #9AA3AD; }
TGrupaWstegi QToolButton[popupMode="2"] { padding-right: 12px; }
TGrupaWstegi QFrame#SeparatorWstegi { color: #D0D5DC; }
)";

}  // namespace

QString TekstAkcji(const QAction* Akcja) {
    QString t = Akcja->text();
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

TGrupaWstegi::TGrupaWstegi(const QString& Tytul, QWidget* Rodzic) : QFrame(Rodzic) {
    setObjectName(Tytul);
    setAccessibleName(Tytul);
    auto* pion = new QVBoxLayout(this);
    pion->setContentsMargins(4, 2, 4, 2);
    pion->setSpacing(0);
    FKolumny = new QHBoxLayout;
    FKolumny->setSpacing(2);
    FKolumny->setContentsMargins(0, 0, 0, 0);
    pion->addLayout(FKolumny, 1);
    FTytul = new QLabel(Tytul, this);
    FTytul->setObjectName(QStringLiteral("TytulGrupy"));
    FTytul->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    pion->addWidget(FTytul);
}

QString TGrupaWstegi::Tytul() const { return FTytul->text(); }

QToolButton* TGrupaWstegi::NowyPrzycisk(QAction* Akcja, bool Duzy) {
    auto* b = new QToolButton(this);
    b->setDefaultAction(Akcja);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Duzy ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    b->setIconSize(QSize(Duzy ? DuzaIkona : MalaIkona, Duzy ? DuzaIkona : MalaIkona));
    if (Duzy) {
        b->setMinimumWidth(56);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    } else {
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    // Screen readers and tests find a button by its command's caption, icon-only ones too.
    const auto nazwij = [b, Akcja] { b->setAccessibleName(TekstAkcji(Akcja)); };
    nazwij();
    connect(Akcja, &QAction::changed, b, nazwij);
    return b;
}

void TGrupaWstegi::ZamknijKolumne() {
    FKolumna = nullptr;
    FWierszKolumny = 0;
}

void TGrupaWstegi::DodajDoKolumny(QWidget* W) {
    if (!FKolumna || FWierszKolumny == WierszeMalych) {
        FKolumna = new QGridLayout;
        FKolumna->setContentsMargins(0, 0, 0, 0);
        FKolumna->setVerticalSpacing(1);
        FKolumna->setHorizontalSpacing(4);
        FKolumna->setAlignment(Qt::AlignTop);
        FKolumny->addLayout(FKolumna);
        FWierszKolumny = 0;
    }
    FKolumna->addWidget(W, FWierszKolumny++, 0, 1, 2);
}

QToolButton* TGrupaWstegi::DodajDuzy(QAction* Akcja) {
    ZamknijKolumne();
    auto* b = NowyPrzycisk(Akcja, true);
    FKolumny->addWidget(b);
    return b;
}

QToolButton* TGrupaWstegi::DodajMaly(QAction* Akcja) {
    auto* b = NowyPrzycisk(Akcja, false);
    DodajDoKolumny(b);
    return b;
}

QToolButton* TGrupaWstegi::DodajRozwijany(QAction* Akcja, QMenu* Menu, bool Duzy) {
    QToolButton* b = Duzy ? DodajDuzy(Akcja) : DodajMaly(Akcja);
    b->setMenu(Menu);
    b->setPopupMode(QToolButton::InstantPopup);
    return b;
}

QWidget* TGrupaWstegi::DodajPole(const QString& Etykieta, QWidget* Pole) {
    auto* wiersz = new QWidget(this);
    auto* h = new QHBoxLayout(wiersz);
    h->setContentsMargins(2, 1, 2, 1);
    h->setSpacing(4);
    if (!Etykieta.isEmpty()) {
        auto* l = new QLabel(Etykieta, wiersz);
        l->setBuddy(Pole);
        h->addWidget(l);
    }
    Pole->setParent(wiersz);
    if (Pole->accessibleName().isEmpty()) Pole->setAccessibleName(Etykieta);
    h->addWidget(Pole, 1);
    DodajDoKolumny(wiersz);
    return wiersz;
}

void TGrupaWstegi::DodajSeparator() {
    ZamknijKolumne();
    auto* s = new QFrame(this);
    s->setObjectName(QStringLiteral("SeparatorWstegi"));
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Plain);
    FKolumny->addWidget(s);
}

TStronaWstegi::TStronaWstegi(QWidget* Rodzic) : QWidget(Rodzic) {
    FGrupy = new QHBoxLayout(this);
    FGrupy->setContentsMargins(2, 2, 2, 2);
    FGrupy->setSpacing(2);
    FGrupy->addStretch(1);
}

TGrupaWstegi* TStronaWstegi::DodajGrupe(const QString& Tytul) {
    auto* g = new TGrupaWstegi(Tytul, this);
    FGrupy->insertWidget(FGrupy->count() - 1, g);
    return g;
}

TWstega::TWstega(QWidget* Rodzic) : QTabWidget(Rodzic) {
    setObjectName(QStringLiteral("Wstega"));
    setDocumentMode(false);
    setStyleSheet(QString::fromLatin1(StylWstegi));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(118);
}

TStronaWstegi* TWstega::DodajStrone(const QString& Tytul) {
    auto* s = new TStronaWstegi(this);
    s->setObjectName(Tytul);
    s->setAccessibleName(Tytul);
    addTab(s, Tytul);
    return s;
}

TGrupaWstegi* TWstega::Grupa(const QString& Tytul) const {
    for (auto* g : findChildren<TGrupaWstegi*>())
        if (g->Tytul() == Tytul) return g;
    return nullptr;
}

QToolButton* TWstega::Przycisk(const QAction* Akcja) const {
    for (auto* b : findChildren<QToolButton*>())
        if (b->defaultAction() == Akcja) return b;
    return nullptr;
}
