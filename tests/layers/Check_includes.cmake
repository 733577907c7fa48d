# Reads every file's includes and fails when a folder reaches above its layer:
#   - the model's three folders build upwards: foundation, then the campaign entities, then the engine;
#   - platform/core is plain C++ beneath everything and stands on nothing else, not even the rest of
#     the platform (which is where Qt lives);
#   - the game's windows build upwards too: shell, then the dialogs, then the main window that opens
#     them (so a dialog reaches the main window only through the shell's CampaignContext, and the
#     shell knows neither);
#   - the editor stands on the platform and the foundation's scenario text helpers (the scenario
#     list among them), with no campaign, no engine and, of the shell, only the word wrapping it links;
#   - Qt stays behind the platform.
# An include is judged by the file it names, wherever it is written from: a quoted include is looked
# for beside its file first, as the compiler does, then from the tree's root, and "..", "." and angle
# brackets make no difference. GCC's #import and #include_next count as includes, and a directive
# split over lines by a backslash at a line's end is read joined, as the compiler reads it. An
# include the check cannot read (a macro, a comment or a plain line break before the name) is
# refused, since the compiler would follow it where the check cannot.
#
# Run by CTest as cmake -DSOURCE_DIR=<tree> -P Check_includes.cmake; its own test plants one
# forbidden include at a time in the small tree under tests/layers/fixtures.

cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
	message(FATAL_ERROR "SOURCE_DIR is not set")
endif()
cmake_path(SET SOURCE_DIR NORMALIZE "${SOURCE_DIR}")
string(REGEX REPLACE "/$" "" SOURCE_DIR "${SOURCE_DIR}")

# Each layer, the folder it lives in, and the folders (or single headers) its files may include.
# A layer's folder excludes the folders of the layers listed before it (platform/core before platform).
set(layers foundation campaign engine platform_core platform shell mainwindow dialogs editor)
set(folder_platform_core platform/core)
foreach(layer foundation campaign engine platform shell mainwindow dialogs editor)
	set(folder_${layer} ${layer})
endforeach()
set(allowed_foundation foundation/ platform/core/)
set(allowed_campaign ${allowed_foundation} campaign/)
set(allowed_engine ${allowed_campaign} engine/)
set(allowed_platform_core platform/core/)
set(allowed_platform platform/)
set(allowed_shell ${allowed_engine} platform/ shell/)
set(allowed_dialogs ${allowed_shell} dialogs/)
set(allowed_mainwindow ${allowed_dialogs} mainwindow/)
set(allowed_editor editor/ foundation/ platform/ shell/Text_wrap.h)
# Every top folder of the project: an include that lands anywhere else (the standard library, Qt,
# GoogleTest) is not the layers' business.
set(project_folders foundation campaign engine platform shell mainwindow dialogs editor apps tools tests bench data)

# Qt's headers as they can be named: <QWidget>, <QtCore/QString>, <qt6/QtCore/QString>, <qglobal.h>,
# in brackets or quotes.
set(qt_header "^(Q[A-Zt]|qt[0-9]*/|q[a-z0-9_]*\\.h$)")
# Every folder whose files must not include Qt.
set(qt_free_folders foundation campaign engine platform/core shell mainwindow dialogs editor apps)

# The layer of a file (relative to the tree), or "" when it is in none.
function(layer_of source result)
	foreach(layer ${layers})
		if(source MATCHES "^${folder_${layer}}/")
			set(${result} ${layer} PARENT_SCOPE)
			return()
		endif()
	endforeach()
	set(${result} "" PARENT_SCOPE)
endfunction()

# The file an include names, relative to the tree (as the compiler finds it: a quoted name beside
# the including file first), or "" when it lies outside the tree.
function(resolve source included quoted result)
	if(quoted)
		get_filename_component(folder "${source}" DIRECTORY)
		cmake_path(SET beside NORMALIZE "${folder}/${included}")
		if(NOT beside MATCHES "^\\.\\./" AND EXISTS "${SOURCE_DIR}/${beside}" AND NOT IS_DIRECTORY "${SOURCE_DIR}/${beside}")
			set(${result} "${beside}" PARENT_SCOPE)
			return()
		endif()
	endif()
	cmake_path(SET from_root NORMALIZE "${included}")
	if(from_root MATCHES "^\\.\\./")
		set(from_root "")
	endif()
	set(${result} "${from_root}" PARENT_SCOPE)
endfunction()

set(faults "")
set(exceptions_seen "")
set(checked 0)
# #include, #include_next and GCC's #import, which includes a file once.
set(include_line "^[ \t]*(#|%:)[ \t]*(include|include_next|import)([^a-zA-Z0-9_].*)?$")
set(readable_include "^[ \t]*(#|%:)[ \t]*(include|include_next|import)[ \t]*([\"<])([^\">]*)[\">]")
foreach(top foundation campaign engine platform shell mainwindow dialogs editor apps)
	# Every file, whatever its extension: anything can be included.
	file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${top}/*)
	foreach(source ${sources})
		math(EXPR checked "${checked} + 1")
		layer_of(${source} layer)
		set(qt_free FALSE)
		foreach(folder ${qt_free_folders})
			if(source MATCHES "^${folder}/")
				set(qt_free TRUE)
			endif()
		endforeach()
		file(READ ${SOURCE_DIR}/${source} text)
		# A backslash ending a line joins the next line to it before the compiler reads a directive,
		# so "#inc\" and "lude" on the next line are one include (GCC allows blanks after the backslash).
		string(REGEX REPLACE "\\\\[ \t]*\r?\n" "" text "${text}")
		# The lines become a CMake list, in which a semicolon splits a line (a comment before a
		# directive could hide it) and an opening bracket swallows the lines after it up to a closing
		# one: neither is part of an include's name.
		string(REPLACE ";" " " text "${text}")
		string(REPLACE "[" " " text "${text}")
		string(REGEX MATCHALL "[^\n]*(#|%:)[^\n]*" lines "${text}")
		foreach(line ${lines})
			# A comment inside the directive is blank space to the compiler.
			string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" " " line "${line}")
			if(NOT line MATCHES "${include_line}")
				continue()
			endif()
			if(NOT line MATCHES "${readable_include}")
				string(APPEND faults "\n  ${source}: an include the check cannot read: ${line}")
				continue()
			endif()
			set(included "${CMAKE_MATCH_4}")
			set(quoted FALSE)
			if(CMAKE_MATCH_3 STREQUAL "\"")
				set(quoted TRUE)
			endif()
			if(included MATCHES "^/")
				string(APPEND faults "\n  ${source}: an include by absolute path: ${included}")
				continue()
			endif()
			if(qt_free AND included MATCHES "${qt_header}")
				string(APPEND faults "\n  ${source} includes Qt: ${included}")
				continue()
			endif()
			if(NOT layer)
				continue()
			endif()
			resolve(${source} "${included}" ${quoted} target)
			string(REGEX MATCH "^[^/]+" target_top "${target}")
			if(NOT target OR NOT target_top IN_LIST project_folders)
				continue()
			endif()
			set(fits FALSE)
			foreach(allowed ${allowed_${layer}})
				if(allowed MATCHES "/$")
					string(FIND "${target}" "${allowed}" at)
					if(at EQUAL 0)
						set(fits TRUE)
					endif()
				elseif(target STREQUAL allowed)
					set(fits TRUE)
				endif()
			endforeach()
			if(fits)
				continue()
			endif()
			set(written "")
			if(NOT included STREQUAL target)
				set(written " (written ${included})")
			endif()
			string(APPEND faults "\n  ${source} includes ${target}${written}")
		endforeach()
	endforeach()
endforeach()

# A tree with no files to read would pass every rule: a moved tree or a wrong SOURCE_DIR is a fault.
if(checked EQUAL 0)
	message(FATAL_ERROR "No source files under ${SOURCE_DIR}")
endif()

if(faults)
	message(FATAL_ERROR "Includes across the layers:${faults}")
endif()
message(STATUS "Every include of ${checked} files keeps to its layer")
