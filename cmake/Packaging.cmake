# The Debian package: `cpack -G DEB` in the build tree. It holds what
# `cmake --install` puts under /usr; its dependencies come from
# dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmo)
set(CPACK_PACKAGE_VENDOR "Velmo")
set(CPACK_PACKAGE_CONTACT "Velmo developers <velmo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Instant messenger for the ICQ (OSCAR) network")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmo is a desktop instant messenger for the ICQ network with a tray\n"
    "contact list, message windows, search, account dialogs and auto-away.\n"
    "velmo-cli drives the same engine from a console in JSON Lines.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
