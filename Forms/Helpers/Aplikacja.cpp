/*
 * Application-wide setup: Qt's own Polish translations from Qt's translation folder, and the
 * Fusion style with a fixed light grey palette.
 */
#include "Helpers/Aplikacja.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

bool WczytajTlumaczenia(QApplication& App) {
    auto* qt = new QTranslator(&App);
    if (!qt->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that did not load is scheduled for deletion and is not installed.
        qt->deleteLater();
        return false;
    }
    return QApplication::installTranslator(qt);
}

void UstawStyl(QApplication& App) {
    App.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Starts from Fusion's standard palette, so the roles not set here keep its colours.
    QPalette p = App.style()->standardPalette();
    p.setColor(QPalette::Window, QColor(0xE8, 0xEA, 0xED));
    p.setColor(QPalette::Button, QColor(0xDD, 0xE1, 0xE6));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF3, 0xF4, 0xF6));
    p.setColor(QPalette::Highlight, QColor(0x7A, 0x94, 0xB0));
    App.setPalette(p);
}
