# Included by app/CMakeLists.txt once app/ holds sources (APP_SOURCES).
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets DBus Network)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VELMO_X11 REQUIRED IMPORTED_TARGET x11 xscrnsaver)

set(CMAKE_AUTOMOC ON)

# Everything but main() is a library, so that tests link it.
list(FILTER APP_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(velmo_app_core STATIC ${APP_SOURCES})
target_include_directories(velmo_app_core PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(velmo_app_core
  PUBLIC icq Qt6::Core Qt6::Gui Qt6::Widgets Qt6::DBus Qt6::Network
  PRIVATE PkgConfig::VELMO_X11)

# An installed velmo finds its icons in share/velmo, relative to bin/.
include(GNUInstallDirs)
file(RELATIVE_PATH VELMO_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/velmo)
target_compile_definitions(velmo_app_core PRIVATE
  VELMO_INSTALLED_DATA_FROM_BIN="${VELMO_DATA_FROM_BIN}")

# The status icons: drawn at build time, packed by rcc into Icons/icons.rcc
# beside the executable; the application icon drawn at the theme's sizes
# and as SVG.
add_executable(velmo_draw_status_icons tools/DrawStatusIcons.cpp)
target_link_libraries(velmo_draw_status_icons PRIVATE Qt6::Gui)

set(VELMO_ICON_WORK_DIR ${CMAKE_CURRENT_BINARY_DIR}/status-icons)
set(VELMO_ICON_FILE ${CMAKE_CURRENT_BINARY_DIR}/Icons/icons.rcc)
set(VELMO_APP_ICON_SIZES 16 32 48 64 128 256)
set(VELMO_APP_ICONS ${VELMO_APP_ICON_SIZES})
list(TRANSFORM VELMO_APP_ICONS PREPEND ${VELMO_ICON_WORK_DIR}/velmo-)
list(TRANSFORM VELMO_APP_ICONS APPEND .png)
list(APPEND VELMO_APP_ICONS ${VELMO_ICON_WORK_DIR}/velmo.svg)
add_custom_command(
  OUTPUT ${VELMO_ICON_FILE} ${VELMO_APP_ICONS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMO_ICON_WORK_DIR} ${CMAKE_CURRENT_BINARY_DIR}/Icons
  COMMAND velmo_draw_status_icons ${VELMO_ICON_WORK_DIR} ${VELMO_APP_ICON_SIZES}
  COMMAND $<TARGET_FILE:Qt6::rcc> -binary ${VELMO_ICON_WORK_DIR}/icons.qrc -o ${VELMO_ICON_FILE}
  DEPENDS velmo_draw_status_icons
  COMMENT "Drawing the status icons into Icons/icons.rcc"
  VERBATIM)
add_custom_target(velmo_status_icons ALL DEPENDS ${VELMO_ICON_FILE} ${VELMO_APP_ICONS})
# Tests find the built file through this property.
set_target_properties(velmo_status_icons PROPERTIES VELMO_ICON_FILE ${VELMO_ICON_FILE})

# The program itself, beside Icons/icons.rcc.
add_executable(velmo ${CMAKE_CURRENT_SOURCE_DIR}/main/main.cpp)
target_link_libraries(velmo PRIVATE velmo_app_core)
target_compile_definitions(velmo PRIVATE VELMO_VERSION="${PROJECT_VERSION}")
add_dependencies(velmo velmo_status_icons)

install(TARGETS velmo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT app)
install(FILES ${VELMO_ICON_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/velmo/Icons COMPONENT app)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/desktop/velmo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
foreach(size ${VELMO_APP_ICON_SIZES})
  install(FILES ${VELMO_ICON_WORK_DIR}/velmo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME velmo.png COMPONENT app)
endforeach()
install(FILES ${VELMO_ICON_WORK_DIR}/velmo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT app)
