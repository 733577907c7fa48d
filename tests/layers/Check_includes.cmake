# Reads every source file's includes and fails when a folder reaches above its layer: the model's
# three folders build upwards (foundation, then the campaign entities, then the engine), the
# platform stands on nothing of the game, the editor needs none of the campaign, and Qt stays
# behind the platform. Run by CTest as cmake -DSOURCE_DIR=<tree> -P Check_includes.cmake.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
	message(FATAL_ERROR "SOURCE_DIR is not set")
endif()

# A folder and the project folders its files may include.
set(allowed_foundation foundation platform/core)
set(allowed_campaign foundation campaign platform/core)
set(allowed_engine foundation campaign engine platform/core)
set(allowed_platform platform)
set(allowed_editor editor foundation platform shell)
set(project_folders foundation campaign engine platform shell mainwindow dialogs editor apps tools tests bench)

set(faults "")
foreach(folder foundation campaign engine platform editor)
	file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
	foreach(source ${sources})
		file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
		foreach(line ${includes})
			string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
			string(REGEX MATCH "^[^/]+" top "${included}")
			if(NOT top IN_LIST project_folders)
				continue()
			endif()
			set(fits FALSE)
			foreach(allowed ${allowed_${folder}})
				string(LENGTH "${allowed}/" length)
				string(SUBSTRING "${included}" 0 ${length} start)
				if(start STREQUAL "${allowed}/")
					set(fits TRUE)
				endif()
			endforeach()
			if(NOT fits)
				string(APPEND faults "\n  ${source} includes ${included}")
			endif()
		endforeach()
	endforeach()
endforeach()

# Qt is the platform's alone (the build-time tools may use it too).
foreach(folder foundation campaign engine shell mainwindow dialogs editor apps)
	file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
	foreach(source ${sources})
		file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
		foreach(line ${includes})
			string(APPEND faults "\n  ${source}: ${line}")
		endforeach()
	endforeach()
endforeach()

if(faults)
	message(FATAL_ERROR "Includes across the layers:${faults}")
endif()
message(STATUS "Every include keeps to its layer")
