# Where `cmake --install` and the Debian package put the program's files, by
# the filesystem hierarchy under the configured prefix: the programs in
# bin/, the help in share/orvane/ (where an installed program looks for it,
# see build_info.h), the menu entry, its icon, the software centre's
# metadata, the manual pages and the package's documentation under share/.
# The calculator as one page for a browser, built by scripts/web, goes
# beside the help when ORVANE_WEB_PAGE names it (scripts/package does).

set(ORVANE_SHARE_DIR ${CMAKE_INSTALL_DATADIR}/orvane)
set(ORVANE_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvane)

install(TARGETS orvane orvane-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/help/QUILLON.html DESTINATION ${ORVANE_SHARE_DIR})

set(ORVANE_WEB_PAGE "" CACHE FILEPATH "The page build-web/orvane.html to install, if any")
if(ORVANE_WEB_PAGE)
  if(NOT EXISTS ${ORVANE_WEB_PAGE})
    message(FATAL_ERROR "ORVANE_WEB_PAGE: no page at ${ORVANE_WEB_PAGE}; scripts/web builds it.")
  endif()
  install(FILES ${ORVANE_WEB_PAGE} DESTINATION ${ORVANE_SHARE_DIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/resources/orvane.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/orvane.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/resources/org.example.orvane.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the changelog are installed compressed, as Debian wants.
# Each is first copied into the build folder (the pages with the version
# filled in), then compressed beside the copy; -n leaves the name and time
# out, so the same sources give the same bytes.
find_program(ORVANE_GZIP gzip REQUIRED)
set(orvane_compressed)
function(orvane_compress file)
  add_custom_command(
    OUTPUT ${file}.gz
    COMMAND ${ORVANE_GZIP} -9nkf ${file}
    DEPENDS ${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  set(orvane_compressed ${orvane_compressed} ${file}.gz PARENT_SCOPE)
endfunction()

foreach(page orvane orvane-calc)
  configure_file(${PROJECT_SOURCE_DIR}/resources/man/${page}.1.in
                 ${PROJECT_BINARY_DIR}/man/${page}.1 @ONLY)
  orvane_compress(${PROJECT_BINARY_DIR}/man/${page}.1)
  install(FILES ${PROJECT_BINARY_DIR}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog
               ${PROJECT_BINARY_DIR}/doc/changelog COPYONLY)
orvane_compress(${PROJECT_BINARY_DIR}/doc/changelog)
add_custom_target(orvane_compressed_docs ALL DEPENDS ${orvane_compressed})
install(FILES ${PROJECT_BINARY_DIR}/doc/changelog.gz ${PROJECT_SOURCE_DIR}/resources/debian/copyright
        DESTINATION ${ORVANE_DOC_DIR})

# Why lintian's remaining remarks on the package are not faults.
install(FILES ${PROJECT_SOURCE_DIR}/resources/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME orvane)
