# The resource collection compiled into the program. Everything under resources/ goes in at
# its own path; generated files (fonts copied from Debian, rendered card pictures, the icon)
# come from the build tree. Adding a file to resources/ is enough to ship it.

set(NIVOLA_GEN_DIR "${CMAKE_BINARY_DIR}/gen")
set(NIVOLA_DECK_DIR "cards/rider-veyle-ostry")

file(GLOB_RECURSE nivola_source_resources CONFIGURE_DEPENDS
    RELATIVE "${CMAKE_SOURCE_DIR}/resources" "${CMAKE_SOURCE_DIR}/resources/*")
list(FILTER nivola_source_resources EXCLUDE REGEX "(^|/)(CMakeLists\\.txt|\\.[^/]*)$")
set(nivola_source_resource_paths)
foreach(rel IN LISTS nivola_source_resources)
    list(APPEND nivola_source_resource_paths "${CMAKE_SOURCE_DIR}/resources/${rel}")
endforeach()
qt_add_resources(nivola-core "nivola_data"
    PREFIX "/"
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
# renderer whenever it or the card list changes.
set(nivola_generated_resources ${nivola_font_outputs})
if(TARGET nivola-card-renderer)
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
    add_custom_command(
        OUTPUT ${picture_outputs} ${icon_outputs}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:nivola-card-renderer>
            --manifest "${manifest}" --fonts "${NIVOLA_FONT_DIR}" --out "${NIVOLA_GEN_DIR}"
        DEPENDS nivola-card-renderer "${manifest}" ${nivola_font_outputs}
        COMMENT "Drawing the card pictures and the icon"
        VERBATIM)
    add_custom_target(nivola-pictures DEPENDS ${picture_outputs} ${icon_outputs})
    set(NIVOLA_ICON_OUTPUTS ${icon_outputs})
    qt_add_resources(nivola-core "nivola_pictures"
        PREFIX "/"
        BASE "${NIVOLA_GEN_DIR}"
        FILES ${picture_outputs} "${NIVOLA_GEN_DIR}/app-icon.png")
endif()

qt_add_resources(nivola-core "nivola_fonts"
    PREFIX "/"
    BASE "${NIVOLA_GEN_DIR}"
    FILES ${nivola_font_outputs})
