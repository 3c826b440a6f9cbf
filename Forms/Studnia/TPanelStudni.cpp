/*
 * Shows the well's height limits, its overall check signal, a catalogue drawing and its elevation,
 * and saves the elevation as SVG, PDF or DXF. Aktualizuj reads everything except the drawing from
 * the working copy's well. ResetujWyborRysunka refills the drawing chooser from the well's drawing
 * list, and the picture is loaded from the picture folder again whenever the choice or the label's
 * size changes. The save commands run through the editor's command runner. WybierzPlikRzutu and
 * WybierzPlikDXF can replace the file dialogs, which otherwise propose a name built from the
 * project and the well.
 */
#include "Studnia/TPanelStudni.h"

#include "Dokumenty/TDokumentProjektu.h"
#include "Dokumenty/TDokumentStudni.h"
#include "Eksport/TEksport.h"
#include "Encje/TElemList.h"
#include "Encje/TProjekt.h"
#include "Encje/TRysunek.h"
#include "Encje/TStudnia.h"
#include "Helpers/TInterakcja.h"
#include "Studnia/TAkcjeStudni.h"
#include "Studnia/TRzutStudni.h"
#include "Studnia/TWskaznikWysokosci.h"
#include "Wymiana/TEksportDXF.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QColor Kremowy(0xFF, 0xFB, 0xF0);

// Rounds to the nearest whole number, halves away from zero, and writes it with the locale's group
// separators: 2499.5 gives 2,500 in an English locale.
QString Calkowite(double x) { return QLocale().toString(static_cast<qlonglong>(std::llround(x))); }

// Draws a signal light: red lit for an error, amber for a warning, green for OK. Any other signal
// leaves all three dark.
QPixmap Swiatlo(TTypKomunikatu Sygnal) {
    QPixmap p(26, 66);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x20, 0x22, 0x25), 1.5));
    g.setBrush(QColor(0x3A, 0x3D, 0x42));
    g.drawRoundedRect(QRectF(1, 1, 24, 64), 6, 6);
    const QColor zgaszone(0x55, 0x58, 0x5C);
    const QColor kolory[3] = {Sygnal == tkBlad ? QColor(0xE5, 0x39, 0x35) : zgaszone,
                              Sygnal == tkOstrzezenie ? QColor(0xFF, 0xC1, 0x07) : zgaszone,
                              Sygnal == tkOK ? QColor(0x43, 0xA0, 0x47) : zgaszone};
    for (int i = 0; i < 3; ++i) {
        g.setBrush(kolory[i]);
        g.setPen(Qt::NoPen);
        // The lights are centred at 12, 33 and 54 with a radius of 8, inside the 66-pixel-high
        // housing.
        g.drawEllipse(QPointF(13, 12 + i * 21), 8, 8);
    }
    return p;
}

QLineEdit* PoleTylkoDoOdczytu(const QString& Nazwa, const QString& Podpowiedz, QWidget* Rodzic) {
    auto* p = new QLineEdit(Rodzic);
    p->setObjectName(Nazwa);
    p->setReadOnly(true);
    p->setToolTip(Podpowiedz);
    p->setAccessibleName(Podpowiedz);
    p->setAlignment(Qt::AlignRight);
    p->setMaximumWidth(64);
    return p;
}

QToolButton* Przycisk(QAction* A, QWidget* Rodzic) {
    auto* b = new QToolButton(Rodzic);
    b->setDefaultAction(A);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
}

}  // namespace

TPanelStudni::TPanelStudni(TKontekstEdytora& AKontekst, QWidget* ARodzic) : QWidget(ARodzic), K(AKontekst) {
    setObjectName(QStringLiteral("PanelStudni"));
    auto* poziom = new QHBoxLayout(this);
    poziom->setContentsMargins(2, 2, 2, 2);

    auto* pasek = new QWidget(this);
    pasek->setObjectName(QStringLiteral("PasekWysokosci"));
    pasek->setAutoFillBackground(true);
    QPalette pal = pasek->palette();
    pal.setColor(QPalette::Window, Kremowy);
    pasek->setPalette(pal);
    auto* pasekPoziom = new QHBoxLayout(pasek);
    pasekPoziom->setContentsMargins(4, 4, 4, 4);
    FWskaznik = new TWskaznikWysokosci(pasek);
    FWskaznik->setMinimumWidth(56);
    pasekPoziom->addWidget(FWskaznik);
    auto* pola = new QVBoxLayout;
    FSwiatlo = new QLabel(pasek);
    FSwiatlo->setObjectName(QStringLiteral("Sygnal"));
    FSwiatlo->setAccessibleName(QStringLiteral("Sygnał studzienki"));
    pola->addWidget(FSwiatlo, 0, Qt::AlignHCenter);
    auto* formularz = new QFormLayout;
    FHMin = PoleTylkoDoOdczytu(QStringLiteral("HMin"), QStringLiteral("Minimalna wysokość studni"), pasek);
    FHMax = PoleTylkoDoOdczytu(QStringLiteral("HMax"), QStringLiteral("Maksymalna wysokość studni"), pasek);
    FRoznMin = PoleTylkoDoOdczytu(QStringLiteral("RoznMin"), QStringLiteral("Różnica pomiędzy zakładaną wysokością a aktualną wysokością minimalną."), pasek);
    FRoznMax = PoleTylkoDoOdczytu(QStringLiteral("RoznMax"), QStringLiteral("Różnica pomiędzy zakładaną wysokością a aktualną wysokością maksymalną."), pasek);
    formularz->addRow(QStringLiteral("H min:"), FHMin);
    formularz->addRow(QStringLiteral("Różn.:"), FRoznMin);
    formularz->addRow(QStringLiteral("H max:"), FHMax);
    formularz->addRow(QStringLiteral("Różn.:"), FRoznMax);
    pola->addLayout(formularz);
    pola->addStretch(1);
    pasekPoziom->addLayout(pola);
    // The height fields scroll on a short screen rather than make the editor taller than it.
    auto* przewijanie = new QScrollArea(this);
    przewijanie->setObjectName(QStringLiteral("PrzewijaniePaskaWysokosci"));
    przewijanie->setFrameShape(QFrame::NoFrame);
    przewijanie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    przewijanie->setWidgetResizable(true);
    przewijanie->setWidget(pasek);
    // The minimum width leaves room for a vertical scrollbar beside the bar's natural width, so
    // when the scrollbar appears it does not cover the fields.
    przewijanie->setMinimumWidth(pasek->sizeHint().width() + przewijanie->verticalScrollBar()->sizeHint().width());
    przewijanie->setMinimumHeight(120);
    poziom->addWidget(przewijanie);

    // The catalogue's drawing of the well type with its choice.
    auto* rysunki = new QVBoxLayout;
    FRysunek = new QLabel(this);
    FRysunek->setObjectName(QStringLiteral("Rysunek"));
    FRysunek->setToolTip(QStringLiteral("Powiększ"));
    FRysunek->setAlignment(Qt::AlignCenter);
    FRysunek->setMinimumSize(160, 110);
    FRysunek->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    FRysunek->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #c8d0d8; }"));
    // The filter lets a click open the drawing large and a resize scale it again.
    FRysunek->installEventFilter(this);
    rysunki->addWidget(FRysunek, 1);
    auto* wybor = new QHBoxLayout;
    wybor->addWidget(new QLabel(QStringLiteral("Rysunek:"), this));
    FWyborRysunku = new QComboBox(this);
    FWyborRysunku->setObjectName(QStringLiteral("WyborRysunku"));
    FWyborRysunku->setToolTip(QStringLiteral("Przeglądaj rysunki"));
    wybor->addWidget(FWyborRysunku, 1);
    rysunki->addLayout(wybor);
    poziom->addLayout(rysunki, 2);
    // Choosing another drawing reloads the picture.
    connect(FWyborRysunku, &QComboBox::currentIndexChanged, this, [this] { AktualizujImagStudna(); });

    // The elevation of this well as it is assembled.
    auto* rzut = new QVBoxLayout;
    FRzut = new TWidokRzutu(this);
    rzut->addWidget(FRzut, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    przyciski->addWidget(Przycisk(K.Akcje.actZapiszDXF, this));
    przyciski->addWidget(Przycisk(K.Akcje.actZapiszRzut, this));
    rzut->addLayout(przyciski);
    poziom->addLayout(rzut, 3);

    connect(K.Akcje.actZapiszRzut, &QAction::triggered, this, [this] {
        K.Wykonaj("ZapiszRzut", [this] {
            // Without a chooser of its own the button asked nothing and saved nothing.
            const QString plik = WybierzPlikRzutu ? WybierzPlikRzutu()
                                                  : QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz rzut"), ProponowanyPlik("svg"),
                                                                                 QStringLiteral("Rysunek SVG (*.svg);;PDF (*.pdf)"));
            // An empty name means the dialog was cancelled, and nothing is saved or shown.
            if (!plik.isEmpty() && !ZapiszRzut(plik))
                K.Srodowisko.Interakcja->Komunikat(QStringLiteral("Nie można zapisać pliku ") + plik, QStringLiteral("Błąd"), TIkona::Blad);
        });
    });
    connect(K.Akcje.actZapiszDXF, &QAction::triggered, this, [this] {
        K.Wykonaj("ZapiszRysunekDXF", [this] {
            QString plik = WybierzPlikDXF ? WybierzPlikDXF()
                                          : QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz rysunek DXF"), ProponowanyPlik("dxf"),
                                                                         QStringLiteral("Rysunek DXF (*.dxf)"));
            if (plik.isEmpty()) return;
            // A name with no extension gets .dxf, so "S1" becomes "S1.dxf", while "S1.txt" is kept
            // as it is.
            if (QFileInfo(plik).suffix().isEmpty()) plik += QStringLiteral(".dxf");
            TEksport::ZapiszDane(plik, EksportDXF::DajStudnie(*K.Dokument.Studnia()));
        });
    });
}

void TPanelStudni::Aktualizuj() {
    const TStudnia* s = K.Dokument.Studnia();
    const double hmin = s->Hmin(), hmax = s->Hmax();
    FHMin->setText(Calkowite(hmin));
    FHMax->setText(Calkowite(hmax));
    // Each difference is a limit minus the well's intended height: an H min of 1200 and a height
    // of 1500 give -300.
    FRoznMin->setText(Calkowite(hmin - s->HStudni()));
    FRoznMax->setText(Calkowite(hmax - s->HStudni()));
    // The indicator gets the well's height in both forms the well gives, the two limits and the
    // stack's own H max.
    FWskaznik->Ustaw(s->HStudni(), s->HStudniM(), hmin, hmax, s->Elementy()->Hmax());
    FRzut->Ustaw(TRzutStudni::Zbuduj(*s));
    // The signal is kept in FSygnal as well as drawn.
    FSygnal = s->Komunikaty()->DajSygnal();
    FSwiatlo->setPixmap(Swiatlo(FSygnal));
    FSwiatlo->setToolTip(s->Komunikaty()->AsStringHint().trimmed());
}

// The order is H min, H max, then the two differences, which is not the order the form shows them
// in.
QStringList TPanelStudni::Granice() const { return {FHMin->text(), FHMax->text(), FRoznMin->text(), FRoznMax->text()}; }

bool TPanelStudni::ZapiszRzut(const QString& APlik) const {
    // A page of A4 proportions at 96 dpi, whatever the panel's size on screen.
    const TRysunekRzutu r(FRzut->Rzut(), QSizeF(794, 1123));
    // A .pdf extension in any letter case gives a PDF; any other name, with or without an
    // extension, is saved as SVG.
    return APlik.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? r.ZapiszPdf(APlik) : r.ZapiszSvg(APlik);
}

// "<project> - <well>.<ext>", as every file made from a project is proposed.
QString TPanelStudni::ProponowanyPlik(const char* ARozszerzenie) const {
    const TDokumentProjektu* p = K.Dokument.Projekt();
    // Without a project the project part of the name is empty.
    return TEksport::NazwaPlikuProjektu(p ? p->Projekt()->Nazwa() : QString(), K.Dokument.Studnia()->Nazwa(), QString::fromLatin1(ARozszerzenie));
}

void TPanelStudni::ResetujWyborRysunka() {
    const TRysunekList* r = K.Dokument.Studnia()->Rysunki;
    // The blocker stops the clear and each added item from reloading the picture; it is reloaded
    // once at the end.
    const QSignalBlocker blokada(FWyborRysunku);
    FWyborRysunku->clear();
    // With no drawing list, r is null and the chooser stays empty; each item's data is the file
    // name, resolved against the picture folder later.
    for (int i = 0; r && i < r->Count(); ++i) FWyborRysunku->addItem(r->Items(i)->Nazwa, r->Items(i)->Rysunek);
    if (FWyborRysunku->count() > 0) FWyborRysunku->setCurrentIndex(0);
    AktualizujImagStudna();
}

void TPanelStudni::AktualizujImagStudna() {
    const auto bezRysunku = [this] {
        FRysunek->clear();
        FPlikRysunku.clear();
        FRysunek->unsetCursor();
    };
    // With nothing chosen, the picture, its file and the hand cursor are all cleared.
    if (FWyborRysunku->currentIndex() < 0) return bezRysunku();
    const QString plik = QDir(K.Srodowisko.Katalog.FolderObrazkow).filePath(FWyborRysunku->currentData().toString());
    // A missing file leaves the previous picture, one that fails to load clears it.
    if (!QFileInfo::exists(plik)) return;
    const QPixmap p(plik);
    if (p.isNull()) return bezRysunku();
    FPlikRysunku = plik;
    // Scaled to the label but to no less than 160 each way, keeping its proportions; a 160 by 110
    // label therefore asks for a 160 by 160 fit.
    FRysunek->setPixmap(p.scaled(FRysunek->size().expandedTo(QSize(160, 160)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FRysunek->setCursor(Qt::PointingHandCursor);
}

bool TPanelStudni::eventFilter(QObject* AObiekt, QEvent* E) {
    // A release anywhere on the label opens the loaded file, but only when a file is loaded and
    // the program gave a viewer.
    if (AObiekt == FRysunek && E->type() == QEvent::MouseButtonRelease && !FPlikRysunku.isEmpty() && K.Srodowisko.PokazRysunek)
        K.Srodowisko.PokazRysunek(FPlikRysunku);
    // A resize loads the file again, so scaling always starts from the full picture rather than
    // from a copy that was already scaled.
    if (AObiekt == FRysunek && E->type() == QEvent::Resize) AktualizujImagStudna();
    // The events are passed on, so the label still handles them itself.
    return QWidget::eventFilter(AObiekt, E);
}
