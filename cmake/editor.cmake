# The candidate editor stellic: its windows on the platform layer, the scenario text library and the
# game's word wrapping only (no other game code), and the program itself in the program folder
# beside the game.
file(GLOB ZELK_EDITOR_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/editor/*.cpp)
add_library(zelk_editor STATIC ${ZELK_EDITOR_SOURCES})
target_link_libraries(zelk_editor PUBLIC zelk_platform zelk_scenario_text zelk_text_wrap)
zelk_layer_link_check(zelk_editor zelk_platform zelk_scenario_text zelk_text_wrap)

add_executable(stellic apps/stellic.cpp)
target_link_libraries(stellic PRIVATE zelk_editor)
set_target_properties(stellic PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZELK_PROGRAM_DIR})
# It opens the help file with the viewer and edits the scenarios copied beside it.
add_dependencies(stellic zelk_help_file zelk-help zelk_program_data zelk_scenario_pictures)

# The editor's tests save a candidate into a copy of the shipped scenario, with its pictures, and
# build a game from it with the game's own builder.
function(zelk_editor_test_content)
	if(TARGET tests_editor)
		add_dependencies(tests_editor zelk_program_data zelk_scenario_pictures)
		target_link_libraries(tests_editor PRIVATE zelk_model)
	endif()
endfunction()
cmake_language(DEFER CALL zelk_editor_test_content)

# The editor with a user built in asks for a new candidate through the program's own event loop,
# where the order in which its windows come on the screen is decided.
if(ZELK_TESTS)
	add_executable(stellic_new_candidate apps/stellic.cpp tests/e2e/Editor_new_candidate_driver.cpp)
	target_link_libraries(stellic_new_candidate PRIVATE zelk_editor)
	add_dependencies(stellic_new_candidate stellic)
	add_test(NAME EditorNewCandidate.TheEditorShowsTheDefaultCandidateBeforeItsNotice
		COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/editor_new_candidate.sh ${ZELK_PROGRAM_DIR}
			$<TARGET_FILE:stellic_new_candidate>)
	set_tests_properties(EditorNewCandidate.TheEditorShowsTheDefaultCandidateBeforeItsNotice PROPERTIES TIMEOUT 360)
endif()
