/*
 * Stores components as tagged binary values over QDataStream and reads them back. Every value is
 * written after a one-byte tag, and the reader checks that tag before reading the value, so a
 * mismatch or a truncated stream raises EReadError instead of giving wrong values. A defined
 * payload is written by a nested writer into its own byte block, and the outer stream stores that
 * block with its length. On reading, the whole block is taken at once and handed to a nested
 * reader. Reading a component either fills a given instance or creates one through TClassRegistry
 * from the class name in the stream.
 */
#include "Platforma/Strumien.h"

#include <QIODevice>

namespace {
// Value tags.
constexpr char zFloat = 'F';
constexpr char zString = 'S';
constexpr char zInteger = 'I';
constexpr char zBool = 'B';
constexpr char zEnum = 'E';
constexpr char zBytes = 'Y';
constexpr char zComponent = 'C';
constexpr char zDefined = 'D';
constexpr char zKoniec = '.';
}  // namespace

// Append keeps whatever ABufor already holds and writes after it.
TWriter::TWriter(QByteArray* ABufor) : FStrumien(ABufor, QIODevice::WriteOnly | QIODevice::Append) {
    // Writer and reader both fix the same stream version, so doubles, QStrings and QByteArrays are
    // encoded the same way on both sides.
    FStrumien.setVersion(QDataStream::Qt_6_0);
}

// ReadComponent takes an empty name as the end of the property list, so a property name must not
// be empty.
void TWriter::Nazwa(const char* AName) { FStrumien << QString::fromLatin1(AName); }

void TWriter::WriteFloatProp(const char* AName, double AValue) {
    // The comparison is exact: -0.0 also counts as 0.0 and is skipped, and any nonzero value, even
    // a tiny one, is written.
    if (AValue == 0.0) return;
    Nazwa(AName);
    WriteFloat(AValue);
}

void TWriter::WriteStringProp(const char* AName, const QString& AValue) {
    if (AValue.isEmpty()) return;
    Nazwa(AName);
    WriteString(AValue);
}

// Unlike floats and texts, a zero here is still written.
void TWriter::WriteIntegerProp(const char* AName, qint64 AValue) {
    Nazwa(AName);
    WriteInteger(AValue);
}

void TWriter::WriteBoolProp(const char* AName, bool AValue) {
    Nazwa(AName);
    WriteBool(AValue);
}

void TWriter::WriteEnumProp(const char* AName, int AValue) {
    Nazwa(AName);
    FStrumien << static_cast<qint8>(zEnum) << static_cast<qint32>(AValue);
}

// AZapis writes into a separate block through its own writer. The name and tag go out only after
// AZapis returns, so an exception thrown inside it adds nothing to this stream.
void TWriter::WriteDefined(const char* AName, const std::function<void(TWriter&)>& AZapis) {
    QByteArray blok;
    {
        TWriter w(&blok);
        AZapis(w);
    }
    Nazwa(AName);
    FStrumien << static_cast<qint8>(zDefined) << blok;
}

void TWriter::WriteFloat(double AValue) { FStrumien << static_cast<qint8>(zFloat) << AValue; }
void TWriter::WriteString(const QString& AValue) { FStrumien << static_cast<qint8>(zString) << AValue; }
void TWriter::WriteInteger(qint64 AValue) { FStrumien << static_cast<qint8>(zInteger) << AValue; }
void TWriter::WriteBool(bool AValue) { FStrumien << static_cast<qint8>(zBool) << AValue; }
void TWriter::WriteBytes(const QByteArray& AValue) { FStrumien << static_cast<qint8>(zBytes) << AValue; }

// The properties are closed by an empty QString followed by the end tag. Nested components go
// through this same path, so records nest inside one another.
void TWriter::WriteComponent(const TComponent* AComponent) {
    FStrumien << static_cast<qint8>(zComponent) << AComponent->ClassName() << AComponent->Name();
    AComponent->WriteProperties(*this);
    FStrumien << QString() << static_cast<qint8>(zKoniec);
}

TReader::TReader(const QByteArray& ABufor) : FStrumien(ABufor) { FStrumien.setVersion(QDataStream::Qt_6_0); }

// The status of a QDataStream stays failed once a read fails. The value reads that follow a tag
// are therefore not checked, because the next tag read throws.
char TReader::Znacznik() {
    qint8 z = 0;
    FStrumien >> z;
    if (FStrumien.status() != QDataStream::Ok) throw EReadError(QStringLiteral("Nieoczekiwany koniec strumienia"));
    return static_cast<char>(z);
}

void TReader::Oczekuj(char AZnacznik) {
    const char z = Znacznik();
    if (z != AZnacznik)
        throw EReadError(QStringLiteral("Błędny format strumienia: oczekiwano '%1', jest '%2'").arg(QChar::fromLatin1(AZnacznik), QChar::fromLatin1(z)));
}

double TReader::ReadFloat() {
    Oczekuj(zFloat);
    double v = 0;
    FStrumien >> v;
    return v;
}

QString TReader::ReadString() {
    Oczekuj(zString);
    QString v;
    FStrumien >> v;
    return v;
}

qint64 TReader::ReadInteger() {
    Oczekuj(zInteger);
    qint64 v = 0;
    FStrumien >> v;
    return v;
}

bool TReader::ReadBool() {
    Oczekuj(zBool);
    bool v = false;
    FStrumien >> v;
    return v;
}

int TReader::ReadEnum() {
    Oczekuj(zEnum);
    qint32 v = 0;
    FStrumien >> v;
    return v;
}

QByteArray TReader::ReadBytes() {
    Oczekuj(zBytes);
    QByteArray v;
    FStrumien >> v;
    return v;
}

// The whole block is taken from the outer stream before AOdczyt runs. Values the callback leaves
// unread are skipped, and the outer stream stays aligned.
void TReader::ReadDefined(const std::function<void(TReader&)>& AOdczyt) {
    Oczekuj(zDefined);
    QByteArray blok;
    FStrumien >> blok;
    TReader r(blok);
    AOdczyt(r);
}

TComponent* TReader::ReadComponent(TComponent* AInstance, TComponent* AOwner) {
    Oczekuj(zComponent);
    QString klasa, nazwa;
    FStrumien >> klasa >> nazwa;
    if (FStrumien.status() != QDataStream::Ok) throw EReadError(QStringLiteral("Nieoczekiwany koniec strumienia"));
    // While properties are read, a newly created component is held here. If an exception is
    // thrown, it is freed, and its destructor takes it out of AOwner again.
    TOwned<TComponent> nowy;
    TComponent* c = AInstance;
    if (!c) {
        nowy.reset(TClassRegistry::Create(klasa, AOwner));
        c = nowy.get();
    } else if (c->ClassName() != klasa) {
        throw EReadError(QStringLiteral("Strumień zawiera %1, oczekiwano %2").arg(klasa, c->ClassName()));
    }
    c->SetName(nazwa);
    for (;;) {
        QString wlasciwosc;
        FStrumien >> wlasciwosc;
        if (FStrumien.status() != QDataStream::Ok) throw EReadError(QStringLiteral("Nieoczekiwany koniec strumienia"));
        if (wlasciwosc.isEmpty()) break;
        // A typed value cannot be skipped without knowing its property, so one unknown name aborts
        // the whole read.
        if (!c->ReadProperty(wlasciwosc, *this))
            throw EReadError(QStringLiteral("Nieznana właściwość %1 klasy %2").arg(wlasciwosc, klasa));
    }
    Oczekuj(zKoniec);
    // Loaded runs only after the last property and the end tag have been read.
    c->Loaded();
    // Ownership passes to the caller or to AOwner; an existing instance was never held.
    nowy.release();
    return c;
}

QByteArray ZapiszKomponent(const TComponent* AComponent) {
    QByteArray bufor;
    TWriter w(&bufor);
    w.WriteComponent(AComponent);
    return bufor;
}

// Only the first component in the stream is read. Bytes after its end tag are not checked.
TComponent* CzytajKomponent(const QByteArray& AStrumien, TComponent* AOwner) {
    TReader r(AStrumien);
    return r.ReadComponent(nullptr, AOwner);
}

// With an instance given, ReadComponent never uses the owner argument.
void CzytajKomponentDo(const QByteArray& AStrumien, TComponent* AInstance) {
    TReader r(AStrumien);
    r.ReadComponent(AInstance, nullptr);
}
