#pragma once
// A tiny blocking HTTP server on 127.0.0.1 (an ephemeral port) running in its own thread:
// one connection at a time, one request per connection, canned answers by path. It also
// answers requests made to it as a proxy (absolute address in the request line).
#include <QByteArray>
#include <QMap>
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

class TSerwerTestowy {
public:
    struct TOdpowiedz {
        int Kod = 200;
        QByteArray Tresc;
        QByteArray Naglowki;        // extra header lines, each ended by CR LF
        bool BezDlugosci = false;   // no Content-Length: the end of the body is the closed connection
        int OpoznienieMs = 0;       // silence before the answer
    };

    TSerwerTestowy();
    ~TSerwerTestowy();
    TSerwerTestowy(const TSerwerTestowy&) = delete;
    TSerwerTestowy& operator=(const TSerwerTestowy&) = delete;

    void Ustaw(const QByteArray& Sciezka, const TOdpowiedz& Odpowiedz);
    int Port() const { return FPort; }
    QString Adres(const QByteArray& Sciezka) const;
    // The head (request line and headers) of the last request, and how many came.
    QByteArray OstatnieZadanie() const;
    int LiczbaZadan() const;

private:
    void Obsluguj();
    void Odpowiedz(int Gniazdo);

    int FGniazdo = -1;
    int FPort = 0;
    std::atomic<bool> FStop{false};
    mutable std::mutex FMutex;
    QMap<QByteArray, TOdpowiedz> FOdpowiedzi;
    QByteArray FOstatnie;
    int FLiczba = 0;
    std::thread FWatek;
};
