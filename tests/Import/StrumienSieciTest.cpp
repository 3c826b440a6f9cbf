// Files that are no network are refused as they stream in: a device of zeros, an attribute of
// gigabytes from a named pipe, a file past the size cap. Each read runs in a child process whose
// peak memory is measured (and which is stopped should it run away).
#include "Import/TImportSieci.h"
#include "SiecLandXml.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr long GranicaMB = 64;
constexpr long ZatrzymajMB = 1024;  // a runaway read is stopped here rather than take the machine

long PamiecMB(pid_t APid, const char* APole) {
    QFile f(QStringLiteral("/proc/%1/status").arg(APid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& w : f.readAll().split('\n'))
        if (w.startsWith(APole)) return w.mid(static_cast<int>(qstrlen(APole))).trimmed().split(' ').value(0).toLong() / 1024;
    return -1;
}

struct TOdczytWDziecku {
    bool Odmowa = false;   // ESiecLandXml
    long SzczytMB = -1;    // growth of the child's peak resident memory during the read
    bool Zatrzymany = false;
};

// Reads APlik in a child; the child's exit code carries what happened.
TOdczytWDziecku CzytajWDziecku(const QString& APlik) {
    const pid_t pid = fork();
    if (pid == 0) {
        // "5" resets the peak, so that only the read counts.
        if (FILE* f = fopen("/proc/self/clear_refs", "w")) {
            fputs("5", f);
            fclose(f);
        }
        const long przed = PamiecMB(getpid(), "VmHWM:");
        int kod = 250;
        try {
            TImportSieci::CzytajPlik(APlik);
        } catch (const ESiecLandXml&) {
            kod = 0;
        } catch (...) {
            kod = 251;
        }
        const long wzrost = PamiecMB(getpid(), "VmHWM:") - przed;
        _exit(kod == 0 ? static_cast<int>(std::clamp(wzrost, 0L, 200L)) : kod);
    }
    TOdczytWDziecku w;
    int status = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) break;
        if (PamiecMB(pid, "VmRSS:") > ZatrzymajMB) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            w.Zatrzymany = true;
            return w;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) <= 200) {
        w.Odmowa = true;
        w.SzczytMB = WEXITSTATUS(status);
    }
    return w;
}

TEST(StrumienSieci, ADeviceOfZerosIsRefusedAtItsFirstBytes) {
    const TOdczytWDziecku w = CzytajWDziecku(QStringLiteral("/dev/zero"));
    EXPECT_FALSE(w.Zatrzymany);
    EXPECT_TRUE(w.Odmowa);
    EXPECT_LT(w.SzczytMB, GranicaMB);
}

TEST(StrumienSieci, AnAttributeOfTwoGigabytesFromANamedPipeIsRefusedAtTheLengthCap) {
    QTemporaryDir tmp;
    const QByteArray fifo = (tmp.path() + QStringLiteral("/siec.xml")).toLocal8Bit();
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    const pid_t pisarz = fork();
    if (pisarz == 0) {
        // Writes as long as the reader takes; its closing end stops the writer with SIGPIPE.
        signal(SIGPIPE, SIG_DFL);
        const int fd = open(fifo.constData(), O_WRONLY);
        const QByteArray poczatek = "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Project name=\"";
        if (fd < 0 || write(fd, poczatek.constData(), poczatek.size()) != poczatek.size()) _exit(1);
        const QByteArray blok(1024 * 1024, 'x');
        for (int i = 0; i < 2048; ++i)
            if (write(fd, blok.constData(), blok.size()) != blok.size()) _exit(0);
        _exit(0);
    }
    const TOdczytWDziecku w = CzytajWDziecku(QString::fromLocal8Bit(fifo));
    kill(pisarz, SIGKILL);
    waitpid(pisarz, nullptr, 0);
    EXPECT_FALSE(w.Zatrzymany);
    EXPECT_TRUE(w.Odmowa);
    EXPECT_LT(w.SzczytMB, GranicaMB);
}

TEST(StrumienSieci, AFileBeyondTheSizeCapIsRefusedForItsSize) {
    // Small elements, each well formed, until the file is past the cap.
    QByteArray d = SiecLandXml::Plik({}, {});
    const QByteArray cechy = QByteArray("<Feature name=\"f\"/>\n").repeated(64 * 1024);
    QByteArray srodek;
    while (srodek.size() <= TImportSieci::MaksRozmiar) srodek += cechy;
    d.replace("<PipeNetworks>", srodek + "<PipeNetworks>");
    try {
        TImportSieci::Czytaj(d);
        FAIL() << "read";
    } catch (const ESiecLandXml& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Plik LandXML jest większy niż 64 MB"))) << e.Message().toStdString();
    }
}

}  // namespace
