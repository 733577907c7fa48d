# The application shell: the owner-drawn window framework, the shared drawing and text functions and
# the windows every part of the game opens (message, list picker, ...). Built on the model and the
# platform layer.
file(GLOB ZELK_SHELL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/shell/*.cpp)
# Word wrapping is shared with the candidate editor, which links no other game window code.
list(REMOVE_ITEM ZELK_SHELL_SOURCES ${CMAKE_SOURCE_DIR}/shell/Text_wrap.cpp)
add_library(zelk_text_wrap STATIC ${CMAKE_SOURCE_DIR}/shell/Text_wrap.cpp)
target_link_libraries(zelk_text_wrap PUBLIC zelk_platform zelk_scenario_text)
add_library(zelk_shell STATIC ${ZELK_SHELL_SOURCES})
target_link_libraries(zelk_shell PUBLIC zelk_platform zelk_model zelk_text_wrap)
zelk_layer_link_check(zelk_text_wrap zelk_platform zelk_scenario_text)
zelk_layer_link_check(zelk_shell zelk_platform zelk_model zelk_text_wrap)

# The shell's window tests draw with the generated skin and button pictures, and the start, winner
# and election-night windows open the shipped scenarios with their pictures.
function(zelk_shell_test_content)
	if(TARGET tests_shell)
		add_dependencies(tests_shell zelk_generated_content zelk_scenario_pictures zelk_program_data)
	endif()
endfunction()
cmake_language(DEFER CALL zelk_shell_test_content)
