#pragma once
// Failures of the start-up sequence; the guarded block shows them and ends the run.
#include "Platforma/Wyjatek.h"

class ECanNotCreateLocalFolderException : public Exception {
public:
    using Exception::Exception;
};

class EDatabaseBackupFailure : public Exception {
public:
    using Exception::Exception;
};

class ECanNotRefreshLocalDataException : public Exception {
public:
    using Exception::Exception;
};
