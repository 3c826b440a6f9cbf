#pragma once
// Failures of the element database; the catalogue failures the model knows come with its interface.
#include "Encje/TKatalogModelu.h"
#include "Platforma/Wyjatek.h"

// SQLite refused a statement; the message is SQLite's own.
class EBladBazy : public Exception {
public:
    using Exception::Exception;
};
