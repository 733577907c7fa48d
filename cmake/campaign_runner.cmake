# The headless campaign: a library that builds and plays a campaign without windows, shared by the
# play_campaign program, the engine and content tests and the benchmarks.
add_library(zelk_campaign_runner STATIC tools/Campaign_runner.cpp)
target_link_libraries(zelk_campaign_runner PUBLIC zelk_model zelk_scenario_tools)

add_executable(play_campaign tools/play_campaign.cpp)
target_link_libraries(play_campaign PRIVATE zelk_campaign_runner)

# Tries a save's numeric lines at the ends of an int, each case in a process of its own.
add_executable(save_sweep tools/save_sweep.cpp)
target_link_libraries(save_sweep PRIVATE zelk_campaign_runner)

# Linked to the engine and content tests and the benchmarks once the whole build is known (scenario_tools.cmake).
cmake_language(DEFER CALL zelk_link_to_tests_and_benchmarks zelk_campaign_runner tests_engine tests_content)
