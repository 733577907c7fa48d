# The layers' link check's own test, one case per run:
#   cmake -DCASE=clean|planted -DWORK_DIR=<dir> -DCXX=<compiler> -DGENERATOR=<generator>
#         -P Check_links_test.cmake
# builds the two-layer project under link_fixture with the project's zelk_layer_link_check. The
# clean case must build whole; the planted one, whose lower layer calls a function of the upper one
# declared by hand, must fail on the lower layer's check program alone, with the call's undefined
# reference, while the program that links both layers still links, as it always did: the check is
# what refuses it.

cmake_minimum_required(VERSION 3.25)

if(NOT CASE OR NOT WORK_DIR OR NOT CXX OR NOT GENERATOR)
	message(FATAL_ERROR "CASE, WORK_DIR, CXX and GENERATOR must be set")
endif()
set(plant OFF)
if(CASE STREQUAL "planted")
	set(plant ON)
elseif(NOT CASE STREQUAL "clean")
	message(FATAL_ERROR "CASE is clean or planted, not ${CASE}")
endif()

get_filename_component(source ${CMAKE_CURRENT_LIST_DIR}/link_fixture ABSOLUTE)
get_filename_component(module ${CMAKE_CURRENT_LIST_DIR}/../../cmake/modules/Layer_links.cmake ABSOLUTE)
set(build ${WORK_DIR}/${CASE})
file(REMOVE_RECURSE ${build})

execute_process(COMMAND ${CMAKE_COMMAND} -S ${source} -B ${build} -G ${GENERATOR}
		-DCMAKE_CXX_COMPILER=${CXX} -DLAYER_LINKS=${module} -DPLANT=${plant}
	RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
	message(FATAL_ERROR "The fixture does not configure:\n${output}")
endif()
# Every target that can be built is, so the program's link shows past the check's failure.
set(keep_going "")
if(GENERATOR STREQUAL "Ninja")
	set(keep_going -- -k 0)
elseif(GENERATOR MATCHES "Makefiles")
	set(keep_going -- -k)
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} ${keep_going}
	RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)

if(NOT plant)
	if(NOT status EQUAL 0)
		message(FATAL_ERROR "The clean layers do not build:\n${output}")
	endif()
	return()
endif()
if(status EQUAL 0)
	message(FATAL_ERROR "The lower layer's call up into the upper one links:\n${output}")
endif()
if(NOT output MATCHES "undefined reference to `upperFunction\\(\\)'")
	message(FATAL_ERROR "The build fails, but not on the call up into the upper layer:\n${output}")
endif()
if(NOT EXISTS ${build}/program OR NOT EXISTS ${build}/upper_links OR EXISTS ${build}/lower_links)
	message(FATAL_ERROR "Only the lower layer's check program should fail:\n${output}")
endif()
message(STATUS "Refused as it should be:\n${output}")
