#pragma once
// A project's child window as the main window sees it, and the factory that makes such windows.
// The project window derives from TOknoProjektu; the main window keeps the list of them, asks
// them before closing and never looks inside.
#include "Praca/TPracaWTle.h"
#include "Main/TPasekMenu.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <functional>

class QMenu;
class TInterakcja;
class TKomendyProgramu;

class TOknoProjektu : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit TOknoProjektu(QWidget* Rodzic = nullptr);

    // The project file's path; empty for a project never saved.
    virtual QString SciezkaPliku() const = 0;
    // The window's own closing question (saving on Yes). False keeps the window open: the user
    // cancelled or the save failed.
    virtual bool MoznaZamknac() = 0;
    // After the program's options changed.
    virtual void Aktualizuj() {}
    // The menu that stands in the frame's menu bar while this window is active; null for none.
    virtual QMenu* MenuOkna() const { return nullptr; }

    // The frame's menu bar, handed over when the frame takes the window; null outside a frame.
    // The window's own child windows bring their menus there too.
    TPasekMenu* PasekMenu() const { return FPasekMenu; }
    void UstawPasekMenu(TPasekMenu* APasek) { FPasekMenu = APasek; }

Q_SIGNALS:
    // The close was agreed to; the window goes at the next turn of the event loop.
    void Zamkniete(TOknoProjektu* Okno);

protected:
    // Every close goes through the question; a refused one leaves the window as it was.
    void closeEvent(QCloseEvent* E) override;

private:
    QPointer<TPasekMenu> FPasekMenu;
};

class TFabrykaOkienProjektu {
public:
    virtual ~TFabrykaOkienProjektu() = default;
    // A window with a new project. The commands are the program's, for the window's own ribbon.
    virtual TOknoProjektu* NowyProjekt(TKomendyProgramu& Komendy) = 0;
    // A window with the project of an existing file, read, completed and checked. A file that
    // can not be read raises Exception with the reason; nothing is left open then. The long part
    // goes through PracaWTle when the frame has set it.
    virtual TOknoProjektu* OtworzProjekt(const QString& Sciezka, TKomendyProgramu& Komendy) = 0;
    // The frame's worker with its progress in the status bar (empty: the work runs in place).
    TWykonawcaPracy PracaWTle;
    // After start-up: projects left unsaved by a run that ended abnormally are offered through
    // AInterakcja; each one taken back is handed to Dodaj as a window.
    virtual void PrzywrocPozostawione(TInterakcja& AInterakcja, TKomendyProgramu& Komendy,
                                      const std::function<void(TOknoProjektu*)>& Dodaj) {
        (void)AInterakcja, (void)Komendy, (void)Dodaj;
    }
};
