#pragma once
// The program's icon lists in 16, 24 and 32 pixels with the greyed variants for disabled
// commands, read from the installation's pictures. Numbers are those of NumeryIkon; the message
// kinds' picture numbers index ilIkony16.
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QString>

class TListyIkon {
public:
    // A picture that is missing leaves its number empty: a button without an icon still works.
    explicit TListyIkon(const QString& FolderObrazkow);

    // Every size in the normal and the disabled mode, for actions and buttons.
    QIcon Ikona(int Numer) const;
    QPixmap Obrazek(int Rozmiar, int Numer, bool Szary = false) const;

    QHash<int, QPixmap> ilIkony16, ilIkony24, ilIkony32;
    QHash<int, QPixmap> ilIkonySz16, ilIkonySz24, ilIkonySz32;

private:
    const QHash<int, QPixmap>& Lista(int Rozmiar, bool Szary) const;
};
