# The checks of the generated content and the help viewer, as the test suite "tools". The suite is
# declared once the main build file has set up testing, and runs on the content the build made.
function(zelk_tools_tests)
	if(NOT ZELK_TESTS)
		return()
	endif()
	find_package(Qt6 REQUIRED COMPONENTS Test)
	zelk_test_suite(tools zelk_help_viewer zelk_scenario_art zelk_scenario_tools Qt6::Test)
	add_dependencies(tests_tools zelk_generated_content zelk_help_file zelk_scenario_pictures zelk_icons)
	target_compile_definitions(tests_tools PRIVATE
		ZELK_SCENARIO_PICTURES_TOOL="$<TARGET_FILE:make_scenario_pictures>" ZELK_ICON_DIR="${ZELK_ICON_DIR}")
	# The shipped scenarios' tables are the table writer's output: written again, they come out the same.
	find_package(Python3 REQUIRED COMPONENTS Interpreter)
	add_test(NAME ScenarioTables.WrittenAgainTheyAreTheShippedTables
		COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/tools/scenario_tables_test.py ${CMAKE_SOURCE_DIR})
endfunction()
cmake_language(DEFER CALL zelk_tools_tests)
