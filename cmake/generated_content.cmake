# The art, cursors and sounds are drawn and synthesized at build time by the programs in tools/, into
# the program folder; the repository holds no binary content. Each generator writes its whole set;
# the outputs named here are the ones that make it run again when they are missing or the generator
# has changed.
find_package(Qt6 REQUIRED COMPONENTS Gui)

add_library(zelk_picture_files STATIC tools/Picture_files.cpp)
target_include_directories(zelk_picture_files PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(zelk_picture_files PUBLIC Qt6::Gui)

add_executable(make_art tools/make_art.cpp)
target_link_libraries(make_art PRIVATE zelk_picture_files)
add_executable(make_cursors tools/make_cursors.cpp)
target_link_libraries(make_cursors PRIVATE zelk_picture_files)
add_executable(make_sounds tools/make_sounds.cpp)
target_include_directories(make_sounds PRIVATE ${CMAKE_SOURCE_DIR})

# The generators run inside the sanitized build too; leaks in the font libraries are not ours to fix.
set(ZELK_TOOL_ENVIRONMENT ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0)

set(ZELK_ART_OUTPUTS
	${ZELK_PROGRAM_DIR}/graphics/general/frame.bmp
	${ZELK_PROGRAM_DIR}/graphics/general/background.bmp
	${ZELK_PROGRAM_DIR}/graphics/general/english/spin-meisters/daily-political-times.bmp
	${ZELK_PROGRAM_DIR}/graphics/general/english/select-scenario/check-mark.bmp
	${ZELK_PROGRAM_DIR}/graphics/general/english/select-player/attribute-icons.bmp
	${ZELK_PROGRAM_DIR}/graphics/general/english/start/title.bmp
	${ZELK_PROGRAM_DIR}/graphics/highscores/jorund_ashby.bmp)
add_custom_command(OUTPUT ${ZELK_ART_OUTPUTS}
	COMMAND ${ZELK_TOOL_ENVIRONMENT} $<TARGET_FILE:make_art> ${ZELK_PROGRAM_DIR}
	DEPENDS make_art
	COMMENT "Drawing the skin, the button pictures and the masthead"
	VERBATIM)

set(ZELK_CURSOR_OUTPUTS
	${ZELK_PROGRAM_DIR}/graphics/cursors/neon_arrow_off.cur
	${ZELK_PROGRAM_DIR}/graphics/cursors/neon_arrow_on2.ani
	${ZELK_PROGRAM_DIR}/graphics/cursors/to_neon.ani)
add_custom_command(OUTPUT ${ZELK_CURSOR_OUTPUTS}
	COMMAND ${ZELK_TOOL_ENVIRONMENT} $<TARGET_FILE:make_cursors> ${ZELK_PROGRAM_DIR}
	DEPENDS make_cursors
	COMMENT "Drawing the cursors"
	VERBATIM)

set(ZELK_SOUND_OUTPUTS)
foreach(sound mouse_click form_close jet cheer drum_roll drum_roll_heavy foot_soldiers crusaders insight
		scandal paper ads)
	list(APPEND ZELK_SOUND_OUTPUTS ${ZELK_PROGRAM_DIR}/sounds/${sound}.wav)
endforeach()
add_custom_command(OUTPUT ${ZELK_SOUND_OUTPUTS}
	COMMAND ${ZELK_TOOL_ENVIRONMENT} $<TARGET_FILE:make_sounds> ${ZELK_PROGRAM_DIR}
	DEPENDS make_sounds
	COMMENT "Synthesizing the sounds"
	VERBATIM)

add_custom_target(zelk_generated_content ALL
	DEPENDS ${ZELK_ART_OUTPUTS} ${ZELK_CURSOR_OUTPUTS} ${ZELK_SOUND_OUTPUTS})
