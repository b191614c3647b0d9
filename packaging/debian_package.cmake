# The Debian package: `cpack -G DEB` in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lajota)
set(CPACK_PACKAGE_VENDOR "Quelvo")
set(CPACK_PACKAGE_CONTACT "Lajota developers <lajota@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dominoes by Brazilian table rules")
set(CPACK_PACKAGE_DESCRIPTION
    "A domino table for the double-six set: you play against three computer\n players, each for himself or in pairs, picking tiles face down from the pile.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found by shlibdeps: the platform plugins, the SQLite
# driver of Qt SQL and the fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-liberation")
set(CPACK_STRIP_FILES ON)
include(CPack)
