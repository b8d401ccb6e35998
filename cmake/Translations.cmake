# The translations of the game's texts: translations/talvo_<language>.ts,
# kept in step with the sources by lupdate and compiled by lrelease.
#
# talvo_add_translations(target) compiles every .ts file at build time and
# puts the .qm files into target under :/translations/, so an uninstalled
# build speaks every language and nothing needs to be installed for it.
# Translations.cpp calls Q_INIT_RESOURCE(talvo_translations) so that linking
# the static library keeps them.
#
# The talvo_lupdate target brings the .ts files up to date with the sources
# (new texts come in unfinished, texts gone from the code are dropped);
# tests/translations checks that no one forgot to (CheckTranslations.cmake).
#
# The texts of the Qt-free code (src/game) are marked with TALVO_TEXT, which
# lupdate reads as QT_TRANSLATE_NOOP (see src/game/PlayerText.h).

# Debian keeps Qt 6's tools out of PATH, in /usr/lib/qt6/bin.
find_package(Qt6 REQUIRED COMPONENTS Core)
set(qt_tool_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" /usr/lib/qt6/bin)
find_program(TALVO_LUPDATE NAMES lupdate-qt6 lupdate HINTS ${qt_tool_dirs} REQUIRED)
find_program(TALVO_LRELEASE NAMES lrelease-qt6 lrelease HINTS ${qt_tool_dirs} REQUIRED)

set(TALVO_TS_DIR ${PROJECT_SOURCE_DIR}/translations)
file(GLOB TALVO_TS_FILES CONFIGURE_DEPENDS ${TALVO_TS_DIR}/talvo_*.ts)
# How lupdate reads the sources: no line numbers in the .ts files (they would
# change with every edit), and the game's own marker.
set(TALVO_LUPDATE_OPTIONS -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=TALVO_TEXT)
set(TALVO_LUPDATE_SOURCES ${PROJECT_SOURCE_DIR}/src)

include(${CMAKE_CURRENT_LIST_DIR}/ResourceFile.cmake)

function(talvo_add_translations target)
    set(entries "")
    foreach(ts IN LISTS TALVO_TS_FILES)
        get_filename_component(name ${ts} NAME_WE)
        set(qm ${CMAKE_CURRENT_BINARY_DIR}/${name}.qm)
        add_custom_command(OUTPUT ${qm}
            COMMAND ${TALVO_LRELEASE} -silent ${ts} -qm ${qm}
            DEPENDS ${ts}
            COMMENT "Compiling the translation ${name}"
            VERBATIM)
        string(APPEND entries "    <file alias=\"${name}.qm\">${qm}</file>\n")
    endforeach()
    # rcc waits for lrelease: it depends on the files the .qrc names.
    talvo_add_resource_file(${target} talvo_translations /translations "${entries}")
endfunction()

add_custom_target(talvo_lupdate
    COMMAND ${TALVO_LUPDATE} ${TALVO_LUPDATE_OPTIONS} -no-obsolete ${TALVO_LUPDATE_SOURCES}
            -ts ${TALVO_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Bringing the translations up to date with the sources"
    VERBATIM)
