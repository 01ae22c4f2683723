# What `cmake --install` puts where, and the Debian package that `cpack -G DEB` makes of the same.

# The program looks for its assets in ../share/tormalo from its own folder, so these two places go together. The Debian
# package moves it to games beside them, where Debian keeps its games (cmake/Package.cmake); a plain install keeps bin,
# which is on the users' PATH under any prefix, ~/.local among them.
install(TARGETS tormalo RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/tormalo)

set(TORMALO_SCREENSHOTS_URL "" CACHE STRING "The web folder where docs/pictures is published, for the screenshots")
set(dist ${PROJECT_SOURCE_DIR}/dist)
set(metainfo ${CMAKE_BINARY_DIR}/dist/tormalo.metainfo.xml)
add_custom_command(
  OUTPUT ${metainfo}
  COMMAND ${CMAKE_COMMAND} -DSCREENSHOTS_URL=${TORMALO_SCREENSHOTS_URL} -DOUTPUT=${metainfo}
          -P ${PROJECT_SOURCE_DIR}/cmake/Metainfo.cmake
  DEPENDS ${dist}/tormalo.metainfo.xml ${PROJECT_SOURCE_DIR}/cmake/Metainfo.cmake
  VERBATIM)

# The icon themes want pictures drawn at their sizes as well as the drawing.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(generated ${metainfo})
foreach(size 48 64 128 256 512)
  set(icon ${CMAKE_BINARY_DIR}/dist/icons/${size}x${size}/tormalo.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${dist}/tormalo.svg
    DEPENDS ${dist}/tormalo.svg
    VERBATIM)
  install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  list(APPEND generated ${icon})
endforeach()
# The man page and the changelog compressed as Debian has them, which man and zless read anywhere; the copyright file
# ends with the licences that the assets carry.
set(TORMALO_MAINTAINER "The Tormalo developers" CACHE STRING "Who maintains the Debian package")
set(TORMALO_CONTACT "tormalo@example.org" CACHE STRING "The mail address of the Debian package's maintainer")
find_program(GZIP gzip REQUIRED)
set(manual ${CMAKE_BINARY_DIR}/dist/tormalo.6)
add_custom_command(
  OUTPUT ${manual}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${dist}/tormalo.6 ${manual}
  COMMAND ${GZIP} -9nf ${manual}
  DEPENDS ${dist}/tormalo.6
  VERBATIM)
set(changelog ${CMAKE_BINARY_DIR}/dist/changelog)
configure_file(${dist}/changelog ${changelog} @ONLY)
add_custom_command(
  OUTPUT ${changelog}.gz
  COMMAND ${GZIP} -9nkf ${changelog}
  DEPENDS ${changelog}
  VERBATIM)
file(READ ${dist}/copyright copyright)
file(GLOB licences CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/licences/*.txt)
foreach(licence ${licences})
  file(READ ${licence} text)
  cmake_path(GET licence FILENAME name)
  string(APPEND copyright "\n${name}:\n\n${text}")
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/dist/copyright CONTENT "${copyright}" @ONLY)
list(APPEND generated ${manual}.gz ${changelog}.gz)

# Built with the program, so that whatever built it can install it.
add_custom_target(desktop-files DEPENDS ${generated})
add_dependencies(tormalo desktop-files)

install(FILES ${dist}/tormalo.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${dist}/tormalo.desktop DESTINATION share/applications)
install(FILES ${metainfo} DESTINATION share/metainfo)
install(FILES ${manual}.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_BINARY_DIR}/dist/copyright ${changelog}.gz DESTINATION share/doc/tormalo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tormalo)
set(CPACK_PACKAGE_VENDOR "The Tormalo developers")
set(CPACK_PACKAGE_CONTACT "${TORMALO_MAINTAINER} <${TORMALO_CONTACT}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turn-based five-a-side football on a pitch of hexagons")
set(CPACK_PACKAGE_DESCRIPTION "Each side has three actions a turn: move a player, tackle the one who has
the ball, or pass and shoot. Play the computer or a friend on the same screen,
win an eight-team tournament, relive the great tournaments of history game by
game, and collect all 211 stars.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/Package.cmake)
# SDL loads these while the game runs (libGL for GLX under X11, libEGL under Wayland, and Mesa's drivers behind both),
# and the game loads libcurl when it first goes online, so no link shows them to dpkg-shlibdeps. 7.85 is the first
# libcurl that takes the protocols that a transfer may speak by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libegl-mesa0, libgl1-mesa-dri, libcurl4 (>= 7.85.0)")
# The online services' certificates, the opener of web links, and the fonts of the error box.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "ca-certificates, xdg-utils, xfonts-base")
include(CPack)
