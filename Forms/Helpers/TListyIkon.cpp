/*
 * Loads each icon number in three sizes, normal and greyed, from the pictures folder into six
 * hashes, and serves them by size and number. Lista picks a hash by rounding the asked size up to
 * 16, 24 or 32. Ikona gathers every size of one number into one QIcon.
 */
#include "Helpers/TListyIkon.h"

#include "Helpers/NumeryIkon.h"

#include <QDir>

TListyIkon::TListyIkon(const QString& FolderObrazkow) {
    const QDir folder(FolderObrazkow);
    // The pair at index i is filled with the files of the size at index i of NumeryIkon::Rozmiary.
    const std::pair<QHash<int, QPixmap>*, QHash<int, QPixmap>*> listy[] = {
        {&ilIkony16, &ilIkonySz16}, {&ilIkony24, &ilIkonySz24}, {&ilIkony32, &ilIkonySz32}};
    for (int i = 0; i < 3; ++i) {
        const int rozmiar = NumeryIkon::Rozmiary[i];
        for (const int numer : NumeryIkon::Wszystkie) {
            const QPixmap zwykly(folder.filePath(NumeryIkon::PlikIkony(rozmiar, numer, false)));
            const QPixmap szary(folder.filePath(NumeryIkon::PlikIkony(rozmiar, numer, true)));
            if (!zwykly.isNull()) listy[i].first->insert(numer, zwykly);
            if (!szary.isNull()) listy[i].second->insert(numer, szary);
        }
    }
}

// Sizes round up: 20 gives the 24 lists, 0 or a negative size the 16 lists, and anything over 24
// the 32 lists.
const QHash<int, QPixmap>& TListyIkon::Lista(int Rozmiar, bool Szary) const {
    if (Rozmiar <= 16) return Szary ? ilIkonySz16 : ilIkony16;
    if (Rozmiar <= 24) return Szary ? ilIkonySz24 : ilIkony24;
    return Szary ? ilIkonySz32 : ilIkony32;
}

// A number with no picture in that list gives a null QPixmap.
QPixmap TListyIkon::Obrazek(int Rozmiar, int Numer, bool Szary) const { return Lista(Rozmiar, Szary).value(Numer); }

// A size or mode whose picture is missing is simply not added to the icon.
QIcon TListyIkon::Ikona(int Numer) const {
    QIcon ikona;
    for (const int rozmiar : NumeryIkon::Rozmiary) {
        const QPixmap zwykly = Obrazek(rozmiar, Numer, false);
        const QPixmap szary = Obrazek(rozmiar, Numer, true);
        if (!zwykly.isNull()) ikona.addPixmap(zwykly, QIcon::Normal);
        if (!szary.isNull()) ikona.addPixmap(szary, QIcon::Disabled);
    }
    return ikona;
}
