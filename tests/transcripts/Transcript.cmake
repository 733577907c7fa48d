# Plays one campaign of tests/fixtures/transcripts/campaigns.txt with play_campaign --transcript and
# compares its output with the stored transcript (MODE check, as CTest runs it), or stores it (MODE
# write, as tools/make_transcripts.sh runs it). Run as
#   cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<folder> -DPLAY=<play_campaign> -DMAKE_SCENARIO=<make_max_scenario>
#         -DNAME=<name> -DMODE=check|write [-DEMULATOR=<emulator and its options>] -P Transcript.cmake

cmake_minimum_required(VERSION 3.25)

foreach(variable SOURCE_DIR WORK_DIR PLAY MAKE_SCENARIO NAME MODE)
	if(NOT DEFINED ${variable})
		message(FATAL_ERROR "${variable} is not set")
	endif()
endforeach()

# The programs of a build for another processor run under an emulator (qemu-aarch64 -L ...).
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")

set(folder ${SOURCE_DIR}/tests/fixtures/transcripts)
file(STRINGS ${folder}/campaigns.txt entries REGEX "^${NAME} ")
list(LENGTH entries found)
if(NOT found EQUAL 1)
	message(FATAL_ERROR "${NAME}: no single line of ${folder}/campaigns.txt names it")
endif()
separate_arguments(arguments UNIX_COMMAND "${entries}")
list(POP_FRONT arguments name scenario)

if(scenario MATCHES "^generated:([0-9]+):([0-9]+):([0-9]+)$")
	# The folder's name is the same on every run: a generated game is the same wherever it lies.
	set(scenario ${WORK_DIR}/${NAME}/${NAME})
	file(REMOVE_RECURSE ${WORK_DIR}/${NAME})
	execute_process(COMMAND ${emulator} ${MAKE_SCENARIO} ${scenario} ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3}
		RESULT_VARIABLE status ERROR_VARIABLE errors)
	if(NOT status EQUAL 0)
		message(FATAL_ERROR "${NAME}: make_max_scenario failed (${status}): ${errors}")
	endif()
elseif(scenario MATCHES "^quellmark:([0-9]+):([0-9]+)$")
	# The test country with every riding's population and the voter turnout replaced, for counts of a
	# chosen size and products of chosen figures.
	set(population ${CMAKE_MATCH_1})
	set(turnout ${CMAKE_MATCH_2})
	set(scenario ${WORK_DIR}/${NAME}/${NAME})
	file(REMOVE_RECURSE ${WORK_DIR}/${NAME})
	file(COPY ${SOURCE_DIR}/tests/fixtures/scenarios/quellmark/ DESTINATION ${scenario})
	set(ridings ${scenario}/ridings/ridings_data.kvx)
	file(READ ${ridings} text)
	# A riding's population is the only line of five digits or more.
	string(REGEX REPLACE "\n[0-9][0-9][0-9][0-9][0-9]+\n" "\n${population}\n" text "${text}")
	file(WRITE ${ridings} "${text}")
	file(READ ${scenario}/scenario.kvx text)
	string(REGEX REPLACE "\n@voter_turnout\n[0-9]+\n" "\n@voter_turnout\n${turnout}\n" text "${text}")
	file(WRITE ${scenario}/scenario.kvx "${text}")
else()
	set(scenario ${SOURCE_DIR}/${scenario})
endif()

execute_process(COMMAND ${emulator} ${PLAY} ${scenario} ${arguments} --transcript
	OUTPUT_VARIABLE played RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
	message(FATAL_ERROR "${NAME}: play_campaign ended with ${status}:\n${errors}")
endif()

set(stored ${folder}/${NAME}.txt)
if(MODE STREQUAL "write")
	file(WRITE ${stored} "${played}")
	return()
endif()
file(READ ${stored} expected)
if(NOT played STREQUAL expected)
	set(actual ${WORK_DIR}/${NAME}.txt)
	file(WRITE ${actual} "${played}")
	execute_process(COMMAND diff -u ${stored} ${actual} OUTPUT_VARIABLE difference)
	string(SUBSTRING "${difference}" 0 4000 difference)
	message(FATAL_ERROR "${NAME}: the campaign no longer plays as its transcript says. A change meant to "
		"change the game rewrites the transcripts with tools/make_transcripts.sh.\n${difference}")
endif()
