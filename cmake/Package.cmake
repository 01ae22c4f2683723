# Run by cpack on the installation staged for the Debian package: moves the program to games, where Debian keeps its
# games, beside the share folder where it finds its assets.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/tormalo ${usr}/games/tormalo)
file(REMOVE_RECURSE ${usr}/bin)
