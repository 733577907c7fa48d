# The inputs of every reader of outside input, shared by the fuzz targets and by the test that runs
# every input that once found a fault. The fuzz targets themselves (libFuzzer) are built only when
# ZELK_FUZZ is on, by tools/fuzz.sh with clang; ./test builds the inputs and the test, never a fuzzer.
option(ZELK_FUZZ "Build the libFuzzer targets (clang only)" OFF)

add_library(zelk_fuzz_inputs STATIC tools/fuzz/Fuzz_inputs.cpp)
target_link_libraries(zelk_fuzz_inputs PUBLIC zelk_shell zelk_editor zelk_help_viewer zelk_scenario_tools zelk_platform
	zelk_model)
target_compile_definitions(zelk_fuzz_inputs PRIVATE
	ZELK_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZELK_PROGRAM_DIR="${ZELK_PROGRAM_DIR}")

function(zelk_fuzz_tests)
	if(NOT ZELK_TESTS)
		return()
	endif()
	zelk_test_suite(fuzz zelk_fuzz_inputs)
	target_compile_definitions(tests_fuzz PRIVATE ZELK_FUZZ_FINDINGS="${CMAKE_SOURCE_DIR}/tests/fixtures/fuzz")
	# The test holds every target to having seeds, some of them read from the program folder.
	add_dependencies(tests_fuzz zelk_fuzz_seed_content)
endfunction()
cmake_language(DEFER CALL zelk_fuzz_tests)

# The shipped content the targets' seeds come from: the pictures, cursors and help file of the
# program folder, which a build of the test program alone would otherwise lack.
add_custom_target(zelk_fuzz_seed_content DEPENDS zelk_generated_content zelk_help_file zelk_scenario_pictures
	zelk_program_data)

if(ZELK_FUZZ)
	foreach(target scenario save_game program_files picture cursor help_file scenario_list)
		add_executable(fuzz_${target} tools/fuzz/Fuzz_target.cpp)
		target_compile_definitions(fuzz_${target} PRIVATE ZELK_FUZZ_TARGET="${target}")
		target_link_libraries(fuzz_${target} PRIVATE zelk_fuzz_inputs)
		target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer)
	endforeach()
	add_custom_target(zelk_fuzz_targets DEPENDS fuzz_scenario fuzz_save_game fuzz_program_files fuzz_picture
		fuzz_cursor fuzz_help_file fuzz_scenario_list)
endif()
