/*
 * Shows the project's optimisation outcome and edits its settings. The constructor builds a 7×9
 * table (six pipe and ladder groups plus a total row), three price labels and the settings
 * controls. Each user edit goes through the shared actions, and then PokazUstawienia rewrites the
 * controls from the project's configuration while FWypelnianie is set. NaZmiane updates labels and
 * settings at once but only marks the table stale while the tab is covered. OdswiezZalegle then
 * fills the table when the tab is shown or when Tabela() is read.
 */
#include "Projekt/TZakladkaOptymalizacji.h"

#include "Encje/Optymalizacja.h"
#include "Encje/TKonfiguracjaOptymalizacji.h"
#include "Encje/TProjekt.h"
#include "Modele/TModelTabeli.h"
#include "Projekt/SiatkiProjektu.h"
#include "Projekt/TAkcjeProjektu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace SiatkiProjektu;

TZakladkaOptymalizacji::TZakladkaOptymalizacji(TKontekstProjektu& Kontekst) : TZakladkaProjektu(Kontekst) {
    auto* w = this;
    auto* pion = new QVBoxLayout(w);
    auto* g = new QGroupBox(QStringLiteral("Wyliczenia optymalizacji"), w);
    auto* gp = new QVBoxLayout(g);
    auto* ceny = new QFormLayout();
    lblCenaPrzedOpt = new QLabel(g);
    lblCenaPoOpt = new QLabel(g);
    lblOszczednosc = new QLabel(g);
    for (QLabel* l : {lblCenaPrzedOpt, lblCenaPoOpt, lblOszczednosc}) l->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    ceny->addRow(QStringLiteral("Cena projektu przed optymalizacją :"), lblCenaPrzedOpt);
    ceny->addRow(QStringLiteral("Cena projektu po optymalizacji : "), lblCenaPoOpt);
    ceny->addRow(QStringLiteral("Oszczędność:"), lblOszczednosc);
    gp->addLayout(ceny);
    // Rows 0–5 are the groups and row 6 the total; columns 0–5 hold prices and columns 6–8 the
    // stock-length counts, all filled by OdswiezZalegle.
    FTabela = new QTableWidget(7, 9, g);
    FTabela->setObjectName(QStringLiteral("TabelaOptymalizacji"));
    FTabela->setHorizontalHeaderLabels({QStringLiteral("Cena"), QStringLiteral("Cena opt"), QStringLiteral("Różnica"),
                                        QStringLiteral("Cena z rabatem"), QStringLiteral("Cena z rabatem opt"),
                                        QStringLiteral("Różnica z rabatem"), QStringLiteral("Sztangi"), QStringLiteral("Dolna granica"),
                                        QStringLiteral("Wynik")});
    FTabela->setVerticalHeaderLabels({QStringLiteral("Rivol 1000 NG - Drabinki"), QStringLiteral("Rivol 1000 NG - Rury"),
                                      QStringLiteral("Rivol / Jorva 600 - Rury"), QStringLiteral("Rivol / Jorva 425 - Rury"),
                                      QStringLiteral("Jorva 400 - Rury"), QStringLiteral("Jorva 315 - Rury"), QStringLiteral("Wszystkie elementy opt.")});
    FTabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTabela->verticalHeader()->setFixedWidth(165);
    FTabela->horizontalHeader()->setDefaultSectionSize(125);
    // The selected cell keeps its colour readable: highlight behind black text.
    FTabela->setStyleSheet(QStringLiteral("QTableWidget::item:selected { color: black; }"));
    gp->addWidget(FTabela);
    pion->addWidget(g, 1);

    auto* konf = new QHBoxLayout();
    auto* podst = new QGroupBox(QStringLiteral("Konfiguracja podstawowa"), w);
    auto* pf = new QFormLayout(podst);
    cbTrybOpt = new QComboBox(podst);
    cbTrybOpt->setObjectName(QStringLiteral("TrybOptymalizacji"));
    // Item order must follow the optimisation mode enum, because PokazUstawienia selects an item
    // by casting Tryb() to an index.
    cbTrybOpt->addItems({QStringLiteral("Maksymalny Zysk"), QStringLiteral("Manualny"), QStringLiteral("Wymuszony"), QStringLiteral("Wyłączony")});
    cbObliczanieOpt = new QComboBox(podst);
    cbObliczanieOpt->setObjectName(QStringLiteral("TrybObliczania"));
    // Selected by Wyzwalanie() cast to an index in PokazUstawienia, so this order must follow that
    // enum.
    cbObliczanieOpt->addItems({QStringLiteral("Automatyczny"), QStringLiteral("Ręczny")});
    pf->addRow(QStringLiteral("Tryb optymalizacji"), cbTrybOpt);
    pf->addRow(QStringLiteral("Tryb obliczania"), cbObliczanieOpt);
    auto* manualna = new QGroupBox(QStringLiteral("Konfiguracja manualnego wyboru"), podst);
    auto* mp = new QVBoxLayout(manualna);
    listaManualna = new QListWidget(manualna);
    listaManualna->setObjectName(QStringLiteral("ManualnaOptymalizacja"));
    // Row 0 is the ladders and rows 1–5 the pipes in the order of RuryOptymalizacji; both the
    // itemChanged handler and PokazUstawienia rely on this layout.
    for (const char* t : {"Przeliczaj drabinki R1000NG", "Przeliczaj rury R1000 NG", "Przeliczaj rury R600", "Przeliczaj rury R425/425",
                          "Przeliczaj rury R400", "Przeliczaj rury R315"}) {
        auto* it = new QListWidgetItem(QString::fromUtf8(t), listaManualna);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    }
    // Tall enough for all six rows without scrolling: 20-pixel rows and a 1-pixel frame give 120 +
    // 2 + 4 = 126 pixels.
    listaManualna->setMaximumHeight(listaManualna->sizeHintForRow(0) * 6 + 2 * listaManualna->frameWidth() + 4);
    mp->addWidget(listaManualna);
    pf->addRow(manualna);
    konf->addWidget(podst);
    auto* zaaw = new QGroupBox(QStringLiteral("Konfiguracja zaawansowana"), w);
    auto* zf = new QFormLayout(zaaw);
    cbAlgorytm = new QComboBox(zaaw);
    cbAlgorytm->setObjectName(QStringLiteral("Algorytm"));
    // Each entry carries its enum value as item data, which is read back on activation;
    // PokazUstawienia finds the current entry by its text.
    for (TWybranyAlgorytmObliczeniowy a : {aoMalejacy, aoRosnacy, aoDoGranicy}) cbAlgorytm->addItem(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(a), static_cast<int>(a));
    edPrecyzja = new QLineEdit(zaaw);
    edPrecyzja->setObjectName(QStringLiteral("Precyzja"));
    edPrecyzja->setAlignment(Qt::AlignRight);
    zf->addRow(QStringLiteral("Algorytm"), cbAlgorytm);
    zf->addRow(QStringLiteral("Precyzja algorytmu"), edPrecyzja);
    konf->addWidget(zaaw, 0, Qt::AlignTop);
    konf->addStretch(1);
    pion->addLayout(konf);

    // A change refused (the document busy) or stopped in the worker leaves the setting as it was:
    // the choices show it again.
    connect(cbTrybOpt, &QComboBox::activated, this, [this](int i) {
        // activated fires only on a user's choice, not on the setCurrentIndex calls in
        // PokazUstawienia, so rewriting the combo does not loop back here.
        FKontekst.Akcje().UstawTrybOptymalizacji(i, true);
        PokazUstawienia();
    });
    connect(cbObliczanieOpt, &QComboBox::activated, this, [this](int i) {
        FKontekst.Akcje().UstawWyzwalanieOptymalizacji(i, true);
        PokazUstawienia();
    });
    connect(cbAlgorytm, &QComboBox::activated, this, [this](int i) {
        // The chosen index is turned into an algorithm through the item data, not through its
        // position.
        const auto a = static_cast<TWybranyAlgorytmObliczeniowy>(cbAlgorytm->itemData(i).toInt());
        FKontekst.Akcje().UstawienieOptymalizacji("UstawAlgorytm", [&](const TWykonawcaPracy& W) { Dokument().UstawAlgorytm(a, W); });
        PokazUstawienia();
    });
    connect(edPrecyzja, &QLineEdit::editingFinished, this, [this] {
        const auto v = CzytajMetry(edPrecyzja->text());
        // Other text is ignored and stays until the next refresh rewrites it.
        if (!v || !(*v > 0 && *v <= 1)) return;
        FKontekst.Akcje().UstawienieOptymalizacji("UstawPrecyzje", [&](const TWykonawcaPracy& W) { Dokument().UstawDokladnoscAlgorytmu(*v, W); });
        PokazUstawienia();
    });
    connect(edPrecyzja, &QLineEdit::returnPressed, edPrecyzja, [this] {
        // Return moves the focus on; PokazUstawienia rewrites the text only once the field has
        // lost focus.
        if (QWidget* n = edPrecyzja->nextInFocusChain()) n->setFocus(Qt::TabFocusReason);
    });
    connect(listaManualna, &QListWidget::itemChanged, this, [this] {
        // Skips check-state changes made by PokazUstawienia, which would otherwise send the
        // setting again each time it fills the list.
        if (FWypelnianie) return;
        TTypyStudni t;
        // The whole pipe selection is rebuilt from all five pipe rows on any single tick, so each
        // change sends the full set.
        for (int i = 0; i < 5; ++i)
            if (listaManualna->item(i + 1)->checkState() == Qt::Checked) t.Dodaj(RuryOptymalizacji[i]);
        const bool drabinki = listaManualna->item(0)->checkState() == Qt::Checked;
        FKontekst.Akcje().UstawienieOptymalizacji("UstawManualna", [&](const TWykonawcaPracy& W) { Dokument().UstawManualnaOptymalizacja(t, drabinki, W); });
        PokazUstawienia();
    });
}

// Rebuilds every cell from the project's value table and the document's stock-length results;
// while no optimisation result exists, each filled cell shows "-".
void TZakladkaOptymalizacji::OdswiezZalegle() {
    const TProjekt& p = *Dokument().Projekt();
    const bool brak = Dokument().BrakWynikuOptymalizacji();
    // The value table is indexed [column][row], the reverse of the grid's (row, column).
    const TTablicaWartosciOptymalizacji t = p.DajTabliceWartosciOptymalizacji();
    // Columns: standard, optimised, difference, then the same with discounts; rows the groups.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 6; ++c) {
            const QString tekst = brak ? QStringLiteral("-") : TModelTabeli::Formatuj(t[static_cast<size_t>(c)][static_cast<size_t>(r)], TFormat::Cena);
            auto* it = new QTableWidgetItem(tekst);
            it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Differences: a saving green, none black, an extra cost red.
            if ((c == 2 || c == 5) && !brak)
                it->setForeground(tekst.startsWith(QLatin1Char('-'))                         ? QColor(Qt::red)
                                  : tekst.startsWith(QLocale().toString(0.0, 'f', 2)) ? QColor(Qt::black)
                                                                                            : QColor(0, 128, 0));
            // Row 6 is the all-elements total and is shown bold.
            if (r == 6) {
                QFont f = it->font();
                f.setBold(true);
                it->setFont(f);
            }
            FTabela->setItem(r, c, it);
        }
    // Stock lengths bought against the least any cutting could buy, on the rows of the groups
    // that had pieces to cut; the total row adds nothing up across pipes and ladders.
    for (int r = 0; r < 7; ++r)
        for (int c = 6; c < 9; ++c) FTabela->setItem(r, c, nullptr);
    for (const TPaskiGrupy& g : Dokument().PaskiGrup()) {
        // A group without a table row maps to a negative index and is skipped.
        const int r = WierszGrupyOptymalizacji(g.Grupa, g.Drabinki);
        if (r < 0) continue;
        const QString wartosci[] = {QString::number(g.Paski), QString::number(g.GranicaLP), g.Ocena()};
        for (int c = 0; c < 3; ++c) {
            auto* it = new QTableWidgetItem(brak ? QStringLiteral("-") : wartosci[c]);
            // The two counts are right-aligned and the rating text left-aligned.
            it->setTextAlignment((c < 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            FTabela->setItem(r, 6 + c, it);
        }
    }
}

void TZakladkaOptymalizacji::NaZmiane(const TOpisZmiany& Zmiana) {
    // Other kinds of change leave prices, table and settings as they are shown.
    if (!(Zmiana.Rodzaje & (TZmianaDokumentu::Projekt | TZmianaDokumentu::Zestawienia | TZmianaDokumentu::Optymalizacja | TZmianaDokumentu::Upusty))) return;
    // The table counts every cut piece of the project: worth it only where it is seen.
    if (Zasloniety())
        FZalegle = true;
    else
        OdswiezZalegle();
    const TProjekt& p = *Dokument().Projekt();
    lblCenaPrzedOpt->setText(p.CenaStr() + QStringLiteral(" zł"));
    lblCenaPoOpt->setText(p.OCenaStr() + QStringLiteral(" zł"));
    // Savings as a share of the price before optimisation: Cena 2000 and ORoznica 150 give 7.5 %.
    // A price of 0 or less shows 0.0 % instead of dividing.
    lblOszczednosc->setText((p.Cena() > 0 ? QLocale().toString(100 * p.ORoznica() / p.Cena(), 'f', 1) : QLocale().toString(0.0, 'f', 1)) +
                            QStringLiteral(" %"));
    // The settings are rewritten on every relevant change, not only after this tab's own edits.
    PokazUstawienia();
}

void TZakladkaOptymalizacji::PokazUstawienia() {
    const TKonfiguracjaOptymalizacji* k = Dokument().Projekt()->KonfiguracjaOptymalizacji();
    // FWypelnianie stays set until every control is written, so the itemChanged signals from
    // setCheckState below are ignored.
    FWypelnianie = true;
    // The combo index is the enum value itself.
    cbTrybOpt->setCurrentIndex(static_cast<int>(k->Tryb()));
    cbObliczanieOpt->setCurrentIndex(static_cast<int>(k->Wyzwalanie()));
    listaManualna->item(0)->setCheckState(k->ManualnaDrabinki() ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < 5; ++i)
        listaManualna->item(i + 1)->setCheckState(k->ManualnaRury().Zawiera(RuryOptymalizacji[i]) ? Qt::Checked : Qt::Unchecked);
    // The manual-choice box can be used only in manual mode.
    listaManualna->parentWidget()->setEnabled(k->Tryb() == opManualna);
    cbAlgorytm->setCurrentIndex(cbAlgorytm->findText(TKonfiguracjaOptymalizacji::DajWybranyAlgorytmStr(k->WybranyAlgorytm())));
    // Skipped while the user is typing in the field, so a refresh does not overwrite the text; 0.5
    // shows as 0.50 with the locale's decimal sign.
    if (!edPrecyzja->hasFocus()) edPrecyzja->setText(QLocale().toString(k->DokladnoscWsp(), 'f', 2));
    FWypelnianie = false;
}
