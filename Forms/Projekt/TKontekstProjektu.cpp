#include "Projekt/TKontekstProjektu.h"

#include "Helpers/TInterakcja.h"
#include "Logi/TLog.h"
#include "Main/TPasekPracy.h"
#include "Platforma/Wyjatek.h"
#include "Projekt/TAkcjeProjektu.h"
#include "Projekt/TSrodowiskoProjektu.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <optional>

namespace {

// Long work (optimisation, reports) runs in the window's thread: the wait cursor and a status
// text are painted before it starts, so the window never sits frozen without a word.
class TPracaWToku {
public:
    TPracaWToku(QLabel* Status, const QString& Tekst) : FStatus(Status), FPoprzednia(Biezaca) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FStatus->setText(Tekst);
        // The panel takes the text's width now, not once the work is over (it showed only "P").
        if (QLayout* l = FStatus->parentWidget()->layout()) l->activate();
        FStatus->repaint();
        Biezaca = this;
    }
    ~TPracaWToku() {
        Zakoncz();
        Biezaca = FPoprzednia;
    }
    TPracaWToku(const TPracaWToku&) = delete;
    TPracaWToku& operator=(const TPracaWToku&) = delete;

    // The work is done before its command is: a window the command opens (the report preview)
    // is used without the wait cursor and the status text.
    void Zakoncz() {
        if (!FStatus) return;
        QApplication::restoreOverrideCursor();
        FStatus->clear();
        FStatus = nullptr;
    }
    static inline TPracaWToku* Biezaca = nullptr;

private:
    QLabel* FStatus;
    TPracaWToku* FPoprzednia;
};

}  // namespace

TKontekstProjektu::TKontekstProjektu(TDokumentProjektu& Dokument, const TSrodowiskoProjektu& Srodowisko, QWidget* Okno)
    : QObject(Okno), FDokument(Dokument), FSrodowisko(Srodowisko), FOkno(Okno) {}

TKontekstProjektu::~TKontekstProjektu() = default;

QString TKontekstProjektu::Nazwa() const { return FOkno->objectName(); }

int TKontekstProjektu::BiezacaStudnia() const {
    const int n = FDokument.LiczbaStudni();
    if (n == 0) return -1;
    return std::clamp(FBiezaca, 0, n - 1);
}

void TKontekstProjektu::UstawBiezacaStudnie(int Indeks) {
    if (!FDokument.Studnia(Indeks)) return;
    FBiezaca = Indeks;
    Q_EMIT BiezacaZmieniona(Indeks);
}

void TKontekstProjektu::OdswiezWszystko() {
    FDokument.WlaczHistorie();
    Q_EMIT OdswiezWidok(TOpisZmiany{TZmianaDokumentu::Projekt});
}

void TKontekstProjektu::Powiadom(const QString& Tekst) {
    Log().Add(Nazwa() + QStringLiteral(": ") + Tekst);
    FStatus->setText(Tekst);
    FPasek->Powiadom(Tekst);
}

bool TKontekstProjektu::Wolny() {
    try {
        FDokument.WymagajWolnego();
        return true;
    } catch (const EDokumentZajety& e) {
        Powiadom(e.Message());
        return false;
    }
}

void TKontekstProjektu::PracaZakonczona() {
    if (TPracaWToku::Biezaca) TPracaWToku::Biezaca->Zakoncz();
}

void TKontekstProjektu::Polecenie(const char* Nazwa, const std::function<void()>& Krok, const QString& Praca) {
    Log().Add(this->Nazwa() + QStringLiteral(": ") + QLatin1String(Nazwa));
    // The notice of an earlier command does not outlive the next one.
    FStatus->clear();
    const auto blad = [&](const QString& Tekst) {
        Log().AddError(QLatin1String(Nazwa) + QStringLiteral(": ") + Tekst);
        FSrodowisko.Interakcja->Komunikat(Tekst, QStringLiteral("Błąd"), TIkona::Blad);
    };
    try {
        std::optional<TPracaWToku> praca;
        if (!Praca.isEmpty()) praca.emplace(FStatus, Praca);
        Krok();
        return;
    } catch (const EDokumentZajety& e) {
        // Said where the user looks while the work runs, not in a box over it.
        Powiadom(e.Message());
    } catch (const EPracaPrzerwana&) {
        Log().Add(QLatin1String(Nazwa) + QStringLiteral(": przerwane"));
        FStatus->setText(QStringLiteral("Przerwano, projekt bez zmian"));
    } catch (const Exception& e) {
        blad(e.Message());
    } catch (const std::exception& e) {
        blad(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        // Whatever a command throws, the program and the project go on.
        Log().AddError(QLatin1String(Nazwa) + QStringLiteral(": nieznany błąd"));
        FSrodowisko.Interakcja->Komunikat(QStringLiteral("Polecenie nie powiodło się (nieznany błąd)."), QStringLiteral("Błąd"), TIkona::Blad);
    }
    if (FAkcje) FAkcje->Aktualizuj();
}
