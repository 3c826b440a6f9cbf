/*
 * Runs every test under a full Qt application, first filling in the source folder, the build
 * folder and the platform plugin when unset.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("KAMZAR_BUILD_DIR")) qputenv("KAMZAR_BUILD_DIR", KAMZAR_TEST_BUILD_DIR);
    if (qEnvironmentVariableIsEmpty("KAMZAR_SOURCE_DIR")) qputenv("KAMZAR_SOURCE_DIR", KAMZAR_TEST_SOURCE_DIR);
    // Set before QApplication is built, which is when the platform plugin is chosen; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
