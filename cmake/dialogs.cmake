# The campaign dialogs opened from the main window. They read the window that opens them through
# its CampaignContext only, so they build on the shell alone; the main window links them.
file(GLOB ZELK_DIALOGS_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dialogs/*.cpp)
add_library(zelk_dialogs STATIC ${ZELK_DIALOGS_SOURCES})
target_link_libraries(zelk_dialogs PUBLIC zelk_shell)
zelk_layer_link_check(zelk_dialogs zelk_shell)

# The dialogs' tests play on the shipped scenarios with the generated art.
function(zelk_dialogs_test_content)
	if(TARGET tests_dialogs)
		add_dependencies(tests_dialogs zelk_generated_content zelk_scenario_pictures zelk_program_data)
	endif()
endfunction()
cmake_language(DEFER CALL zelk_dialogs_test_content)
