# Scenario tools for tests and benchmarks: the maximum-size scenario writer and the cross-file
# consistency check, plus a small program that writes the large scenario into a folder by hand.
add_library(zelk_scenario_tools STATIC tools/Max_scenario.cpp tools/Scenario_check.cpp)
target_link_libraries(zelk_scenario_tools PUBLIC zelk_model)

add_executable(make_max_scenario tools/make_max_scenario.cpp)
target_link_libraries(make_max_scenario PRIVATE zelk_scenario_tools)

# The test programs and benchmarks are made after the build parts are read, so they are linked
# to the tools once the whole build is known.
function(zelk_link_scenario_tools)
	set(targets tests_foundation tests_engine tests_content)
	file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
	foreach(source ${bench_sources})
		get_filename_component(name ${source} NAME_WE)
		list(APPEND targets ${name})
	endforeach()
	foreach(target ${targets})
		if(TARGET ${target})
			target_link_libraries(${target} PRIVATE zelk_scenario_tools)
		endif()
	endforeach()
endfunction()
cmake_language(DEFER CALL zelk_link_scenario_tools)
