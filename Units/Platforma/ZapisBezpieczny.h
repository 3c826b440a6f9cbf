#pragma once
// Replacing a file without ever losing it: the new content goes to a temporary copy beside the
// target, every byte is checked written and synced to the disk, and only then the copy is renamed
// over the target. Whatever fails on the way (a full disk, a quota, no rights), the old file stays
// as it was and the copy is removed.
#include <QFileDevice>
#include <QString>

namespace ZapisBezpieczny {

// Empty on success; otherwise what went wrong, in Polish, with the system's own text after it.
// APrawa, when given, are set on the copy before anything is written to it; otherwise the copy
// takes those of the file it replaces.
QString Zapisz(const QString& ASciezka, const QByteArray& ADane, QFileDevice::Permissions APrawa = {});

// Removes the temporary copies of ASciezka that a save killed before its rename left behind.
// Only names this program makes are touched.
void UsunPozostalosci(const QString& ASciezka);

}  // namespace ZapisBezpieczny
