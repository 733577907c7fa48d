# The scenarios' pictures are drawn at build time from their text files: the shipped scenarios'
# into the program folder, the test scenario's into a folder of its own laid out as a program
# folder (ZELK_FIXTURE_PICTURES_DIR), which the tests add to their private program folders. The
# program folder holds only what is shipped.
add_library(zelk_scenario_art STATIC tools/Scenario_art.cpp tools/Scenario_map.cpp)
target_link_libraries(zelk_scenario_art PUBLIC zelk_model)

add_executable(make_scenario_pictures tools/make_scenario_pictures.cpp tools/Picture_glyphs.cpp)
target_link_libraries(make_scenario_pictures PRIVATE zelk_scenario_art zelk_picture_files)

set(ZELK_FIXTURE_SCENARIO ${CMAKE_SOURCE_DIR}/tests/fixtures/scenarios/quellmark)
file(GLOB ZELK_SHIPPED_SCENARIO_ENTRIES LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/scenarios/*)
set(ZELK_SHIPPED_SCENARIOS)
foreach(folder ${ZELK_SHIPPED_SCENARIO_ENTRIES})
	if(IS_DIRECTORY ${folder})
		list(APPEND ZELK_SHIPPED_SCENARIOS ${folder})
	endif()
endforeach()

# Draws the scenarios into a folder laid out as a program folder; the outputs are their maps.
function(zelk_draw_scenarios target root)
	set(outputs)
	set(texts)
	foreach(folder ${ARGN})
		get_filename_component(name ${folder} NAME)
		list(APPEND outputs ${root}/scenarios/${name}/map.bmp)
		file(GLOB_RECURSE scenario_texts CONFIGURE_DEPENDS ${folder}/*)
		list(APPEND texts ${scenario_texts})
	endforeach()
	add_custom_command(OUTPUT ${outputs}
		COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
			$<TARGET_FILE:make_scenario_pictures> ${root} ${ARGN}
		DEPENDS make_scenario_pictures ${texts}
		COMMENT "Drawing the maps, flags, icons, portraits and backgrounds of ${target}"
		VERBATIM)
	add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

zelk_draw_scenarios(zelk_scenario_pictures ${ZELK_PROGRAM_DIR} ${ZELK_SHIPPED_SCENARIOS})
zelk_draw_scenarios(zelk_fixture_pictures ${ZELK_FIXTURE_PICTURES_DIR} ${ZELK_FIXTURE_SCENARIO})
