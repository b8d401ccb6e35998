# Fails when a translation is not in step with the sources: lupdate reads the
# sources into a copy of each .ts file, and the copy must then hold no text
# that is new (lupdate adds it unfinished), unfinished or empty, and none
# that the sources no longer have (lupdate marks it vanished). The .ts files
# themselves are never changed.
#
#   cmake -DLUPDATE=<lupdate> -DOPTIONS=<a|b|...> -DSOURCES=<dir|...>
#         -DTS_FILES=<file.ts|...> -DWORK_DIR=<dir> -P CheckTranslations.cmake
#
# The lists are separated by "|": they pass through a test's command line.
foreach(var LUPDATE OPTIONS SOURCES TS_FILES WORK_DIR)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "CheckTranslations.cmake needs -D${var}=...")
    endif()
    string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()
if(TS_FILES STREQUAL "")
    message(FATAL_ERROR "no .ts files to check")
endif()

# The texts of one .ts file's messages for which test holds, one to a line.
function(texts_where xml test out)
    set(found "")
    # Each message becomes one list element; its own ";" must not split it.
    string(REPLACE ";" "&#59;" xml "${xml}")
    string(REPLACE "</message>" "</message>;" messages "${xml}")
    foreach(message IN LISTS messages)
        if(message MATCHES "${test}" AND message MATCHES "<source>([^<]*)</source>")
            string(APPEND found "    ${CMAKE_MATCH_1}\n")
        endif()
    endforeach()
    set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
foreach(ts IN LISTS TS_FILES)
    get_filename_component(name ${ts} NAME)
    set(copy ${WORK_DIR}/${name})
    file(COPY_FILE ${ts} ${copy})
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${copy}
                    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
    endif()
    file(READ ${copy} xml)
    texts_where("${xml}" "type=\"unfinished\"" untranslated)
    texts_where("${xml}" "<translation></translation>|<translation/>|<numerusform></numerusform>"
                empty)
    texts_where("${xml}" "type=\"(vanished|obsolete)\"" gone)
    foreach(kind IN ITEMS untranslated empty gone)
        if(NOT ${kind} STREQUAL "")
            set(what_untranslated "not translated, or new in the sources")
            set(what_empty "translated as nothing")
            set(what_gone "no longer in the sources")
            string(APPEND faults "${name}: ${what_${kind}}:\n${${kind}}")
        endif()
    endforeach()
endforeach()
if(NOT faults STREQUAL "")
    message(FATAL_ERROR "The translations are not in step with the sources.\n${faults}"
            "Run `cmake --build <build dir> --target talvo_lupdate`, then translate "
            "what it marks unfinished in translations/.")
endif()
