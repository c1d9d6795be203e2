# Resources skip rcc's C++ output, which turns every byte into text for the compiler (42 MB of
# it for the card pictures alone): rcc packs them into one binary .rcc file, and a generated
# source embeds that file with the assembler's .incbin and registers it before main() runs.
#
# nivola_add_binary_resources(<target> BASE <folder> FILES <file>...) makes the object library
# <target>; each file is found under ":/" at its path relative to BASE. Link the library to each
# executable that needs the files.

# Packs the files into <name>.rcc and writes the source that embeds and registers it; the two
# paths go into <sources_var>.
function(nivola_pack_resources name base compression sources_var)
    string(MAKE_C_IDENTIFIER "${name}" symbol)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${name}")
    set(qrc "${out}/${name}.qrc")
    set(rcc "${out}/${name}.rcc")

    set(entries "")
    foreach(file IN LISTS ARGN)
        file(RELATIVE_PATH alias "${base}" "${file}")
        string(APPEND entries "    <file alias=\"${alias}\"${compression}>${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT "${qrc}"
        CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")

    # rcc records each file's time stamp; a fixed one keeps the program the same wherever and
    # whenever it is built (SOURCE_DATE_EPOCH, where a package build sets it, wins inside rcc).
    add_custom_command(
        OUTPUT "${rcc}"
        COMMAND ${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=1
            $<TARGET_FILE:Qt6::rcc> --binary --output "${rcc}" "${qrc}"
        DEPENDS "${qrc}" ${ARGN} Qt6::rcc
        COMMENT "Packing ${name}.rcc"
        VERBATIM)

    set(NIVOLA_RCC_NAME "${name}")
    set(NIVOLA_RCC_SYMBOL "${symbol}_rcc")
    set(NIVOLA_RCC_FILE "${rcc}")
    configure_file("${CMAKE_SOURCE_DIR}/cmake/binaryresource.cpp.in" "${out}/${name}.cpp" @ONLY)
    # The object embeds the .rcc, so it is rebuilt whenever the .rcc changes.
    set_source_files_properties("${out}/${name}.cpp" PROPERTIES OBJECT_DEPENDS "${rcc}")
    set(${sources_var} "${out}/${name}.cpp" "${rcc}" PARENT_SCOPE)
endfunction()

function(nivola_add_binary_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASE" "FILES")
    nivola_pack_resources(${target} "${arg_BASE}" "" sources ${arg_FILES})
    add_library(${target} OBJECT ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(${target} PUBLIC Qt6::Core)
endfunction()
