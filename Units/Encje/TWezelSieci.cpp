#include "Encje/TWezelSieci.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray TWezelSieci::DoJson() const {
    QJsonArray inwerty;
    for (const TInwertSieci& i : Inwerty)
        inwerty.append(QJsonObject{{QStringLiteral("z"), i.RzednaM}, {QStringLiteral("w"), i.Wylot}, {QStringLiteral("r"), i.Rura}});
    QJsonArray rury;
    for (const TRuraSieci& r : Rury)
        rury.append(QJsonObject{{QStringLiteral("n"), r.Nazwa},
                                {QStringLiteral("p"), r.Poczatek},
                                {QStringLiteral("k"), r.Koniec},
                                {QStringLiteral("d"), r.SrednicaM},
                                {QStringLiteral("m"), r.Material}});
    return QJsonDocument(QJsonObject{{QStringLiteral("s"), Siec},
                                     {QStringLiteral("t"), Struktura},
                                     {QStringLiteral("n"), PolnocM},
                                     {QStringLiteral("e"), WschodM},
                                     {QStringLiteral("c"), MaCentrum},
                                     {QStringLiteral("d"), SrednicaM},
                                     {QStringLiteral("i"), inwerty},
                                     {QStringLiteral("r"), rury}})
        .toJson(QJsonDocument::Compact);
}

std::optional<TWezelSieci> TWezelSieci::ZJson(const QByteArray& AJson) {
    const QJsonDocument d = QJsonDocument::fromJson(AJson);
    if (!d.isObject()) return std::nullopt;
    const QJsonObject o = d.object();
    TWezelSieci w;
    w.Siec = o.value(QStringLiteral("s")).toString();
    w.Struktura = o.value(QStringLiteral("t")).toString();
    w.PolnocM = o.value(QStringLiteral("n")).toDouble();
    w.WschodM = o.value(QStringLiteral("e")).toDouble();
    w.MaCentrum = o.value(QStringLiteral("c")).toBool(true);
    w.SrednicaM = o.value(QStringLiteral("d")).toDouble();
    for (const QJsonValue& v : o.value(QStringLiteral("i")).toArray()) {
        const QJsonObject i = v.toObject();
        w.Inwerty.append({i.value(QStringLiteral("z")).toDouble(), i.value(QStringLiteral("w")).toBool(), i.value(QStringLiteral("r")).toString()});
    }
    for (const QJsonValue& v : o.value(QStringLiteral("r")).toArray()) {
        const QJsonObject r = v.toObject();
        w.Rury.append({r.value(QStringLiteral("n")).toString(), r.value(QStringLiteral("p")).toString(), r.value(QStringLiteral("k")).toString(),
                       r.value(QStringLiteral("d")).toDouble(), r.value(QStringLiteral("m")).toString()});
    }
    return w;
}
