/*
 * Fetches a URL into memory through one libcurl easy handle per call. Get checks the address, sets
 * protocols, certificate checks, timeouts and the size cap, and routes the proxy through
 * AdresProxy or switches it off. The body collects in a TOdbior through Zapisz. Each failure ends
 * in an EBladInternetu: too large, a timeout, a curl error or a status outside 2xx.
 */
#include "Internet/THttpKlient.h"

#include <QUrl>
#include <curl/curl.h>

#include <memory>

namespace {
// Used for both the request and redirect protocols.
const char* const kProtokoly = "http,https";

// The body as received. Przekroczony records that a chunk would have passed Limit, which tells the
// cap apart from other write failures.
struct TOdbior {
    QByteArray Dane;
    qint64 Limit = 0;
    bool Przekroczony = false;
};

size_t Zapisz(char* Dane, size_t Rozmiar, size_t Ile, void* Cel) {
    auto* o = static_cast<TOdbior*>(Cel);
    const qint64 n = static_cast<qint64>(Rozmiar * Ile);
    // Checked before appending, so the body never exceeds Limit. With 100 bytes left under the
    // limit, a 4096-byte chunk is refused whole.
    if (o->Dane.size() + n > o->Limit) {
        o->Przekroczony = true;
        return 0;  // curl stops the transfer
    }
    o->Dane.append(Dane, n);
    return static_cast<size_t>(n);
}

bool SchematHttp(const QUrl& Url) {
    const QString s = Url.scheme();
    return s == QLatin1String("http") || s == QLatin1String("https");
}

// A proxy written without a scheme is an HTTP proxy; any other scheme is refused.
QByteArray AdresProxy(const QString& Serwer) {
    const QString s = Serwer.trimmed();
    if (s.isEmpty()) throw EBladInternetu(QStringLiteral("Nie podano serwera proxy"));
    const QString pelny = s.contains(QLatin1String("://")) ? s : QStringLiteral("http://") + s;
    const QUrl url(pelny);
    if (!url.isValid() || !SchematHttp(url) || url.host().isEmpty())
        throw EBladInternetu(QStringLiteral("Nieobsługiwany adres serwera proxy: ") + s);
    return pelny.toUtf8();
}

void Ustaw(CURL* c, CURLoption Opcja, long Wartosc) { curl_easy_setopt(c, Opcja, Wartosc); }
void Ustaw(CURL* c, CURLoption Opcja, const QByteArray& Wartosc) { curl_easy_setopt(c, Opcja, Wartosc.constData()); }
}  // namespace

bool THttpKlient::AdresHttp(const QString& Adres) {
    const QUrl url(Adres.trimmed());
    return url.isValid() && SchematHttp(url) && !url.host().isEmpty();
}

QByteArray THttpKlient::Get(const QString& Adres) const {
    if (!AdresHttp(Adres)) throw EBladInternetu(QStringLiteral("Nieobsługiwany adres: ") + Adres);
    // The handle is cleaned up on every exit, thrown exceptions included.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> uchwyt(curl_easy_init(), &curl_easy_cleanup);
    if (!uchwyt) throw EBladInternetu(QStringLiteral("Nie można utworzyć połączenia HTTP"));
    CURL* c = uchwyt.get();

    // curl copies every text option, so the buffers only have to outlive the setopt calls.
    const QByteArray url = QUrl(Adres.trimmed()).toEncoded();
    TOdbior odbior;
    odbior.Limit = MaksRozmiar;
    // Zeroed so that the test before the message can tell whether curl wrote a description.
    char bladCurl[CURL_ERROR_SIZE] = {};

    Ustaw(c, CURLOPT_URL, url);
    Ustaw(c, CURLOPT_PROTOCOLS_STR, QByteArray(kProtokoly));
    Ustaw(c, CURLOPT_REDIR_PROTOCOLS_STR, QByteArray(kProtokoly));
    // A 3xx answer therefore fails at the status check below.
    Ustaw(c, CURLOPT_FOLLOWLOCATION, 0L);
    Ustaw(c, CURLOPT_SSL_VERIFYPEER, 1L);
    Ustaw(c, CURLOPT_SSL_VERIFYHOST, 2L);
    Ustaw(c, CURLOPT_NOSIGNAL, 1L);
    Ustaw(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(CzasPolaczeniaMs));
    Ustaw(c, CURLOPT_TIMEOUT_MS, static_cast<long>(CzasCalkowityMs));
    // Lets curl refuse early when the server announces a larger size; Zapisz catches bodies that
    // announce nothing.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MaksRozmiar));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Zapisz);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &odbior);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, bladCurl);

    if (Proxy) {
        Ustaw(c, CURLOPT_PROXY, AdresProxy(Proxy->Serwer));
        if (Proxy->Port > 0) Ustaw(c, CURLOPT_PROXYPORT, static_cast<long>(Proxy->Port));
        // An empty exclusion list sends every host through the proxy.
        Ustaw(c, CURLOPT_NOPROXY, QByteArray(""));
        if (!Proxy->Uzytkownik.isEmpty() || !Proxy->Haslo.isEmpty()) {
            Ustaw(c, CURLOPT_PROXYUSERNAME, Proxy->Uzytkownik.toUtf8());
            Ustaw(c, CURLOPT_PROXYPASSWORD, Proxy->Haslo.toUtf8());
            // Basic sends the credentials at once; CURLAUTH_ANY lets curl choose a scheme when the
            // proxy asks.
            Ustaw(c, CURLOPT_PROXYAUTH, static_cast<long>(Proxy->Autentykacja ? CURLAUTH_BASIC : CURLAUTH_ANY));
        }
    } else {
        // An empty proxy also ignores http_proxy and friends of the environment.
        Ustaw(c, CURLOPT_PROXY, QByteArray(""));
    }

    const CURLcode wynik = curl_easy_perform(c);
    // Checked first, because a write that Zapisz stops comes back from curl as a generic write
    // error.
    if (odbior.Przekroczony || wynik == CURLE_FILESIZE_EXCEEDED)
        throw EBladInternetu(QStringLiteral("Odpowiedź serwera %1 jest większa niż %2 bajtów").arg(Adres).arg(MaksRozmiar));
    if (wynik == CURLE_OPERATION_TIMEDOUT)
        throw EBladInternetu(QStringLiteral("Przekroczono czas oczekiwania na odpowiedź serwera %1").arg(Adres));
    if (wynik != CURLE_OK) {
        // curl's own detail when it wrote one, otherwise the generic text for the code.
        const QString opis = bladCurl[0] ? QString::fromUtf8(bladCurl) : QString::fromUtf8(curl_easy_strerror(wynik));
        throw EBladInternetu(QStringLiteral("Błąd połączenia z %1: %2").arg(Adres, opis));
    }
    long kod = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &kod);
    // Any status outside 200-299 fails, including a redirect such as 301.
    if (kod < 200 || kod > 299)
        throw EBladInternetu(QStringLiteral("Serwer %1 odpowiedział kodem HTTP %2").arg(Adres).arg(kod));
    return odbior.Dane;
}
