#pragma once
// Shell folders and file operations of the platform. None of these raise: failures are
// their false or empty results.
#include <QString>

namespace Foldery {

// The user's application-data folder (XDG data folder), without a trailing separator.
QString FolderDanychUzytkownika();
// The user's documents folder, without a trailing separator.
QString FolderDokumentow();
// TEMP, then TMP, then /tmp.
QString FolderTymczasowy();

// Appends "/" unless the path is empty or already ends in a separator.
QString ZSeparatorem(const QString& path);

bool Istnieje(const QString& path);
bool IstniejeFolder(const QString& path);
// One folder level; true when it exists afterwards.
bool UtworzFolder(const QString& path);
// Never overwrites: false when the target exists.
bool KopiujPlik(const QString& from, const QString& to);
bool PrzeniesPlik(const QString& from, const QString& to);
bool UsunFolder(const QString& path);
// True when path lies strictly below parent, after making both absolute and clean.
bool LezyWewnatrz(const QString& path, const QString& parent);

}  // namespace Foldery
