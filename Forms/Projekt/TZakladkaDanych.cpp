/*
 * Shows the project's descriptions, its ground conditions and its total net value, and writes the
 * user's edits back to the document. Each edit is written when its field is left, the memo fields
 * through the event filter. It runs as a named FKontekst.Polecenie that calls a setter on
 * Dokument(). NaZmiane, AktualizujOpisy and AktualizujGrunt copy the project back into the
 * controls. While they do, FWypelnianie is set, so handlers that check it do not turn those writes
 * into new commands.
 */
#include "Projekt/TZakladkaDanych.h"

#include "Encje/UkladWspolrzednych.h"

#include "Encje/TProjekt.h"
#include "Helpers/TSystemHelpers.h"
#include "Modele/TModelTabeli.h"
#include "Platforma/Wyjatek.h"
#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TSrodowiskoProjektu.h"
#include "UstawieniaStale/TUstawieniaStale.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TZakladkaDanych::TZakladkaDanych(TKontekstProjektu& Kontekst) : TZakladkaProjektu(Kontekst) {
    auto* w = this;
    auto* grupa = new QGroupBox(QStringLiteral("Opisy projektu"), w);
    auto* f = new QFormLayout(grupa);
    edNazwaProjektu = new QLineEdit(grupa);
    edNazwaProjektu->setObjectName(QStringLiteral("NazwaProjektu"));
    memoOpis = new QPlainTextEdit(grupa);
    memoInwestor = new QPlainTextEdit(grupa);
    memoProjektant = new QPlainTextEdit(grupa);
    memoUwagi = new QPlainTextEdit(grupa);
    cbAutotekst = new QComboBox(grupa);
    cbAutotekst->setToolTip(QStringLiteral("Wybierz autotekst i dodaj go do uwag"));
    // The autotexts are listed only when constant settings were handed over. Index -1 leaves the
    // box blank, so it works as a picker rather than showing a value.
    if (FKontekst.Srodowisko().Stale) cbAutotekst->addItems(FKontekst.Srodowisko().Stale->AutotekstyUwag);
    cbAutotekst->setCurrentIndex(-1);
    edMiejscowosc = new QLineEdit(grupa);
    edData = new QLineEdit(grupa);
    // Today's date is formatted once, when the tab is built. It is never written to the project.
    auto* aktualna = new QLineEdit(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat), grupa);
    aktualna->setReadOnly(true);
    f->addRow(QStringLiteral("Nazwa projektu"), edNazwaProjektu);
    f->addRow(QStringLiteral("Opis projektu:"), memoOpis);
    f->addRow(QStringLiteral("Dane inwestora:"), memoInwestor);
    f->addRow(QStringLiteral("Dane osoby sporządzającej zestawienie:"), memoProjektant);
    auto* uwagi = new QHBoxLayout();
    uwagi->addWidget(memoUwagi, 1);
    uwagi->addWidget(cbAutotekst);
    f->addRow(QStringLiteral("Uwagi:"), uwagi);
    f->addRow(QStringLiteral("Miejscowość"), edMiejscowosc);
    f->addRow(QStringLiteral("Data:"), edData);
    f->addRow(QStringLiteral("Aktualna data"), aktualna);
    auto* grunt = new QGroupBox(QStringLiteral("Warunki gruntowe"), w);
    auto* fg = new QFormLayout(grunt);
    fg->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    edRzWody = new QLineEdit(grunt);
    edRzWody->setObjectName(QStringLiteral("RzWodyGruntowej"));
    edRzWody->setAccessibleName(QStringLiteral("Rz. zwierciadła wody gruntowej"));
    edRzWody->setPlaceholderText(QStringLiteral("brak"));
    edRzWody->setToolTip(QStringLiteral("Rzędna bezwzględna; pusta - bez wody gruntowej (studnia może mieć własną)"));
    edRzWody->setAlignment(Qt::AlignRight);
    edRzWody->setFixedWidth(120);
    cbStrefa = new QComboBox(grunt);
    cbStrefa->setObjectName(QStringLiteral("StrefaPrzemarzania"));
    cbStrefa->setAccessibleName(QStringLiteral("Strefa przemarzania"));
    cbStrefa->addItems({QStringLiteral("brak"), QStringLiteral("I (0,8 m)"), QStringLiteral("II (1,0 m)"), QStringLiteral("III (1,2 m)"),
                        QStringLiteral("IV (1,4 m)")});
    fg->addRow(edRzWody->accessibleName(), edRzWody);
    fg->addRow(cbStrefa->accessibleName(), cbStrefa);
    cbUklad = new QComboBox(grunt);
    cbUklad->setObjectName(QStringLiteral("UkladWspolrzednych"));
    cbUklad->setAccessibleName(QStringLiteral("Układ współrzędnych"));
    cbUklad->setEditable(true);
    // The box is editable so a code can be typed. NoInsert keeps typed text from being added to
    // the list.
    cbUklad->setInsertPolicy(QComboBox::NoInsert);
    cbUklad->setToolTip(QStringLiteral("Układ położeń studni sieci w eksportach (IFC, GeoPackage, LandXML): lokalny albo kod EPSG"));
    // Each item's data is its code. "lokalny" carries UkladWspolrzednych::Lokalny, and every known
    // code follows with its description.
    cbUklad->addItem(QStringLiteral("lokalny"), UkladWspolrzednych::Lokalny);
    for (int kod : UkladWspolrzednych::Znane()) cbUklad->addItem(UkladWspolrzednych::Opis(kod), kod);
    cbUklad->setMinimumContentsLength(34);
    fg->addRow(cbUklad->accessibleName(), cbUklad);
    auto* pion = new QVBoxLayout(w);
    pion->addWidget(grupa, 1);
    pion->addWidget(grunt);
    auto* dol = new QHBoxLayout();
    lblWartoscNetto = new QLabel(w);
    dol->addWidget(new QLabel(QStringLiteral("Łączna wartość netto:"), w));
    dol->addWidget(lblWartoscNetto);
    dol->addStretch(1);
    pion->addLayout(dol);

    // Enter in a one-line edit moves on to the next control.
    for (QLineEdit* e : {edNazwaProjektu, edMiejscowosc, edData, edRzWody})
        connect(e, &QLineEdit::returnPressed, e, [e] {
            // Moves focus as Tab would, so Enter steps through the one-line fields.
            if (QWidget* n = e->nextInFocusChain()) n->setFocus(Qt::TabFocusReason);
        });
    connect(edNazwaProjektu, &QLineEdit::editingFinished, this, [this] {
        FKontekst.Polecenie("UstawNazweProjektu", [&] { Dokument().UstawOpis(TPoleOpisu::Nazwa, edNazwaProjektu->text()); });
    });
    connect(edMiejscowosc, &QLineEdit::editingFinished, this, [this] {
        FKontekst.Polecenie("UstawMiejscowosc", [&] { Dokument().UstawOpis(TPoleOpisu::Miejscowosc, edMiejscowosc->text()); });
    });
    connect(edData, &QLineEdit::editingFinished, this, [this] {
        // The date is tried in the locale's short format first, then as d.M.yyyy, and last through
        // TSystemHelpers::StrToDate. Any Exception from that last try only counts as unreadable.
        const QDate d = QLocale().toDate(edData->text().trimmed(), QLocale::ShortFormat);
        QDate data = d.isValid() ? d : QLocale().toDate(edData->text().trimmed(), QStringLiteral("d.M.yyyy"));
        if (!data.isValid()) {
            try {
                data = TSystemHelpers::StrToDate(edData->text().trimmed());
            } catch (const Exception&) {
            }
        }
        if (!data.isValid()) {
            // Unreadable: the project's own date again.
            AktualizujOpisy();
            return;
        }
        // Only the date is replaced; the project keeps its own time of day.
        FKontekst.Polecenie("UstawDate", [&] { Dokument().UstawDateProjektu(QDateTime(data, Dokument().Projekt()->DataProj().time())); });
    });
    connect(edRzWody, &QLineEdit::editingFinished, this, [this] {
        // Skipped while the tab fills its own fields.
        if (FWypelnianie) return;
        const QString t = edRzWody->text().trimmed();
        const std::optional<double> m = SiatkiProjektu::CzytajMetry(t);
        // Empty text is accepted and clears the level, because m is then empty. Text that is not
        // empty but unreadable is refused.
        if (!t.isEmpty() && !m) {
            // Unreadable: the project's own level again, and why.
            AktualizujGrunt();
            FKontekst.Powiadom(QStringLiteral("\"%1\" nie jest poprawną rzędną").arg(t));
            return;
        }
        FKontekst.Polecenie("UstawRzWodyGruntowej", [&] { Dokument().UstawRzWodyGruntowej(m); });
        // Read back from the project, so the field shows the level in the project's own format.
        AktualizujGrunt();
    });
    // A code chosen from the list or typed ("2177", "EPSG:2177", "lokalny"), taken when the text is left.
    auto uklad = [this] {
        if (FWypelnianie) return;
        const QString t = cbUklad->currentText().trimmed();
        const int z = cbUklad->findText(t);
        // Text that matches a listed item exactly takes that item's code. Any other text is parsed
        // by UkladWspolrzednych::ZTekstu.
        const std::optional<int> epsg = z >= 0 ? std::optional<int>(cbUklad->itemData(z).toInt()) : UkladWspolrzednych::ZTekstu(t);
        if (!epsg) {
            FKontekst.Powiadom(QStringLiteral("\"%1\" nie jest kodem EPSG ani „lokalny”").arg(t));
            AktualizujGrunt();
            return;
        }
        // A command runs only when the code changes, so leaving the field untouched records
        // nothing.
        if (*epsg != Dokument().Projekt()->UkladWspolrzednych())
            FKontekst.Polecenie("UstawUkladWspolrzednych", [&] { Dokument().UstawUkladWspolrzednych(*epsg); });
        AktualizujGrunt();
    };
    connect(cbUklad, &QComboBox::activated, this, uklad);
    // Choosing from the list and leaving typed text both go through the same check.
    connect(cbUklad->lineEdit(), &QLineEdit::editingFinished, this, uklad);
    connect(cbStrefa, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The index is the zone stored in the project, 0 being "brak". The value -1 comes when the
        // box is cleared and is ignored.
        if (FWypelnianie || i < 0) return;
        FKontekst.Polecenie("UstawStrefePrzemarzania", [&] { Dokument().UstawStrefePrzemarzania(i); });
    });
    const QList<QPair<QPlainTextEdit*, TPoleOpisu>> memo{{memoOpis, TPoleOpisu::OpisProjektu},
                                                         {memoInwestor, TPoleOpisu::DaneInwestora},
                                                         {memoProjektant, TPoleOpisu::DaneProjektanta},
                                                         {memoUwagi, TPoleOpisu::Uwagi}};
    // Each memo carries its TPoleOpisu in the "pole" property. That is how the event filter knows
    // which description to write.
    for (const auto& [m, pole] : memo) m->installEventFilter(this), m->setProperty("pole", static_cast<int>(pole));
    connect(cbAutotekst, &QComboBox::activated, this, [this](int i) {
        FKontekst.Polecenie("Autotekst", [&] { Dokument().DodajAutotekst(cbAutotekst->itemText(i)); });
        // Resets the picker to blank after the autotext is added.
        cbAutotekst->setCurrentIndex(-1);
    });
}

bool TZakladkaDanych::eventFilter(QObject* Obiekt, QEvent* E) {
    if (E->type() == QEvent::FocusOut) {
        // Any focus loss from a tagged memo writes its whole text as a command, whether or not the
        // text changed.
        if (auto* m = qobject_cast<QPlainTextEdit*>(Obiekt); m && m->property("pole").isValid()) {
            const auto pole = static_cast<TPoleOpisu>(m->property("pole").toInt());
            FKontekst.Polecenie("UstawOpis", [&] { Dokument().UstawOpis(pole, m->toPlainText()); });
        }
    }
    return TZakladkaProjektu::eventFilter(Obiekt, E);
}

void TZakladkaDanych::NaZmiane(const TOpisZmiany& Zmiana) {
    // The descriptions are reloaded only for these changes. Other notices leave a memo alone while
    // the user is typing in it.
    if (Zmiana.Rodzaje & (TZmianaDokumentu::Projekt | TZmianaDokumentu::Opisy)) AktualizujOpisy();
    // Announced as a change of every well: cheap enough to read again at each notice.
    AktualizujGrunt();
    const TProjekt& p = *Dokument().Projekt();
    const bool opt = Optymalizowany();
    const bool brak = opt && Dokument().BrakWynikuOptymalizacji();
    // The optimised view shows OCena and the plain view shows Cena. An optimised view with no
    // optimisation result shows 0 zł.
    lblWartoscNetto->setText(brak ? QStringLiteral("0 zł") : TModelTabeli::Formatuj(opt ? p.OCena() : p.Cena(), TFormat::Cena));
}

void TZakladkaDanych::AktualizujOpisy() {
    const TProjekt& p = *Dokument().Projekt();
    FWypelnianie = true;
    edNazwaProjektu->setText(p.Nazwa());
    edMiejscowosc->setText(p.Miejscowosc());
    edData->setText(QLocale().toString(p.DataProj().date(), QLocale::ShortFormat));
    const QList<QPair<QPlainTextEdit*, QString>> memo{
        {memoOpis, p.OpisProjektu()}, {memoInwestor, p.DaneInwestora()}, {memoProjektant, p.DaneProjektanta()}, {memoUwagi, p.Uwagi()}};
    for (const auto& [m, t] : memo)
        if (m->toPlainText() != t) m->setPlainText(t);
    FWypelnianie = false;
}

void TZakladkaDanych::AktualizujGrunt() {
    const TProjekt& p = *Dokument().Projekt();
    // The earlier flag is saved and put back at the end, so a call made during another fill leaves
    // the flag as that fill expects.
    const bool wypelnianie = FWypelnianie;
    FWypelnianie = true;
    const std::optional<double> woda = p.RzWodyGruntowejM();
    const QString t = woda ? SiatkiProjektu::Metry(*woda) : QString();
    if (edRzWody->text() != t) edRzWody->setText(t);
    // This fires currentIndexChanged. That handler checks FWypelnianie, so no command follows.
    cbStrefa->setCurrentIndex(p.StrefaPrzemarzania());
    const int z = cbUklad->findData(p.UkladWspolrzednych());
    if (z >= 0)
        cbUklad->setCurrentIndex(z);
    else
        cbUklad->setEditText(UkladWspolrzednych::Opis(p.UkladWspolrzednych()));
    FWypelnianie = wypelnianie;
}
