/*
 * Builds a fixed-size tool dialog that reports updates and lets the user accept or dismiss it. The
 * caller stores release details with UstawNowaWersje. Execute or Wypelnij then turns a set of news
 * kinds into memo text through the static Tekst and relabels the buttons to match. The constructor
 * loads a background picture once, and paintEvent draws it behind the widgets, falling back to the
 * window colour when the file cannot be loaded.
 */
#include "Aktualizacja/TFormAktualizacja.h"

#include "Helpers/TDatyProgramu.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormAktualizacja::TFormAktualizacja(const QString& FolderObrazkow, QWidget* Rodzic)
    : QDialog(Rodzic, Qt::Tool), FTlo(QDir(FolderObrazkow).filePath(QStringLiteral("tlo_aktualizacja.jpg"))) {
    setObjectName(QStringLiteral("FormAktualizacja"));
    setWindowTitle(QStringLiteral("Informacje o aktualizacjach"));
    setFixedSize(400, 300);
    auto* pion = new QVBoxLayout(this);
    auto* naglowek = new QLabel(QStringLiteral("Aktualizacje"), this);
    QFont f = naglowek->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    naglowek->setFont(f);
    // A transparent background lets the painted picture show behind the heading.
    naglowek->setStyleSheet(QStringLiteral("color: #1F4E79; background: transparent;"));
    pion->addWidget(naglowek);
    FMemo = new QPlainTextEdit(this);
    FMemo->setObjectName(QStringLiteral("Memo"));
    FMemo->setReadOnly(true);
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FMemo->setAccessibleName(QStringLiteral("Aktualizacje"));
    pion->addWidget(FMemo, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    FOK = new QPushButton(QStringLiteral("OK"), this);
    // As the default button, OK also takes Enter, so Enter counts as acceptance in Execute.
    FOK->setDefault(true);
    FZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    przyciski->addWidget(FOK);
    przyciski->addWidget(FZamknij);
    pion->addLayout(przyciski);
    connect(FOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(FZamknij, &QPushButton::clicked, this, &QDialog::reject);
}

// Builds a section only for each kind present and puts one blank line between sections. For
// example, tfAktualizowanaBaza with tfNowaWersjaProgramu gives the update line, a blank line, the
// new-version line, a blank line and the settings note. tfWyczyszczonePredef only picks the
// wording inside the new-version section, so on its own, or with an empty set, it yields an empty
// string.
QString TFormAktualizacja::Tekst(TTypyFormyAktualizacji Typy, const TNowaWersja& W) {
    QStringList linie;
    if (Typy.Zawiera(tfInfoAktProgramu)) {
        linie << QStringLiteral("W internecie znajduje się nowsza wersja programu.")
              << QStringLiteral("Szczegóły nowej wersji :") << QString();
        for (const QString& s : W.Szczegoly) linie << QStringLiteral("- ") + s;
        linie << QString() << QStringLiteral("Wersja : ") + W.Wersja
              << QStringLiteral("Data programu : ") + TekstDaty(W.DataProgramu)
              << QStringLiteral("Data bazy : ") + TekstDaty(W.DataBazy)
              << QStringLiteral("Data cennika : ") + TekstDaty(W.DataCennika)
              << QStringLiteral("-------------------------") << QString();
    }
    if (Typy.Zawiera(tfAktualizowanaBaza)) {
        // Skipping the separator when nothing came before keeps the text from starting with a
        // blank line.
        if (!linie.isEmpty()) linie << QString();
        linie << QStringLiteral("Parametry elementów zostały aktualizowane z internetu.");
    }
    if (Typy.Zawiera(tfNowaWersjaProgramu)) {
        if (!linie.isEmpty()) linie << QString();
        linie << QStringLiteral("Została uruchomiona nowa wersja programu.") << QString();
        linie << (Typy.Zawiera(tfWyczyszczonePredef)
                      ? QStringLiteral("Ustawienia lokalne zostały nadpisane")
                      : QStringLiteral("Lokalne ustawienia zostały zachowane. Pamiętaj, że w przypadku kłopotów z "
                                       "generacją studzienek predefiniowanych na starych zasadach zawsze możesz "
                                       "odświeżyć ustawienia fabryczne w \"Ustawienia > Zaawansowane > Usuń "
                                       "zawartość lokalną\""));
    }
    return linie.join(QLatin1Char('\n'));
}

void TFormAktualizacja::Wypelnij(TTypyFormyAktualizacji Typy) {
    FMemo->setPlainText(Tekst(Typy, FNowaWersja));
    // Only news of a newer program offers two choices: visiting the update page (accept) or
    // closing (reject). Otherwise the single OK button is shown.
    const bool nowyProgram = Typy.Zawiera(tfInfoAktProgramu);
    FOK->setText(nowyProgram ? QStringLiteral("Odwiedź stronę aktualizacji") : QStringLiteral("OK"));
    FZamknij->setVisible(nowyProgram);
}

QString TFormAktualizacja::TekstPamietnika() const { return FMemo->toPlainText(); }

bool TFormAktualizacja::Execute(TTypyFormyAktualizacji Typy) {
    Wypelnij(Typy);
    return exec() == QDialog::Accepted;
}

void TFormAktualizacja::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (FTlo.isNull()) p.fillRect(rect(), palette().window());
    else p.drawPixmap(rect(), FTlo);
}
