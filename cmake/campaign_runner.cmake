# The headless campaign: a library that builds and plays a campaign without windows, shared by the
# play_campaign program, the engine tests and the benchmarks.
add_library(zelk_campaign_runner STATIC tools/Campaign_runner.cpp)
target_link_libraries(zelk_campaign_runner PUBLIC zelk_model zelk_scenario_tools)

add_executable(play_campaign tools/play_campaign.cpp)
target_link_libraries(play_campaign PRIVATE zelk_campaign_runner)

# The test programs and benchmarks are made after the build parts are read.
function(zelk_link_campaign_runner)
	set(targets tests_engine)
	file(GLOB bench_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
	foreach(source ${bench_sources})
		get_filename_component(name ${source} NAME_WE)
		list(APPEND targets ${name})
	endforeach()
	foreach(target ${targets})
		if(TARGET ${target})
			target_link_libraries(${target} PRIVATE zelk_campaign_runner)
		endif()
	endforeach()
endfunction()
cmake_language(DEFER CALL zelk_link_campaign_runner)
