# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages: `cpack -G DEB` in the build tree writes
#   velmo_<version>-<revision>_<arch>.deb      the Qt application
#   velmo-cli_<version>-<revision>_<arch>.deb  the console client, no Qt
# and a -dbgsym .ddeb beside each with the detached debugging symbols. Each
# holds what `cmake --install` puts under /usr for its component (app,
# cli); their library dependencies come from dpkg-shlibdeps.
include(GNUInstallDirs)

set(VELMO_MAINTAINER "Velmo developers <maintainers@velmo.example.org>"
    CACHE STRING "Maintainer field of the packages (Name <address>)")
set(VELMO_HOMEPAGE "https://velmo.example.org"
    CACHE STRING "Homepage field of the packages and the metainfo")
set(VELMO_SCREENSHOT_URL "${VELMO_HOMEPAGE}/screenshots"
    CACHE STRING "Where docs/screenshots/*.png are published, for the metainfo")
set(VELMO_DEBIAN_REVISION "1" CACHE STRING "Debian revision of the packages")
# AppStream wants a reverse domain name that the project controls: by
# default the homepage's host, reversed.
string(REGEX REPLACE "^[a-z]+://([^/:]+).*$" "\\1" velmo_host "${VELMO_HOMEPAGE}")
string(REPLACE "." ";" velmo_host_parts "${velmo_host}")
list(REVERSE velmo_host_parts)
list(JOIN velmo_host_parts "." velmo_rdns)
set(VELMO_APPSTREAM_ID "${velmo_rdns}" CACHE STRING "AppStream component id (reverse DNS)")

set(VELMO_DEB_VERSION "${PROJECT_VERSION}-${VELMO_DEBIAN_REVISION}")
set(VELMO_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(VELMO_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# The Debian changelog and the manual pages, compressed as Debian wants
# them: gzip -9n, so that no name or time stamp makes two builds differ.
configure_file(${VELMO_PACKAGING_DIR}/changelog.in ${VELMO_PACKAGING_OUT}/changelog.Debian @ONLY)
configure_file(${VELMO_PACKAGING_DIR}/copyright.in ${VELMO_PACKAGING_OUT}/copyright @ONLY)
set(velmo_gzipped)
foreach(src ${VELMO_PACKAGING_OUT}/changelog.Debian ${VELMO_PACKAGING_DIR}/velmo.1
        ${VELMO_PACKAGING_DIR}/velmo-cli.1)
  get_filename_component(name ${src} NAME)
  add_custom_command(
    OUTPUT ${VELMO_PACKAGING_OUT}/${name}.gz
    COMMAND gzip -9nc ${src} > ${VELMO_PACKAGING_OUT}/${name}.gz
    DEPENDS ${src}
    VERBATIM)
  list(APPEND velmo_gzipped ${VELMO_PACKAGING_OUT}/${name}.gz)
endforeach()
add_custom_target(velmo_package_docs ALL DEPENDS ${velmo_gzipped})

# Every package carries its copyright file and the changelog.
set(velmo_components cli)
set(velmo_packages velmo-cli)
if(TARGET velmo)
  list(APPEND velmo_components app)
  list(APPEND velmo_packages velmo)
endif()
foreach(component package IN ZIP_LISTS velmo_components velmo_packages)
  install(FILES ${VELMO_PACKAGING_OUT}/copyright ${VELMO_PACKAGING_OUT}/changelog.Debian.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
  # Lintian's overrides, each with its reason in packaging/lintian/.
  set(PACKAGE ${package})
  configure_file(${VELMO_PACKAGING_DIR}/lintian/overrides.in
                 ${VELMO_PACKAGING_OUT}/lintian/${package} @ONLY)
  install(FILES ${VELMO_PACKAGING_OUT}/lintian/${package}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT ${component})
endforeach()
install(FILES ${VELMO_PACKAGING_OUT}/velmo-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT cli)
if(TARGET velmo)
  install(FILES ${VELMO_PACKAGING_OUT}/velmo.1.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT app)
  configure_file(${VELMO_PACKAGING_DIR}/velmo.metainfo.xml.in
                 ${VELMO_PACKAGING_OUT}/${VELMO_APPSTREAM_ID}.metainfo.xml @ONLY)
  install(FILES ${VELMO_PACKAGING_OUT}/${VELMO_APPSTREAM_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT app)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmo)
set(CPACK_PACKAGE_VENDOR "Velmo")
set(CPACK_PACKAGE_CONTACT "${VELMO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${velmo_components})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${VELMO_DEBIAN_REVISION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELMO_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SOURCE velmo)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped programs; their symbols go into the -dbgsym packages.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/FixDebugPackages.cmake)

set(CPACK_DEBIAN_APP_PACKAGE_NAME velmo)
# Qt finds no display without its platform plugins, which the libraries
# do not pull in.
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS "velmo-cli (= ${VELMO_DEB_VERSION}), qt6-qpa-plugins")
set(CPACK_DEBIAN_APP_DESCRIPTION
    "instant messenger for the ICQ (OSCAR) network\n"
    "Velmo is a desktop instant messenger for the ICQ network: a contact list\n"
    "in the system tray, message and conversation windows with history,\n"
    "directory search, account dialogs and automatic away while idle. It signs\n"
    "on directly or through SOCKS4, SOCKS5 and HTTPS proxies or the HTTP\n"
    "gateway.")
string(JOIN "" CPACK_DEBIAN_APP_DESCRIPTION ${CPACK_DEBIAN_APP_DESCRIPTION})

set(CPACK_DEBIAN_CLI_PACKAGE_NAME velmo-cli)
set(CPACK_DEBIAN_CLI_DESCRIPTION
    "console client for the ICQ (OSCAR) network\n"
    "velmo-cli drives the protocol engine of the Velmo messenger from a\n"
    "console: commands on standard input, every event of the client as a\n"
    "JSON line on standard output. It needs no display and no Qt.")
string(JOIN "" CPACK_DEBIAN_CLI_DESCRIPTION ${CPACK_DEBIAN_CLI_DESCRIPTION})
include(CPack)
