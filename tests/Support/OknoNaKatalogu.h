#pragma once
// A project window's surroundings under test, on top of the catalogue documents: the Polish
// locale, the program's icons and its commands on a host widget.
#include "DokumentNaKatalogu.h"
#include "Helpers/TListyIkon.h"
#include "Wstega/TKomendyProgramu.h"

#include <QLocale>
#include <QWidget>

#include <memory>

class OknoNaKatalogu : public DokumentNaKatalogu {
protected:
    void SetUp() override {
        DokumentNaKatalogu::SetUp();
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        FIkony = std::make_unique<TListyIkon>(qEnvironmentVariable("KAMZAR_BUILD_DIR") + QStringLiteral("/Obrazki"));
        FKomendy = std::make_unique<TKomendyProgramu>(*FIkony, &FGospodarz);
    }

    QWidget FGospodarz;
    std::unique_ptr<TListyIkon> FIkony;
    std::unique_ptr<TKomendyProgramu> FKomendy;
};
