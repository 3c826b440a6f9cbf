#pragma once
// A window's control found by its object name; a missing one fails the test.
#include <QObject>
#include <gtest/gtest.h>

template <class T>
T* Kontrolka(const QObject* Okno, const char* Nazwa) {
    T* w = Okno->findChild<T*>(QLatin1String(Nazwa));
    EXPECT_NE(w, nullptr) << Nazwa;
    return w;
}
