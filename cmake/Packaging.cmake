# --- Installing: the program, its desktop entry and icon, and its help page ---------------
include(GNUInstallDirs)
set(QUORVIN_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvin)

# The help page carries the version; the copy compiled into the program gets it at run time.
set(QUORVIN_VERSION ${PROJECT_VERSION})
configure_file(src/app/help/readme.html ${CMAKE_CURRENT_BINARY_DIR}/doc/readme.html @ONLY)

# "Read Me" looks for the installed page relative to the executable, so the program finds it
# wherever the tree is installed (/usr, /usr/local, a package's staging folder).
file(RELATIVE_PATH QUORVIN_HELP_FROM_BINDIR
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATAROOTDIR}/doc/quorvin/readme.html)
target_compile_definitions(quorvin_core PRIVATE
    QUORVIN_HELP_FROM_BINDIR="${QUORVIN_HELP_FROM_BINDIR}")

install(TARGETS quorvin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/quorvin.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES data/quorvin.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/doc/readme.html DESTINATION ${QUORVIN_DOC_DIR})
install(FILES LICENSE DESTINATION ${QUORVIN_DOC_DIR} RENAME copyright)

# --- Packaging: a Debian package built with `cpack -G DEB` --------------------------------
set(QUORVIN_PACKAGE_MAINTAINER "Quorvin developers <quorvin@invalid>"
    CACHE STRING "Maintainer named in the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorvin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practise with multiple-choice tests")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvin is a desktop program for practising with multiple-choice tests. A student\n\
types a name, picks a test, answers each question from four choices, sees a running\n\
score and gets a results record. New tests are typed in the program, and several\n\
tests can be combined into one. Two sample tests are written at the first start.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUORVIN_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Libraries by the names this Debian gives them, found by dpkg-shlibdeps where it is present;
# otherwise named here. The platform plugins and the fonts are no linked libraries: the
# windows need the former to open and ask for "Comic Sans MS", which Comic Neue stands in for.
find_program(QUORVIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
set(QUORVIN_RUNTIME_PACKAGES "qt6-qpa-plugins, fonts-comic-neue, fonts-dejavu-core")
if(QUORVIN_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS ${QUORVIN_RUNTIME_PACKAGES})
else()
    set(qt_min "${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR}")
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libc6, libstdc++6, \
libqt6core6 (>= ${qt_min}) | libqt6core6t64 (>= ${qt_min}), \
libqt6gui6 (>= ${qt_min}) | libqt6gui6t64 (>= ${qt_min}), \
libqt6widgets6 (>= ${qt_min}) | libqt6widgets6t64 (>= ${qt_min}), \
${QUORVIN_RUNTIME_PACKAGES}")
endif()
include(CPack)
