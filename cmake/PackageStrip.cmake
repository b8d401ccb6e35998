# Run by CPack on the staged package tree, after CPACK_STRIP_FILES has
# stripped the programs: removes the sections that strip leaves and that
# Debian's own dh_strip removes too, the compilers' .comment and .note.
file(GLOB_RECURSE files LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS files)
    if(IS_SYMLINK "${file}")
        continue()
    endif()
    file(READ "${file}" magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46") # an ELF file
        execute_process(COMMAND "${CPACK_TALVO_OBJCOPY}" --remove-section=.comment
                                --remove-section=.note "${file}"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
