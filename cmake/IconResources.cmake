# talvo_add_icon_resources(target): compiles the icons the windows show into
# target, under :/icons/ with the same folder layout (hicolor/NxN/apps/...).
#
# Window systems show a window's own icon at 64 pixels at most (title bar,
# task list); launchers and large task switchers take the installed theme
# icon that the desktop entry names. So only the sizes up to 64 go into the
# program: decoding the 128 and 256 pixel ones and handing them to the X
# server would add some 3 ms to every start.
#
# The resource source goes into the target itself rather than into an object
# library of its own, so no directory that links the target needs Qt's own
# targets; AppIcon.cpp calls Q_INIT_RESOURCE(talvo_icons) so that linking the
# static library keeps it.
include(${CMAKE_CURRENT_LIST_DIR}/ResourceFile.cmake)

function(talvo_add_icon_resources target)
    set(dir ${PROJECT_SOURCE_DIR}/data/icons)
    file(GLOB app_icons CONFIGURE_DEPENDS RELATIVE ${dir}
         ${dir}/hicolor/*/apps/${TALVO_APP_ID}.png)
    set(entries "")
    foreach(icon IN LISTS app_icons ITEMS solved-32.png)
        if(icon MATCHES "^hicolor/([0-9]+)x" AND CMAKE_MATCH_1 GREATER 64)
            continue()
        endif()
        string(APPEND entries "    <file alias=\"${icon}\">${dir}/${icon}</file>\n")
    endforeach()
    talvo_add_resource_file(${target} talvo_icons /icons "${entries}")
endfunction()
