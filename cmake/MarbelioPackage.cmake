# Installing (GNUInstallDirs) and the Debian packages. The programs go on the PATH; the data of
# the product folder goes to <datadir>/marbelio, where the programs find it from their own place
# (<bindir>/../share/marbelio), so the tree works wherever it is unpacked.
#
# Two packages from the one build: `marbelio` (the game, the editor, marbelio-bank, the data, the
# menu entries) and `marbelio-launcher`, the one program that needs the browser engine, with its
# offline page in <datadir>/marbelio-launcher: apart from the data each player's folder copies.
include(GNUInstallDirs)

install(TARGETS marbelio marbelio-editor marbelio-bank
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(TARGETS marbelio-launcher
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT launcher)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/product/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/marbelio COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/data/launcher/offline.html
    DESTINATION ${CMAKE_INSTALL_DATADIR}/marbelio-launcher COMPONENT launcher)

install(FILES
        ${PROJECT_SOURCE_DIR}/data/desktop/pl.corvane.Marbelio.desktop
        ${PROJECT_SOURCE_DIR}/data/desktop/pl.corvane.Marbelio.Editor.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/pl.corvane.Marbelio.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/hicolor
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT game)

# Manual pages and Debian's changelog are installed compressed without a time stamp, so that two
# builds give the same package.
set(MARBELIO_COMPRESSED)
function(marbelio_compressed source output)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
        COMMAND sh -c "gzip -9nc \"$1\" > \"$2\"" sh ${source} ${output}
        DEPENDS ${source}
        VERBATIM)
    set(MARBELIO_COMPRESSED ${MARBELIO_COMPRESSED} ${output} PARENT_SCOPE)
endfunction()
foreach(page marbelio.6 marbelio-editor.6 marbelio-launcher.6 marbelio-bank.1)
    string(REGEX REPLACE ".*\\." "" section ${page})
    set(component game)
    if(page MATCHES "^marbelio-launcher\\.")
        set(component launcher)
    endif()
    marbelio_compressed(${PROJECT_SOURCE_DIR}/data/man/${page} ${CMAKE_BINARY_DIR}/package/${page}.gz)
    install(FILES ${CMAKE_BINARY_DIR}/package/${page}.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${component})
endforeach()
# Both packages come from one source, so both carry its changelog; each has its own copyright.
marbelio_compressed(${PROJECT_SOURCE_DIR}/data/package/changelog ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_target(marbelio_package_docs ALL DEPENDS ${MARBELIO_COMPRESSED})
install(FILES ${PROJECT_SOURCE_DIR}/data/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/marbelio COMPONENT game)
install(FILES ${PROJECT_SOURCE_DIR}/data/package/launcher/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/marbelio-launcher COMPONENT launcher)
install(FILES ${PROJECT_SOURCE_DIR}/data/package/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME marbelio COMPONENT game)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marbelio)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "Corvane <marbelio@corvane.pl>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game launcher)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE marbelio)
# Debian keeps section "games" for programs in /usr/games; the programs go on every user's PATH,
# and the package also holds the question editor.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.corvane.pl/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME marbelio)
set(CPACK_DEBIAN_GAME_DESCRIPTION
"TV-style quiz game in Polish
Marbelio is a quiz game in the style of a television show, in Polish: draw a
category, stake part of your winnings and answer questions from fifteen fields
to reach the main prize. A telephone friend helps, the best results are kept,
and answered questions can be taken out of the game.
.
The package holds the game, its question editor and the question bank, with
marbelio-bank, the question authors' tool. Each player keeps their own copy of
the bank and results in their home folder.")
# The binaries' libraries come from shlibdeps. What they load at run time is recommended, not
# required, as each program works without it: without the sound back end's plugins the game is
# silent (a sound that cannot play is skipped), without the Tahoma-compatible font Qt draws
# another, and without Qt's Polish texts the standard buttons read in English.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-wine, qt6-translations-l10n")
set(CPACK_DEBIAN_GAME_PACKAGE_SUGGESTS marbelio-launcher)

set(CPACK_DEBIAN_LAUNCHER_PACKAGE_NAME marbelio-launcher)
set(CPACK_DEBIAN_LAUNCHER_DESCRIPTION
"launcher for the Marbelio quiz game, showing the maker's page
The launcher shows the maker's web page as a banner for 28 seconds and then
starts the Marbelio game in the player's own folder; when the page cannot be
loaded, a page shipped with it says so in its place.
.
It needs a browser engine, which the game itself does not; the menu entry
starts the game directly.")
# The browser engine and its helper program come with the engine's libraries' shlibs. Before
# 1.1 the launcher was part of the game's package.
set(CPACK_DEBIAN_LAUNCHER_PACKAGE_DEPENDS "marbelio (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_LAUNCHER_PACKAGE_BREAKS "marbelio (<< 1.1)")
set(CPACK_DEBIAN_LAUNCHER_PACKAGE_REPLACES "marbelio (<< 1.1)")
include(CPack)
