#pragma once
#include <exception>

class TInterakcja;

class TExceptionHandler {
public:
    TExceptionHandler() = delete;
    static constexpr int KodBleduStartu = 1;
    // Logs the failure, shows it in an error box and returns the exit code that ends the run.
    // Known start-up failures show their message; anything else shows "Nieznany błąd".
    static int ShowMessageAndCloseApplication(const std::exception& E, TInterakcja& Interakcja);
};
