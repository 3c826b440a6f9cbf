#pragma once
// A well list from a sewer design, as a spreadsheet saves it as text: a header row naming the
// columns, then one well per row. Reading gives the parameters of each row's predefined well and
// the rows refused with their line numbers; generating tries each row through the document's
// generator so that its refusals are the rows' own too. Nothing here writes a project: the
// caller decides whether the good rows go in when some are refused.
#include "Encje/TParametryStudni.h"
#include "Platforma/TComponent.h"
#include "Platforma/Wyjatek.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>
#include <vector>

class TStudnia;

// The list as a whole cannot be read (no header, a required column missing, no rows).
class EListaStudni : public Exception {
public:
    using Exception::Exception;
};

struct TWierszListyStudni {
    int Linia = 0;  // 1-based line of the file
    TParametryStudni Parametry;
};

struct TOdrzuconyWiersz {
    int Linia = 0;
    QString Powod;
};

struct TListaStudni {
    QVector<TWierszListyStudni> Wiersze;
    QVector<TOdrzuconyWiersz> Odrzucone;  // in line order
};

class TImportListyStudni {
public:
    // Columns by name in any letter case, with Polish letters or without, blanks and punctuation
    // ignored: Nazwa (never empty), Typ, Klasa, RzTerenu and RzDna (or Wysokosc: a height in
    // metres over the default bottom level; the levels win when both are given), Ilosc
    // (optional, 1 when empty). Other columns are ignored. Separator ";", TAB or "," taken from
    // the header; cells may be quoted as spreadsheets quote them (separators, quotes and line
    // breaks inside); control characters are dropped; numbers with a decimal comma or point; UTF-8 with or
    // without a byte-order mark, else the Windows Polish code page. Empty rows are skipped.
    // Raises EListaStudni.
    static TListaStudni Czytaj(const QByteArray& ADane);
    // Read as a stream: a file whose first line names no well list is refused there, and one
    // larger than MaksRozmiar is refused at that size, so no file costs more memory than that.
    // Raises EInOutError when the file cannot be read.
    static TListaStudni CzytajPlik(const QString& ASciezka);

    // A list of the most wells a project holds is under 2 MB.
    static constexpr qint64 MaksRozmiar = 8LL * 1024 * 1024;
    static constexpr qint64 MaksDlugoscNaglowka = 64 * 1024;

    // Generates every row's well; a row the generator refuses moves to the refused rows with the
    // generator's message, so afterwards the wells match ALista.Wiersze one to one. APostep hears
    // how many rows are done after each; what it raises stops the generation and goes on.
    static std::vector<TOwned<TStudnia>> Generuj(TListaStudni& ALista, const std::function<void(int Zrobione)>& APostep = {});

    // The text of bytes in the Windows Polish code page (cp1250).
    static QString ZCp1250(const QByteArray& ADane);
    // UTF-8 (with or without a byte-order mark), else Windows-1250: how Polish files come.
    static QString Dekoduj(const QByteArray& ADane);
};
