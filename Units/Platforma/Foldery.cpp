/*
 * Gives the user's folders and the file operations the program needs. Each operation uses the
 * std::filesystem overloads taking an error_code, so none of them throws; a QString goes through
 * UTF-16 to fs::path. Results are booleans or paths, and an empty path gives false.
 */
#include "Platforma/Foldery.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace Foldery {

namespace {
fs::path sciezka(const QString& p) { return fs::path(p.toStdU16String()); }

// Strips trailing separators but keeps a lone "/": "/home/u//" becomes "/home/u".
QString bezSeparatora(QString p) {
    while (p.size() > 1 && (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\')))) p.chop(1);
    return p;
}
}  // namespace

QString FolderDanychUzytkownika() {
    return bezSeparatora(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

QString FolderDokumentow() {
    QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (d.isEmpty()) d = QDir::homePath();
    return bezSeparatora(d);
}

QString FolderTymczasowy() {
    QString t = qEnvironmentVariable("TEMP");
    if (t.isEmpty()) t = qEnvironmentVariable("TMP");
    if (t.isEmpty()) t = QStringLiteral("/tmp");
    // The variable's value is returned as it is, trailing separator included.
    return t;
}

QString ZSeparatorem(const QString& path) {
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))) return path;
    return path + QLatin1Char('/');
}

bool Istnieje(const QString& path) {
    std::error_code ec;
    return !path.isEmpty() && fs::exists(sciezka(path), ec);
}

bool IstniejeFolder(const QString& path) {
    std::error_code ec;
    return !path.isEmpty() && fs::is_directory(sciezka(path), ec);
}

bool UtworzFolder(const QString& path) {
    if (path.isEmpty()) return false;
    std::error_code ec;
    // The result is ignored; existence afterwards decides, so a folder that already existed counts
    // as success.
    fs::create_directory(sciezka(path), ec);
    return IstniejeFolder(path);
}

bool KopiujPlik(const QString& from, const QString& to) {
    std::error_code ec;
    // With copy_options::none the copy fails when the target exists.
    return fs::copy_file(sciezka(from), sciezka(to), fs::copy_options::none, ec) && !ec;
}

bool PrzeniesPlik(const QString& from, const QString& to) {
    std::error_code ec;
    // Refuses an existing target, so rename never replaces it.
    if (fs::exists(sciezka(to), ec)) return false;
    fs::rename(sciezka(from), sciezka(to), ec);
    if (!ec) return true;
    // Across file systems rename fails: copy, then remove the source.
    ec.clear();
    if (!fs::copy_file(sciezka(from), sciezka(to), fs::copy_options::none, ec) || ec) return false;
    fs::remove(sciezka(from), ec);
    return !ec;
}

bool UsunFolder(const QString& path) {
    if (path.isEmpty()) return false;
    std::error_code ec;
    if (!fs::exists(sciezka(path), ec)) return false;
    fs::remove_all(sciezka(path), ec);
    // Succeeds only when the folder is really gone afterwards.
    return !ec && !fs::exists(sciezka(path), ec);
}

bool LezyWewnatrz(const QString& path, const QString& parent) {
    if (path.isEmpty() || parent.isEmpty()) return false;
    const QString p = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString r = QDir::cleanPath(QFileInfo(parent).absoluteFilePath());
    if (p == r) return false;
    // The trailing '/' keeps "/a/bc" from counting as inside "/a/b".
    const QString prefix = r.endsWith(QLatin1Char('/')) ? r : r + QLatin1Char('/');
    return p.startsWith(prefix);
}

}  // namespace Foldery
