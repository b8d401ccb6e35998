# Packages for the install tree: `cpack -G DEB` in a build folder makes a
# Debian package whose library dependencies dpkg-shlibdeps works out from the
# installed program (it needs dpkg-dev and file).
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
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations give its standard buttons (Yes, No, OK) the
# player's language; without them those stay English and nothing fails.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)

include(CPack)
