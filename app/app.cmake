# Included by app/CMakeLists.txt once app/ holds sources (APP_SOURCES).
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets DBus)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VELMO_X11 REQUIRED IMPORTED_TARGET x11 xscrnsaver)

set(CMAKE_AUTOMOC ON)

# Everything but main() is a library, so that tests link it.
list(FILTER APP_SOURCES EXCLUDE REGEX "/main\\.cpp$")
add_library(velmo_app_core STATIC ${APP_SOURCES})
target_include_directories(velmo_app_core PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(velmo_app_core
  PUBLIC icq Qt6::Core Qt6::Gui Qt6::Widgets Qt6::DBus
  PRIVATE PkgConfig::VELMO_X11)

# The status icons: drawn at build time, packed by rcc into Icons/icons.rcc
# beside the executable.
add_executable(velmo_draw_status_icons tools/DrawStatusIcons.cpp)
target_link_libraries(velmo_draw_status_icons PRIVATE Qt6::Gui)

set(VELMO_ICON_WORK_DIR ${CMAKE_CURRENT_BINARY_DIR}/status-icons)
set(VELMO_ICON_FILE ${CMAKE_CURRENT_BINARY_DIR}/Icons/icons.rcc)
add_custom_command(
  OUTPUT ${VELMO_ICON_FILE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VELMO_ICON_WORK_DIR} ${CMAKE_CURRENT_BINARY_DIR}/Icons
  COMMAND velmo_draw_status_icons ${VELMO_ICON_WORK_DIR}
  COMMAND $<TARGET_FILE:Qt6::rcc> -binary ${VELMO_ICON_WORK_DIR}/icons.qrc -o ${VELMO_ICON_FILE}
  DEPENDS velmo_draw_status_icons
  COMMENT "Drawing the status icons into Icons/icons.rcc"
  VERBATIM)
add_custom_target(velmo_status_icons ALL DEPENDS ${VELMO_ICON_FILE})
# Tests find the built file through this property.
set_target_properties(velmo_status_icons PROPERTIES VELMO_ICON_FILE ${VELMO_ICON_FILE})

# The program itself, beside Icons/icons.rcc.
add_executable(velmo ${CMAKE_CURRENT_SOURCE_DIR}/main/main.cpp)
target_link_libraries(velmo PRIVATE velmo_app_core)
add_dependencies(velmo velmo_status_icons)
