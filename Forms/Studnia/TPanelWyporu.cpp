/*
 * Shows the well's uplift in groundwater as a two-column table. Row 0 holds an editable field for
 * the well's own water table, and the rows below are rebuilt on every Aktualizuj from the
 * document's uplift result. When the user leaves the field, UstawRzWody parses it and runs the
 * change as the "UstawRzWody" command through the editor context. Bad text is never passed on: it
 * restores the field from the copy and says why.
 */
#include "Studnia/TPanelWyporu.h"

#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TStudnia.h"
#include "Encje/TWyporStudni.h"
#include "Studnia/TZaznaczanieCalosci.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>

// The table starts with one row, the water-table field; Aktualizuj adds the result rows beneath
// it. The second column stretches so the values fill the width.
TPanelWyporu::TPanelWyporu(TKontekstEdytora& AKontekst, QWidget* ARodzic) : QTableWidget(1, 2, ARodzic), K(AKontekst) {
    setObjectName(QStringLiteral("Wypor"));
    setAccessibleName(QStringLiteral("Wypór"));
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(WysokoscWiersza);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    setItem(0, 0, new QTableWidgetItem(QStringLiteral("Rz. wody")));
    FRzWody = new QLineEdit;
    FRzWody->setObjectName(QStringLiteral("RzWody"));
    FRzWody->setAccessibleName(QStringLiteral("Rz. wody"));
    FRzWody->setToolTip(QStringLiteral("Rzędna wody gruntowej tej studni; pusta - rzędna projektu"));
    FRzWody->setAlignment(Qt::AlignRight);
    FRzWody->setFrame(false);
    new TZaznaczanieCalosci(FRzWody, true);
    setCellWidget(0, 1, FRzWody);
    setRowHeight(0, WysokoscWiersza + 4);
    connect(FRzWody, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(FRzWody, &QLineEdit::editingFinished, this, [this] { UstawRzWody(FRzWody->text()); });
}

void TPanelWyporu::Aktualizuj() {
    const TStudnia& s = *K.Dokument.Studnia();
    const std::optional<double>& wlasna = s.RzWodyM();
    const std::optional<double> projektu = K.Dokument.RzWodyProjektu();
    // An own level of 12.345 shows as "12,35" in a Polish locale (two decimals). No own level
    // gives empty text, and the placeholder then takes over.
    const QString t = wlasna ? QLocale().toString(*wlasna, 'f', 2) : QString();
    // The text is rewritten only when it differs, because setText would otherwise reset the cursor
    // and the undo history of an unchanged field on every refresh.
    if (FRzWody->text() != t) FRzWody->setText(t);
    // The placeholder shows what an empty field means: the project's level with " (projektu)", or
    // "brak" when the project has none either.
    FRzWody->setPlaceholderText(projektu ? QLocale().toString(*projektu, 'f', 2) + QStringLiteral(" (projektu)") : QStringLiteral("brak"));
    // No result has two readings: some water level is known but the water lies below the bottom,
    // or no level is known at all.
    const std::optional<TWyporStudni> w = K.Dokument.Wypor(TRegulyWyporu::Domyslne());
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
    // Row 0 is kept; the row count is cut or grown to the new result. setItem replaces any item
    // left from the previous call.
    setRowCount(1 + static_cast<int>(wiersze.size()));
    for (int i = 0; i < wiersze.size(); ++i) {
        setItem(i + 1, 0, new QTableWidgetItem(wiersze[i].first));
        auto* v = new QTableWidgetItem(wiersze[i].second);
        v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Indices follow the order of the rows built above: 2 is "Wskaźnik", 4 and 5 are "Brak
        // balastu" and "Beton na sucho". With no result w is empty, so the single message row is
        // never red.
        if (w && !w->Spelniony() && (i == 2 || i >= 4)) v->setForeground(QColor(0xB0, 0x20, 0x20));
        setItem(i + 1, 1, v);
    }
    resizeColumnToContents(0);
}

// Accepts an optional trailing " m". The locale's number format is tried first, then the C format,
// so both "101,5" and "101.5" work in a comma locale. Empty text gives an empty value, which
// clears the well's own level.
void TPanelWyporu::UstawRzWody(const QString& ATekst) {
    QString t = ATekst.trimmed();
    if (t.endsWith(QLatin1String(" m"))) t.chop(2);
    t = t.trimmed();
    std::optional<double> m;
    if (!t.isEmpty()) {
        bool ok = false;
        m = QLocale().toDouble(t, &ok);
        if (!ok) m = QLocale::c().toDouble(t, &ok);
        if (!ok) {
            // Nothing reaches the document: the field goes back to the copy's value and the
            // message quotes the typed text.
            Aktualizuj();
            K.Powiedz(QStringLiteral("\"%1\" nie jest poprawną rzędną").arg(ATekst.trimmed()));
            return;
        }
    }
    // m is captured by reference, so the command sees the parsed value or the empty one.
    K.Wykonaj("UstawRzWody", [&] { K.Dokument.UstawRzWody(m); });
}
