#pragma once
// Where a well stands in the sewer network it was imported from: the structure's network,
// centre, inner diameter, inverts and connected pipes, kept so that the network can be written
// back as it came. Lengths in metres.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

struct TInwertSieci {
    double RzednaM = 0;
    bool Wylot = false;  // flowDir "out"
    QString Rura;
    bool operator==(const TInwertSieci&) const = default;
};

struct TRuraSieci {
    QString Nazwa;
    QString Poczatek;  // structure names
    QString Koniec;
    double SrednicaM = 0;  // inner diameter
    QString Material;
    // Decided on import by the material rules: "SW" (smooth wall), "QT" (structured wall),
    // "ADAPTER" (concrete, clay, cast iron) or empty when the material told nothing.
    QString Sciana;
    // Bearing from this well's centre to the pipe's other end, degrees from north; none when
    // either centre is unknown.
    std::optional<double> Kierunek;
    QString Opis;
    // As the file gave it, written back unchanged.
    std::optional<double> Spadek;
    bool operator==(const TRuraSieci&) const = default;
};

struct TWezelSieci {
    QString Siec;       // the PipeNetwork's name
    QString Struktura;  // the structure's name in it, which pipes refer to
    QString TypSieci;   // pipeNetType ("sanitary", "storm", ...), empty when the file gave none
    QString Opis;
    double PolnocM = 0;
    double WschodM = 0;
    bool MaCentrum = true;  // the file gave the structure's place
    double SrednicaM = 0;  // the structure's inner diameter
    QVector<TInwertSieci> Inwerty;
    QVector<TRuraSieci> Rury;  // every pipe that starts or ends at the structure
    // What the import had to note about the structure (line, class, place), and what building
    // the well from its pipes noted (base, wall types, connections): a rebuild replaces only
    // the latter. The checks show both with the well.
    QStringList Uwagi;
    QStringList UwagiBudowy;
    bool operator==(const TWezelSieci&) const = default;

    // A compact text form for the undo snapshots; Z... returns nothing for text it cannot read.
    QByteArray DoJson() const;
    static std::optional<TWezelSieci> ZJson(const QByteArray& AJson);
};
