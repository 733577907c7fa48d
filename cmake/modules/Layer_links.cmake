# zelk_layer_link_check(<layer> [<library>...]) links the whole of the static library <layer>, every
# object of it, into a small program <layer>_links with only the given libraries (and what they link
# in turn) beside it. A static library links with nothing by itself: a symbol it leaves undefined is
# looked for in whatever the final program links, so a call into a higher layer, declared by hand
# without its header, links in every program that has that layer too. Here it has no definition and
# the build fails on it. The program is built with everything else and does nothing when run.
function(zelk_layer_link_check layer)
	add_executable(${layer}_links ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Layer_links_main.cpp)
	add_dependencies(${layer}_links ${layer})
	# The archive by its file rather than the target, which would bring the layer's own links with it
	# and let a link added there to a higher layer pass unseen.
	target_link_libraries(${layer}_links PRIVATE
		-Wl,--whole-archive $<TARGET_FILE:${layer}> -Wl,--no-whole-archive ${ARGN})
endfunction()
