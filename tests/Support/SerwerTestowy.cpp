/*
 * Serves canned HTTP answers from one background thread: the constructor binds a loopback socket
 * and starts Obsluguj, which accepts one connection at a time and hands it to Odpowiedz. The
 * answers set by Ustaw, the last request head and the request count are shared with the test
 * thread under FMutex. FStop ends the work, and every wait polls in short steps so the
 * destructor's join returns promptly.
 */
#include "SerwerTestowy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {
bool Czekaj(int Gniazdo, short Zdarzenie, int Ms) {
    pollfd p{Gniazdo, Zdarzenie, 0};
    return ::poll(&p, 1, Ms) > 0;
}

void Wyslij(int Gniazdo, const QByteArray& Dane) {
    qsizetype wyslano = 0;
    while (wyslano < Dane.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the test process.
        const ssize_t n = ::send(Gniazdo, Dane.constData() + wyslano, Dane.size() - wyslano, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client gave up, which some tests expect
        wyslano += n;
    }
}

// "GET http://host:port/a?b HTTP/1.1" and "GET /a?b HTTP/1.1" both give "/a".
QByteArray Sciezka(const QByteArray& Glowa) {
    // The target is the second word of the first line; a line without it gives empty text.
    QByteArray cel = Glowa.left(Glowa.indexOf("\r\n")).split(' ').value(1);
    const int schemat = cel.indexOf("://");
    if (schemat >= 0) {
        const int ukosnik = cel.indexOf('/', schemat + 3);
        cel = ukosnik >= 0 ? cel.mid(ukosnik) : QByteArray("/");
    }
    const int pytajnik = cel.indexOf('?');
    return pytajnik >= 0 ? cel.left(pytajnik) : cel;
}
}  // namespace

TSerwerTestowy::TSerwerTestowy() {
    FGniazdo = ::socket(AF_INET, SOCK_STREAM, 0);
    if (FGniazdo < 0) throw std::runtime_error("socket");
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads which one.
    a.sin_port = 0;
    socklen_t dl = sizeof a;
    if (::bind(FGniazdo, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(FGniazdo, 8) != 0 ||
        ::getsockname(FGniazdo, reinterpret_cast<sockaddr*>(&a), &dl) != 0)
        throw std::runtime_error("bind");
    FPort = ntohs(a.sin_port);
    // The thread starts last, after the socket and FPort are ready.
    FWatek = std::thread([this] { Obsluguj(); });
}

TSerwerTestowy::~TSerwerTestowy() {
    FStop = true;
    FWatek.join();
    ::close(FGniazdo);
}

void TSerwerTestowy::Ustaw(const QByteArray& Sciezka, const TOdpowiedz& Odpowiedz) {
    std::lock_guard<std::mutex> l(FMutex);
    FOdpowiedzi[Sciezka] = Odpowiedz;
}

QString TSerwerTestowy::Adres(const QByteArray& Sciezka) const {
    return QStringLiteral("http://127.0.0.1:%1").arg(FPort) + QString::fromLatin1(Sciezka);
}

QByteArray TSerwerTestowy::OstatnieZadanie() const {
    std::lock_guard<std::mutex> l(FMutex);
    return FOstatnie;
}

int TSerwerTestowy::LiczbaZadan() const {
    std::lock_guard<std::mutex> l(FMutex);
    return FLiczba;
}

void TSerwerTestowy::Obsluguj() {
    while (!FStop) {
        if (!Czekaj(FGniazdo, POLLIN, 20)) continue;
        const int k = ::accept(FGniazdo, nullptr, nullptr);
        if (k < 0) continue;
        Odpowiedz(k);
        ::close(k);
    }
}

void TSerwerTestowy::Odpowiedz(int Gniazdo) {
    QByteArray glowa;
    while (!FStop && !glowa.contains("\r\n\r\n")) {
        if (!Czekaj(Gniazdo, POLLIN, 20)) continue;
        char bufor[4096];
        const ssize_t n = ::recv(Gniazdo, bufor, sizeof bufor, 0);
        if (n <= 0) return;
        glowa.append(bufor, n);
    }
    TOdpowiedz o;
    {
        std::lock_guard<std::mutex> l(FMutex);
        // Keeps the request line and headers with the last header's CR LF but not the blank line;
        // any body bytes that came with the head are dropped.
        FOstatnie = glowa.left(glowa.indexOf("\r\n\r\n") + 2);
        ++FLiczba;
        const auto it = FOdpowiedzi.constFind(Sciezka(glowa));
        // A path with no answer set gets 404 with an empty body.
        if (it == FOdpowiedzi.constEnd())
            o.Kod = 404;
        else
            o = *it;
    }
    // The delay is slept in 5 ms steps that check FStop, so a long OpoznienieMs does not hold up
    // the destructor.
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::milliseconds(o.OpoznienieMs);
    while (!FStop && std::chrono::steady_clock::now() < koniec) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    QByteArray odp = "HTTP/1.1 " + QByteArray::number(o.Kod) + " X\r\nConnection: close\r\n" + o.Naglowki;
    if (!o.BezDlugosci) odp += "Content-Length: " + QByteArray::number(o.Tresc.size()) + "\r\n";
    odp += "\r\n";
    Wyslij(Gniazdo, odp + o.Tresc);
}
