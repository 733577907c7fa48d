# Installing as Linux programs are installed: "cmake --install <build> --prefix <P>" puts zelk,
# stellic and the help viewer in P/bin and the program folder's read-only content in P/share/zelk,
# where the programs find it from their own place (so the installed tree can move), with the
# desktop entries, the icon and the AppStream metainfo where desktops look for them. What a player
# writes goes to the player's own folders, never under P.
set(ZELK_DESKTOP_ID org.votarion.zelk)
set(ZELK_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

add_executable(make_icons ${CMAKE_SOURCE_DIR}/tools/make_icons.cpp)
target_link_libraries(make_icons PRIVATE Qt6::Gui)
add_custom_command(OUTPUT ${ZELK_ICON_DIR}/hicolor/256x256/apps/${ZELK_DESKTOP_ID}.png
	COMMAND ${ZELK_TOOL_ENVIRONMENT} $<TARGET_FILE:make_icons> ${ZELK_ICON_DIR} ${ZELK_DESKTOP_ID}
	DEPENDS make_icons
	COMMENT "Drawing the desktop icon"
	VERBATIM)
add_custom_target(zelk_icons ALL DEPENDS ${ZELK_ICON_DIR}/hicolor/256x256/apps/${ZELK_DESKTOP_ID}.png)

# The content beside the programs: scenarios, pictures and cursors, sounds, help, default options.
install(DIRECTORY ${ZELK_PROGRAM_DIR}/scenarios ${ZELK_PROGRAM_DIR}/graphics ${ZELK_PROGRAM_DIR}/sounds
	${ZELK_PROGRAM_DIR}/help ${ZELK_PROGRAM_DIR}/options
	DESTINATION share/zelk
	REGEX "\\.tmp-[^/]*$" EXCLUDE)
install(DIRECTORY ${ZELK_ICON_DIR}/hicolor DESTINATION share/icons)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${ZELK_DESKTOP_ID}.desktop ${CMAKE_SOURCE_DIR}/desktop/org.votarion.stellic.desktop
	DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${ZELK_DESKTOP_ID}.metainfo.xml DESTINATION share/metainfo)

# Once every part has made its targets: the programs, and the checks of what is installed.
function(zelk_install_programs)
	install(TARGETS zelk stellic zelk-help RUNTIME DESTINATION bin)
	if(NOT ZELK_TESTS)
		return()
	endif()
	find_program(ZELK_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
	find_program(ZELK_APPSTREAMCLI appstreamcli REQUIRED)
	add_test(NAME Desktop.EntriesAreValid
		COMMAND ${ZELK_DESKTOP_FILE_VALIDATE} ${CMAKE_SOURCE_DIR}/desktop/${ZELK_DESKTOP_ID}.desktop
			${CMAKE_SOURCE_DIR}/desktop/org.votarion.stellic.desktop)
	# The installed game, played from a read-only tree by a player built into it.
	add_executable(zelk_installed_game ${CMAKE_SOURCE_DIR}/apps/zelk.cpp ${CMAKE_SOURCE_DIR}/tests/e2e/Installed_game_driver.cpp)
	target_link_libraries(zelk_installed_game PRIVATE zelk_mainwindow)
	add_dependencies(zelk_installed_game zelk stellic zelk_icons zelk_fixture_pictures)
	add_test(NAME InstalledGame.PlaysFromAReadOnlyTreeAndWritesOnlyIntoThePlayersFolders
		COMMAND ${CMAKE_SOURCE_DIR}/tests/e2e/installed_game.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:zelk_installed_game>
			${CMAKE_SOURCE_DIR}/tests/fixtures/scenarios/quellmark ${ZELK_FIXTURE_PICTURES_DIR})
	set_tests_properties(InstalledGame.PlaysFromAReadOnlyTreeAndWritesOnlyIntoThePlayersFolders PROPERTIES TIMEOUT 900)
	add_test(NAME Desktop.MetainfoIsValid
		COMMAND ${ZELK_APPSTREAMCLI} validate --no-net ${CMAKE_SOURCE_DIR}/desktop/${ZELK_DESKTOP_ID}.metainfo.xml)
endfunction()
cmake_language(DEFER CALL zelk_install_programs)
