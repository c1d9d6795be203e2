# The resource collection compiled into the program. Everything under resources/ goes in at
# its own path; generated files (fonts copied from Debian, rendered card pictures, the icon)
# come from the build tree. Adding a file to resources/ is enough to ship it.
#
# Each part is packed as a binary .rcc file (binaryresources.cmake). The data reach every target
# that links nivola-model, the fonts every target that links nivola-gui; the pictures only the
# targets that link nivola-pictures.

include("${CMAKE_CURRENT_LIST_DIR}/binaryresources.cmake")

set(NIVOLA_GEN_DIR "${CMAKE_BINARY_DIR}/gen")
set(NIVOLA_DECK_DIR "cards/rider-veyle-ostry")

file(GLOB_RECURSE nivola_source_resources CONFIGURE_DEPENDS
    RELATIVE "${CMAKE_SOURCE_DIR}/resources" "${CMAKE_SOURCE_DIR}/resources/*")
list(FILTER nivola_source_resources EXCLUDE REGEX "(^|/)(CMakeLists\\.txt|\\.[^/]*)$")
set(nivola_source_resource_paths)
foreach(rel IN LISTS nivola_source_resources)
    list(APPEND nivola_source_resource_paths "${CMAKE_SOURCE_DIR}/resources/${rel}")
endforeach()
nivola_add_binary_resources(nivola-data
    BASE "${CMAKE_SOURCE_DIR}/resources"
    FILES ${nivola_source_resource_paths})

# Fonts: taken from Debian's packages at configure time, never committed.
set(nivola_fonts
    "DejaVuSans.ttf|/usr/share/fonts/truetype/dejavu|fonts-dejavu-core"
    "DejaVuSerif.ttf|/usr/share/fonts/truetype/dejavu|fonts-dejavu-core"
    "DejaVuSerif-Bold.ttf|/usr/share/fonts/truetype/dejavu|fonts-dejavu-core"
    "Z003-MediumItalic.otf|/usr/share/fonts/opentype/urw-base35|fonts-urw-base35")
set(nivola_font_outputs)
foreach(entry IN LISTS nivola_fonts)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 font_file)
    list(GET parts 1 font_dir)
    list(GET parts 2 font_package)
    if(NOT EXISTS "${font_dir}/${font_file}")
        message(FATAL_ERROR "Font ${font_file} not found in ${font_dir}: install the Debian package ${font_package}")
    endif()
    configure_file("${font_dir}/${font_file}" "${NIVOLA_GEN_DIR}/assets/${font_file}" COPYONLY)
    list(APPEND nivola_font_outputs "${NIVOLA_GEN_DIR}/assets/${font_file}")
endforeach()
set(NIVOLA_FONT_DIR "${NIVOLA_GEN_DIR}/assets")

# Card pictures in two sizes, their thumbnails for the book's index and the icon, drawn by our own
# renderer whenever it or the card list changes, or copied from another build's gen/ folder
# (NIVOLA_PREDRAWN_ART) by builds that skip the renderer, such as the sanitizer and package builds
# of the tests.
if(TARGET nivola-card-renderer OR NIVOLA_PREDRAWN_ART)
    set(manifest "${CMAKE_SOURCE_DIR}/resources/${NIVOLA_DECK_DIR}/manifest.json")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manifest}")
    file(READ "${manifest}" manifest_json)
    string(JSON card_count LENGTH "${manifest_json}" cards)
    math(EXPR last_card "${card_count} - 1")
    set(picture_outputs)
    foreach(i RANGE ${last_card})
        string(JSON card_file GET "${manifest_json}" cards ${i} file)
        list(APPEND picture_outputs
            "${NIVOLA_GEN_DIR}/${NIVOLA_DECK_DIR}/1024/${card_file}"
            "${NIVOLA_GEN_DIR}/${NIVOLA_DECK_DIR}/512/${card_file}"
            "${NIVOLA_GEN_DIR}/${NIVOLA_DECK_DIR}/thumbs/${card_file}")
    endforeach()
    set(NIVOLA_ICON_SIZES 16 24 32 48 64 128 256 512)
    set(icon_outputs "${NIVOLA_GEN_DIR}/app-icon.png")
    foreach(size IN LISTS NIVOLA_ICON_SIZES)
        list(APPEND icon_outputs "${NIVOLA_GEN_DIR}/icons/${size}.png")
    endforeach()
    if(NIVOLA_PREDRAWN_ART)
        set(predrawn)
        foreach(output IN LISTS picture_outputs icon_outputs)
            file(RELATIVE_PATH rel "${NIVOLA_GEN_DIR}" "${output}")
            list(APPEND predrawn "${NIVOLA_PREDRAWN_ART}/${rel}")
        endforeach()
        add_custom_command(
            OUTPUT ${picture_outputs} ${icon_outputs}
            COMMAND ${CMAKE_COMMAND} -E copy_directory
                "${NIVOLA_PREDRAWN_ART}/cards" "${NIVOLA_GEN_DIR}/cards"
            COMMAND ${CMAKE_COMMAND} -E copy_directory
                "${NIVOLA_PREDRAWN_ART}/icons" "${NIVOLA_GEN_DIR}/icons"
            COMMAND ${CMAKE_COMMAND} -E copy
                "${NIVOLA_PREDRAWN_ART}/app-icon.png" "${NIVOLA_GEN_DIR}/app-icon.png"
            DEPENDS ${predrawn}
            COMMENT "Copying the card pictures and the icon from ${NIVOLA_PREDRAWN_ART}"
            VERBATIM)
    else()
        add_custom_command(
            OUTPUT ${picture_outputs} ${icon_outputs}
            COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:nivola-card-renderer>
                --manifest "${manifest}" --fonts "${NIVOLA_FONT_DIR}" --out "${NIVOLA_GEN_DIR}"
            DEPENDS nivola-card-renderer "${manifest}" ${nivola_font_outputs}
            COMMENT "Drawing the card pictures and the icon"
            VERBATIM)
    endif()
    set(NIVOLA_ICON_OUTPUTS ${icon_outputs})
    # The main window's own icon takes the sizes up to 256.
    set(window_icon_files)
    foreach(size 16 24 32 48 64 128 256)
        list(APPEND window_icon_files "${NIVOLA_GEN_DIR}/icons/${size}.png")
    endforeach()
    nivola_add_binary_resources(nivola-pictures
        BASE "${NIVOLA_GEN_DIR}"
        FILES ${picture_outputs} "${NIVOLA_GEN_DIR}/app-icon.png" ${window_icon_files})
else()
    add_library(nivola-pictures INTERFACE)
endif()

nivola_add_binary_resources(nivola-fonts BASE "${NIVOLA_GEN_DIR}" FILES ${nivola_font_outputs})
# The targets that link a layer get its resources' objects, as rcc's own output would do.
target_link_libraries(nivola-model INTERFACE "$<TARGET_OBJECTS:nivola-data>")
add_dependencies(nivola-model nivola-data)
target_link_libraries(nivola-gui INTERFACE "$<TARGET_OBJECTS:nivola-fonts>")
add_dependencies(nivola-gui nivola-fonts)
