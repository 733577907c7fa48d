# The scenarios' pictures are drawn at build time from their text files, into the program folder:
# every scenario under data/scenarios/ and the test fixture's, which the window tests load.
add_library(zelk_scenario_art STATIC tools/Scenario_art.cpp tools/Scenario_map.cpp)
target_link_libraries(zelk_scenario_art PUBLIC zelk_model)

add_executable(make_scenario_pictures tools/make_scenario_pictures.cpp tools/Picture_glyphs.cpp)
target_link_libraries(make_scenario_pictures PRIVATE zelk_scenario_art zelk_picture_files)

set(ZELK_PICTURED_SCENARIOS ${CMAKE_SOURCE_DIR}/tests/fixtures/scenarios/quellmark)
file(GLOB ZELK_SHIPPED_SCENARIOS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/scenarios/*)
foreach(folder ${ZELK_SHIPPED_SCENARIOS})
	if(IS_DIRECTORY ${folder})
		list(APPEND ZELK_PICTURED_SCENARIOS ${folder})
	endif()
endforeach()

set(ZELK_SCENARIO_PICTURE_OUTPUTS)
set(ZELK_SCENARIO_TEXTS)
foreach(folder ${ZELK_PICTURED_SCENARIOS})
	get_filename_component(name ${folder} NAME)
	list(APPEND ZELK_SCENARIO_PICTURE_OUTPUTS ${ZELK_PROGRAM_DIR}/scenarios/${name}/map.bmp)
	file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${folder}/*)
	list(APPEND ZELK_SCENARIO_TEXTS ${texts})
endforeach()
add_custom_command(OUTPUT ${ZELK_SCENARIO_PICTURE_OUTPUTS}
	COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
		$<TARGET_FILE:make_scenario_pictures> ${ZELK_PROGRAM_DIR} ${ZELK_PICTURED_SCENARIOS}
	DEPENDS make_scenario_pictures ${ZELK_SCENARIO_TEXTS}
	COMMENT "Drawing the scenarios' maps, flags, icons, portraits and backgrounds"
	VERBATIM)
add_custom_target(zelk_scenario_pictures ALL DEPENDS ${ZELK_SCENARIO_PICTURE_OUTPUTS})
