/*
 * Builds and drives the parameter fields of the custom-order window: pipe length, extra nozzles,
 * the two relief nozzles, and the quantity and remarks common to all kinds, of which only the
 * groups of the window's kind are visible. The fields never change the element themselves; they
 * read it through FEdycja.Element, send each edit as a named change through FEdycja.Zmien, and
 * redraw from the element with Pokaz. FWypelnianie keeps the signals raised while Pokaz sets the
 * widgets from becoming changes. FZatwierdzanie holds off redrawing while Zatwierdz commits every
 * field at once. Fields with a unit drop it when they get focus and get it back when redrawn or
 * rejected.
 */
#include "Formularz/TPolaFormularza.h"

#include "Encje/TElement.h"
#include "Helpers/FormyLiczby.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QString Srednica(int Mm) { return QString::number(Mm) + QStringLiteral(" mm"); }

// Entry 0 of Wartosci is not shown as a number; "(brak)" stands in its place, so combo position i
// matches position i in Wartosci. For example, {0, 110, 160} gives "(brak)", "110 mm", "160 mm".
QStringList ListaSrednic(const QList<int>& Wartosci) {
    QStringList l{QStringLiteral("(brak)")};
    for (int i = 1; i < Wartosci.size(); ++i) l.append(Srednica(Wartosci.at(i)));
    return l;
}

// Maps a combo position to a nozzle diameter; PozycjaKrocca is its inverse and sends any other
// diameter to position 0.
constexpr int SrednicyKroccow[] = {0, 160, 200};

int PozycjaKrocca(int Srednica) { return Srednica == 160 ? 1 : Srednica == 200 ? 2 : 0; }

// Trims, strips a trailing unit (compared without its spaces), and trims again. For example, "
// 2,50 m " becomes "2,50"; text without the unit is only trimmed.
QString BezPrzyrostka(QString Tekst, const QString& Przyrostek) {
    Tekst = Tekst.trimmed();
    if (Tekst.endsWith(Przyrostek.trimmed())) Tekst.chop(Przyrostek.trimmed().size());
    return Tekst.trimmed();
}

const QString kMetry = QStringLiteral(" m");
const QString kStopnie = QStringLiteral("°");

}  // namespace

QString TPolaFormularza::TekstDlugosci(double Metry) {
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(Metry, 'f', 2) + kMetry;
}

TPolaFormularza::TPolaFormularza(TTypFormularza Typ, TEdycjaFormularza Edycja, QWidget* Rodzic)
    : QWidget(Rodzic), FTyp(Typ), FEdycja(std::move(Edycja)) {
    // Each field goes into its group's form layout, made on first use, with the label also as its
    // accessible name. The filter installed here drives the select-all and unit handling in
    // eventFilter.
    const auto pole = [this](QGroupBox* g, const QString& etykieta, QWidget* w, const char* nazwa) {
        w->setObjectName(QLatin1String(nazwa));
        w->setAccessibleName(etykieta);
        auto* fl = qobject_cast<QFormLayout*>(g->layout());
        if (!fl) fl = new QFormLayout(g);
        fl->addRow(etykieta, w);
        w->installEventFilter(this);
    };
    auto* dlugosc = new QGroupBox(QStringLiteral("Długość rury"), this);
    FDlugosc = new QLineEdit;
    pole(dlugosc, QStringLiteral("Długość"), FDlugosc, "Dlugosc");

    auto* krocce = new QGroupBox(QStringLiteral("Dodatkowe króćce"), this);
    const QStringList srednice{QStringLiteral("(brak)"), Srednica(160), Srednica(200)};
    FKrociec1 = new QComboBox;
    FKrociec2 = new QComboBox;
    FKrociec1->addItems(srednice);
    FKrociec2->addItems(srednice);
    pole(krocce, QStringLiteral("Króćiec 1"), FKrociec1, "Krociec1");
    pole(krocce, QStringLiteral("Króciec 2"), FKrociec2, "Krociec2");

    auto* tlocz = new QGroupBox(QStringLiteral("Króciec dopływu ciśnieniowego"), this);
    FSrednicaTlocz = new QComboBox;
    FMaterialTlocz = new QComboBox;
    FKatTlocz = new QLineEdit;
    pole(tlocz, QStringLiteral("Średnica"), FSrednicaTlocz, "SrednicaTlocz");
    pole(tlocz, QStringLiteral("Materiał"), FMaterialTlocz, "MaterialTlocz");
    pole(tlocz, QStringLiteral("Kąt α (-45 : 45)°"), FKatTlocz, "KatTlocz");
    auto* graw = new QGroupBox(QStringLiteral("Króciec odpływu grawitacyjnego"), this);
    FSrednicaGraw = new QComboBox;
    FMaterialGraw = new QComboBox;
    FKatGraw = new QLineEdit;
    pole(graw, QStringLiteral("Średnica"), FSrednicaGraw, "SrednicaGraw");
    pole(graw, QStringLiteral("Materiał"), FMaterialGraw, "MaterialGraw");
    pole(graw, QStringLiteral("Kąt β (-5 : 5)°"), FKatGraw, "KatGraw");
    // The material boxes accept typed text but never add it to their list. Their inner line edit
    // gets the filter too, because that is where focus goes.
    for (QComboBox* c : {FMaterialTlocz, FMaterialGraw}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->lineEdit()->installEventFilter(this);
    }

    auto* parametry = new QGroupBox(QStringLiteral("Parametry"), this);
    FIloscSztuk = new QSpinBox;
    FIloscSztuk->setRange(1, 10000);
    FInfo = new QPlainTextEdit;
    FInfo->setTabChangesFocus(true);
    FInfo->setFixedHeight(70);
    pole(parametry, QStringLiteral("Ilość sztuk"), FIloscSztuk, "IloscSztuk");
    pole(parametry, QStringLiteral("Dodatkowe informacje"), FInfo, "DodatkoweInformacje");

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* g : {dlugosc, krocce, tlocz, graw, parametry}) l->addWidget(g);
    dlugosc->setVisible(FTyp == tfRury);
    krocce->setVisible(FTyp == tfKrocce);
    tlocz->setVisible(FTyp == tfRozprezne);
    graw->setVisible(FTyp == tfRozprezne);
    // The relief lists are filled only for tfRozprezne; for the other kinds these combos stay
    // empty.
    if (FTyp == tfRozprezne) {
        FSrednicaTlocz->addItems(ListaSrednic(TParametryNaZamowienie::SrednicyTlocz()));
        FSrednicaGraw->addItems(ListaSrednic(TParametryNaZamowienie::SrednicyGraw()));
        FMaterialTlocz->addItems(TParametryNaZamowienie::MaterialyTlocz());
        FMaterialGraw->addItems(TParametryNaZamowienie::MaterialyGraw());
    }

    // Typed values are committed when editing finishes (Enter or focus leaving). The angles are
    // limited to ±45 and ±5 degrees.
    connect(FDlugosc, &QLineEdit::editingFinished, this, &TPolaFormularza::ZatwierdzDlugosc);
    connect(FKatTlocz, &QLineEdit::editingFinished, this, [this] { ZatwierdzKat(FKatTlocz, &TParametryNaZamowienie::RozpKatKinetyTlocz, 45); });
    connect(FKatGraw, &QLineEdit::editingFinished, this, [this] { ZatwierdzKat(FKatGraw, &TParametryNaZamowienie::RozpKatKinetyGraw, 5); });
    // Enter moves on to the next field.
    for (QLineEdit* e : {FDlugosc, FKatTlocz, FKatGraw}) connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // A typed name (editingFinished) and a choice from the list (activated) both commit the
    // material; ZatwierdzMaterial ignores a repeat of the current value.
    const auto material = [this](QComboBox* c, QString TParametryNaZamowienie::*m) {
        connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this, c, m] { ZatwierdzMaterial(c, m); });
        connect(c, &QComboBox::activated, this, [this, c, m] { ZatwierdzMaterial(c, m); });
    };
    material(FMaterialTlocz, &TParametryNaZamowienie::RozpMaterialKinetyTlocz);
    material(FMaterialGraw, &TParametryNaZamowienie::RozpMaterialKinetyGraw);
    const auto wybor = [this](QComboBox* c, const char* nazwa, auto&& ustaw) {
        // activated comes only from the user, and FWypelnianie is checked as well. Each pick goes
        // through Zmien, so the fields are redrawn after it succeeds.
        connect(c, &QComboBox::activated, this, [this, nazwa, ustaw](int i) {
            if (FWypelnianie) return;
            Zmien(nazwa, [&](TElement& e) {
                ustaw(e.ParamNaZamowienie, i);
                return true;
            });
        });
    };
    // The index is clamped to 0..2 before it selects the diameter.
    wybor(FKrociec1, "Krociec1", [](TParametryNaZamowienie& p, int i) { p.SredniceKroccow[0] = SrednicyKroccow[std::clamp(i, 0, 2)]; });
    wybor(FKrociec2, "Krociec2", [](TParametryNaZamowienie& p, int i) { p.SredniceKroccow[1] = SrednicyKroccow[std::clamp(i, 0, 2)]; });
    wybor(FSrednicaTlocz, "SrednicaTlocz",
          [](TParametryNaZamowienie& p, int i) { p.RozpSrednicaKinetyTlocz = TParametryNaZamowienie::DajSrednKinTlocz(i); });
    wybor(FSrednicaGraw, "SrednicaGraw",
          [](TParametryNaZamowienie& p, int i) { p.RozpSrednicaKinetyGraw = TParametryNaZamowienie::DajSrednKinGraw(i); });
    // The quantity redraws no field.
    connect(FIloscSztuk, &QSpinBox::valueChanged, this, [this](int v) {
        // valueChanged also fires when Pokaz sets the value; FWypelnianie keeps that from becoming
        // a change. The edit goes to FEdycja directly, so no Pokaz follows it.
        if (FWypelnianie) return;
        FEdycja.Zmien("IloscSztuk", [v](TElement& e) {
            e.UstawLSztuk(v);
            return true;
        });
    });
}

// Redraws every field from the element, hidden ones included. It is skipped during Zatwierdz, so a
// redraw after one commit cannot overwrite fields not yet read. The saved flag is restored, so
// nested calls leave it as they found it.
void TPolaFormularza::Pokaz() {
    if (FZatwierdzanie) return;
    const bool bylo = FWypelnianie;
    FWypelnianie = true;
    const TElement& e = FEdycja.Element();
    const TParametryNaZamowienie& p = e.ParamNaZamowienie;
    FDlugosc->setText(TekstDlugosci(p.DajHM()));
    // The spin box shows at least 1, even for a quantity of 0 or less.
    FIloscSztuk->setValue(std::max(1, e.LSztuk()));
    // The remark is set only when it differs, so an unchanged text keeps its cursor and undo
    // history in the editor.
    if (FInfo->toPlainText() != p.Info) FInfo->setPlainText(p.Info);
    FKrociec1->setCurrentIndex(PozycjaKrocca(p.SredniceKroccow[0]));
    FKrociec2->setCurrentIndex(PozycjaKrocca(p.SredniceKroccow[1]));
    FSrednicaTlocz->setCurrentIndex(TParametryNaZamowienie::DajIndeksSredTlocz(p.RozpSrednicaKinetyTlocz));
    FSrednicaGraw->setCurrentIndex(TParametryNaZamowienie::DajIndeksSredGraw(p.RozpSrednicaKinetyGraw));
    FMaterialTlocz->setEditText(p.RozpMaterialKinetyTlocz);
    FMaterialGraw->setEditText(p.RozpMaterialKinetyGraw);
    FKatTlocz->setText(ZeStopniami(QString::number(p.RozpKatKinetyTlocz)));
    FKatGraw->setText(ZeStopniami(QString::number(p.RozpKatKinetyGraw)));
    FWypelnianie = bylo;
}

void TPolaFormularza::TylkoDoOdczytu() {
    for (QWidget* w : std::initializer_list<QWidget*>{FDlugosc, FIloscSztuk, FKrociec1, FKrociec2, FSrednicaTlocz, FMaterialTlocz,
                                                       FKatTlocz, FSrednicaGraw, FMaterialGraw, FKatGraw, FInfo})
        w->setEnabled(false);
}

void TPolaFormularza::Zmien(const char* Nazwa, const std::function<bool(TElement&)>& Zmiana) {
    // Redraws only when the change went through.
    if (FEdycja.Zmien(Nazwa, Zmiana)) Pokaz();
}

void TPolaFormularza::ZatwierdzDlugosc() {
    if (FWypelnianie || FTyp != tfRury) return;
    bool ok = false;
    // Parsed in the default locale after the " m" is dropped.
    const double m = QLocale().toDouble(BezPrzyrostka(FDlugosc->text(), kMetry), &ok);
    const double teraz = FEdycja.Element().ParamNaZamowienie.DajHM();
    // Compared as shown: leaving the field unchanged records nothing.
    if (ok && std::abs(m - teraz) > 1e-9 && m > 0.4 && m < 6)
        Zmien("Dlugosc", [m](TElement& e) {
            e.ParamNaZamowienie.UstawHM(m);
            return true;
        });
    else
        FDlugosc->setText(TekstDlugosci(teraz));
}

void TPolaFormularza::ZatwierdzKat(QLineEdit* Pole, int TParametryNaZamowienie::*Kat, int Zakres) {
    if (FWypelnianie || FTyp != tfRozprezne) return;
    bool ok = false;
    const double k = QLocale().toDouble(BezPrzyrostka(Pole->text(), kStopnie), &ok);
    const int teraz = FEdycja.Element().ParamNaZamowienie.*Kat;
    // Only whole numbers within ±Zakres that differ from the current angle are taken. With Zakres
    // 5, "3°" sets 3, while "7", or "2,5" in a Polish locale, restore the current value.
    if (ok && k != teraz && std::floor(k) == k && k >= -Zakres && k <= Zakres)
        Zmien("Kat", [Kat, k](TElement& e) {
            e.ParamNaZamowienie.*Kat = static_cast<int>(k);
            return true;
        });
    else
        Pole->setText(ZeStopniami(QString::number(teraz)));
}

void TPolaFormularza::ZatwierdzMaterial(QComboBox* Pole, QString TParametryNaZamowienie::*Material) {
    if (FWypelnianie || FTyp != tfRozprezne) return;
    const QString m = Pole->currentText();
    // Any text, empty included, is taken; only an unchanged one records nothing.
    if (m == FEdycja.Element().ParamNaZamowienie.*Material) return;
    Zmien("Material", [Material, m](TElement& e) {
        e.ParamNaZamowienie.*Material = m;
        return true;
    });
}

void TPolaFormularza::ZatwierdzInfo() {
    // Runs when focus leaves the remarks and from Zatwierdz. The text is captured into the change
    // at call time.
    if (FWypelnianie || FInfo->toPlainText() == FEdycja.Element().ParamNaZamowienie.Info) return;
    Zmien("DodatkoweInformacje", [t = FInfo->toPlainText()](TElement& e) {
        e.ParamNaZamowienie.Info = t;
        return true;
    });
}

void TPolaFormularza::Zatwierdz() {
    // Every field counts before any is redrawn.
    FZatwierdzanie = true;
    // Each commit below still records its own change, and any Pokaz reached through those changes
    // returns at once. The length and angle commits act only for their own kind.
    ZatwierdzInfo();
    ZatwierdzMaterial(FMaterialTlocz, &TParametryNaZamowienie::RozpMaterialKinetyTlocz);
    ZatwierdzMaterial(FMaterialGraw, &TParametryNaZamowienie::RozpMaterialKinetyGraw);
    ZatwierdzDlugosc();
    ZatwierdzKat(FKatTlocz, &TParametryNaZamowienie::RozpKatKinetyTlocz, 45);
    ZatwierdzKat(FKatGraw, &TParametryNaZamowienie::RozpKatKinetyGraw, 5);
    FZatwierdzanie = false;
    Pokaz();
}

bool TPolaFormularza::eventFilter(QObject* Obiekt, QEvent* E) {
    auto* pole = qobject_cast<QLineEdit*>(Obiekt);
    // Only the length and the two angle fields carry a unit.
    const bool zJednostka = pole && (pole == FDlugosc || pole == FKatTlocz || pole == FKatGraw);
    if (E->type() == QEvent::FocusIn && zJednostka) {
        // Entering drops the unit; the whole value is selected for typing over.
        pole->setText(BezPrzyrostka(pole->text(), pole == FDlugosc ? kMetry : kStopnie));
        // The selection is posted with a zero-delay timer, so it runs after the field has handled
        // the event itself.
        QTimer::singleShot(0, pole, &QLineEdit::selectAll);
    } else if (E->type() == QEvent::MouseButtonRelease && zJednostka) {
        // A click into the field already being edited selects it too: typed digits replace the value.
        QTimer::singleShot(0, pole, &QLineEdit::selectAll);
    } else if (E->type() == QEvent::FocusIn && pole) {
        // Other line edits, such as the material boxes' editors, only select all on focus.
        QTimer::singleShot(0, pole, &QLineEdit::selectAll);
    } else if (E->type() == QEvent::FocusOut && Obiekt == FInfo) {
        ZatwierdzInfo();
    }
    // No event is consumed; each one still reaches its field.
    return QWidget::eventFilter(Obiekt, E);
}
