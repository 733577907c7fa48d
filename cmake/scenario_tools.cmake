# Scenario tools for tests and benchmarks: the maximum-size scenario writer and the cross-file
# consistency check, plus a small program that writes the large scenario into a folder by hand.
add_library(zelk_scenario_tools STATIC tools/Max_scenario.cpp tools/Scenario_check.cpp)
target_link_libraries(zelk_scenario_tools PUBLIC zelk_model)

add_executable(make_max_scenario tools/make_max_scenario.cpp)
target_link_libraries(make_max_scenario PRIVATE zelk_scenario_tools)

# The test programs and benchmarks are made after the build parts are read, so a library of tools is
# linked to them once the whole build is known: to the named test programs and to every benchmark.
function(zelk_link_to_tests_and_benchmarks library)
	set(targets ${ARGN})
	file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
	foreach(source ${bench_sources})
		get_filename_component(name ${source} NAME_WE)
		list(APPEND targets ${name})
	endforeach()
	foreach(target ${targets})
		if(TARGET ${target})
			target_link_libraries(${target} PRIVATE ${library})
		endif()
	endforeach()
endfunction()
cmake_language(DEFER CALL zelk_link_to_tests_and_benchmarks zelk_scenario_tools tests_foundation tests_engine
	tests_content)
