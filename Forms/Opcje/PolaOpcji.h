#pragma once
// A switch or a labelled text field as the options pages add them: named for the tests and the
// screen reader.
#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

inline QCheckBox* PoleOpcji(QLayout* L, const QString& Tekst, const char* Nazwa) {
    auto* c = new QCheckBox(Tekst);
    c->setObjectName(QLatin1String(Nazwa));
    L->addWidget(c);
    return c;
}

inline QLineEdit* EdycjaOpcji(QFormLayout* L, const QString& Etykieta, const char* Nazwa) {
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(Nazwa));
    e->setAccessibleName(Etykieta);
    L->addRow(Etykieta, e);
    return e;
}
