/*
 * Puts three network commands on the project window and its ribbon group: two imports that share
 * one lambda and differ only in dialog title, file filter and reader, and an export. An import
 * reads the chosen file under a wait cursor into a preview dialog, waits for the user's answer (or
 * a test hook's), keeps the chosen rules, then, inside one named command of the context, compares
 * the result with the current project and applies it. The export builds the LandXML document from
 * the project before it asks for a file, then reports the counts and any skipped wells. Errors
 * from every stage go to the log and, when there is an interaction object, to a message box.
 */
#include "Projekt/PoleceniaSieci.h"

#include "Projekt/TImportSieciForm.h"
#include "Helpers/FormyLiczby.h"
#include "Import/TImportSWMM.h"
#include "Helpers/TFormHelpers.h"
#include "Projekt/TKontekstProjektu.h"
#include "Projekt/TSrodowiskoProjektu.h"
#include "UstawieniaStale/TUstawieniaStale.h"
#include "Eksport/TEksport.h"
#include "Eksport/TEksportSieci.h"
#include "Dokumenty/TDokumentProjektu.h"
#include "Dokumenty/ZastosujSiec.h"
#include "Encje/TElemList.h"
#include "Encje/TKomunikaty.h"
#include "Encje/TProjekt.h"
#include "Encje/TStudnia.h"
#include "Encje/TypyProste.h"
#include "Helpers/NumeryIkon.h"
#include "Helpers/TInterakcja.h"
#include "Helpers/TListyIkon.h"
#include "Logi/TLog.h"
#include "Main/TPasekPracy.h"
#include "Platforma/Wyjatek.h"
#include "UstawieniaZmienne/TUstawieniaZmienne.h"
#include "Encje/LimityProjektu.h"
#include "Wstega/TWstega.h"
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

void DodajPoleceniaSieci(TKontekstProjektu& AKontekst, TGrupaWstegi& AGrupa) {
    const TSrodowiskoProjektu& srodowisko = AKontekst.Srodowisko();
    TInterakcja* interakcja = srodowisko.Interakcja;
    const TListyIkon* ikony = srodowisko.Ikony;
    // The documents folder, or an empty path when the window has no fixed settings.
    const QString folder = srodowisko.Stale ? srodowisko.Stale->FolderDokumentow : QString();
    TUstawieniaZmienne* zmienne = srodowisko.Zmienne;
    QWidget* rodzic = AKontekst.Okno();
    // Captures the interaction pointer by value, so it still works when the slots run after this
    // function has returned; it always logs and shows a box only when there is an interaction
    // object.
    auto blad = [interakcja](const QString& ATekst) {
        Log().AddError(ATekst);
        if (interakcja) interakcja->Komunikat(ATekst, QStringLiteral("Błąd"), TIkona::Blad);
    };
    // The actions are children of the window, so they live exactly as long as it does.
    auto* import = new QAction(QStringLiteral("Importuj sieć (LandXML)"), rodzic);
    import->setObjectName(QStringLiteral("actImportujSiec"));
    auto* importSwmm = new QAction(QStringLiteral("Importuj sieć (SWMM)"), rodzic);
    importSwmm->setObjectName(QStringLiteral("actImportujSiecSWMM"));
    auto* eksport = new QAction(QStringLiteral("Eksport sieci (LandXML)"), rodzic);
    eksport->setObjectName(QStringLiteral("actEksportSieci"));
    if (ikony) {
        import->setIcon(ikony->Ikona(NumeryIkon::Importuj));
        importSwmm->setIcon(ikony->Ikona(NumeryIkon::Importuj));
        eksport->setIcon(ikony->Ikona(NumeryIkon::Eksportuj));
    }
    // LandXML and SWMM networks go through one preview and one way into the project.
    auto importuj = [&AKontekst, rodzic, folder, zmienne, blad](const QString& ATytul, const QString& AFiltr, const std::function<TSiecLandXml(const QString&)>& ACzytaj) {
        Log().Add(QStringLiteral("ImportujSiec"));
        // When the WybierzPlik hook is set it replaces the file dialog; false asks for a file to
        // open.
        const QString plik = TImportSieciForm::WybierzPlik ? TImportSieciForm::WybierzPlik(false)
                                                           : QFileDialog::getOpenFileName(rodzic, ATytul, folder, AFiltr);
        // A cancelled choice gives an empty path and nothing happens.
        if (plik.isEmpty()) return;
        try {
            // The wait cursor covers reading the file and building the dialog; the inner catch
            // restores it before rethrowing, so a failed read does not leave it stuck, and the
            // outer handlers then report the error.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            std::unique_ptr<TImportSieciForm> okno;
            try {
                okno = std::make_unique<TImportSieciForm>(ACzytaj(plik), plik, &AKontekst.Dokument(), rodzic, zmienne ? &zmienne->ImportSieci : nullptr);
            } catch (...) {
                QApplication::restoreOverrideCursor();
                throw;
            }
            QApplication::restoreOverrideCursor();
            // The dialog opens at once, its wells coming in from the worker; the tests' answer
            // reads the preview once it is complete.
            bool tak = false;
            // With the Wykonanie hook set, Czekaj first lets the preview finish and then the hook
            // decides; otherwise the modal dialog does.
            if (TImportSieciForm::Wykonanie) {
                okno->Czekaj();
                tak = TImportSieciForm::Wykonanie(*okno);
            } else {
                tak = okno->exec() == QDialog::Accepted;
            }
            // A declined dialog saves nothing, not even the rules.
            if (!tak) return;
            // A network not generated whole is never put in, whatever closed the dialog.
            if (!okno->Generacja().Gotowa()) {
                AKontekst.Powiadom(QStringLiteral("Generowanie sieci nie zostało dokończone, projekt bez zmian"));
                return;
            }
            // The rules chosen are the next import's, however many wells they gave.
            if (zmienne) {
                // This runs before the empty check, so an import that yields no wells still
                // remembers its rules.
                okno->ZapamietajReguly(zmienne->ImportSieci);
                zmienne->ZapiszImportSieci();
            }
            // An empty result makes no command and so no undo step.
            if (okno->Wynik().Studnie.empty()) return;
            // A first import, a name already taken and a network already in the project all go
            // the one way: compared again with the project as it is now, then one undo step.
            // The file's coordinate system only once its network is in: a refused or stopped
            // import leaves the project as it was.
            bool wProjekcie = false;
            AKontekst.Polecenie("ImportujSiec", [&] {
                const TPorownanieSieci p = TPorownanieSieci::Porownaj(*AKontekst.Dokument().Projekt(), okno->Wynik());
                // pierwsza is the first new or changed structure; with none of those and no
                // removals the project already matches, but wProjekcie is still set so the file's
                // coordinate system is applied.
                const auto zmienia = [](const TZmianaStruktury& Z) { return Z.Stan == TStanStruktury::Nowa || Z.Stan == TStanStruktury::Zmieniona; };
                const auto pierwsza = std::find_if(p.Zmiany.begin(), p.Zmiany.end(), zmienia);
                if (pierwsza == p.Zmiany.end() && p.Liczba(TStanStruktury::Usunieta) == 0) {
                    AKontekst.Powiadom(QStringLiteral("Sieć w projekcie bez zmian"));
                    wProjekcie = true;
                    return;
                }
                // Applies the comparison together with the chosen rules, using the work bar's
                // executor.
                ZastosujSiec(AKontekst.Dokument(), p, okno->Wynik(), okno->Reguly(), AKontekst.PasekPracy()->Wykonawca());
                wProjekcie = true;
                // When only removals were applied there is no well to make current.
                if (pierwsza == p.Zmiany.end()) return;
                const TDokumentProjektu& d = AKontekst.Dokument();
                // Makes current the first project well whose network node has the same network and
                // structure as pierwsza; the loop stops at the first match.
                for (int i = 0; i < d.LiczbaStudni(); ++i)
                    if (const auto& w = d.Studnia(i)->WezelSieci(); w && w->Siec == pierwsza->Siec && w->Struktura == pierwsza->Struktura) {
                        AKontekst.UstawBiezacaStudnie(i);
                        break;
                    }
                if (p.Aktualizacja()) AKontekst.Powiadom(QStringLiteral("Sieć zaktualizowana: ") + p.Podsumowanie());
            });
            // Applied only when the network is now in the project, whether changed or found
            // identical, and only when the file gave a nonzero EPSG code.
            if (wProjekcie && okno->Siec().Epsg) AKontekst.Dokument().UstawUkladWspolrzednych(okno->Siec().Epsg);
        } catch (const Exception& e) {
            blad(e.Message());
        } catch (const std::bad_alloc&) {
            // The project is as it was: the file was read apart from it.
            blad(QStringLiteral("Nie zaimportowano sieci: za mało pamięci na odczyt pliku ") + plik);
        } catch (const std::exception& e) {
            // what() is converted with the local 8-bit codec.
            blad(QStringLiteral("Nie zaimportowano sieci: ") + QString::fromLocal8Bit(e.what()));
        } catch (...) {
            blad(QStringLiteral("Nie zaimportowano sieci: nieznany błąd"));
        }
    };
    // Each slot holds its own copy of importuj and passes its title, filter and reader.
    QObject::connect(import, &QAction::triggered, &AKontekst, [importuj] {
        importuj(QStringLiteral("Importuj sieć (LandXML)"), QStringLiteral("Sieci LandXML (*.xml *.landxml);;Wszystkie (*.*)"),
                 [](const QString& APlik) { return TImportSieci::CzytajPlik(APlik); });
    });
    QObject::connect(importSwmm, &QAction::triggered, &AKontekst, [importuj] {
        importuj(QStringLiteral("Importuj sieć (SWMM)"), QStringLiteral("Modele SWMM (*.inp);;Wszystkie (*.*)"),
                 [](const QString& APlik) { return TImportSWMM::CzytajPlik(APlik); });
    });
    QObject::connect(eksport, &QAction::triggered, &AKontekst, [&AKontekst, rodzic, folder, interakcja, blad] {
        Log().Add(QStringLiteral("EksportSieci"));
        try {
            // The export data is built before the file dialog, so a project that cannot be
            // exported fails without asking for a file.
            const TEksportSieci e = TEksportSieci::Daj(*AKontekst.Dokument().Projekt());
            // The suggested name is made from the project name, "Sieć" and the xml extension,
            // inside the documents folder.
            const QString nazwa = QDir(folder).filePath(TEksport::NazwaPlikuProjektu(AKontekst.Dokument().Projekt()->Nazwa(), QStringLiteral("Sieć"), QStringLiteral("xml")));
            const QString plik = TImportSieciForm::WybierzPlik
                                     ? TImportSieciForm::WybierzPlik(true)
                                     : QFileDialog::getSaveFileName(rodzic, QStringLiteral("Eksport sieci (LandXML)"), nazwa,
                                                                    QStringLiteral("Sieci LandXML (*.xml)"));
            if (plik.isEmpty()) return;
            TEksportSieci::Zapisz(TFormHelpers::ZRozszerzeniem(plik, QStringLiteral("xml")), e.Dokument);
            QString tekst = QStringLiteral("Zapisano sieć: studni %1, rur %2.").arg(e.LiczbaStruktur).arg(e.LiczbaRur);
            // Each skipped well is listed on its own line with its reason.
            if (!e.Pominiete.isEmpty()) {
                tekst += QStringLiteral("\n\nPominięte studnie:");
                for (const TPominietaStudnia& p : e.Pominiete) tekst += QStringLiteral("\n%1: %2").arg(p.Nazwa, p.Powod);
            }
            if (interakcja) interakcja->Komunikat(tekst, QStringLiteral("Zapisano"), TIkona::Informacja);
        } catch (const Exception& e) {
            blad(e.Message());
        }
    });
    rodzic->addAction(import);
    rodzic->addAction(importSwmm);
    rodzic->addAction(eksport);
    // Import and export get large ribbon buttons; the SWMM import gets a small one.
    AGrupa.DodajDuzy(import);
    AGrupa.DodajMaly(importSwmm);
    AGrupa.DodajDuzy(eksport);
}
