/*
 * Builds a fixed-size, frameless about dialog whose background is a picture from the given folder.
 * Read-only contact text and version text sit over the picture at fixed positions. The version
 * text is not set at construction. Each showEvent calls the Daty callback again and formats its
 * result with TekstWersji, so dates that change during the run appear at the next showing. The
 * single button accepts and closes the dialog.
 */
#include "OProgramie/TOProgramieForm.h"

#include "Helpers/TFormHelpers.h"

#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

// HTML that the constructor wraps in a centred div for the contact box.
const QString TOProgramieForm::TekstKontaktu = QStringLiteral(
    "<p><b>ZAMB SARVO</b><br>Konfigurator studzienek kanalizacyjnych</p>"
    "<p><b>Wydawca</b><br>ZAMB Systemy Kanalizacyjne<br>Dział Doradztwa Technicznego<br>"
    "tel. 800 000 000<br>doradztwo@zamb.example</p>"
    "<p><b>Producent oprogramowania</b><br>Zespół ZAMB SARVO<br>pomoc@zamb.example</p>");

TOProgramieForm::TOProgramieForm(const QString& FolderObrazkow, std::function<TDatyProgramu()> Daty, QWidget* Rodzic)
    : QDialog(Rodzic, Qt::Dialog | Qt::FramelessWindowHint),
      FObraz(QDir(FolderObrazkow).filePath(QStringLiteral("o_programie.png"))),
      FDaty(std::move(Daty)) {
    setObjectName(QStringLiteral("OProgramieForm"));
    setWindowTitle(QStringLiteral("O programie"));
    setFixedSize(300, 450);
    // The text boxes have no background or border, so the picture shows through them. Their
    // geometry is fixed to match it.
    const QString przezroczysty = QStringLiteral("background: transparent; border: none; color: #1C2B39;");
    FKontakt = new QTextEdit(this);
    FKontakt->setObjectName(QStringLiteral("Kontakt"));
    FKontakt->setReadOnly(true);
    FKontakt->setFrameShape(QFrame::NoFrame);
    FKontakt->setStyleSheet(przezroczysty);
    FKontakt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FKontakt->setHtml(QStringLiteral("<div align=\"center\">%1</div>").arg(TekstKontaktu));
    FKontakt->setGeometry(12, 122, 276, 196);
    FKontakt->setAccessibleName(QStringLiteral("Kontakt"));

    FWersja = new QPlainTextEdit(this);
    FWersja->setObjectName(QStringLiteral("Wersja"));
    FWersja->setReadOnly(true);
    FWersja->setFrameShape(QFrame::NoFrame);
    FWersja->setStyleSheet(przezroczysty + QStringLiteral(" color: #3B5166;"));
    FWersja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FWersja->setGeometry(24, 324, 252, 76);
    FWersja->setAccessibleName(QStringLiteral("Wersja"));

    auto* zamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    zamknij->setObjectName(QStringLiteral("Zamknij"));
    zamknij->setGeometry(110, 410, 80, 28);
    zamknij->setDefault(true);
    connect(zamknij, &QPushButton::clicked, this, &QDialog::accept);
}

// Builds four lines, each a label and a value. The version is used as given, and the three dates
// are formatted by TekstDaty.
QString TOProgramieForm::TekstWersji(const TDatyProgramu& D) {
    return QStringLiteral("Wersja : ") + D.Wersja + QLatin1Char('\n') + QStringLiteral("Data programu : ") +
           TekstDaty(D.DataProgramu) + QLatin1Char('\n') + QStringLiteral("Data cennika : ") + TekstDaty(D.DataCennika) +
           QLatin1Char('\n') + QStringLiteral("Data bazy : ") + TekstDaty(D.DataBazy);
}

// Empty until the dialog has been shown once.
QString TOProgramieForm::Wersja() const { return FWersja->toPlainText(); }

void TOProgramieForm::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (FObraz.isNull()) p.fillRect(rect(), palette().window());
    else p.drawPixmap(rect(), FObraz);
}

void TOProgramieForm::showEvent(QShowEvent* E) {
    TFormHelpers::ResetScaling(this);
    // With no callback, the version box is cleared.
    FWersja->setPlainText(FDaty ? TekstWersji(FDaty()) : QString());
    // Centres the dialog on the parent's top-level window before it appears.
    if (parentWidget()) move(parentWidget()->window()->geometry().center() - rect().center());
    QDialog::showEvent(E);
}
