#pragma once
// Replacing a file without ever losing it: the new content goes to a temporary copy beside the
// target, every byte is checked written and synced to the disk, and only then the copy is renamed
// over the target and the folder synced. Whatever fails on the way (a full disk, a quota, no
// rights), the old file stays as it was and the copy is removed. A symbolic link is written
// through to its target; a file nobody may write is refused.
#include <QFileDevice>
#include <QString>

namespace ZapisBezpieczny {

// Empty on success; otherwise what went wrong, in Polish, with the system's own text after it.
// APrawa, when given, are set on the copy before anything is written to it; otherwise the copy
// takes those of the file it replaces.
QString Zapisz(const QString& ASciezka, const QByteArray& ADane, QFileDevice::Permissions APrawa = {});

// The file a write to ASciezka replaces: the path itself, or the end of its chain of symbolic
// links. Empty (with the reason in ABlad) for a chain that loops.
QString Cel(const QString& ASciezka, QString* ABlad = nullptr);

// Removes the temporary copies of ASciezka that a save killed before its rename left behind.
// Only names this program makes are touched, and never a copy another live save is writing.
void UsunPozostalosci(const QString& ASciezka);

}  // namespace ZapisBezpieczny
