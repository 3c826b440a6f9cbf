/*
 * Creates the main window's project windows: an empty one, one on a document opened from a path,
 * and ones restored from rescue copies left behind. The restore asks about each copy in turn: a
 * declined copy is deleted, an accepted one becomes a window that takes the copy over from the
 * store, and a copy that fails to load is reported and renamed aside.
 */
#include "Projekt/TFabrykaProjektow.h"

#include "Dokumenty/TKopieRatunkowe.h"
#include "Helpers/TInterakcja.h"
#include "Platforma/Wyjatek.h"
#include "Projekt/TProjektForm.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

TOknoProjektu* TFabrykaProjektow::NowyProjekt(TKomendyProgramu& Komendy) { return new TProjektForm(nullptr, FSrodowisko, Komendy); }

TOknoProjektu* TFabrykaProjektow::OtworzProjekt(const QString& Sciezka, TKomendyProgramu& Komendy) {
    // The document is opened while the window's arguments are evaluated, so if opening throws, no
    // window is made.
    return new TProjektForm(TDokumentProjektu::Otworz(Sciezka, *FSrodowisko.Interakcja, nullptr, PracaWTle), FSrodowisko, Komendy);
}

void TFabrykaProjektow::PrzywrocPozostawione(TInterakcja& AInterakcja, TKomendyProgramu& Komendy,
                                             const std::function<void(TOknoProjektu*)>& Dodaj) {
    // Without a rescue-copy store there is nothing to offer.
    if (!FSrodowisko.Kopie) return;
    for (const QString& kopia : FSrodowisko.Kopie->Pozostawione()) {
        const QString plik = TKopieRatunkowe::PlikProjektu(kopia);
        // A copy with no project file belongs to a project that was never saved.
        const QString nazwa = plik.isEmpty() ? QStringLiteral("(nowy projekt)") : QFileInfo(plik).fileName();
        // The copy file's modification time, in the locale's short format, tells the user when it
        // was left.
        const QString kiedy = QLocale().toString(QFileInfo(kopia).lastModified(), QLocale::ShortFormat);
        if (!AInterakcja.PytanieTakNie(TKopieRatunkowe::Pytanie.arg(nazwa, kiedy), QStringLiteral("Przywracanie projektu"))) {
            // Deleting a declined copy keeps it from being asked about at the next start.
            TKopieRatunkowe::Usun(kopia);
            continue;
        }
        try {
            auto* okno = new TProjektForm(TKopieRatunkowe::Przywroc(kopia, AInterakcja), FSrodowisko, Komendy);
            okno->PrzejmijKopie(FSrodowisko.Kopie->Przejmij(kopia));
            Dodaj(okno);
        } catch (const std::exception& e) {
            // A copy that cannot be read is kept for whoever wants to look at it, but not offered again.
            const auto* w = dynamic_cast<const Exception*>(&e);
            // The program's own Exception supplies its message; any other std::exception gives
            // what() decoded from the local 8-bit encoding.
            AInterakcja.Komunikat(QStringLiteral("Nie udało się przywrócić projektu\n") + (w ? w->Message() : QString::fromLocal8Bit(e.what())),
                                  QStringLiteral("Uwaga"), TIkona::Blad);
            QFile::rename(kopia, kopia + QStringLiteral(".uszkodzona"));
        }
    }
}
