# SPDX-License-Identifier: GPL-3.0-or-later
# The main window, the About box and the help window, with their pictures,
# help page, desktop entry and AppStream record.
set(WINDOW_SOURCES tform1.cpp tform1_handlers.cpp tform1_keys.cpp tform1_menu.cpp tform1_commands.cpp tform1_history.cpp tform1_algebra.cpp history_panel.cpp history_file.cpp save_dialog.cpp light_palette.cpp french_keys.cpp about_box.cpp
    help_window.cpp program_icon.cpp button_pictures.cpp message_boxes.cpp formula_history.cpp
    steps_window.cpp formula_line.cpp busy_cursor.cpp picture_files.cpp window_picture.cpp window_settings.cpp french_translations.cpp
    window_main.cpp resources/vorn.qrc)
list(TRANSFORM WINDOW_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
add_library(vorn_window STATIC ${WINDOW_SOURCES})
set_target_properties(vorn_window PROPERTIES AUTOMOC ON AUTORCC ON)
find_package(Threads REQUIRED)
target_include_directories(vorn_window PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vorn_window PUBLIC vorn_core vorn_qtcanvas vorn_version Qt6::Widgets
                      Threads::Threads)

# The desktop entry, AppStream record and icons, all named after the
# application id. The record names a web site, and the screenshot on it, only
# when the project has one (VORN_WEB_URL, empty by default); the screenshot
# itself is desktop/screenshots/main-window.png in the repository.
include(GNUInstallDirs)
set(VORN_WEB_URL "" CACHE STRING "Public web site named in the AppStream record (none if empty)")
set(VORN_LICENSE "GPL-3.0-or-later")
set(VORN_WEB_ENTRIES "")
if(VORN_WEB_URL)
  string(CONCAT VORN_WEB_ENTRIES
    "  <url type=\"homepage\">${VORN_WEB_URL}</url>\n"
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The formula 1/2+1/3 after the exact calculation</caption>\n"
    "      <caption xml:lang=\"fr\">La formule 1/2+1/3 après le calcul exact</caption>\n"
    "      <image>${VORN_WEB_URL}/screenshots/main-window.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
set(VORN_RELEASE_DATE 2026-12-22)
set(DESKTOP_DIR ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
install(FILES ${DESKTOP_DIR}/${VORN_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${DESKTOP_DIR}/${VORN_APP_ID}.metainfo.xml.in ${VORN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${VORN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/resources/vorn.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VORN_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${DESKTOP_DIR}/icons/vorn-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${VORN_APP_ID}.png)
endforeach()
