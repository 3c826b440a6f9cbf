#pragma once
// Base of every failure the program raises: one message text, shown to the user as is.
#include <QByteArray>
#include <QString>
#include <exception>

class Exception : public std::exception {
public:
    explicit Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }
    // No portable stack traces here: the text stays empty, as when the platform supplies none.
    virtual QString StackTrace() const { return {}; }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// Text that is not a value of the expected kind (dates, numbers, codes).
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A file could not be read or written.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};
