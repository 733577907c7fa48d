# The program folder beside the executables receives data/'s hand-written content, file by file, so
# that an edited file is copied again on the next build. The help sources are compiled into
# help/kvx.chm instead (help.cmake).
file(GLOB_RECURSE ZELK_DATA_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/data ${CMAKE_SOURCE_DIR}/data/*)
set(ZELK_DATA_COPIES)
foreach(file IN LISTS ZELK_DATA_FILES)
	if(file MATCHES "^help/")
		continue()
	endif()
	add_custom_command(OUTPUT ${ZELK_PROGRAM_DIR}/${file}
		COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/${file} ${ZELK_PROGRAM_DIR}/${file}
		DEPENDS ${CMAKE_SOURCE_DIR}/data/${file}
		VERBATIM)
	list(APPEND ZELK_DATA_COPIES ${ZELK_PROGRAM_DIR}/${file})
endforeach()
add_custom_target(zelk_program_data ALL DEPENDS ${ZELK_DATA_COPIES})
