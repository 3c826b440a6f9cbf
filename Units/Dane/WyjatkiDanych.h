#pragma once
// Failures of the element database.
#include "Platforma/Wyjatek.h"

// An element index that the catalogue does not hold.
class EBrakElementu : public Exception {
public:
    using Exception::Exception;
};

// A write that broke a uniqueness rule (or any other rule of the schema).
class EUniqueConstraint : public Exception {
public:
    using Exception::Exception;
};

// SQLite refused a statement; the message is SQLite's own.
class EBladBazy : public Exception {
public:
    using Exception::Exception;
};
