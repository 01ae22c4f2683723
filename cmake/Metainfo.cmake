# Writes the game's metainfo for software centres, which show only pictures from the web: with the README's pictures
# as its screenshots where they are published, and without any while they are not.
# usage: cmake -DSCREENSHOTS_URL=ADDRESS -DOUTPUT=FILE -P cmake/Metainfo.cmake (the address may be empty)
cmake_minimum_required(VERSION 3.25)
file(READ ${CMAKE_CURRENT_LIST_DIR}/../dist/tormalo.metainfo.xml metainfo)
if(SCREENSHOTS_URL)
  string(REPLACE "@SCREENSHOTS_URL@" "${SCREENSHOTS_URL}" metainfo "${metainfo}")
else()
  string(REGEX REPLACE "\n *<!--[^\n]*-->\n *<screenshots>.*</screenshots>" "" metainfo "${metainfo}")
endif()
file(WRITE ${OUTPUT} "${metainfo}")
