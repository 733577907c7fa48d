# Help: the hand-written topics under data/help are compiled by chmcmd into help/kvx.chm in the
# program folder, and the help viewer zelk-help is built beside the programs that start it.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
find_program(ZELK_CHMCMD chmcmd REQUIRED)
find_path(ZELK_CHM_INCLUDE_DIR chm_lib.h REQUIRED)
find_library(ZELK_CHM_LIBRARY chm REQUIRED)

file(GLOB ZELK_HELP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/help/*)
# chmcmd writes its output beside the project, so it compiles a copy in the build folder.
set(ZELK_HELP_STAGE ${CMAKE_BINARY_DIR}/help_sources)
add_custom_command(OUTPUT ${ZELK_PROGRAM_DIR}/help/kvx.chm
	COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZELK_HELP_STAGE}
	COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/data/help ${ZELK_HELP_STAGE}
	COMMAND ${CMAKE_COMMAND} -E chdir ${ZELK_HELP_STAGE} ${ZELK_CHMCMD} kvx.hhp
	COMMAND ${CMAKE_COMMAND} -E copy ${ZELK_HELP_STAGE}/kvx.chm ${ZELK_PROGRAM_DIR}/help/kvx.chm
	DEPENDS ${ZELK_HELP_SOURCES}
	COMMENT "Compiling the help file"
	VERBATIM)
add_custom_target(zelk_help_file ALL DEPENDS ${ZELK_PROGRAM_DIR}/help/kvx.chm)

add_library(zelk_help_viewer STATIC platform/help_viewer/Chm_file.cpp platform/help_viewer/Help_window.cpp)
target_include_directories(zelk_help_viewer PUBLIC ${CMAKE_SOURCE_DIR} PRIVATE ${ZELK_CHM_INCLUDE_DIR})
target_link_libraries(zelk_help_viewer PUBLIC zelk_platform_core Qt6::Widgets ${ZELK_CHM_LIBRARY})

add_executable(zelk-help platform/help_viewer/main.cpp)
target_link_libraries(zelk-help PRIVATE zelk_help_viewer)
set_target_properties(zelk-help PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZELK_PROGRAM_DIR})
