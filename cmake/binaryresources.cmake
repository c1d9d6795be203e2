# Resources skip rcc's C++ output, which turns every byte into text for the compiler (42 MB of
# it for the card pictures alone): rcc packs them into one binary .rcc file, and a generated
# source embeds that file with the assembler's .incbin and registers it before main() runs.
#
# nivola_add_binary_resources(<target> BASE <folder> FILES <file>...) makes the object library
# <target>; each file is found under ":/" at its path relative to BASE. Link the library to
# each executable that needs the files.

function(nivola_add_binary_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASE" "FILES")
    string(MAKE_C_IDENTIFIER "${target}" symbol)
    set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}")
    set(qrc "${out}/${target}.qrc")
    set(rcc "${out}/${target}.rcc")

    set(entries "")
    foreach(file IN LISTS arg_FILES)
        file(RELATIVE_PATH alias "${arg_BASE}" "${file}")
        string(APPEND entries "    <file alias=\"${alias}\">${file}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT "${qrc}"
        CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${entries}  </qresource>\n</RCC>\n")

    # rcc records each file's time stamp; a fixed one keeps the program the same wherever and
    # whenever it is built (SOURCE_DATE_EPOCH, where a package build sets it, wins inside rcc).
    add_custom_command(
        OUTPUT "${rcc}"
        COMMAND ${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=1
            $<TARGET_FILE:Qt6::rcc> --binary --output "${rcc}" "${qrc}"
        DEPENDS "${qrc}" ${arg_FILES} Qt6::rcc
        COMMENT "Packing ${target}.rcc"
        VERBATIM)

    set(NIVOLA_RCC_NAME "${target}")
    set(NIVOLA_RCC_SYMBOL "${symbol}_rcc")
    set(NIVOLA_RCC_FILE "${rcc}")
    configure_file("${CMAKE_SOURCE_DIR}/cmake/binaryresource.cpp.in" "${out}/${target}.cpp"
        @ONLY)
    # The object embeds the .rcc, so it is rebuilt whenever the .rcc changes.
    set_source_files_properties("${out}/${target}.cpp" PROPERTIES OBJECT_DEPENDS "${rcc}")
    add_library(${target} OBJECT "${out}/${target}.cpp" "${rcc}")
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    target_link_libraries(${target} PUBLIC Qt6::Core)
endfunction()
