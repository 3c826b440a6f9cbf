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
    // AProgram: the executable whose running instances own their copies; empty means this one.
    explicit TKopieRatunkowe(QString AFolder, QString AProgram = QString());

    // The copies' folder inside the local folder, whether or not that ends in a separator.
    static QString FolderKopii(const QString& AFolderUzytkownika);

    const QString& Folder() const { return FFolder; }
    // A path no other window of this run uses and no file left by an earlier run holds.
    QString NowaSciezka();
    // The project as it is now, with the path of its own file beside it; the project itself
    // (file name, saved state) is untouched. Raises when the copy cannot be written.
    void Zapisz(const TDokumentProjektu& ADokument, const QString& ASciezka) const;
    // The copy and its note; nothing when there is none.
    static void Usun(const QString& ASciezka);
    // Copies found in the folder, oldest first, except those another running instance of the
    // program is still writing: those are neither offered nor removed.
    QStringList Pozostawione() const;
    // A restored copy becomes this run's own (moved under this run's name, so that a later
    // instance does not take it for a leftover); its new path, or the old one when it cannot move.
    QString Przejmij(const QString& AKopia);
    // The project's own file as noted with the copy; empty for a project never saved.
    static QString PlikProjektu(const QString& AKopia);
    // The copy opened as the project it was taken from: named after its own file, unsaved.
    static std::unique_ptr<TDokumentProjektu> Przywroc(const QString& AKopia, TInterakcja& AInterakcja);

    static const QString Pytanie;

private:
    // The process named in the copy's name is alive and runs AProgram.
    bool KopiaInnejInstancji(const QString& AKopia) const;

    QString FFolder;
    QString FProgram;
    int FNumer = 0;
};
