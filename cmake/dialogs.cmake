# The campaign dialogs opened from the main window. They and the main window call each other, so
# the two static libraries link both ways.
file(GLOB ZELK_DIALOGS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dialogs/*.cpp)
if(ZELK_DIALOGS_SOURCES)
	add_library(zelk_dialogs STATIC ${ZELK_DIALOGS_SOURCES})
	target_link_libraries(zelk_dialogs PUBLIC zelk_shell)
endif()
