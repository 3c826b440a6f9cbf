/*
 * Keeps a search frame floating over a grid of wells, which the grid owns. The frame finds wells
 * by the text in its field, and it also handles letters typed into the grid itself. Every search
 * runs over the grid's display rows. Each row is mapped back through the grid's proxy model to a
 * source row, and the Studnia function turns that row into a well. Skocz, Dalej and Wstecz move
 * the grid's current row to a match and then call Ustaw, which recounts the matches for the label.
 * The event filter on the grid and on the field sends keys to Wpisz, Skocz or Zamknij.
 */
#include "Projekt/TSzukajStudni.h"

#include "Encje/TStudnia.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>

TSzukajStudni::TSzukajStudni(QTableView* Grid, std::function<const TStudnia*(int Wiersz)> Studnia)
    : QFrame(Grid), FGrid(Grid), FSort(qobject_cast<QAbstractProxyModel*>(Grid->model())), FStudnia(std::move(Studnia)) {
    setObjectName(QStringLiteral("SzukajStudni"));
    setAccessibleName(QStringLiteral("Szukaj studzienki"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(6, 3, 3, 3);
    h->setSpacing(4);
    auto* etykieta = new QLabel(QStringLiteral("Szukaj:"), this);
    FPole = new QLineEdit(this);
    FPole->setObjectName(QStringLiteral("PoleSzukaj"));
    FPole->setAccessibleName(QStringLiteral("Szukaj"));
    FPole->setPlaceholderText(QStringLiteral("nazwa, typ lub klasa"));
    FPole->setClearButtonEnabled(true);
    FPole->setMinimumWidth(180);
    etykieta->setBuddy(FPole);
    FWynik = new QLabel(this);
    FWynik->setObjectName(QStringLiteral("WynikSzukaj"));
    FWynik->setMinimumWidth(FWynik->fontMetrics().horizontalAdvance(QStringLiteral("Nie znaleziono")) + 4);
    const auto przycisk = [this](Qt::ArrowType Strzalka, const QString& Nazwa, const QString& Podpowiedz) {
        auto* b = new QToolButton(this);
        if (Strzalka != Qt::NoArrow) b->setArrowType(Strzalka);
        b->setAutoRaise(true);
        b->setAccessibleName(Nazwa);
        b->setToolTip(Podpowiedz);
        // The buttons take no focus, so clicking one leaves the cursor in the field.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    QToolButton* wstecz = przycisk(Qt::UpArrow, QStringLiteral("Poprzednia"), QStringLiteral("Poprzednia znaleziona (Shift+F3)"));
    QToolButton* dalej = przycisk(Qt::DownArrow, QStringLiteral("Następna"), QStringLiteral("Następna znaleziona (F3)"));
    QToolButton* zamknij = przycisk(Qt::NoArrow, QStringLiteral("Zamknij wyszukiwanie"), QStringLiteral("Zamknij (Esc)"));
    zamknij->setText(QStringLiteral("✕"));
    for (QWidget* w : std::initializer_list<QWidget*>{etykieta, FPole, FWynik, wstecz, dalej, zamknij}) h->addWidget(w);
    connect(wstecz, &QToolButton::clicked, this, &TSzukajStudni::Wstecz);
    connect(dalej, &QToolButton::clicked, this, &TSzukajStudni::Dalej);
    connect(zamknij, &QToolButton::clicked, this, &TSzukajStudni::Zamknij);
    // Refining the text keeps the well shown while it still matches.
    connect(FPole, &QLineEdit::textEdited, this, [this] { Skocz(1, true); });
    connect(FPole, &QLineEdit::returnPressed, this, [this] {
        if (QApplication::keyboardModifiers() & Qt::ShiftModifier)
            Wstecz();
        else
            Dalej();
    });
    // The filter on the field gives Esc and the arrow keys their meaning. The filter on the grid
    // catches its resizes and the letters typed into it.
    FPole->installEventFilter(this);
    Grid->installEventFilter(this);
    // The frame starts hidden; Otworz is what shows it.
    hide();
}

const TStudnia* TSzukajStudni::StudniaWiersza(int Wiersz) const {
    const QModelIndex i = FGrid->model()->index(Wiersz, 0);
    // Maps the display row to a source row before asking for the well, so a sorted grid still
    // finds the right well.
    return FStudnia(FSort ? FSort->mapToSource(i).row() : Wiersz);
}

int TSzukajStudni::Biezacy() const {
    const QModelIndex i = FGrid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

bool TSzukajStudni::Pasuje(const TStudnia& S) const {
    const QString t = FPole->text().trimmed();
    // An empty or blank field matches no well. Otherwise the test is a case-insensitive substring
    // check on the name, the type and the closure class.
    if (t.isEmpty()) return false;
    return S.Nazwa().contains(t, Qt::CaseInsensitive) || S.TypStudniStr().contains(t, Qt::CaseInsensitive) ||
           S.KlasaZwienczeniaStr().contains(t, Qt::CaseInsensitive);
}

int TSzukajStudni::Szukaj(int Od, int Krok, const std::function<bool(const TStudnia&)>& Pasuje) const {
    const int n = FGrid->model()->rowCount();
    if (n == 0) return -1;
    // The double modulo brings any start into 0..n-1. For example, with n = 5 a start of -1
    // becomes 4, and the steps then visit 4, 3, 2, 1, 0 when Krok is -1.
    Od = ((Od % n) + n) % n;
    // Each row is tried at most once. Rows with no well are skipped.
    for (int k = 0; k < n; ++k) {
        const int w = ((Od + k * Krok) % n + n) % n;
        if (const TStudnia* s = StudniaWiersza(w); s && Pasuje(*s)) return w;
    }
    return -1;
}

QList<int> TSzukajStudni::Znalezione() const {
    QList<int> w;
    // Tries every row on each call. Ustaw calls this after every jump and every edit.
    for (int r = 0; r < FGrid->model()->rowCount(); ++r)
        if (const TStudnia* s = StudniaWiersza(r); s && Pasuje(*s)) w << r;
    return w;
}

void TSzukajStudni::Pokaz(int Wiersz) {
    // Keeps the current column, or column 0 when there is no current cell. ClearAndSelect with
    // Rows leaves the found row as the only one selected.
    const QModelIndex i = FGrid->model()->index(Wiersz, std::max(0, FGrid->currentIndex().column()));
    FGrid->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    FGrid->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

void TSzukajStudni::Skocz(int Krok, bool ZBiezacego) {
    const int b = Biezacy();
    // With no current row, a forward search starts at row 0 and a backward one at -1, which wraps
    // to the last row. ZBiezacego includes the current row, so it stays put while it still
    // matches. Otherwise the search starts one step away, for example at row 2 from row 3 when
    // going back.
    const int od = b < 0 ? (Krok > 0 ? 0 : -1) : ZBiezacego ? b : b + Krok;
    const int w = Szukaj(od, Krok, [this](const TStudnia& S) { return Pasuje(S); });
    if (w >= 0) Pokaz(w);
    // Runs even when nothing was found, so the label and the field's colour always follow the
    // text.
    Ustaw();
}

void TSzukajStudni::Ustaw() {
    const QList<int> z = Znalezione();
    // "Nie znaleziono" appears only when the text is not blank and finds nothing. A blank field
    // leaves the label empty.
    const bool nic = z.isEmpty() && !FPole->text().trimmed().isEmpty();
    FWynik->setText(nic ? QStringLiteral("Nie znaleziono")
                  : z.isEmpty() ? QString()
                                : QStringLiteral("%1 z %2").arg(z.indexOf(Biezacy()) + 1).arg(z.size()));
    FPole->setStyleSheet(nic ? QStringLiteral("QLineEdit { background: #FBE3E3; }") : QString());
}

void TSzukajStudni::Otworz() {
    PodGridem();
    show();
    raise();
    FPole->setFocus(Qt::ShortcutFocusReason);
    // Selecting the old text lets the next key replace it.
    FPole->selectAll();
    Ustaw();
}

void TSzukajStudni::Zamknij() {
    hide();
    FGrid->setFocus(Qt::OtherFocusReason);
}

void TSzukajStudni::Dalej() {
    if (isHidden()) {
        Otworz();
        // Opened with an empty field, F3 only shows the field. With earlier text still in the
        // field, it goes on to the next match.
        if (FPole->text().isEmpty()) return;
    }
    Skocz(1, false);
}

void TSzukajStudni::Wstecz() {
    if (isHidden()) {
        Otworz();
        if (FPole->text().isEmpty()) return;
    }
    Skocz(-1, false);
}

void TSzukajStudni::PodGridem() {
    // Over the top right corner of the rows, clear of the scroll bar.
    adjustSize();
    // The viewport's geometry is in the grid's coordinates and does not include the scroll bar.
    // std::max keeps the frame's left edge inside the viewport when the grid is narrow.
    const QRect v = FGrid->viewport()->geometry();
    move(std::max(v.left(), v.right() - width() - 4), v.top() + 4);
}

bool TSzukajStudni::Wpisz(const QString& Tekst) {
    // With no rows, this returns false, so the key goes on to the grid.
    if (FGrid->model()->rowCount() == 0) return false;
    // Keys that come within the system's keyboard input interval extend the typed word. A slower
    // key starts a new one.
    const bool dalszy = FOstatniKlawisz.isValid() && FOstatniKlawisz.elapsed() <= QApplication::keyboardInputInterval();
    FOstatniKlawisz.start();
    FWpisane = dalszy ? FWpisane + Tekst : Tekst;
    const auto zaczyna = [this](const TStudnia& S) { return S.Nazwa().startsWith(FWpisane, Qt::CaseInsensitive); };
    // A new word starts below the current row; a longer one keeps the row while it still fits.
    const int b = std::max(0, Biezacy());
    // A single letter starts one row below the current row. A longer word starts at the current
    // row, so the row stays while its name still fits.
    int w = Szukaj(FWpisane.size() > 1 ? b : b + 1, 1, zaczyna);
    // The same letter pressed again walks through the names beginning with it.
    if (w < 0 && FWpisane.size() > 1 && FWpisane.count(FWpisane.at(0)) == FWpisane.size()) {
        FWpisane = FWpisane.left(1);
        w = Szukaj(b + 1, 1, zaczyna);
    }
    if (w >= 0) Pokaz(w);
    // Returns true even when no name matched, so the letter never reaches the grid.
    return true;
}

bool TSzukajStudni::eventFilter(QObject* Obiekt, QEvent* E) {
    if (Obiekt == FGrid) {
        if (E->type() == QEvent::Resize && isVisible()) PodGridem();
        if (E->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(E);
            const QString t = k->text();
            // Letters select, they never open the cell for editing (F2 does).
            if (!t.isEmpty() && t.at(0).isPrint() && !t.at(0).isSpace() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
                return Wpisz(t);
        }
    }
    if (Obiekt == FPole && E->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(E);
        if (k->key() == Qt::Key_Escape) {
            Zamknij();
            return true;
        }
        // Up and down walk through what was found, as in a list.
        if (k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) {
            // Unlike editing the text, the arrow keys always move away from the current row.
            Skocz(k->key() == Qt::Key_Down ? 1 : -1, false);
            return true;
        }
    }
    return QFrame::eventFilter(Obiekt, E);
}
