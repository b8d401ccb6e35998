# Packages for the install tree. `cmake --workflow --preset package` builds
# the Debian package as Debian wants a game: the programs in /usr/games, the
# rest under /usr. dpkg-shlibdeps works out its library dependencies from the
# installed programs (it needs dpkg-dev and file).
set(CPACK_PACKAGE_NAME talvo)
set(CPACK_PACKAGE_VENDOR "The TALVO developers")
set(TALVO_PACKAGE_CONTACT "The TALVO developers <talvo@example.org>" CACHE STRING
    "Name and mail address of whoever answers for the packages")
set(CPACK_PACKAGE_CONTACT "${TALVO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Jump coloured cubes up, down, left or right over their neighbours until\n\
every colour stands in one straight line, without ever splitting the cubes\n\
into two groups. Sixteen levels, from two colours of two cubes to five\n\
colours of five.")
# Stripped programs, without the compilers' notes either (PackageStrip.cmake).
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageStrip.cmake)
set(CPACK_TALVO_OBJCOPY ${CMAKE_OBJCOPY})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Recommended, not needed: Qt's Wayland platform, for a native window in a
# Wayland session (without it the game runs through Xwayland), and Qt's own
# translations, which give its standard buttons (Yes, No, OK) the player's
# language (without them those stay English).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
