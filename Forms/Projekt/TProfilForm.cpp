/*
 * Shows the given profile as drawing sheets and lets the user print it or save it as PDF, DXF or
 * SVG. Its combo boxes choose the sheet format, the horizontal and vertical scales and the level
 * precision. Each change reruns Rysuj, which rebuilds FRysunek from the profile and title block
 * and replaces the sheet images. A save goes through the FZapis callback, which gets a filter, an
 * extension and a function making the file's content from the current drawing.
 */
#include "Projekt/TProfilForm.h"

#include "Raporty/TMalarzArkuszy.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// Pixels a millimetre of paper takes on screen.
constexpr double PikseliNaMm = 3;
}

TProfilForm::TProfilForm(TProfilPodluzny AProfil, TTabliczka ATabliczka, TZapis AZapis, QWidget* ARodzic)
    : QDialog(ARodzic), FProfil(std::move(AProfil)), FTabliczka(std::move(ATabliczka)), FZapis(std::move(AZapis)) {
    setObjectName(QStringLiteral("ProfilForm"));
    setWindowTitle(QStringLiteral("Profil podłużny ") + FProfil.Opis());
    auto* pion = new QVBoxLayout(this);
    auto* pasek = new QHBoxLayout;
    // The index is set before the signal is connected, so building the boxes draws nothing; each
    // later change redraws.
    const auto lista = [this, pasek](const QString& ATytul, const QStringList& APozycje, int ABiezaca) {
        auto* etykieta = new QLabel(ATytul, this);
        auto* c = new QComboBox(this);
        c->addItems(APozycje);
        c->setCurrentIndex(ABiezaca);
        c->setAccessibleName(ATytul);
        etykieta->setBuddy(c);
        pasek->addWidget(etykieta);
        pasek->addWidget(c);
        connect(c, &QComboBox::currentIndexChanged, this, &TProfilForm::Rysuj);
        return c;
    };
    // The defaults are A3, 1:500 horizontal, 1:50 vertical and levels to the centimetre.
    cbArkusz = lista(QStringLiteral("&Arkusz"), {QStringLiteral("A3"), QStringLiteral("A1"), QStringLiteral("A0")}, 0);
    cbSkalaPozioma = lista(QStringLiteral("Skala &pozioma"), {QStringLiteral("1:250"), QStringLiteral("1:500"), QStringLiteral("1:1000"), QStringLiteral("1:2000")}, 1);
    cbSkalaPionowa = lista(QStringLiteral("Skala pi&onowa"), {QStringLiteral("1:25"), QStringLiteral("1:50"), QStringLiteral("1:100"), QStringLiteral("1:200")}, 1);
    cbPoziomy = lista(QStringLiteral("&Rzędne"), {QStringLiteral("do cm"), QStringLiteral("do mm")}, 0);
    pasek->addStretch(1);
    pion->addLayout(pasek);

    auto* przewijanie = new QScrollArea(this);
    przewijanie->setWidgetResizable(true);
    przewijanie->setBackgroundRole(QPalette::Dark);
    auto* tresc = new QWidget(przewijanie);
    FArkusze = new QVBoxLayout(tresc);
    FArkusze->setAlignment(Qt::AlignHCenter);
    przewijanie->setWidget(tresc);
    pion->addWidget(przewijanie, 1);

    auto* przyciski = new QDialogButtonBox(this);
    const auto przycisk = [this, przyciski](const QString& ATekst, auto ASlot) {
        QPushButton* p = przyciski->addButton(ATekst, QDialogButtonBox::ActionRole);
        p->setAutoDefault(false);
        connect(p, &QPushButton::clicked, this, ASlot);
    };
    przycisk(QStringLiteral("&Drukuj…"), [this] { Drukuj(); });
    przycisk(QStringLiteral("Zapisz &PDF…"), [this] {
        // The content function reads FRysunek when the save runs, so it matches the sheets on
        // screen.
        FZapis(QStringLiteral("Dokument PDF (*.pdf)"), QStringLiteral("pdf"), [this] { return MalarzArkuszy::Pdf(FRysunek, windowTitle()); });
    });
    przycisk(QStringLiteral("Zapisz D&XF…"), [this] { FZapis(QStringLiteral("Rysunek DXF (*.dxf)"), QStringLiteral("dxf"), [this] { return FRysunek.Dxf(); }); });
    przycisk(QStringLiteral("Zapisz &SVG…"), [this] { FZapis(QStringLiteral("Rysunek SVG (*.svg)"), QStringLiteral("svg"), [this] { return FRysunek.Svg(); }); });
    przyciski->addButton(QStringLiteral("Zamknij"), QDialogButtonBox::RejectRole);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    pion->addWidget(przyciski);
    // Drawn once before the window shows.
    Rysuj();
    // A sheet's width on a large screen, never more than the screen.
    const QSize ekran = (ARodzic ? ARodzic->screen() : screen())->availableGeometry().size();
    // An available area of 1920x1040 gives 1400x900; 1366x728 gives 1229x655.
    resize(std::min(1400, ekran.width() * 9 / 10), std::min(900, ekran.height() * 9 / 10));
}

void TProfilForm::Rysuj() {
    // The text after the colon: "1:500" gives 500.
    const auto mianownik = [](const QComboBox* c) { return c->currentText().section(QLatin1Char(':'), 1).toInt(); };
    // A format name that is not recognised falls back to A3.
    const TFormatArkusza format = TRysunekArkuszy::FormatZTekstu(cbArkusz->currentText()).value_or(TFormatArkusza::A3);
    FRysunek = FProfil.Rysunek(FTabliczka, format, {mianownik(cbSkalaPozioma), mianownik(cbSkalaPionowa)},
                               cbPoziomy->currentIndex() == 1 ? TDokladnoscPoziomow::Milimetr : TDokladnoscPoziomow::Centymetr);
    // The old sheet labels are deleted with their layout items before the new sheets go in.
    while (QLayoutItem* i = FArkusze->takeAt(0)) {
        delete i->widget();
        delete i;
    }
    for (int a = 0; a < FRysunek.Arkusze().size(); ++a) {
        const QSizeF r = FRysunek.Arkusze()[a].Rozmiar;
        // At 3 pixels per millimetre, a 420x297 mm sheet becomes a 1260x891-pixel image.
        QImage obraz(qRound(r.width() * PikseliNaMm), qRound(r.height() * PikseliNaMm), QImage::Format_RGB32);
        QPainter p(&obraz);
        MalarzArkuszy::Rysuj(p, FRysunek, a, PikseliNaMm);
        // The painter ends before the image is copied into a pixmap.
        p.end();
        auto* l = new QLabel;
        l->setPixmap(QPixmap::fromImage(obraz));
        l->setAccessibleName(QStringLiteral("Arkusz %1 z %2").arg(a + 1).arg(FRysunek.Arkusze().size()));
        FArkusze->addWidget(l);
    }
}

void TProfilForm::Drukuj() {
    QPrinter drukarka(QPrinter::HighResolution);
    drukarka.setDocName(windowTitle());
    QPrintDialog okno(&drukarka, this);
    if (okno.exec() != QDialog::Accepted) return;
    // Prints the drawing as it now stands, with the printer chosen in the dialog.
    MalarzArkuszy::Drukuj(drukarka, FRysunek);
}
