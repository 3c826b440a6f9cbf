/*
 * Builds the discounts tab: a discount group holding the indicator, the on/off switch, a
 * two-column grid of category and discount, and a template combo with "Zastosuj" and an edit
 * button, plus two checkable lists for print options and priced element kinds. Each user edit is
 * passed to FKontekst.Polecenie under a name, together with a lambda that changes the document.
 * Odswiez writes the project's state back into every widget and runs on each change notice through
 * NaZmiane. While it fills the widgets it holds FWypelnianie true, so the handlers those
 * programmatic changes fire return at once instead of issuing new commands.
 */
#include "Projekt/TZakladkaRabatow.h"

#include "Encje/TProjekt.h"
#include "Encje/TUpust.h"
#include "Encje/TUpustyList.h"
#include "Encje/TWzorceUpustowList.h"
#include "Encje/TWzorzecUpustow.h"
#include "Projekt/TSrodowiskoProjektu.h"
#include "Projekt/TWskaznikRabatu.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TZakladkaRabatow::TZakladkaRabatow(TKontekstProjektu& Kontekst) : TZakladkaProjektu(Kontekst) {
    auto* w = this;
    auto* poziom = new QHBoxLayout(w);
    auto* rabaty = new QGroupBox(QStringLiteral("Rabaty"), w);
    auto* rp = new QHBoxLayout(rabaty);
    WskaznikRabatu = new TWskaznikRabatu(rabaty);
    rp->addWidget(WskaznikRabatu);
    auto* rk = new QVBoxLayout();
    chkRabatyAktywne = new QCheckBox(QStringLiteral("Rabaty aktywne"), rabaty);
    rk->addWidget(chkRabatyAktywne);
    gridRabaty = new QTableWidget(0, 2, rabaty);
    gridRabaty->setObjectName(QStringLiteral("Rabaty"));
    gridRabaty->setHorizontalHeaderLabels({QStringLiteral("Typ"), QStringLiteral("Upust")});
    gridRabaty->verticalHeader()->hide();
    gridRabaty->horizontalHeader()->setStretchLastSection(true);
    gridRabaty->setColumnWidth(0, 220);
    rk->addWidget(gridRabaty, 1);
    auto* wz = new QGroupBox(QStringLiteral("Wzorce rabatów"), rabaty);
    auto* wzp = new QHBoxLayout(wz);
    cbWzorce = new QComboBox(wz);
    cbWzorce->setAccessibleName(QStringLiteral("Wzorce rabatów"));
    auto* zastosuj = new QPushButton(QStringLiteral("Zastosuj"), wz);
    auto* edytujWzorce = new QToolButton(wz);
    edytujWzorce->setText(QStringLiteral("…"));
    edytujWzorce->setToolTip(QStringLiteral("Edytuj wzorce rabatów"));
    edytujWzorce->setAccessibleName(QStringLiteral("Edytuj wzorce rabatów"));
    // The button is enabled only when the environment's EdytujWzorceRabatow callable is set,
    // because the click handler calls it without a check.
    edytujWzorce->setEnabled(static_cast<bool>(FKontekst.Srodowisko().EdytujWzorceRabatow));
    connect(edytujWzorce, &QToolButton::clicked, this, [this] {
        // The template list is rebuilt after editing, so the old selection is restored and clamped
        // to the new last entry. For example, index 4 with only 3 templates left becomes 2, and an
        // empty list gives -1, which means no selection.
        const int wybrany = cbWzorce->currentIndex();
        FKontekst.Srodowisko().EdytujWzorceRabatow();
        FKontekst.OdswiezWszystko();
        cbWzorce->setCurrentIndex(std::min(wybrany, cbWzorce->count() - 1));
    });
    wzp->addWidget(cbWzorce, 1);
    wzp->addWidget(zastosuj);
    wzp->addWidget(edytujWzorce);
    rk->addWidget(wz);
    rp->addLayout(rk, 1);
    poziom->addWidget(rabaty, 2);

    auto* opcje = new QVBoxLayout();
    auto* druk = new QGroupBox(QStringLiteral("Drukowanie raportow"), w);
    auto* dp = new QVBoxLayout(druk);
    dp->addWidget(new QLabel(QStringLiteral("Wybierz elementy, które będą drukowane"), druk));
    listaOpcjeDruku = new QListWidget(druk);
    for (const char* t : {"Drukuj naglowek SARVO", "Drukuj opis projektu", "Drukuj dane inwestora",
                          "Drukuj dane osoby sporządzającej zestawienie", "Drukuj uwagi"}) {
        auto* it = new QListWidgetItem(QString::fromUtf8(t), listaOpcjeDruku);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    }
    dp->addWidget(listaOpcjeDruku);
    opcje->addWidget(druk);
    auto* obl = new QGroupBox(QStringLiteral("Obliczenia"), w);
    auto* op = new QVBoxLayout(obl);
    op->addWidget(new QLabel(QStringLiteral("Wybierz typy przeliczanych cen"), obl));
    listaLiczoneCeny = new QListWidget(obl);
    for (const char* t : {"Licz kinety", "Licz zwieńczenia", "Licz trzony", "Licz dodatki"}) {
        auto* it = new QListWidgetItem(QString::fromUtf8(t), listaLiczoneCeny);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    }
    op->addWidget(listaLiczoneCeny);
    opcje->addWidget(obl);
    poziom->addLayout(opcje, 1);

    // Enter in the grid is caught in eventFilter, so it moves to the next row instead of leaving
    // the editor.
    gridRabaty->installEventFilter(this);
    connect(chkRabatyAktywne, &QCheckBox::toggled, this, [this](bool b) {
        if (FWypelnianie) return;
        FKontekst.Polecenie("RabatyAktywne", [&] { Dokument().UstawUpustyDzialaja(b); });
    });
    connect(gridRabaty, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        // Only the discount column is editable; the category name is read from column 0 of the
        // same row, and the typed text is parsed by TUpust::DajUpustZTekstu.
        if (FWypelnianie || it->column() != 1) return;
        const QString kategoria = gridRabaty->item(it->row(), 0)->text();
        FKontekst.Polecenie("UstawUpust", [&] { Dokument().UstawUpust(kategoria, TUpust::DajUpustZTekstu(it->text())); });
        // Rewrites the edited cell in the locale's one-decimal "%" form; FWypelnianie stops that
        // rewrite from firing this handler again.
        Odswiez();
    });
    connect(zastosuj, &QPushButton::clicked, this, [this] {
        const TUstawieniaZmienne* z = FKontekst.Srodowisko().Zmienne;
        const int i = cbWzorce->currentIndex();
        // An empty combo gives index -1, and the settings or their template list may be absent; in
        // every such case nothing is applied.
        if (!z || !z->WzorceUpustow || i < 0 || i >= z->WzorceUpustow->Count()) return;
        FKontekst.Polecenie("AkceptujWzorzec", [&] { Dokument().ZastosujWzorzec(*z->WzorceUpustow->Items(i)); });
    });
    // Packs the list's check states into a bit set, with item i as bit i. For example, items 0 and
    // 2 checked give 0b101 = 5. The list order must match the enum order, because Odswiez reads
    // the bits back by casting the item index to the enum.
    const auto zbior = [](QListWidget* L) {
        std::uint64_t bity = 0;
        for (int i = 0; i < L->count(); ++i)
            if (L->item(i)->checkState() == Qt::Checked) bity |= std::uint64_t{1} << i;
        return bity;
    };
    connect(listaOpcjeDruku, &QListWidget::itemChanged, this, [this, zbior] {
        if (FWypelnianie) return;
        FKontekst.Polecenie("OpcjeDruku", [&] { Dokument().UstawOpcjeDruku(TTypOpcjeDruku::ZBitow(zbior(listaOpcjeDruku))); });
    });
    connect(listaLiczoneCeny, &QListWidget::itemChanged, this, [this, zbior] {
        if (FWypelnianie) return;
        FKontekst.Polecenie("TypyLiczonychCen", [&] { Dokument().UstawTypyLiczonychCen(TTypyElementow::ZBitow(zbior(listaLiczoneCeny))); });
    });
}

bool TZakladkaRabatow::eventFilter(QObject* Obiekt, QEvent* E) {
    // Enter goes to the next row; from the last one back to the first.
    if (Obiekt == gridRabaty && E->type() == QEvent::KeyPress && gridRabaty->rowCount() > 0) {
        const int k = static_cast<QKeyEvent*>(E)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Wraps around: with 3 rows and row 2 current, w becomes 3 and goes back to 0. With no
            // current row (-1) it goes to row 0, and with no current column it goes to column 0.
            const int w = gridRabaty->currentRow() + 1;
            gridRabaty->setCurrentCell(w >= gridRabaty->rowCount() ? 0 : w, std::max(0, gridRabaty->currentColumn()));
            // Consumes the key, so the default Enter handling does not run as well.
            return true;
        }
    }
    return TZakladkaProjektu::eventFilter(Obiekt, E);
}

void TZakladkaRabatow::NaZmiane(const TOpisZmiany&) {
    Odswiez();
}

void TZakladkaRabatow::Odswiez() {
    const TProjekt& p = *Dokument().Projekt();
    FWypelnianie = true;
    // The switch, the grid and the whole template group (the combo's parent box) all follow the
    // same flag, so templates cannot be applied while discounts are off.
    chkRabatyAktywne->setChecked(p.UpustyDzialaja());
    gridRabaty->setEnabled(p.UpustyDzialaja());
    cbWzorce->parentWidget()->setEnabled(p.UpustyDzialaja());
    const TUpustyList* u = p.Upusty();
    // Every refresh replaces each row's items with new ones; the category cell is made read-only
    // so that only the discount can be typed.
    gridRabaty->setRowCount(u->Count());
    for (int i = 0; i < u->Count(); ++i) {
        auto* nazwa = new QTableWidgetItem(u->Items(i)->Nazwa());
        nazwa->setFlags(nazwa->flags() & ~Qt::ItemIsEditable);
        gridRabaty->setItem(i, 0, nazwa);
        // Shown with one decimal in the current locale, for example 12.5 as "12.5%" or "12,5%".
        gridRabaty->setItem(i, 1, new QTableWidgetItem(QLocale().toString(u->Items(i)->Upust(), 'f', 1) + QStringLiteral("%")));
    }
    const int wzorzec = cbWzorce->currentIndex();
    cbWzorce->clear();
    const TUstawieniaZmienne* z = FKontekst.Srodowisko().Zmienne;
    if (z && z->WzorceUpustow)
        for (int i = 0; i < z->WzorceUpustow->Count(); ++i) cbWzorce->addItem(z->WzorceUpustow->Items(i)->Nazwa());
    cbWzorce->setCurrentIndex(std::min(wzorzec, cbWzorce->count() - 1));
    // The list position is cast straight to TTypElementu, so the order of the four "Licz …"
    // strings has to follow that enum.
    for (int i = 0; i < listaLiczoneCeny->count(); ++i)
        listaLiczoneCeny->item(i)->setCheckState(p.TypyLiczonychCen().Zawiera(static_cast<TTypElementu>(i)) ? Qt::Checked : Qt::Unchecked);
    for (int i = 0; i < listaOpcjeDruku->count(); ++i)
        listaOpcjeDruku->item(i)->setCheckState(p.OpcjeDruku().Zawiera(static_cast<TTypOpcjaDruku>(i)) ? Qt::Checked : Qt::Unchecked);
    // Cleared before the indicator is set, because the indicator does not feed back into the
    // document.
    FWypelnianie = false;
    // The indicator gets the ratio of the discounted price to the list price, for example 850 /
    // 1000 = 0.85. It gets nothing when discounts are off, when there are no wells, or when the
    // list price is not positive, which also keeps the division away from zero.
    WskaznikRabatu->Ustaw(p.UpustyDzialaja() && Dokument().LiczbaStudni() > 0 && p.CenaBezUpustu() > 0
                              ? std::optional<double>(p.Cena() / p.CenaBezUpustu())
                              : std::nullopt);
}
