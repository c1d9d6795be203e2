# What `cmake --install` puts where, and the Debian package made from it by CPack.
# Everything a desktop needs to list the program is keyed by NIVOLA_APP_ID.

set(nivola_packaging_dir "${CMAKE_SOURCE_DIR}/packaging")
set(nivola_packaging_out "${CMAKE_BINARY_DIR}/packaging")
set(nivola_doc_dir "${CMAKE_INSTALL_DATADIR}/doc/nivola-tarot")
# Where the Debian package puts everything; the manual page names its files there.
set(NIVOLA_PACKAGE_PREFIX "/usr")

install(TARGETS nivola-tarot RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

configure_file("${nivola_packaging_dir}/nivola-tarot.desktop.in"
    "${nivola_packaging_out}/${NIVOLA_APP_ID}.desktop" @ONLY)
configure_file("${nivola_packaging_dir}/nivola-tarot.metainfo.xml.in"
    "${nivola_packaging_out}/${NIVOLA_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${nivola_packaging_out}/${NIVOLA_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${nivola_packaging_out}/${NIVOLA_APP_ID}.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

# The icon comes from the card renderer; hicolor takes every size up to 1024.
if(DEFINED NIVOLA_ICON_SIZES)
    foreach(size IN LISTS NIVOLA_ICON_SIZES)
        install(FILES "${NIVOLA_GEN_DIR}/icons/${size}.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
            RENAME "${NIVOLA_APP_ID}.png")
    endforeach()
    install(FILES "${NIVOLA_GEN_DIR}/app-icon.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/1024x1024/apps"
        RENAME "${NIVOLA_APP_ID}.png")
endif()

# The copyright file states the program's licence and those of the fonts compiled into it; the
# changelog and the manual page go in compressed, without names or times, so builds repeat.
install(FILES "${nivola_packaging_dir}/copyright" DESTINATION "${nivola_doc_dir}")
configure_file("${nivola_packaging_dir}/nivola-tarot.1" "${nivola_packaging_out}/nivola-tarot.1" @ONLY)
find_program(NIVOLA_GZIP gzip REQUIRED)
set(nivola_compressed
    "${nivola_packaging_out}/changelog.gz|${nivola_packaging_dir}/changelog"
    "${nivola_packaging_out}/nivola-tarot.1.gz|${nivola_packaging_out}/nivola-tarot.1")
set(nivola_compressed_outputs)
foreach(entry IN LISTS nivola_compressed)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 compressed)
    list(GET parts 1 plain)
    add_custom_command(OUTPUT "${compressed}"
        COMMAND "${NIVOLA_GZIP}" -9 -n -c "${plain}" > "${compressed}"
        DEPENDS "${plain}"
        VERBATIM)
    list(APPEND nivola_compressed_outputs "${compressed}")
endforeach()
add_custom_target(nivola-docs ALL DEPENDS ${nivola_compressed_outputs})
install(FILES "${nivola_packaging_out}/changelog.gz" DESTINATION "${nivola_doc_dir}")
install(FILES "${nivola_packaging_out}/nivola-tarot.1.gz"
    DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# Debian package: `cmake --build <build> --target package` or `cpack` in the build folder.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "nivola-tarot")
set(CPACK_PACKAGE_VENDOR "Nivola Tarot developers")
set(CPACK_PACKAGE_CONTACT "Nivola Tarot developers <dev@nivola.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The package carries the changelog's version as it stands, like the program and its metadata.
set(CPACK_PACKAGE_VERSION "${NIVOLA_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "${NIVOLA_PACKAGE_PREFIX}")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# CPack puts the summary line above this and indents it the way Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Nivola Tarot deals one-card, three-card and Celtic Cross spreads from a full
78-card deck drawn for the program, explains each card in its place, and
carries a book with a page for every card.")

# The platform and WebP image plugins are loaded at run time, where no linker sees them, so
# they are named outright. dpkg-shlibdeps adds the libraries the program links; without it
# they are named too.
set(nivola_depends "qt6-qpa-plugins, qt6-image-formats-plugins")
find_program(NIVOLA_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NIVOLA_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    string(PREPEND nivola_depends
        "libc6, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), "
        "libqt6printsupport6 (>= 6.4), libfontconfig1, ")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${nivola_depends}")
# On a Wayland session the program runs natively with Qt's Wayland platform; without it, through
# XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
