# The seeded campaigns' transcripts: each campaign of tests/fixtures/transcripts/campaigns.txt is
# played again by this build's play_campaign and compared with its stored transcript, once with the
# processor's wide lanes and once with the narrow loops alone, which must give the same bytes.
set(ZELK_TRANSCRIPTS ${CMAKE_SOURCE_DIR}/tests/fixtures/transcripts/campaigns.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZELK_TRANSCRIPTS})

function(zelk_transcript_tests)
	file(STRINGS ${ZELK_TRANSCRIPTS} entries REGEX "^[^# ]")
	# A build for another processor runs its programs under the emulator its toolchain names.
	string(JOIN " " emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
	foreach(entry ${entries})
		string(REGEX MATCH "^[^ ]+" name "${entry}")
		foreach(lanes wide narrow)
			set(work ${CMAKE_BINARY_DIR}/transcripts/${lanes})
			add_test(NAME transcripts.${name}.${lanes}_lanes COMMAND ${CMAKE_COMMAND}
				-DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DWORK_DIR=${work} -DPLAY=$<TARGET_FILE:play_campaign>
				-DMAKE_SCENARIO=$<TARGET_FILE:make_max_scenario> "-DEMULATOR=${emulator}" -DNAME=${name} -DMODE=check
				-P ${CMAKE_SOURCE_DIR}/tests/transcripts/Transcript.cmake)
			if(lanes STREQUAL "narrow")
				set(setting "ZELK_WIDE_LANES=set:0")
			else()
				set(setting "ZELK_WIDE_LANES=unset:")
			endif()
			set_tests_properties(transcripts.${name}.${lanes}_lanes PROPERTIES ENVIRONMENT_MODIFICATION ${setting})
		endforeach()
	endforeach()
endfunction()
cmake_language(DEFER CALL zelk_transcript_tests)
