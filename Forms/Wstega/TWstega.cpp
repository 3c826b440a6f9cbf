/*
 * Builds the ribbon in three layers. TWstega is a tab widget, and each of its tabs is a
 * sideways-scrolling area that holds one TStronaWstegi. Each page lays out TGrupaWstegi frames in
 * a row ahead of a trailing stretch, and each group keeps its entries in FPozycje and rebuilds its
 * columns from them whenever an entry or its level changes. When the ribbon's width changes or it
 * is shown, TWstega::Dopasuj hands the width to every page, which resets its groups to full and
 * shrinks them from the right until they fit. At the folded level a group lends its panel to a
 * popup frame, which the group's single button opens.
 */
#include "Wstega/TWstega.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// Edge lengths in pixels of the icons on large and small buttons; Uloz switches a button between
// them as the group's level changes.
constexpr int DuzaIkona = 32;
constexpr int MalaIkona = 16;

// popupMode 2 is the toolkit's InstantPopup, which DodajRozwijany sets when a press only opens the
// menu; the extra right padding leaves room for the arrow.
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
QFrame#RozwiniecieGrupy { background: #F5F6F8; border: 1px solid #B6BCC6; }
TWstega QScrollArea, TWstega QScrollArea > QWidget > QWidget { background: transparent; border: none; }
TWstega QScrollBar:horizontal { height: 8px; background: #E6E9ED; border: none; }
TWstega QScrollBar::handle:horizontal { background: #B6BCC6; border-radius: 3px; min-width: 24px; }
TWstega QScrollBar::add-line:horizontal, TWstega QScrollBar::sub-line:horizontal { width: 0; }
)";

// A large button's caption of several words goes on two lines, broken at the blank nearest its middle.
QString DwaWiersze(const QString& Tekst) {
    // Picks the blank whose doubled index lies nearest the length. For "Zamknij wszystkie
    // projekty" (26 characters, blanks at 7 and 17), 2·7−26 gives 12 and 2·17−26 gives 8, so it
    // breaks at 17 into "Zamknij wszystkie" and "projekty". On a tie the earlier blank stays,
    // since only a strictly nearer one replaces it.
    int najlepszy = -1;
    for (int i = 0; i < Tekst.size(); ++i)
        if (Tekst.at(i) == QLatin1Char(' ') && (najlepszy < 0 || std::abs(2 * i - Tekst.size()) < std::abs(2 * najlepszy - Tekst.size()))) najlepszy = i;
    // A single word stays on one line.
    if (najlepszy < 0) return Tekst;
    return Tekst.left(najlepszy) + QLatin1Char('\n') + Tekst.mid(najlepszy + 1);
}

// A large button: the icon above a caption of one or two lines. The toolkit's own button draws
// its caption as one line and cuts it short when it is wider than the button. In a shrunk group
// it is an ordinary small button again.
class TDuzyPrzycisk : public QToolButton {
public:
    using QToolButton::QToolButton;
    // The width is the wider of the icon and the caption plus 14, plus 10 for a menu arrow, and at
    // least 56. For example, a 32-pixel icon with a 40-wide caption and a menu gives max(56, 64) =
    // 64. The height is the icon, the caption's lines and 12.
    QSize sizeHint() const override {
        if (toolButtonStyle() != Qt::ToolButtonTextUnderIcon) return QToolButton::sizeHint();
        const QSize t = fontMetrics().size(Qt::TextShowMnemonic, text());
        const int strzalka = menu() ? 10 : 0;
        return {std::max(56, std::max(iconSize().width(), t.width()) + 14 + strzalka), iconSize().height() + t.height() + 12};
    }
    // Equal to the size hint, so a layout never squeezes a large button below its caption.
    QSize minimumSizeHint() const override {
        if (toolButtonStyle() != Qt::ToolButtonTextUnderIcon) return QToolButton::minimumSizeHint();
        return sizeHint();
    }

protected:
    void paintEvent(QPaintEvent* E) override {
        if (toolButtonStyle() != Qt::ToolButtonTextUnderIcon) {
            QToolButton::paintEvent(E);
            return;
        }
        QStylePainter p(this);
        QStyleOptionToolButton o;
        initStyleOption(&o);
        // The caption is saved before the option is emptied; it is drawn by hand below, which
        // keeps its line break.
        const QString tekst = o.text;
        // The frame, the hover and pressed looks and the drop-down mark are the style's.
        o.text.clear();
        o.icon = QIcon();
        p.drawComplexControl(QStyle::CC_ToolButton, o);
        // The icon is centred at the top of the button's rect inset by 4 (2 at the bottom), and
        // the caption starts 3 pixels under the icon.
        const QRect r = rect().adjusted(4, 4, -4, -2);
        // The icon is greyed when the button is disabled and uses the active pixmap under the
        // mouse.
        const QIcon::Mode tryb = !isEnabled() ? QIcon::Disabled : underMouse() ? QIcon::Active : QIcon::Normal;
        p.drawPixmap(r.left() + (r.width() - iconSize().width()) / 2, r.top(), icon().pixmap(iconSize(), devicePixelRatio(), tryb));
        style()->drawItemText(&p, r.adjusted(0, iconSize().height() + 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                              isEnabled(), tekst, QPalette::ButtonText);
    }
};

// A button's caption for its size: a large one on two lines, any other on one.
void UstawTekst(QToolButton* B) {
    // The folded group's button has no default action, so the caption the group gave it is left
    // alone.
    const QAction* a = B->defaultAction();
    if (!a) return;
    if (B->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        B->setText(DwaWiersze(a->iconText()));
    else
        B->setText(a->iconText());
}

// A page in a window too narrow for it: the wheel scrolls it sideways, the only way it can go.
class TPrzewijanieStrony : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    // The whole wheel event goes to the horizontal bar, so a vertical turn of the wheel scrolls
    // the page sideways.
    void wheelEvent(QWheelEvent* E) override { QCoreApplication::sendEvent(horizontalScrollBar(), E); }
};

}  // namespace

// Example: "Zapisz && &zamknij" becomes "Zapisz & zamknij". The doubled ampersand is parked as a
// marker, each remaining one is removed, and then the marker turns back into a single ampersand.
QString TekstAkcji(const QAction* Akcja) {
    QString t = Akcja->text();
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// The group is a column holding the panel of entries, then the folded button (hidden until the
// folded level), then the title label. The popup frame starts empty except for its layout, and it
// receives the panel only when the group folds.
TGrupaWstegi::TGrupaWstegi(const QString& Tytul, QWidget* Rodzic) : QFrame(Rodzic) {
    setObjectName(Tytul);
    setAccessibleName(Tytul);
    auto* pion = new QVBoxLayout(this);
    pion->setContentsMargins(4, 2, 4, 2);
    pion->setSpacing(0);
    FPanel = new QWidget(this);
    FPanel->setObjectName(QStringLiteral("PanelGrupy"));
    FKolumny = new QHBoxLayout(FPanel);
    FKolumny->setSpacing(2);
    FKolumny->setContentsMargins(0, 0, 0, 0);
    pion->addWidget(FPanel, 1);
    FZwiniety = new TDuzyPrzycisk(this);
    FZwiniety->setObjectName(QStringLiteral("GrupaZwinieta"));
    FZwiniety->setAutoRaise(true);
    FZwiniety->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    FZwiniety->setIconSize(QSize(DuzaIkona, DuzaIkona));
    FZwiniety->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    FZwiniety->setAccessibleName(Tytul);
    FZwiniety->setToolTip(Tytul);
    {
        // The caption with a mark that it drops down, never cut.
        QString t = DwaWiersze(Tytul);
        // A two-line caption takes the mark at the end of its second line, while a one-line
        // caption gets the mark on a line of its own, so the button always has two lines.
        t += t.contains(QLatin1Char('\n')) ? QStringLiteral(" ▾") : QStringLiteral("\n▾");
        FZwiniety->setText(t);
    }
    FZwiniety->hide();
    pion->addWidget(FZwiniety, 1);
    connect(FZwiniety, &QToolButton::clicked, this, &TGrupaWstegi::Rozwin);
    // As a popup, the frame closes by itself on a click outside it.
    FRozwiniecie = new QFrame(this, Qt::Popup);
    FRozwiniecie->setObjectName(QStringLiteral("RozwiniecieGrupy"));
    FRozwiniecie->setFrameShape(QFrame::StyledPanel);
    FRozwiniecie->setAccessibleName(Tytul);
    auto* r = new QVBoxLayout(FRozwiniecie);
    r->setContentsMargins(4, 4, 4, 4);
    FTytul = new QLabel(Tytul, this);
    FTytul->setObjectName(QStringLiteral("TytulGrupy"));
    FTytul->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    pion->addWidget(FTytul);
}

QString TGrupaWstegi::Tytul() const { return FTytul->text(); }

QToolButton* TGrupaWstegi::NowyPrzycisk(QAction* Akcja, bool Duzy) {
    // Small buttons are TDuzyPrzycisk too, so Uloz can turn any button large or small just by
    // changing its style.
    QToolButton* b = new TDuzyPrzycisk(FPanel);
    b->setDefaultAction(Akcja);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Duzy ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    b->setIconSize(QSize(Duzy ? DuzaIkona : MalaIkona, Duzy ? DuzaIkona : MalaIkona));
    // A caption is never cut short: the group shrinks instead, as a whole.
    b->setSizePolicy(QSizePolicy::Minimum, Duzy ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    // Screen readers and tests find a button by its command's caption, icon-only ones too. The
    // button has just taken the action's caption again when the action says it changed.
    const auto nazwij = [b, Akcja] {
        b->setAccessibleName(TekstAkcji(Akcja));
        UstawTekst(b);
    };
    nazwij();
    // The button is the connection's context, so the link ends when the button is deleted.
    connect(Akcja, &QAction::changed, b, nazwij);
    // A command chosen in a folded group's drop-down closes it.
    connect(b, &QToolButton::triggered, this, [this] { FRozwiniecie->hide(); });
    return b;
}

void TGrupaWstegi::Dodaj(TRodzaj Rodzaj, QWidget* W) {
    // Entries keep the order in which they were added, and each addition lays the whole group out
    // again.
    FPozycje.push_back({Rodzaj, W});
    Uloz();
}

void TGrupaWstegi::Uloz() {
    // The old columns are taken apart: each layout item and each column grid is deleted, but the
    // widgets stay children of the panel and are placed again below.
    while (QLayoutItem* it = FKolumny->takeAt(0)) {
        if (QLayout* l = it->layout())
            while (QLayoutItem* w = l->takeAt(0)) delete w;
        delete it;
    }
    // Folded, the drop-down shows the group as it is in a wide window.
    const TPoziomGrupy poziom = FPoziom == TPoziomGrupy::Zwiniety ? TPoziomGrupy::Pelny : FPoziom;
    QGridLayout* kolumna = nullptr;
    int wiersz = 0;
    for (const TPozycja& p : FPozycje) {
        auto* b = qobject_cast<QToolButton*>(p.W);
        // A Duzy entry is large only at the full level; at Male and Ikony it joins the columns of
        // small entries.
        const bool duzy = p.Rodzaj == TRodzaj::Duzy && poziom == TPoziomGrupy::Pelny;
        if (b) {
            // At the full level large entries get the caption under the icon and the rest beside
            // it; at Male every button has the caption beside; at Ikony every button shows its
            // icon only.
            const Qt::ToolButtonStyle styl = duzy                             ? Qt::ToolButtonTextUnderIcon
                                             : poziom == TPoziomGrupy::Ikony ? Qt::ToolButtonIconOnly
                                                                              : Qt::ToolButtonTextBesideIcon;
            // Only a change of style resets the icon size, policy and caption, so repeated layouts
            // leave the buttons as they are.
            if (b->toolButtonStyle() != styl) {
                b->setToolButtonStyle(styl);
                b->setIconSize(QSize(duzy ? DuzaIkona : MalaIkona, duzy ? DuzaIkona : MalaIkona));
                b->setSizePolicy(QSizePolicy::Minimum, duzy ? QSizePolicy::Expanding : QSizePolicy::Fixed);
                UstawTekst(b);
            }
        }
        // A large button or a separator stands alone and ends the current column of small entries.
        if (duzy || p.Rodzaj == TRodzaj::Separator) {
            kolumna = nullptr;
            FKolumny->addWidget(p.W);
            continue;
        }
        // Small buttons and fields fill columns from the top, WierszeMalych to a column, so five
        // in a row make columns of 3 and 2.
        if (!kolumna || wiersz == WierszeMalych) {
            kolumna = new QGridLayout;
            kolumna->setContentsMargins(0, 0, 0, 0);
            kolumna->setVerticalSpacing(1);
            kolumna->setHorizontalSpacing(4);
            kolumna->setAlignment(Qt::AlignTop);
            FKolumny->addLayout(kolumna);
            wiersz = 0;
        }
        kolumna->addWidget(p.W, wiersz++, 0, 1, 2);
    }
    // The layouts are invalidated up to the group so that its size hint reflects the new level at
    // once, since TStronaWstegi::Dopasuj measures it right after.
    FKolumny->invalidate();
    FPanel->updateGeometry();
    layout()->invalidate();
    updateGeometry();
}

void TGrupaWstegi::UstawPoziom(TPoziomGrupy Poziom) {
    if (Poziom == FPoziom) return;
    const bool zwiniety = Poziom == TPoziomGrupy::Zwiniety;
    // The panel moves only when the level crosses into or out of Zwiniety; other changes just
    // restyle it in Uloz.
    if (zwiniety != (FPoziom == TPoziomGrupy::Zwiniety)) {
        auto* pion = static_cast<QVBoxLayout*>(layout());
        if (zwiniety) {
            pion->removeWidget(FPanel);
            // Adding the panel to the popup's layout makes the popup its parent.
            FRozwiniecie->layout()->addWidget(FPanel);
        } else {
            FRozwiniecie->hide();
            FRozwiniecie->layout()->removeWidget(FPanel);
            // The panel is reparented explicitly, because removeWidget leaves it a child of the
            // popup.
            FPanel->setParent(this);
            pion->insertWidget(0, FPanel, 1);
        }
        // Reparenting hides a widget, so the panel is shown again.
        FPanel->show();
        FZwiniety->setVisible(zwiniety);
        FTytul->setVisible(!zwiniety);
    }
    FPoziom = Poziom;
    Uloz();
    // Once unfolded, a visible group always shows its panel.
    if (FPoziom != TPoziomGrupy::Zwiniety && !FPanel->isVisible() && isVisible()) FPanel->show();
}

void TGrupaWstegi::Rozwin() {
    // The popup is sized to its panel first, because its width is needed for the clamp below.
    FRozwiniecie->adjustSize();
    QPoint p = FZwiniety->mapToGlobal(QPoint(0, FZwiniety->height()));
    // Kept on the screen at the window's right edge.
    if (const QScreen* e = FZwiniety->screen()) {
        const QRect s = e->availableGeometry();
        // Example: on a screen spanning 0 to 1919, a 300-wide popup under a button at x 1800 moves
        // to 1619, so its right edge meets the screen's. The max keeps the upper bound from
        // falling below the left edge when the popup is wider than the screen.
        p.setX(std::clamp(p.x(), s.left(), std::max(s.left(), s.right() - FRozwiniecie->width())));
    }
    FRozwiniecie->move(p);
    FRozwiniecie->show();
}

QToolButton* TGrupaWstegi::DodajDuzy(QAction* Akcja) {
    auto* b = NowyPrzycisk(Akcja, true);
    Dodaj(TRodzaj::Duzy, b);
    return b;
}

QToolButton* TGrupaWstegi::DodajMaly(QAction* Akcja) {
    auto* b = NowyPrzycisk(Akcja, false);
    Dodaj(TRodzaj::Maly, b);
    return b;
}

QToolButton* TGrupaWstegi::DodajRozwijany(QAction* Akcja, QMenu* Menu, bool Duzy, bool KlikWykonuje) {
    // The button is made and laid out first, then given its menu.
    QToolButton* b = Duzy ? DodajDuzy(Akcja) : DodajMaly(Akcja);
    b->setMenu(Menu);
    b->setPopupMode(KlikWykonuje ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
    return b;
}

// The field is moved into a row widget on the panel, next to its label. The row, not the field, is
// the entry, so it stacks in columns like a small button.
QWidget* TGrupaWstegi::DodajPole(const QString& Etykieta, QWidget* Pole) {
    auto* wiersz = new QWidget(FPanel);
    auto* h = new QHBoxLayout(wiersz);
    h->setContentsMargins(2, 1, 2, 1);
    h->setSpacing(4);
    if (!Etykieta.isEmpty()) {
        auto* l = new QLabel(Etykieta, wiersz);
        // The buddy lets the label's mnemonic move focus to the field.
        l->setBuddy(Pole);
        h->addWidget(l);
    }
    Pole->setParent(wiersz);
    // A name the field already has is kept; otherwise the label's text names it.
    if (Pole->accessibleName().isEmpty()) Pole->setAccessibleName(Etykieta);
    h->addWidget(Pole, 1);
    Dodaj(TRodzaj::Pole, wiersz);
    return wiersz;
}

void TGrupaWstegi::DodajSeparator() {
    auto* s = new QFrame(FPanel);
    s->setObjectName(QStringLiteral("SeparatorWstegi"));
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Plain);
    Dodaj(TRodzaj::Separator, s);
}

// The trailing stretch keeps the groups packed to the left.
TStronaWstegi::TStronaWstegi(QWidget* Rodzic) : QWidget(Rodzic) {
    FGrupy = new QHBoxLayout(this);
    FGrupy->setContentsMargins(2, 2, 2, 2);
    FGrupy->setSpacing(2);
    FGrupy->addStretch(1);
}

TGrupaWstegi* TStronaWstegi::DodajGrupe(const QString& Tytul) {
    auto* g = new TGrupaWstegi(Tytul, this);
    // The stretch is the last item, at count() − 1, so each new group goes just before it.
    FGrupy->insertWidget(FGrupy->count() - 1, g);
    FListaGrup << g;
    return g;
}

// Margins plus, for each group, its size hint and one spacing. Example: with groups 200 and 150
// wide, spacing 2 and margins 2 and 2, the result is 4 + 202 + 152 = 358.
int TStronaWstegi::Szerokosc() const {
    const QMargins m = FGrupy->contentsMargins();
    int w = m.left() + m.right();
    for (const TGrupaWstegi* g : FListaGrup) w += g->sizeHint().width() + FGrupy->spacing();
    return w;
}

void TStronaWstegi::Dopasuj(int Szerokosc) {
    // Every group is first reset to full, so a window that widens gets its larger levels back.
    for (TGrupaWstegi* g : FListaGrup) g->UstawPoziom(TPoziomGrupy::Pelny);
    // Always in the same order, so that a window of a given width always looks the same: every
    // group from the right takes the next level before any takes the one after it, and a level
    // that would not make the group narrower is passed over.
    for (const TPoziomGrupy poziom : {TPoziomGrupy::Male, TPoziomGrupy::Ikony, TPoziomGrupy::Zwiniety})
        for (auto it = FListaGrup.crbegin(); it != FListaGrup.crend(); ++it) {
            // The width is checked before each step, so shrinking stops as soon as the page fits.
            // If the page is still too wide with every group folded, the loops simply end and the
            // scroll area takes over.
            if (this->Szerokosc() <= Szerokosc) return;
            TGrupaWstegi* g = *it;
            const TPoziomGrupy byl = g->Poziom();
            const int przed = g->sizeHint().width();
            g->UstawPoziom(poziom);
            // A level that leaves the group as wide as before or wider is undone; for example, a
            // group of small buttons only is no narrower at Male than at full.
            if (g->sizeHint().width() >= przed) g->UstawPoziom(byl);
        }
}

TWstega::TWstega(QWidget* Rodzic) : QTabWidget(Rodzic) {
    setObjectName(QStringLiteral("Wstega"));
    setDocumentMode(false);
    setStyleSheet(QString::fromLatin1(StylWstegi));
    // With a fixed vertical policy and a fixed height, the ribbon never grows taller with the
    // window.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Two-line captions under the large icons, and room for the scroll bar of a narrow window.
    setFixedHeight(132);
}

// The label is made on first use and kept as the corner widget; an empty title hides it.
void TWstega::UstawTytul(const QString& Tytul) {
    auto* l = qobject_cast<QLabel*>(cornerWidget(Qt::TopRightCorner));
    if (!l) {
        l = new QLabel(this);
        l->setObjectName(QStringLiteral("TytulWstegi"));
        l->setContentsMargins(8, 0, 8, 0);
        l->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
        setCornerWidget(l, Qt::TopRightCorner);
    }
    l->setText(Tytul);
    l->setVisible(!Tytul.isEmpty());
}

QString TWstega::Tytul() const {
    const auto* l = qobject_cast<const QLabel*>(cornerWidget(Qt::TopRightCorner));
    return l ? l->text() : QString();
}

TStronaWstegi* TWstega::DodajStrone(const QString& Tytul) {
    // The page scrolls sideways in a window too narrow for all its groups.
    auto* przewijanie = new TPrzewijanieStrony(this);
    przewijanie->setObjectName(QStringLiteral("Przewijanie"));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setWidgetResizable(true);
    przewijanie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    przewijanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* s = new TStronaWstegi(przewijanie);
    s->setObjectName(Tytul);
    s->setAccessibleName(Tytul);
    przewijanie->setWidget(s);
    addTab(przewijanie, Tytul);
    return s;
}

void TWstega::Dopasuj() {
    // The pages all have the stack's width, the shown one or not.
    const int w = currentWidget() ? currentWidget()->width() : width();
    for (int i = 0; i < count(); ++i)
        if (auto* p = qobject_cast<QScrollArea*>(widget(i)))
            if (auto* s = qobject_cast<TStronaWstegi*>(p->widget())) s->Dopasuj(w);
}

void TWstega::resizeEvent(QResizeEvent* E) {
    QTabWidget::resizeEvent(E);
    // A change in height does not affect the fit, so only a change in width refits.
    if (E->size().width() != E->oldSize().width()) Dopasuj();
}

void TWstega::showEvent(QShowEvent* E) {
    QTabWidget::showEvent(E);
    // The ribbon is fitted each time it is shown, to its width at that moment.
    Dopasuj();
}

TGrupaWstegi* TWstega::Grupa(const QString& Tytul) const {
    // findChildren searches every descendant, so groups on all pages are found; the first with
    // that title wins.
    for (auto* g : findChildren<TGrupaWstegi*>())
        if (g->Tytul() == Tytul) return g;
    return nullptr;
}

QToolButton* TWstega::Przycisk(const QAction* Akcja) const {
    // This also finds buttons inside a folded group's popup, since the popup is still a child of
    // the group.
    for (auto* b : findChildren<QToolButton*>())
        if (b->defaultAction() == Akcja) return b;
    return nullptr;
}
