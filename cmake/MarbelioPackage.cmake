# Installing (GNUInstallDirs) and the Debian package. The programs go on the PATH; the data of
# the product folder goes to <datadir>/marbelio, where the programs find it from their own place
# (<bindir>/../share/marbelio), so the tree works wherever it is unpacked.
include(GNUInstallDirs)

install(TARGETS marbelio marbelio-editor marbelio-launcher marbelio-bank
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/product/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/marbelio)

install(FILES
        ${PROJECT_SOURCE_DIR}/data/desktop/pl.corvane.Marbelio.desktop
        ${PROJECT_SOURCE_DIR}/data/desktop/pl.corvane.Marbelio.Editor.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/pl.corvane.Marbelio.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/hicolor
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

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
    marbelio_compressed(${PROJECT_SOURCE_DIR}/data/man/${page} ${CMAKE_BINARY_DIR}/package/${page}.gz)
    install(FILES ${CMAKE_BINARY_DIR}/package/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
marbelio_compressed(${PROJECT_SOURCE_DIR}/data/package/changelog ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_target(marbelio_package_docs ALL DEPENDS ${MARBELIO_COMPRESSED})
install(FILES ${PROJECT_SOURCE_DIR}/data/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/marbelio)
install(FILES ${PROJECT_SOURCE_DIR}/data/package/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME marbelio)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME marbelio)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "Corvane <marbelio@corvane.pl>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "TV-style quiz game in Polish")
set(CPACK_PACKAGE_DESCRIPTION
"Marbelio is a quiz game in the style of a television show, in Polish: draw a
category, stake part of your winnings and answer questions from fifteen fields
to reach the main prize. A telephone friend helps, the best results are kept,
and answered questions can be taken out of the game.
.
The package holds the game, its question editor and launcher, and the question
bank. Each player keeps their own copy of the bank and results in their home
folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian keeps section "games" for programs in /usr/games; the programs go on every user's PATH,
# and the package also holds the question editor.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.corvane.pl/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the binaries do not name: the sound back end's plugins, the Tahoma-compatible font and Qt's
# Polish texts. (The browser engine's helper program comes with its library's shlibs.)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-wine, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
