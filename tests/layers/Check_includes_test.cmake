# The include check's own test, one case per run:
#   cmake -DCASE=clean -DWORK_DIR=<dir> -P Check_includes_test.cmake
# passes when the check accepts the small clean tree under fixtures/clean, and
#   cmake -DCASE=<name> -DWORK_DIR=<dir> -P Check_includes_test.cmake
# passes when the check refuses that tree with fixtures/planted/<name>/ laid over it, naming the
# planted file. So a rule that stops matching fails here, not silently in the real tree.

cmake_minimum_required(VERSION 3.25)

set(fixtures ${CMAKE_CURRENT_LIST_DIR}/fixtures)
set(check ${CMAKE_CURRENT_LIST_DIR}/Check_includes.cmake)
if(NOT CASE OR NOT WORK_DIR)
	message(FATAL_ERROR "CASE and WORK_DIR must be set")
endif()

set(tree ${fixtures}/clean)
if(NOT CASE STREQUAL "clean")
	file(GLOB_RECURSE planted RELATIVE ${fixtures}/planted/${CASE} ${fixtures}/planted/${CASE}/*)
	list(LENGTH planted count)
	if(NOT count EQUAL 1)
		message(FATAL_ERROR "fixtures/planted/${CASE} must hold exactly one planted file, not ${count}")
	endif()
	set(tree ${WORK_DIR}/${CASE})
	file(REMOVE_RECURSE ${tree})
	file(COPY ${fixtures}/clean/ DESTINATION ${tree})
	file(COPY ${fixtures}/planted/${CASE}/ DESTINATION ${tree})
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${check}
	RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(CASE STREQUAL "clean")
	if(NOT status EQUAL 0)
		message(FATAL_ERROR "The check refuses the clean tree:\n${output}")
	endif()
	return()
endif()
if(status EQUAL 0)
	message(FATAL_ERROR "The check lets ${planted} through:\n${output}")
endif()
string(REGEX REPLACE "[.+*?^$()[\\]|]" "\\\\\\0" planted_pattern "${planted}")
if(NOT output MATCHES "Includes across the layers:.*\n[ ]+${planted_pattern}[ :]")
	message(FATAL_ERROR "The check fails, but not on ${planted}:\n${output}")
endif()
message(STATUS "Refused as it should be:\n${output}")
