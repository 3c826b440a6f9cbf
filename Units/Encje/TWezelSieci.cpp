/*
 * Turns a network node into a compact JSON object and back, for the undo snapshots. DoJson writes
 * every field under a one-letter key, nests inverts and pipes as arrays of objects, and leaves out
 * optional values that are unset and texts that are empty. ZJson reads the same keys, so any key
 * left out comes back as the field's default. Keys belong to their own object: "w" is an invert's
 * Wylot but a pipe's Sciana, and "o" is the node's or the pipe's Opis.
 */
#include "Encje/TWezelSieci.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray TWezelSieci::DoJson() const {
    QJsonArray inwerty;
    for (const TInwertSieci& i : Inwerty)
        inwerty.append(QJsonObject{{QStringLiteral("z"), i.RzednaM}, {QStringLiteral("w"), i.Wylot}, {QStringLiteral("r"), i.Rura}});
    QJsonArray rury;
    for (const TRuraSieci& r : Rury) {
        QJsonObject o{{QStringLiteral("n"), r.Nazwa},
                      {QStringLiteral("p"), r.Poczatek},
                      {QStringLiteral("k"), r.Koniec},
                      {QStringLiteral("d"), r.SrednicaM},
                      {QStringLiteral("m"), r.Material}};
        if (!r.Sciana.isEmpty()) o.insert(QStringLiteral("w"), r.Sciana);
        // Bearing and slope are written only when set, so reading can tell "none" from 0 by
        // whether the key is there.
        if (r.Kierunek) o.insert(QStringLiteral("a"), *r.Kierunek);
        if (!r.Opis.isEmpty()) o.insert(QStringLiteral("o"), r.Opis);
        if (r.Spadek) o.insert(QStringLiteral("s"), *r.Spadek);
        rury.append(o);
    }
    QJsonObject w{{QStringLiteral("s"), Siec},
                                     {QStringLiteral("t"), Struktura},
                                     {QStringLiteral("n"), PolnocM},
                                     {QStringLiteral("e"), WschodM},
                                     {QStringLiteral("c"), MaCentrum},
                                     {QStringLiteral("d"), SrednicaM},
                                     {QStringLiteral("i"), inwerty},
                                     {QStringLiteral("r"), rury},
                                     {QStringLiteral("u"), QJsonArray::fromStringList(Uwagi)},
                                     {QStringLiteral("b"), QJsonArray::fromStringList(UwagiBudowy)}};
    if (!TypSieci.isEmpty()) w.insert(QStringLiteral("y"), TypSieci);
    if (!Opis.isEmpty()) w.insert(QStringLiteral("o"), Opis);
    // Compact output has no indentation or line breaks, which keeps snapshots small.
    return QJsonDocument(w).toJson(QJsonDocument::Compact);
}

std::optional<TWezelSieci> TWezelSieci::ZJson(const QByteArray& AJson) {
    const QJsonDocument d = QJsonDocument::fromJson(AJson);
    // Empty, malformed or non-object text gives nothing. Inside a readable object, missing or
    // wrong-typed values fall back to defaults instead of failing.
    if (!d.isObject()) return std::nullopt;
    const QJsonObject o = d.object();
    TWezelSieci w;
    w.Siec = o.value(QStringLiteral("s")).toString();
    w.Struktura = o.value(QStringLiteral("t")).toString();
    w.TypSieci = o.value(QStringLiteral("y")).toString();
    w.Opis = o.value(QStringLiteral("o")).toString();
    w.PolnocM = o.value(QStringLiteral("n")).toDouble();
    w.WschodM = o.value(QStringLiteral("e")).toDouble();
    // Defaults to true, as the field does, so a text without "c" still marks the place as given.
    w.MaCentrum = o.value(QStringLiteral("c")).toBool(true);
    w.SrednicaM = o.value(QStringLiteral("d")).toDouble();
    for (const QJsonValue& v : o.value(QStringLiteral("i")).toArray()) {
        const QJsonObject i = v.toObject();
        // The brace order must follow TInwertSieci's member order: height, outlet flag, pipe name.
        w.Inwerty.append({i.value(QStringLiteral("z")).toDouble(), i.value(QStringLiteral("w")).toBool(), i.value(QStringLiteral("r")).toString()});
    }
    for (const QJsonValue& v : o.value(QStringLiteral("r")).toArray()) {
        const QJsonObject r = v.toObject();
        TRuraSieci rura;
        rura.Nazwa = r.value(QStringLiteral("n")).toString();
        rura.Poczatek = r.value(QStringLiteral("p")).toString();
        rura.Koniec = r.value(QStringLiteral("k")).toString();
        rura.SrednicaM = r.value(QStringLiteral("d")).toDouble();
        rura.Material = r.value(QStringLiteral("m")).toString();
        rura.Sciana = r.value(QStringLiteral("w")).toString();
        if (r.contains(QStringLiteral("a"))) rura.Kierunek = r.value(QStringLiteral("a")).toDouble();
        rura.Opis = r.value(QStringLiteral("o")).toString();
        if (r.contains(QStringLiteral("s"))) rura.Spadek = r.value(QStringLiteral("s")).toDouble();
        w.Rury.append(rura);
    }
    for (const QJsonValue& v : o.value(QStringLiteral("u")).toArray()) w.Uwagi.append(v.toString());
    for (const QJsonValue& v : o.value(QStringLiteral("b")).toArray()) w.UwagiBudowy.append(v.toString());
    return w;
}
