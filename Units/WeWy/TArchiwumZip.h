#pragma once
// The single-entry zip container of project files, built and read in memory, and the file write
// that replaces a target only once the new content is complete on disk.
#include "Platforma/Wyjatek.h"

#include <QByteArray>
#include <QString>

// A project file that cannot be read or written; the message is meant for the user.
class EPlikProjektu : public EInOutError {
public:
    using EInOutError::EInOutError;
};

namespace ArchiwumZip {

// Larger entries are refused before they are inflated: no real project comes near it.
constexpr qint64 MaksRozmiarWpisu = 64LL * 1024 * 1024;
// The archive itself is read whole, so it is capped too.
constexpr qint64 MaksRozmiarArchiwum = 64LL * 1024 * 1024;

// A zip archive holding ATresc as the one deflated entry ANazwa.
QByteArray Spakuj(const QString& ANazwa, const QByteArray& ATresc);

// The content of entry ANazwa (looked up by that exact name; other entries are ignored).
// EPlikProjektu when the bytes are not a zip, the entry is missing, damaged or too large.
QByteArray CzytajWpis(const QByteArray& AArchiwum, const QString& ANazwa, qint64 AMaksRozmiar = MaksRozmiarWpisu);

// The whole file, refused when larger than MaksRozmiarArchiwum.
QByteArray CzytajPlik(const QString& ASciezka);

// Writes into a temporary file beside the target and renames it over the target only after the
// data is flushed; any failure leaves the previous file as it was.
void ZapiszPlikBezpiecznie(const QString& ASciezka, const QByteArray& ADane);

}  // namespace ArchiwumZip
