# The Debian package of the install tree (scripts/pakiet.sh runs cpack -G DEB on the build):
# manual pages, the package documents, and the control data with the dependencies read from the
# binaries.
find_program(KAMZAR_GZIP gzip REQUIRED)
set(KAMZAR_PAKIET_DIR ${CMAKE_BINARY_DIR}/pakiet)
set(KAMZAR_OPIEKUN "ZAMB SARVO <sarvo@zamb.example>" CACHE STRING "Maintainer of the Debian package")

# gzip -n: no name and no time stamp, so an unchanged page packs to the same bytes.
add_custom_command(OUTPUT ${KAMZAR_PAKIET_DIR}/kamzar-cli.1.gz
  COMMAND sh ${CMAKE_SOURCE_DIR}/data/pulpit/podrecznik-cli.sh $<TARGET_FILE:kamzar-cli> ${PROJECT_VERSION}
          ${KAMZAR_PAKIET_DIR}/kamzar-cli.1
  COMMAND ${KAMZAR_GZIP} -9nf ${KAMZAR_PAKIET_DIR}/kamzar-cli.1
  DEPENDS kamzar-cli ${CMAKE_SOURCE_DIR}/data/pulpit/podrecznik-cli.sh
  COMMENT "Manual page of kamzar-cli from its --pomoc"
  VERBATIM)
add_custom_command(OUTPUT ${KAMZAR_PAKIET_DIR}/kamzar.1.gz
  COMMAND ${KAMZAR_GZIP} -9nc ${CMAKE_SOURCE_DIR}/data/pulpit/kamzar.1 > ${KAMZAR_PAKIET_DIR}/kamzar.1.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/data/pulpit/kamzar.1)

# The day of the build (or of SOURCE_DATE_EPOCH): a reconfigure on the same day changes nothing.
string(TIMESTAMP KAMZAR_DATA_WYDANIA "%a, %d %b %Y 00:00:00 +0000" UTC)
configure_file(${CMAKE_SOURCE_DIR}/data/pulpit/changelog.in ${KAMZAR_PAKIET_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${KAMZAR_PAKIET_DIR}/changelog.gz
  COMMAND ${KAMZAR_GZIP} -9nc ${KAMZAR_PAKIET_DIR}/changelog > ${KAMZAR_PAKIET_DIR}/changelog.gz
  DEPENDS ${KAMZAR_PAKIET_DIR}/changelog)
add_custom_target(kamzar_dokumenty_pakietu ALL
  DEPENDS ${KAMZAR_PAKIET_DIR}/kamzar-cli.1.gz ${KAMZAR_PAKIET_DIR}/kamzar.1.gz ${KAMZAR_PAKIET_DIR}/changelog.gz)

install(FILES ${KAMZAR_PAKIET_DIR}/kamzar.1.gz ${KAMZAR_PAKIET_DIR}/kamzar-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES data/pulpit/copyright ${KAMZAR_PAKIET_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kamzar)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kamzar)
set(CPACK_PACKAGE_VENDOR ZAMB)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KAMZAR_OPIEKUN})
set(CPACK_PACKAGE_DIRECTORY ${KAMZAR_PAKIET_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "konfigurator studzienek kanalizacyjnych z tworzyw sztucznych")
set(CPACK_PACKAGE_DESCRIPTION
    "ZAMB SARVO składa studzienki kanalizacyjne z elementów katalogu według
typu, klasy zwieńczenia i rzędnych, sprawdza je według zasad linii
produktów, generuje studnie predefiniowane, wycenia studnie i projekty z
wzorcami upustów, optymalizuje cięcie rur trzonowych i drabinek oraz
tworzy zestawienia, raporty, formularze zamówień, eksporty CSV i
arkuszy (XLSX), rysunki DXF i modele IFC z projektów .prjx.
.
Pakiet zawiera program (kamzar), jego wersję wsadową (kamzar-cli) i
katalog elementów; każdy użytkownik pracuje na kopii katalogu w
~/.local/share/ZAMB_Sarvo.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KAMZAR_OPIEKUN})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries come from the binaries; the Polish texts of Qt's own dialogs are loaded at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n")
# The desktop learns the project file type and the menu entry through their triggers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, xdg-utils")
include(CPack)
