# The main window and the windows opened from it, and the game program itself, built into the
# program folder beside its data.
file(GLOB ZELK_MAINWINDOW_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/mainwindow/*.cpp)
add_library(zelk_mainwindow STATIC ${ZELK_MAINWINDOW_SOURCES})
target_link_libraries(zelk_mainwindow PUBLIC zelk_dialogs zelk_shell)
zelk_layer_link_check(zelk_mainwindow zelk_dialogs zelk_shell)

add_executable(zelk ${CMAKE_SOURCE_DIR}/apps/zelk.cpp)
target_link_libraries(zelk PRIVATE zelk_mainwindow)
set_target_properties(zelk PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZELK_PROGRAM_DIR})
add_dependencies(zelk zelk_generated_content zelk_scenario_pictures zelk_program_data zelk_help_file zelk-help)

# The main window's tests draw with the generated art and the shipped scenarios' pictures.
function(zelk_mainwindow_test_content)
	if(TARGET tests_mainwindow)
		add_dependencies(tests_mainwindow zelk_generated_content zelk_scenario_pictures zelk_program_data
			make_scenario_pictures)
		# The map checks read the scenarios' texts and draw the largest country's map themselves.
		target_link_libraries(tests_mainwindow PRIVATE zelk_scenario_art zelk_scenario_tools)
		target_compile_definitions(tests_mainwindow PRIVATE
			ZELK_SCENARIO_PICTURES_TOOL="$<TARGET_FILE:make_scenario_pictures>")
	endif()
endfunction()
cmake_language(DEFER CALL zelk_mainwindow_test_content)

# The smoke test on a real (virtual) X server. The tests that start an X server take turns: one
# that picks its display number while another's runs may take that screen's socket from it.
function(zelk_smoke_test)
	if(NOT ZELK_TESTS)
		return()
	endif()
	add_executable(grab_screen ${CMAKE_SOURCE_DIR}/tools/grab_screen.cpp)
	target_link_libraries(grab_screen PRIVATE Qt6::Gui)
	add_test(NAME ZelkUnderXvfb.StartsShowsItsWindowAndClosesCleanly
		COMMAND ${CMAKE_SOURCE_DIR}/tests/smoke/zelk_under_xvfb.sh ${ZELK_PROGRAM_DIR} $<TARGET_FILE:grab_screen>
			${CMAKE_BINARY_DIR}/window_pictures/zelk_under_xvfb.png)
	set_tests_properties(ZelkUnderXvfb.StartsShowsItsWindowAndClosesCleanly PROPERTIES TIMEOUT 180 RESOURCE_LOCK virtual_screen)
	add_test(NAME ZelkUnderXvfb.TheSplashStaysForTheDrumRollOrThePause
		COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/intro_splash.sh ${ZELK_PROGRAM_DIR} $<TARGET_FILE:grab_screen>
			${CMAKE_BINARY_DIR}/window_pictures)
	set_tests_properties(ZelkUnderXvfb.TheSplashStaysForTheDrumRollOrThePause PROPERTIES TIMEOUT 300 RESOURCE_LOCK virtual_screen)
	add_test(NAME ZelkUnderXvfb.TheDragOutlineLeavesWithItsClosedWindow
		COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/drag_outline.sh ${ZELK_PROGRAM_DIR} $<TARGET_FILE:grab_screen>
			${CMAKE_BINARY_DIR}/window_pictures/drag_outline.png)
	set_tests_properties(ZelkUnderXvfb.TheDragOutlineLeavesWithItsClosedWindow PROPERTIES TIMEOUT 240 RESOURCE_LOCK virtual_screen)
endfunction()
cmake_language(DEFER CALL zelk_smoke_test)

# The whole-game test: the game program with its players built in plays a short campaign of two
# human parties to the end, then a day of the two-party scenario, through the program's own event
# loop and timers.
function(zelk_whole_game_test)
	if(NOT ZELK_TESTS)
		return()
	endif()
	add_executable(zelk_whole_game ${CMAKE_SOURCE_DIR}/apps/zelk.cpp ${CMAKE_SOURCE_DIR}/tests/e2e/Whole_game_driver.cpp)
	target_link_libraries(zelk_whole_game PRIVATE zelk_mainwindow)
	add_dependencies(zelk_whole_game zelk zelk_fixture_pictures)
	add_test(NAME WholeGame.TwoPartiesAtOneScreenPlayToTheHighScoresThenATwoPartyDay
		COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/whole_game.sh ${ZELK_PROGRAM_DIR} $<TARGET_FILE:zelk_whole_game>
			${CMAKE_SOURCE_DIR}/tests/fixtures/scenarios/quellmark ${ZELK_FIXTURE_PICTURES_DIR})
	set_tests_properties(WholeGame.TwoPartiesAtOneScreenPlayToTheHighScoresThenATwoPartyDay PROPERTIES TIMEOUT 900)
endfunction()
cmake_language(DEFER CALL zelk_whole_game_test)

# The benchmark of the main window's screen: the windows in a private program folder, the largest
# scenario's pictures drawn by the build's own drawing program.
function(zelk_window_benchmark name)
	target_link_libraries(${name} PRIVATE zelk_mainwindow zelk_test_support benchmark::benchmark)
	target_compile_definitions(${name} PRIVATE ZELK_MAKE_SCENARIO_PICTURES="$<TARGET_FILE:make_scenario_pictures>")
	add_dependencies(${name} make_scenario_pictures zelk_generated_content zelk_scenario_pictures zelk_program_data)
endfunction()
