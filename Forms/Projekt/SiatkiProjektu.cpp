/*
 * Shared pieces for the project window's tabs. TModelFunkcyjny serves each cell from per-column
 * functions and keeps a snapshot of (object, version) pairs, so the views can be told about
 * inserted, removed and changed rows without a reset: Przeladuj rebuilds the snapshot,
 * Synchronizuj compares the document with it, and OdswiezWiersze updates named objects through a
 * position hash built only when needed. The rest are free helpers: status pictures and tooltips,
 * parsing of typed metres, grid set-up, a copy menu with its focus-based lookup, an event filter
 * that hands free width to chosen columns, notes, a legend and the bottom bar of a tab.
 */
#include "Projekt/SiatkiProjektu.h"

#include "Encje/TElement.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TStudnia.h"
#include "Encje/TWyporStudni.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TFormHelpers.h"
#include "Helpers/TListyIkon.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace SiatkiProjektu {

// The first role that matches wins: signals, the cell's own colour over the row's, a custom edit
// text, the tooltip, the display mark, then the format defaults. A set Kolor answers the
// foreground role even with an invalid value, so with it the dark blue of editable columns never
// shows.
QVariant TModelFunkcyjny::data(const QModelIndex& I, int Rola) const {
    // A row the list no longer has, before the views have been told.
    if (!I.isValid() || I.row() >= rowCount() || I.row() >= FLiczba()) return {};
    if (Rola == RolaSygnalow) return Sygnaly ? Sygnaly(I.row()) : QVariant();
    if (Rola == Qt::ForegroundRole && KolorKomorki)
        if (const QVariant k = KolorKomorki(I.row(), I.column()); k.isValid()) return k;
    if (Rola == Qt::ForegroundRole && Kolor) return Kolor(I.row());
    if (Rola == Qt::EditRole)
        if (const auto& k = FKolumny[static_cast<size_t>(I.column())]; k.TekstEdycji) return k.TekstEdycji(I.row());
    if (Rola == Qt::ToolTipRole) return Podpowiedz ? Podpowiedz(I.row(), I.column()) : QVariant();
    if (Rola == Qt::DisplayRole && Znak)
        if (const QString z = Znak(I.row(), I.column()); !z.isEmpty()) return TModelTabeli::data(I, Rola).toString() + z;
    // The cells the user may type into are told apart by their dark blue.
    if (Rola == Qt::ForegroundRole && Kolumna(I.column()).Edytowalna) return QColor(0, 0, 139);
    // Metres are edited as text with the locale's separator: no spin box limits a typed value.
    if (Rola == Qt::EditRole && Kolumna(I.column()).Format == TFormat::Metry)
        return QLocale().toString(Wartosc(I.row(), I.column()).toDouble(), 'f', 2);
    if (Rola == Qt::EditRole && Kolumna(I.column()).Format == TFormat::Calkowita)
        return QString::number(Wartosc(I.row(), I.column()).toLongLong());
    return TModelTabeli::data(I, Rola);
}

// A full reset. Without Tozsamosc FZgodny stays false, so rowCount follows FLiczba directly and
// every Synchronizuj falls back to this.
void TModelFunkcyjny::Przeladuj() {
    beginResetModel();
    FZgodny = false;
    FWiersze.clear();
    FPozycje.clear();
    if (Tozsamosc) {
        const int n = FLiczba();
        FWiersze.reserve(n);
        for (int i = 0; i < n; ++i) FWiersze.append(Tozsamosc(i));
        FZgodny = true;
    }
    endResetModel();
}

bool TModelFunkcyjny::Synchronizuj(bool AWartosci) {
    if (!Tozsamosc || !FZgodny) {
        Przeladuj();
        return true;
    }
    const int n = FLiczba();
    QVector<TTozsamosc> nowe;
    nowe.reserve(n);
    for (int i = 0; i < n; ++i) nowe.append(Tozsamosc(i));
    // What lies between the rows that stayed at the start and at the end was removed and inserted.
    const int stare = static_cast<int>(FWiersze.size());
    const int wspolne = std::min(stare, n);
    int p = 0;
    while (p < wspolne && FWiersze[p].first == nowe[p].first) ++p;
    int k = 0;
    while (k < wspolne - p && FWiersze[stare - 1 - k].first == nowe[n - 1 - k].first) ++k;
    const int usuniete = stare - p - k, wstawione = n - p - k;
    // Most rows new: one reset costs less than telling each.
    if (usuniete + wstawione > std::max(64, n / 2)) {
        Przeladuj();
        return true;
    }
    // Outside the rows removed and inserted every row keeps its object.
    if (usuniete > 0 || wstawione > 0) FPozycje.clear();
    if (usuniete > 0) {
        beginRemoveRows({}, p, p + usuniete - 1);
        FWiersze.remove(p, usuniete);
        endRemoveRows();
    }
    if (wstawione > 0) {
        beginInsertRows({}, p, p + wstawione - 1);
        FWiersze.insert(p, wstawione, TTozsamosc{});
        // Inserted rows already get the new versions, so the comparison below does not report them
        // again as changed.
        for (int i = p; i < p + wstawione; ++i) FWiersze[i] = nowe[i];
        endInsertRows();
    }
    const int kolumny = LiczbaKolumn();
    // After the removals and insertions FWiersze has n entries lined up with nowe. With AWartosci
    // every row is reported in one signal and the snapshot is replaced.
    if (AWartosci) {
        FWiersze = nowe;
        if (n > 0 && kolumny > 0) Q_EMIT dataChanged(index(0, 0), index(n - 1, kolumny - 1));
    } else {
        // Runs of rows whose values changed, each told once.
        for (int i = 0; i < n;) {
            if (FWiersze[i].second == nowe[i].second) {
                ++i;
                continue;
            }
            int j = i;
            while (j < n && FWiersze[j].second != nowe[j].second) FWiersze[j] = nowe[j], ++j;
            if (kolumny > 0) Q_EMIT dataChanged(index(i, 0), index(j - 1, kolumny - 1));
            i = j;
        }
    }
    // Value-only changes do not make this true.
    return usuniete > 0 || wstawione > 0;
}

bool TModelFunkcyjny::OdswiezWiersze(const QVector<quint64>& AObiekty) {
    // Refuses when the snapshot is not in sync or the row count has changed since the views were
    // last told.
    if (!Tozsamosc || !FZgodny || FLiczba() != FWiersze.size()) return false;
    if (FPozycje.isEmpty()) {
        FPozycje.reserve(FWiersze.size());
        for (int i = 0; i < FWiersze.size(); ++i) FPozycje.insert(FWiersze[i].first, i);
    }
    QVector<int> wiersze;
    wiersze.reserve(AObiekty.size());
    for (quint64 o : AObiekty) {
        const int w = FPozycje.value(o, -1);
        // The hash can be stale, so the object is checked against the row it points to. Every
        // object is checked before any signal, so a false return has emitted nothing.
        if (w < 0 || Tozsamosc(w).first != o) return false;
        wiersze.append(w);
    }
    const int kolumny = LiczbaKolumn();
    for (int w : std::as_const(wiersze)) {
        // The row's snapshot gets its new version, so a later Synchronizuj does not report it
        // again.
        FWiersze[w] = Tozsamosc(w);
        if (kolumny > 0) Q_EMIT dataChanged(index(w, 0), index(w, kolumny - 1));
    }
    return true;
}

QVariant TSortZLp::data(const QModelIndex& I, int Rola) const {
    // Lp is the proxy row plus one, so after sorting it still counts 1 to n in the order shown.
    if (I.isValid() && (Rola == Qt::DisplayRole || Rola == RolaTekstu) && Pole(I.column()) == QLatin1String("Lp"))
        return QString::number(I.row() + 1);
    return TModelSortowany::data(I, Rola);
}

void TDelegatSygnalow::paint(QPainter* P, const QStyleOptionViewItem& O, const QModelIndex& I) const {
    // Painting with an invalid index draws only the background and selection, not the cell's text.
    QStyledItemDelegate::paint(P, O, QModelIndex());
    if (!FIkony) return;
    int x = O.rect.left() + 1;
    for (const QVariant& n : I.data(RolaSygnalow).toList()) {
        const QPixmap pm = FIkony->ilIkony16.value(n.toInt());
        // The pictures are placed 16 pixels apart from one pixel inside the left edge and centred
        // vertically.
        P->drawPixmap(x, O.rect.top() + (O.rect.height() - 16) / 2, pm);
        x += 16;
    }
}

QVariantList Sygnaly(const TStudnia* S) {
    QVariantList w;
    if (!S) return w;
    const TTypyKomunikatow s = S->Komunikaty()->DajSygnaly();
    // Walks every message type in order and adds the picture number for each type the well's
    // signals contain.
    for (int t = 0; t < TOpisTypu<TTypKomunikatu>::Liczba; ++t)
        if (s.Zawiera(static_cast<TTypKomunikatu>(t))) w << TKomunikaty::DajNrObrazka(static_cast<TTypKomunikatu>(t));
    return w;
}

QString PodpowiedzSygnalow(const TStudnia* S) { return S ? S->Komunikaty()->AsStringHint().trimmed() : QString(); }

QString ZnakCeny(const TStudnia* S) { return S && S->CenaNiepelna() ? QStringLiteral(" *") : QString(); }

QString PodpowiedzCeny(const TStudnia* S) {
    if (!S || !S->CenaNiepelna()) return {};
    QStringList rury;
    // Collects, one per line, the texts of the messages that report a missing pipe connection.
    for (const TKomunikat& k : *S->Komunikaty())
        if (k.Klucz == QLatin1String("OST_SIEC_BRAK_POLACZENIA")) rury << k.Tekst.trimmed();
    return QStringLiteral("Cena niepełna: ") + rury.join(QLatin1Char('\n'));
}

QVariantList ObrazkiElementu(const TElement* E) {
    QVariantList w;
    if (E && E->Wirtualny()) w << NumeryIkon::KomunikatWirtualny;
    if (E && E->CzyFormularz()) w << NumeryIkon::KomunikatFormularz;
    return w;
}

std::optional<double> CzytajMetry(QString Tekst) {
    // Example: " 1,25 m " is trimmed, loses " m", is trimmed again and becomes "1.25", which reads
    // as 1.25; text that does not parse, and infinite or NaN values, give nullopt.
    Tekst = Tekst.trimmed();
    if (Tekst.endsWith(QLatin1String(" m"))) Tekst.chop(2);
    Tekst = Tekst.trimmed();
    Tekst.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = Tekst.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

QString OpisWyporu(const TWyporStudni& W) {
    const QLocale l;
    const auto KN = [&l](double AKN) { return l.toString(AKN, 'f', 2) + QStringLiteral(" kN"); };
    QStringList w{QStringLiteral("Wypór W: %1").arg(KN(W.WyporKN)), QStringLiteral("Ciężar G: %1").arg(KN(W.CiezarKN)),
                  QStringLiteral("Wskaźnik: %1 (%2)").arg(l.toString(W.Wskaznik, 'f', 2), W.Metoda)};
    // The last line depends on Spelniony: either the well does not float, or the missing ballast
    // and the dry concrete weight.
    if (W.Spelniony())
        w << QStringLiteral("Studnia nie wypływa");
    else
        w << QStringLiteral("Brak balastu: %1 (beton na sucho %2)").arg(KN(W.BalastKN), KN(W.BetonSuchyKN));
    return w.join(QLatin1Char('\n'));
}

QTableView* NowyGrid(QWidget* Rodzic, const QString& Nazwa, const QString& Opis) {
    auto* g = new QTableView(Rodzic);
    UstawGrid(g, Nazwa, Opis);
    return g;
}

void UstawGrid(QTableView* g, const QString& Nazwa, const QString& Opis) {
    g->setObjectName(Nazwa);
    g->setAccessibleName(Opis);
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setSectionsClickable(true);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setAlternatingRowColors(true);
    // A click selects the whole row; together with the 20-pixel row height this is the common look
    // of the tab grids.
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
}

const TTypStudni RuryOptymalizacji[5] = {stR1000NG, stR600, stR425, stJ400, stJ315};

int WierszGrupyOptymalizacji(TTypStudni Grupa, bool Drabinki) {
    // Row 0 is the ladders; group rows follow in the order of RuryOptymalizacji, so stR425 (index
    // 2) is row 3, and a group not in the list gives -1.
    if (Drabinki) return 0;
    const auto* it = std::find(std::begin(RuryOptymalizacji), std::end(RuryOptymalizacji), Grupa);
    return it == std::end(RuryOptymalizacji) ? -1 : static_cast<int>(it - std::begin(RuryOptymalizacji)) + 1;
}

// The header draws the titles bold while rows are selected and a sorted column's title carries
// an arrow, which its own size hint counts neither of.
void TytulyWCalosci(QTableView* Grid) {
    const QHeaderView* h = Grid->horizontalHeader();
    const QAbstractItemModel* m = h->model();
    // Titles are read from the source model when a sort proxy sits in between.
    if (const auto* sort = qobject_cast<const QSortFilterProxyModel*>(m)) m = sort->sourceModel();
    QFont f = h->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    const int marginesy = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int k = 0; k < h->count(); ++k) {
        const QString tytul = m->headerData(k, Qt::Horizontal).toString();
        // Measured in bold with each arrow, keeping the wider, plus a margin on both sides; the
        // column is only ever widened.
        const int tekst = std::max(fm.horizontalAdvance(tytul + QStringLiteral(" ▲")), fm.horizontalAdvance(tytul + QStringLiteral(" ▼")));
        Grid->setColumnWidth(k, std::max(Grid->columnWidth(k), tekst + marginesy));
    }
}

QMenu* MenuKopiowania(QTableView* Grid) {
    // The menu is a child of the grid, so it is deleted with it.
    auto* menu = new QMenu(Grid);
    auto* kopiuj = menu->addAction(QStringLiteral("Kopiuj"), Grid, [Grid] {
        const QModelIndex i = Grid->currentIndex();
        // Copies the edit-role text, so marks from Znak are left out and metres keep the locale's
        // separator.
        QApplication::clipboard()->setText(i.isValid() ? i.data(Qt::EditRole).toString() : QString());
    });
    // Ctrl+C is the window's one copy command, which copies this grid's cell while the grid has
    // the focus: the popup only names the key, so no second binding makes the key ambiguous.
    kopiuj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    kopiuj->setShortcutContext(Qt::WidgetShortcut);
    // KomorkaDoKopii looks for this property.
    Grid->setProperty(WlasnaKopia, true);
    menu->addAction(QStringLiteral("Kopiuj całą tabelę"), Grid, [Grid] { TFormHelpers::KopiujTabeleDoSchowka(Grid); });
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(Grid, &QWidget::customContextMenuRequested, menu,
                     [Grid, menu](const QPoint& P) { menu->popup(Grid->viewport()->mapToGlobal(P)); });
    return menu;
}

std::optional<QString> KomorkaDoKopii() {
    // Walks up from the focus widget, so focus inside a cell editor of the grid also counts;
    // returns an empty string when there is no current cell and nullopt when no such grid holds
    // the focus.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* g = qobject_cast<QTableView*>(w); g && g->property(WlasnaKopia).toBool()) {
            const QModelIndex i = g->currentIndex();
            return i.isValid() ? i.data(Qt::EditRole).toString() : QString();
        }
    return std::nullopt;
}

namespace {
// An event filter that is a child of the grid, so it lives as long as the grid.
class TRozciaganie : public QObject {
public:
    TRozciaganie(QTableView* Grid, QList<int> Kolumny) : QObject(Grid), FGrid(Grid), FKolumny(std::move(Kolumny)) {
        // The widths at construction become the minimums; columns added later are left out.
        for (int k = 0; k < Grid->horizontalHeader()->count(); ++k) FMinimum << Grid->columnWidth(k);
        Grid->viewport()->installEventFilter(this);
        // A width the user drags becomes that column's minimum.
        connect(Grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int K, int, int Nowa) {
            // FUstawiam keeps the filter's own setColumnWidth calls from overwriting the minimums.
            if (!FUstawiam && K < FMinimum.size()) FMinimum[K] = Nowa;
        });
    }
    bool eventFilter(QObject* O, QEvent* E) override {
        if (E->type() == QEvent::Resize) Rozloz();
        return QObject::eventFilter(O, E);
    }

private:
    void Rozloz() {
        const int n = std::min<int>(FMinimum.size(), FGrid->horizontalHeader()->count());
        int suma = 0;
        for (int k = 0; k < n; ++k)
            if (!FGrid->isColumnHidden(k)) suma += FMinimum[k];
        const int wolne = FGrid->viewport()->width() - suma;
        FUstawiam = true;
        for (int k = 0; k < n; ++k) {
            const int i = static_cast<int>(FKolumny.indexOf(k));
            int szer = FMinimum[k];
            // Example: 103 free pixels and two stretch columns give each 51, and the first listed
            // also gets the remainder, 52. With no free width every column stays at its minimum.
            if (i >= 0 && wolne > 0) szer += wolne / static_cast<int>(FKolumny.size()) + (i == 0 ? wolne % static_cast<int>(FKolumny.size()) : 0);
            FGrid->setColumnWidth(k, szer);
        }
        FUstawiam = false;
    }
    QTableView* FGrid;
    QList<int> FKolumny;
    QList<int> FMinimum;
    bool FUstawiam = false;
};
}  // namespace

void RozciagnijKolumny(QTableView* Grid, const QList<int>& Kolumny) {
    Grid->horizontalHeader()->setStretchLastSection(false);
    // Stretch-last is turned off because the filter shares out the free width; the filter is owned
    // by the grid.
    new TRozciaganie(Grid, Kolumny);
}

QLabel* NowyNapisRecznie(QWidget* Rodzic) {
    auto* l = new QLabel(QStringLiteral("Włączony tryb ręczny przeliczania. Naciśnij \"Przelicz optymalizację\""), Rodzic);
    l->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    return l;
}

QLabel* NowaUwaga(const QString& Tekst, QWidget* Rodzic) {
    auto* l = new QLabel(Tekst, Rodzic);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("QLabel { background: #fff59d; padding: 4px; }"));
    return l;
}

QWidget* NowaLegenda(const TListyIkon* Ikony, QWidget* Rodzic) {
    auto* w = new QWidget(Rodzic);
    w->setObjectName(QStringLiteral("Legenda"));
    auto* legenda = new QHBoxLayout(w);
    legenda->setContentsMargins(0, 0, 0, 0);
    const QList<QPair<int, QString>> opisy{{NumeryIkon::KomunikatOK, QStringLiteral("W porządku")},
                                          {NumeryIkon::KomunikatOstrzezenie, QStringLiteral("Studzienka nieprawidłowa")},
                                          {NumeryIkon::KomunikatBlad, QStringLiteral("Studzienka za wysoka lub za niska")},
                                          {NumeryIkon::KomunikatFormularz, QStringLiteral("Formularz")},
                                          {NumeryIkon::KomunikatWirtualny, QStringLiteral("Wirtualny")},
                                          {NumeryIkon::KomunikatInformacja, QStringLiteral("Informacja dodatkowa")},
                                          {NumeryIkon::KomunikatBezOptymalizacji, QStringLiteral("Optymalizacja niemożliwa")}};
    for (const auto& [nr, opis] : opisy) {
        auto* obraz = new QLabel(w);
        // Without an icon list the picture labels stay empty, but the captions still show.
        if (Ikony) obraz->setPixmap(Ikony->ilIkony16.value(nr));
        legenda->addWidget(obraz);
        legenda->addWidget(new QLabel(opis, w));
        legenda->addSpacing(12);
    }
    legenda->addStretch(1);
    return w;
}

const QStringList& TypyStudni() {
    // Built once on first call and shared afterwards.
    static const QStringList t{QStringLiteral("R1000NG"), QStringLiteral("R1000"), QStringLiteral("R600"), QStringLiteral("J600"),
                               QStringLiteral("R425"),    QStringLiteral("J425"),  QStringLiteral("J400"), QStringLiteral("J315")};
    return t;
}

void TDolZakladki::Ustaw(bool Czynne) {
    // Covers the report button, the extra buttons and the export button.
    for (QToolButton* b : Wszystkie) b->setEnabled(Czynne);
}

QHBoxLayout* NowyDol(QWidget* Rodzic, TDolZakladki& Dol, const QList<QPair<QString, QLabel*>>& Sumy, const QString& Raport,
                     const QString& Podpowiedz, const QList<QToolButton*>& Dodatkowe) {
    // The layout has no parent; the caller must add it to its own layout.
    auto* dol = new QHBoxLayout();
    for (const auto& [tytul, wartosc] : Sumy) {
        dol->addWidget(new QLabel(tytul, Rodzic));
        dol->addWidget(wartosc);
        dol->addSpacing(20);
    }
    dol->addStretch(1);
    Dol.Raport = new QToolButton(Rodzic);
    Dol.Raport->setText(Raport);
    Dol.Raport->setToolTip(Podpowiedz);
    Dol.Eksport = new QToolButton(Rodzic);
    Dol.Eksport->setText(QStringLiteral("Eksport danych"));
    // The order in Wszystkie is the order of the buttons in the bar: report, extras, export.
    Dol.Wszystkie = QList<QToolButton*>{Dol.Raport} + Dodatkowe + QList<QToolButton*>{Dol.Eksport};
    for (QToolButton* b : Dol.Wszystkie) dol->addWidget(b);
    return dol;
}

}  // namespace SiatkiProjektu
