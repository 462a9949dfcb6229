# The main window, the About box and the help window, with their pictures,
# help page, desktop entry and AppStream record.
set(WINDOW_SOURCES tform1.cpp tform1_handlers.cpp tform1_keys.cpp tform1_menu.cpp about_box.cpp
    help_window.cpp program_icon.cpp button_pictures.cpp message_boxes.cpp formula_history.cpp
    formula_line.cpp busy_cursor.cpp picture_files.cpp window_settings.cpp french_translations.cpp
    window_main.cpp resources/vorn.qrc)
list(TRANSFORM WINDOW_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
add_library(vorn_window STATIC ${WINDOW_SOURCES})
set_target_properties(vorn_window PROPERTIES AUTOMOC ON AUTORCC ON)
find_package(Threads REQUIRED)
target_include_directories(vorn_window PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(vorn_window PUBLIC vorn_core vorn_qtcanvas vorn_version Qt6::Widgets
                      Threads::Threads)

include(GNUInstallDirs)
set(DESKTOP_DIR ${CMAKE_CURRENT_SOURCE_DIR}/desktop)
set(ICON_DIR ${CMAKE_CURRENT_SOURCE_DIR}/resources)
install(FILES ${DESKTOP_DIR}/vorn.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${DESKTOP_DIR}/vorn.metainfo.xml.in vorn.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/vorn.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ICON_DIR}/vorn.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ICON_DIR}/vorn.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
