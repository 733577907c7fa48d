# The checks of the generated content, as the test suite "tools". The suite is declared once the
# main build file has set up testing, and runs on the content the build made.
function(zelk_tools_tests)
	zelk_test_suite(tools)
	add_dependencies(tests_tools zelk_generated_content)
endfunction()
cmake_language(DEFER CALL zelk_tools_tests)
