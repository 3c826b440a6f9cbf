#pragma once
// Binary in-memory component streams. A stream is one root component: its class name, its
// component Name, its properties as (name, typed value) pairs and an end mark; nested components
// are written the same way inline. A class's own payload ("defined" property) is a byte block of
// typed values in the order the class fixes. Streams live only within one run.
//
// Property rules: a floating-point 0 or an empty text is not written and reading leaves the
// constructor's value; integers, Booleans and enumerations are always written.
#include "Platforma/TComponent.h"
#include "Platforma/Wyjatek.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <functional>

class EReadError : public Exception {
public:
    using Exception::Exception;
};

class TWriter {
public:
    explicit TWriter(QByteArray* ABufor);

    // Published properties.
    void WriteFloatProp(const char* AName, double AValue);
    void WriteStringProp(const char* AName, const QString& AValue);
    void WriteIntegerProp(const char* AName, qint64 AValue);
    void WriteBoolProp(const char* AName, bool AValue);
    void WriteEnumProp(const char* AName, int AValue);
    // A class's own payload, written by AZapis in its fixed order.
    void WriteDefined(const char* AName, const std::function<void(TWriter&)>& AZapis);

    // Plain values (inside defined payloads).
    void WriteFloat(double AValue);
    void WriteString(const QString& AValue);
    void WriteInteger(qint64 AValue);
    void WriteBool(bool AValue);
    void WriteBytes(const QByteArray& AValue);
    void WriteComponent(const TComponent* AComponent);

private:
    void Nazwa(const char* AName);
    QDataStream FStrumien;
};

class TReader {
public:
    explicit TReader(const QByteArray& ABufor);

    double ReadFloat();
    QString ReadString();
    qint64 ReadInteger();
    bool ReadBool();
    int ReadEnum();
    QByteArray ReadBytes();
    // A defined payload: AOdczyt reads its values in their fixed order.
    void ReadDefined(const std::function<void(TReader&)>& AOdczyt);
    // Reads a nested component into AInstance, or creates it by its class with AOwner when null.
    TComponent* ReadComponent(TComponent* AInstance, TComponent* AOwner);
    bool AtEnd() const { return FStrumien.atEnd(); }

private:
    char Znacznik();
    void Oczekuj(char AZnacznik);
    QDataStream FStrumien;
};

// One component written alone as a complete stream.
QByteArray ZapiszKomponent(const TComponent* AComponent);
// A component created from a complete stream (class from the stream), owned by AOwner.
TComponent* CzytajKomponent(const QByteArray& AStrumien, TComponent* AOwner);
// A complete stream read into an existing component of the same class.
void CzytajKomponentDo(const QByteArray& AStrumien, TComponent* AInstance);
