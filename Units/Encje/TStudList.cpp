#include "Encje/TStudList.h"

#include "Platforma/Strumien.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <limits>

namespace {
TRejestracjaKlasy<TStudList> rejestracja("TStudList");
}

TStudList::TStudList(TComponent* AOwner, bool AZapisywalna) : TListaPamietana(AOwner, AZapisywalna, "TStudList") {}

void TStudList::UstawItems(int AIndex, TStudnia* AStudnia) {
    TListaPamietana::UstawItems(AIndex, AStudnia);
}

int TStudList::Add(TStudnia* AStudnia) {
    // An owner-less well joins the owner chain, or its elements would find no project to price them.
    if (AStudnia && !AStudnia->Owner()) InsertComponent(AStudnia);
    // Remembered with the well, so that an undo snapshot of the list carries the name.
    FOstatnioDodanaNazwaStudzienki = AStudnia->Nazwa();
    return TListaPamietana::Add(AStudnia);
}

// The name sequence survives an undo: a restored list would otherwise propose "1".
void TStudList::WriteProperties(TWriter& W) const {
    TListaPamietana::WriteProperties(W);
    W.WriteStringProp("SOstatnioDodanaNazwaStudzienki", FOstatnioDodanaNazwaStudzienki);
}

bool TStudList::ReadProperty(const QString& APropName, TReader& R) {
    if (APropName != QLatin1String("SOstatnioDodanaNazwaStudzienki")) return TListaPamietana::ReadProperty(APropName, R);
    FOstatnioDodanaNazwaStudzienki = R.ReadString();
    return true;
}

void TStudList::UstawStudnie(const QList<TStudnia*>& AStudnie) {
    QList<TComponent*> l;
    l.reserve(AStudnie.size());
    for (TStudnia* s : AStudnie) {
        if (s->Owner() != this) InsertComponent(s);
        l.append(s);
    }
    Zastap(l);
}

TAutoNazwa& TStudList::DajNazweNastepnejStudzienki() {
    const QString& ostatnia = FOstatnioDodanaNazwaStudzienki;
    if (Count() == 0 && ostatnia.isEmpty()) {
        if (FAutoNazwa.Prefix.isEmpty()) FAutoNazwa.Prefix = QStringLiteral("S");
        FAutoNazwa.Numer = 1;
        return FAutoNazwa;
    }
    static const QRegularExpression cyfry(QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch m = cyfry.match(ostatnia);
    if (!m.hasMatch()) {
        FAutoNazwa.Numer = 1;
        FAutoNazwa.Prefix = ostatnia;
        FAutoNazwa.Sufix.clear();
        return FAutoNazwa;
    }
    bool ok = false;
    const qint64 wartosc = m.captured(1).toLongLong(&ok);
    if (ok && wartosc < std::numeric_limits<qint64>::max()) {
        FAutoNazwa.Numer = wartosc + 1;
        FAutoNazwa.Prefix = ostatnia.left(m.capturedStart(1));
    } else {
        // Digits beyond any counter: keep them as text and start a new counter after them.
        FAutoNazwa.Numer = 1;
        FAutoNazwa.Prefix = ostatnia.left(m.capturedEnd(1));
    }
    FAutoNazwa.Sufix = ostatnia.mid(m.capturedEnd(1));
    return FAutoNazwa;
}

QString TStudList::DajWolnaNazweKopii(const QString& ANazwa) const {
    QSet<QString> zajete;
    zajete.reserve(Count());
    for (int i = 0; i < Count(); ++i) zajete.insert(Items(i)->Nazwa());
    // A numbered name continues its sequence; nine digits keep the counter far from overflow.
    static const QRegularExpression numer(QStringLiteral("^(\\D*)(\\d{1,9})$"));
    if (const QRegularExpressionMatch m = numer.match(ANazwa); m.hasMatch()) {
        const QString prefiks = m.captured(1);
        const qsizetype cyfry = m.captured(2).size();
        for (qint64 n = m.captured(2).toLongLong() + 1;; ++n) {
            const QString t = prefiks + QStringLiteral("%1").arg(n, static_cast<int>(cyfry), 10, QLatin1Char('0'));
            if (!zajete.contains(t)) return t;
        }
    }
    static const QRegularExpression kopia(QStringLiteral("^(.*) \\((\\d{1,9})\\)$"));
    QString podstawa = ANazwa;
    qint64 n = 2;
    if (const QRegularExpressionMatch m = kopia.match(ANazwa); m.hasMatch()) {
        podstawa = m.captured(1);
        n = std::max<qint64>(2, m.captured(2).toLongLong() + 1);
    }
    for (;; ++n) {
        const QString t = QStringLiteral("%1 (%2)").arg(podstawa).arg(n);
        if (!zajete.contains(t)) return t;
    }
}
