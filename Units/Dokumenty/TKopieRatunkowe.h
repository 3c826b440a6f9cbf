#pragma once
// Recovery copies of open projects in the program's local folder. Each project window keeps one
// copy, rewritten while the project has unsaved changes and removed when the window closes
// normally or the project is saved; a copy still present at start-up was left by a run that
// ended abnormally. The user's own file is never written.
#include <QString>
#include <QStringList>
#include <memory>

class TDokumentProjektu;
class TInterakcja;

class TKopieRatunkowe {
public:
    explicit TKopieRatunkowe(QString AFolder);

    const QString& Folder() const { return FFolder; }
    // A path no other window of this run uses.
    QString NowaSciezka();
    // The project as it is now, with the path of its own file beside it; the project itself
    // (file name, saved state) is untouched. Raises when the copy cannot be written.
    void Zapisz(const TDokumentProjektu& ADokument, const QString& ASciezka) const;
    // The copy and its note; nothing when there is none.
    static void Usun(const QString& ASciezka);
    // Copies found in the folder, oldest first.
    QStringList Pozostawione() const;
    // The project's own file as noted with the copy; empty for a project never saved.
    static QString PlikProjektu(const QString& AKopia);
    // The copy opened as the project it was taken from: named after its own file, unsaved.
    static std::unique_ptr<TDokumentProjektu> Przywroc(const QString& AKopia, TInterakcja& AInterakcja);

    static const QString Pytanie;

private:
    QString FFolder;
    int FNumer = 0;
};
