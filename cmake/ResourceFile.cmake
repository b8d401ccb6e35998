# talvo_add_resource_file(target name prefix entries): writes name.qrc with
# the <file> entries given, under the prefix, and compiles it into target.
# Qt's rcc depends on the files the .qrc names, so files made by a custom
# command are made first.
include_guard(GLOBAL)

function(talvo_add_resource_file target name prefix entries)
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT
         "<RCC>\n  <qresource prefix=\"${prefix}\">\n${entries}  </qresource>\n</RCC>\n")
    qt_add_resources(sources ${qrc})
    target_sources(${target} PRIVATE ${sources})
endfunction()
