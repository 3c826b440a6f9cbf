#pragma once
// Blocking HTTP GET into memory over libcurl, optionally through a proxy. Only http and https
// are spoken, certificates are always verified, redirects are not followed and the body is
// capped, so a hostile or broken server can neither send us elsewhere nor fill the memory.
#include "Platforma/Wyjatek.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A request that did not bring a complete 2xx answer.
class EBladInternetu : public Exception {
public:
    using Exception::Exception;
};

struct TProxyHttp {
    QString Serwer;
    int Port = 0;  // 0 leaves the proxy's default port
    // On: the credentials go with the first request; off: only when the proxy asks for them.
    bool Autentykacja = false;
    QString Uzytkownik;
    QString Haslo;
};

class THttpKlient {
public:
    // Without a proxy the connection is direct, whatever the environment says.
    std::optional<TProxyHttp> Proxy;
    int CzasPolaczeniaMs = 10000;
    int CzasCalkowityMs = 30000;
    qint64 MaksRozmiar = 16 * 1024 * 1024;

    // The body of a 2xx answer; EBladInternetu otherwise.
    QByteArray Get(const QString& Adres) const;

    // An absolute http or https address with a host.
    static bool AdresHttp(const QString& Adres);
};
