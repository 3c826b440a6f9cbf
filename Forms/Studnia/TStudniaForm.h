#pragma once
// The well editor: a child window beside the project window that edits one well on a working
// copy (TDokumentStudni) with its own undo, and writes it back into the project only when the
// user saves. The window holds the ribbon with the well's fields, the commands that ask the user
// and the layout; its panels (catalogue tabs, navigation, "Studnia", "Elementy", "Dodatki",
// "Komunikaty", "Połączenia", "Wypór") each get the editor's context, not the window.
#include "Dokumenty/TDokumentStudni.h"
#include "Encje/TypyProste.h"
#include "Studnia/TKontekstEdytora.h"

#include <QMdiSubWindow>

#include <functional>
#include <memory>

class QMenu;
class QSplitter;
class QStatusBar;
class TAkcjeStudni;
class TDokumentProjektu;
class TElement;
class TPanelDodatkow;
class TPanelElementow;
class TPanelKomunikatow;
class TPanelNawigacji;
class TPanelPolaczen;
class TPanelStudni;
class TPanelWyporu;
class TPolaStudni;
class TWstega;

class TStudniaForm : public QMdiSubWindow {
    Q_OBJECT
public:
    // Edits the well AIndeks of AProjekt, or a new well named ANazwa when AIndeks is -1. Without a
    // project document nothing can be saved (the window then only checks a well). The window frees
    // itself when closed.
    TStudniaForm(TDokumentProjektu* AProjekt, int AIndeks, const QString& ANazwa, TSrodowiskoEdytora ASrodowisko,
                 QWidget* AParent = nullptr);
    ~TStudniaForm() override;

    TDokumentStudni* Dokument() const { return FDokument.get(); }
    TAkcjeStudni& Akcje() const { return *FAkcje; }
    QMenu* MenuEdytuj() const;

    // The user's commands that the panels do not own, as the ribbon, the menu and the keys run them.
    // An element of the catalogue dragged onto the stack before position APozycja (or added to
    // the accessories); custom orders go through Formularz first.
    void WstawElement(const TElement* AWzor, int APozycja);
    void ZmianaTypu(TTypStudni ATyp);
    void ZmianaKlasy(TKlasaZwienczenia AKlasa);
    // Leaves the current well for the project's well AIndeks, saving first with asking.
    void Przejdz(int AIndeks);

    // A custom-order element is filled in before it joins the well; false discards it. Until the
    // custom-order window exists every custom order is added with its defaults.
    std::function<bool(TElement& AElement, bool ANowy)> Formularz = [](TElement&, bool) { return true; };

Q_SIGNALS:
    // The window is closing (after its save question): the project window gives its quick-add
    // well the next name and refreshes. AIndeks is the well last edited, -1 when none was saved.
    void Zamknieta(TStudniaForm* AOkno, int AIndeks);

protected:
    void closeEvent(QCloseEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;

private:
    void ZbudujWstege();
    void PolaczAkcje();
    QSplitter* ZbudujPanele(QWidget* ARodzic);
    void Zmieniono(TZmianyStudni AZmiany);

    void Aktualizuj();
    void AktualizujStudnie();
    void AktualizujKomunikaty();
    void AktualizujWstege();

    // Runs one command; its failure is logged and shown, and the window goes on.
    void Wykonaj(const char* ANazwa, const std::function<void()>& AKomenda);
    void DodajElement();
    void Przebuduj();
    // AListy: 1 the elements, 2 the accessories, 3 both.
    void KasujWszystko(int AListy);
    enum class TZapis { Tak, Pytaj };
    void ZapiszStudnie(TZapis AOdpowiedz);
    void DodajDoProjektu();
    void ZapiszJakoWzorzec();

    TDokumentProjektu* FProjekt;
    std::unique_ptr<TDokumentStudni> FDokument;
    TSrodowiskoEdytora FSrodowisko;
    TAkcjeStudni* FAkcje;
    std::unique_ptr<TKontekstEdytora> FKontekst;
    bool FZamykanie = false;
    bool FPodzialUstawiony = false;

    TWstega* FWstega;
    TPolaStudni* FPola;
    TZakladkiKatalogu* FZakladki;
    TPanelNawigacji* FNawigacja;
    TPanelStudni* FStudnia;
    TPanelElementow* FElementy;
    TPanelDodatkow* FDodatki;
    TPanelKomunikatow* FKomunikaty;
    TPanelPolaczen* FPolaczenia;
    QWidget* FPanelPolaczen;
    TPanelWyporu* FWypor;
    QStatusBar* FPasekStanu;
};
