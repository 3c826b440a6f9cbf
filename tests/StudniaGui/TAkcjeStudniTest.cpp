// The editor's commands are enabled by what the well has: a command on the stack needs elements,
// one on the accessories needs accessories, and moving rows needs the well's own order too.
#include "../Encje/ModelTestowy.h"

#include "Encje/TStudnia.h"
#include "Studnia/TAkcjeStudni.h"

#include <QAction>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct TPrzypadekAkcji {
    const char* Nazwa;
    int Elementy, Dodatki;
    bool Kolejnosc;
};

void PrintTo(const TPrzypadekAkcji& P, std::ostream* O) { *O << P.Nazwa; }

class AkcjeStudni : public ::testing::TestWithParam<TPrzypadekAkcji> {};

TEST_P(AkcjeStudni, FollowTheWellsListsAndTheGridsOrder) {
    const TPrzypadekAkcji& p = GetParam();
    TStudnia s(nullptr);
    for (int i = 0; i < p.Elementy; ++i)
        s.Elementy()->Add(NowyElement(nullptr, QStringLiteral("Rura %1").arg(i), rtRura, elTrzon, 300, 2000));
    for (int i = 0; i < p.Dodatki; ++i)
        s.Dodatki()->Add(NowyElement(nullptr, QStringLiteral("Drabinka %1").arg(i), rtDrabinka, elDodatek, 800, 800));
    QWidget okno;
    TAkcjeStudni a(nullptr, &okno);
    a.UstawDlaStudni(s, p.Kolejnosc);

    const bool e = p.Elementy > 0, d = p.Dodatki > 0;
    EXPECT_EQ(a.actKasujWszystkie->isEnabled(), e || d);
    // ("Kopiuj linię" of the stack is hidden, and a hidden action is never enabled.)
    for (const QAction* x : {a.actKasujElement, a.actKopiujElement, a.actKopiujElementy, a.actElementyWgKolejnosci, a.actWyczyscElementy,
                             a.actKolejnosc})
        EXPECT_EQ(x->isEnabled(), e) << x->objectName().toStdString();
    for (const QAction* x : {a.actPrzesunWGore, a.actPrzesunWDol}) EXPECT_EQ(x->isEnabled(), e && p.Kolejnosc) << x->objectName().toStdString();
    for (const QAction* x : {a.actKasujDodatek, a.actWyczyscDodatki, a.actKopiujDodatek, a.actKopiujLinieDodatku, a.actKopiujDodatki})
        EXPECT_EQ(x->isEnabled(), d) << x->objectName().toStdString();
    // Only a custom-order element has a window to edit it in.
    a.UstawBiezacyElement(e ? s.Elementy()->Items(0) : nullptr);
    EXPECT_FALSE(a.actEdytujFormularz->isEnabled());
    if (!e) return;
    s.Elementy()->Items(0)->UstawTypFormularza(tfRury);
    a.UstawBiezacyElement(s.Elementy()->Items(0));
    EXPECT_TRUE(a.actEdytujFormularz->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Studnie, AkcjeStudni,
                         ::testing::Values(TPrzypadekAkcji{"Pusta", 0, 0, true}, TPrzypadekAkcji{"ElementyWKolejnosci", 2, 0, true},
                                           TPrzypadekAkcji{"ElementyPosortowane", 2, 0, false},
                                           TPrzypadekAkcji{"SameDodatki", 0, 1, true}, TPrzypadekAkcji{"ElementyIDodatki", 1, 2, true}),
                         [](const ::testing::TestParamInfo<TPrzypadekAkcji>& i) { return std::string(i.param.Nazwa); });

}  // namespace
