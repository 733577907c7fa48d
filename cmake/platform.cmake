# The platform layer: our own window, drawing and service types on Qt 6 (the only code that
# includes Qt), and the test suites of everything built on it.

find_package(Qt6 REQUIRED COMPONENTS Widgets Multimedia)
find_package(JPEG REQUIRED)

file(GLOB ZELK_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.cpp)
add_library(zelk_platform STATIC ${ZELK_PLATFORM_SOURCES})
target_link_libraries(zelk_platform
	PUBLIC zelk_platform_core
	PRIVATE Qt6::Widgets Qt6::Multimedia JPEG::JPEG)
zelk_layer_link_check(zelk_platform zelk_platform_core Qt6::Widgets Qt6::Multimedia JPEG::JPEG)

# Called by the root CMakeLists.txt once GoogleTest is found. The later suites link the library of
# their own folder when it exists (shell, mainwindow, dialogs, editor), and those of the layers
# beneath it: the dialogs' tests stand on the shell, as the dialogs do, without the main window.
function(zelk_ui_test_suites)
	# The platform's tests compare its drawing with Qt's own.
	zelk_test_suite(platform LISTED_WHEN_RUN zelk_platform JPEG::JPEG Qt6::Gui)
	set(beneath_shell zelk_platform zelk_model)
	# What the tests of the game's windows share stands on the shell, as they all do, and links no
	# higher: the dialogs' tests keep clear of the main window with it.
	add_library(zelk_test_windows STATIC ${CMAKE_SOURCE_DIR}/tests/support/Window_test.cpp)
	# The rest of the support is linked only: taken whole, it would add to this library the player's
	# folders each test program already builds as a source of its own.
	target_link_libraries(zelk_test_windows PUBLIC zelk_shell GTest::gtest $<LINK_ONLY:zelk_test_support>)
	target_compile_definitions(zelk_test_windows PRIVATE ZELK_PROGRAM_DIR="${ZELK_PROGRAM_DIR}")
	zelk_layer_link_check(zelk_test_windows zelk_test_support zelk_shell)
	zelk_test_suite(shell LISTED_WHEN_RUN zelk_test_windows zelk_shell ${beneath_shell})
	zelk_test_suite(dialogs LISTED_WHEN_RUN zelk_test_windows zelk_dialogs zelk_shell ${beneath_shell})
	zelk_test_suite(mainwindow LISTED_WHEN_RUN zelk_mainwindow zelk_test_windows zelk_dialogs zelk_shell
		${beneath_shell})
	# The editor links no game code.
	if(TARGET zelk_editor)
		zelk_test_suite(editor LISTED_WHEN_RUN zelk_editor zelk_platform)
	else()
		zelk_test_suite(editor LISTED_WHEN_RUN zelk_platform)
	endif()
endfunction()
