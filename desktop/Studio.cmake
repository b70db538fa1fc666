# Studio.cmake: what installs the puzzle studio beside the game: the program, its menu entry,
# AppStream data, manual page and icons, the themed word lists it draws from, and the MIME
# types of puzzle files and books, which the game's own menu entry opens.
set(studio_id ${LEXIGRID_APP_ID}.Studio)
set(LEXIGRID_STUDIO_ID ${studio_id})
install(TARGETS lexigrid-studio RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
file(GLOB themed_lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/puzzles/words/*.txt)
install(FILES ${themed_lists} DESTINATION ${CMAKE_INSTALL_DATADIR}/lexigrid/words)
install(FILES lexigrid.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${id}.xml)

configure_file(lexigrid-studio.desktop.in ${studio_id}.desktop @ONLY)
configure_file(lexigrid-studio.metainfo.xml.in ${studio_id}.metainfo.xml @ONLY)
configure_file(lexigrid-studio.6.in lexigrid-studio.6 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${studio_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${studio_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lexigrid-studio.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/STUDIO-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${studio_id}.png)
endforeach()
