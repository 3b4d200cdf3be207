# --- Installing: the program, its desktop entry, metadata, icon, manual and help pages ---
include(GNUInstallDirs)
# Folders made by installing get the modes Debian expects, whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(QUORVIN_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/quorvin)

# The help page carries the version; the copy compiled into the program gets it at run time.
set(QUORVIN_VERSION ${PROJECT_VERSION})
configure_file(src/app/help/readme.html ${CMAKE_CURRENT_BINARY_DIR}/doc/readme.html @ONLY)
# The page in each language the program speaks, installed beside the English one.
set(QUORVIN_HELP_PAGES ${CMAKE_CURRENT_BINARY_DIR}/doc/readme.html)
foreach(language IN LISTS QUORVIN_LANGUAGES)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/src/app/help/readme.${language}.html)
        configure_file(src/app/help/readme.${language}.html
            ${CMAKE_CURRENT_BINARY_DIR}/doc/readme.${language}.html @ONLY)
        list(APPEND QUORVIN_HELP_PAGES ${CMAKE_CURRENT_BINARY_DIR}/doc/readme.${language}.html)
    endif()
endforeach()

# "Read Me" looks for the installed page relative to the executable, so the program finds it
# wherever the tree is installed (/usr, /usr/local, a package's staging folder).
file(RELATIVE_PATH QUORVIN_HELP_FROM_BINDIR
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATAROOTDIR}/doc/quorvin/readme.html)
target_compile_definitions(quorvin_app PRIVATE
    QUORVIN_HELP_FROM_BINDIR="${QUORVIN_HELP_FROM_BINDIR}")

# The desktop entry and the AppStream metadata are found by this id.
set(QUORVIN_APP_ID org.quorvin.Quorvin)
install(TARGETS quorvin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The charts and the print preview, loaded on first use from a folder of the program's own,
# found relative to the executable as the help page is: the architecture's library folder, as
# Debian keeps a package's private libraries (which ldconfig need not know).
if(CMAKE_LIBRARY_ARCHITECTURE)
    set(QUORVIN_VIEWS_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/quorvin)
else()
    set(QUORVIN_VIEWS_DIR ${CMAKE_INSTALL_LIBDIR}/quorvin)
endif()
install(TARGETS quorvin_views LIBRARY DESTINATION ${QUORVIN_VIEWS_DIR})
file(RELATIVE_PATH QUORVIN_VIEWS_FROM_BINDIR
    ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${QUORVIN_VIEWS_DIR})
target_compile_definitions(quorvin_ondemand PRIVATE
    QUORVIN_VIEWS_FROM_BINDIR="${QUORVIN_VIEWS_FROM_BINDIR}")
# Binds every symbol at start, so the relocations can be made read-only (Debian's hardening).
target_link_options(quorvin PRIVATE LINKER:-z,now)
target_link_options(quorvin_views PRIVATE LINKER:-z,now)
# The compiler puts static initialisers in .text.startup and cold code in .text.unlikely; kept
# apart rather than beside each file's other code, they no longer pull a page of every file
# into memory at start (docs/performance.md: 0.2 MB less resident at the first frame).
check_linker_flag(CXX LINKER:-z,keep-text-section-prefix QUORVIN_LINKER_KEEPS_TEXT_PREFIX)
if(QUORVIN_LINKER_KEEPS_TEXT_PREFIX)
    target_link_options(quorvin PRIVATE LINKER:-z,keep-text-section-prefix)
endif()
install(FILES data/${QUORVIN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES data/quorvin.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
install(FILES ${QUORVIN_HELP_PAGES} DESTINATION ${QUORVIN_DOC_DIR})
install(FILES data/debian/copyright DESTINATION ${QUORVIN_DOC_DIR})

# Software centres list the program from its AppStream metadata, found by the id that the
# desktop entry's file name carries. The screenshots must be web addresses (docs/packaging.md):
# the folder where the pictures of docs/images are published.
set(QUORVIN_RELEASE_DATE 2026-12-13)
set(QUORVIN_SCREENSHOT_URL "https://quorvin.invalid/docs/images"
    CACHE STRING "Web folder that holds the pictures of docs/images, for the AppStream metadata")
configure_file(data/${QUORVIN_APP_ID}.metainfo.xml.in
    ${CMAKE_CURRENT_BINARY_DIR}/data/${QUORVIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/${QUORVIN_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# The manual page, filled in from the built program's --help (cmake/ManPage.cmake). Installing
# names the help page under the prefix being installed to and compresses the page.
set(QUORVIN_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/man/quorvin.1)
add_custom_command(OUTPUT ${QUORVIN_MAN_PAGE}
    COMMAND ${CMAKE_COMMAND} -DMODE=generate -DPROGRAM=$<TARGET_FILE:quorvin>
        -DTEMPLATE=${CMAKE_CURRENT_SOURCE_DIR}/data/quorvin.1.in -DOUTPUT=${QUORVIN_MAN_PAGE}
        -DPROJECT_VERSION=${PROJECT_VERSION} -DQUORVIN_RELEASE_DATE=${QUORVIN_RELEASE_DATE}
        -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/man/drive
        -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/ManPage.cmake
    DEPENDS quorvin data/quorvin.1.in cmake/ManPage.cmake
    COMMENT "Generating the manual page from quorvin --help"
    VERBATIM)
add_custom_target(quorvin_manpage ALL DEPENDS ${QUORVIN_MAN_PAGE})
install(CODE "
    set(page \"\${CMAKE_INSTALL_PREFIX}/${QUORVIN_DOC_DIR}/readme.html\")
    # A folder of its own for each install, since cpack and cmake --install may run at once.
    string(RANDOM LENGTH 12 run)
    set(folder \"${CMAKE_CURRENT_BINARY_DIR}/man/install-\${run}\")
    execute_process(COMMAND \"${CMAKE_COMMAND}\" -DMODE=install
        \"-DINPUT=${QUORVIN_MAN_PAGE}\" \"-DHELP_PAGE=\${page}\"
        \"-DOUTPUT=\${folder}/quorvin.1.gz\"
        -P \"${CMAKE_CURRENT_SOURCE_DIR}/cmake/ManPage.cmake\"
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR \"The manual page could not be prepared for installing\")
    endif()
    file(INSTALL \"\${folder}/quorvin.1.gz\"
        DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}/man1\")
    file(REMOVE_RECURSE \"\${folder}\")
")

# --- Packaging: a Debian package built with `cpack -G DEB` --------------------------------
# The default address is a placeholder on a name reserved never to resolve (docs/packaging.md);
# whoever publishes the package names themselves here.
set(QUORVIN_MAINTAINER "Quorvin developers <quorvin@quorvin.invalid>"
    CACHE STRING "Maintainer named in the Debian package and its changelog")
# Quorvin is not made for Debian alone, so its package is not a native one: the package version
# is the program's with a Debian revision, which data/debian/changelog names too.
set(QUORVIN_DEBIAN_REVISION 1)

# The package's changelog, signed by the package's maintainer and compressed as Debian does.
find_program(QUORVIN_GZIP gzip REQUIRED)
configure_file(data/debian/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.Debian @ONLY)
set(QUORVIN_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.Debian.gz)
add_custom_command(OUTPUT ${QUORVIN_CHANGELOG}
    COMMAND ${QUORVIN_GZIP} -9n -c ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.Debian
        > ${QUORVIN_CHANGELOG}
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/doc/changelog.Debian
    COMMENT "Compressing the package changelog")
add_custom_target(quorvin_changelog ALL DEPENDS ${QUORVIN_CHANGELOG})
install(FILES ${QUORVIN_CHANGELOG} DESTINATION ${QUORVIN_DOC_DIR})
# What lintian says of the package that is not a fault of it, each with its reason.
install(FILES data/debian/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME quorvin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorvin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practise with multiple-choice tests")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvin is a desktop program for practising with multiple-choice tests. A\n\
student types a name, picks a test, answers each question from four choices,\n\
sees a running score and gets a results record. New tests are typed in the\n\
program, and several tests can be combined into one. Two sample tests are\n\
written at the first start.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUORVIN_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUORVIN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Libraries by the names this Debian gives them, found by dpkg-shlibdeps where it is present;
# otherwise named here. The platform plugins and the fonts are no linked libraries: the
# windows need the former to open and ask for "Comic Sans MS", which Comic Neue stands in for.
find_program(QUORVIN_DPKG_SHLIBDEPS dpkg-shlibdeps)
set(QUORVIN_RUNTIME_PACKAGES "qt6-qpa-plugins, fonts-comic-neue, fonts-dejavu-core")
# Qt's own catalogues put the standard buttons and dialogs into the program's language; the
# program works in English without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
if(QUORVIN_DPKG_SHLIBDEPS)
    # Finds libqt6charts6 and libqt6printsupport6 by themselves in the views library.
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS ${QUORVIN_RUNTIME_PACKAGES})
else()
    set(qt_min "${Qt6_VERSION_MAJOR}.${Qt6_VERSION_MINOR}")
    set(qt_libraries core gui widgets)
    # The views library draws the charts with Qt Charts and the print preview with Qt Print
    # Support.
    list(APPEND qt_libraries charts printsupport)
    set(qt_depends "")
    foreach(library IN LISTS qt_libraries)
        string(APPEND qt_depends
            "libqt6${library}6 (>= ${qt_min}) | libqt6${library}6t64 (>= ${qt_min}), ")
    endforeach()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, ${qt_depends}${QUORVIN_RUNTIME_PACKAGES}")
endif()
# The control files with the modes Debian expects, whatever the umask of whoever builds.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The desktop entry, the AppStream metadata and the manual page, checked by the validators and
# against --help (tests/packaging/).
if(QUORVIN_BUILD_TESTS)
    find_program(QUORVIN_BASH bash)
    add_test(NAME packaging/metadata
        COMMAND ${QUORVIN_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/check_metadata.sh
            ${CMAKE_CURRENT_SOURCE_DIR}/data/${QUORVIN_APP_ID}.desktop
            ${CMAKE_CURRENT_BINARY_DIR}/data/${QUORVIN_APP_ID}.metainfo.xml
            ${CMAKE_CURRENT_SOURCE_DIR}/docs/images)
    add_test(NAME packaging/manpage
        COMMAND ${QUORVIN_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/check_manpage.sh
            $<TARGET_FILE:quorvin> ${QUORVIN_MAN_PAGE})
    set_tests_properties(packaging/metadata packaging/manpage PROPERTIES
        SKIP_RETURN_CODE 77
        ENVIRONMENT "LC_ALL=C;LANG=C;LANGUAGE="
        TIMEOUT 120)
endif()
