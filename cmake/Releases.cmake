# The release history is data/package/changelog, in Debian's format: every
# version with its date, newest first. The metainfo file's <releases> come
# from it, and the project's version must be its newest entry, so the
# package, the changelog and the software centre never disagree.

# talvo_release_entries(CHANGELOG OUT_XML OUT_DATE): the <release> elements,
# one per changelog entry, in OUT_XML and the newest entry's date (YYYY-MM-DD)
# in OUT_DATE; stops configuring when the newest entry is not PROJECT_VERSION.
function(talvo_release_entries changelog out_xml out_date)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
    file(STRINGS ${changelog} lines)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    set(xml "")
    set(versions "")
    set(dates "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^talvo \\(([^)]+)\\) ")
            set(version ${CMAKE_MATCH_1})
            list(APPEND versions ${version})
        elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
            set(day ${CMAKE_MATCH_1})
            set(year ${CMAKE_MATCH_3})
            list(FIND months ${CMAKE_MATCH_2} month)
            math(EXPR month "${month} + 1")
            if(month LESS 10)
                set(month 0${month})
            endif()
            if(day LESS 10)
                set(day 0${day})
            endif()
            list(APPEND dates ${year}-${month}-${day})
            string(APPEND xml "    <release version=\"${version}\" date=\"${year}-${month}-${day}\"/>\n")
        endif()
    endforeach()
    list(GET versions 0 newest)
    if(NOT newest STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "${changelog} starts with version ${newest}, the project is "
                            "${PROJECT_VERSION}: add an entry for it")
    endif()
    string(STRIP "${xml}" xml)
    list(GET dates 0 newest_date)
    set(${out_xml} "${xml}" PARENT_SCOPE)
    set(${out_date} ${newest_date} PARENT_SCOPE)
endfunction()
