# The built program tried as a user would, in its own X server (see end_to_end/end_to_end.sh):
# once on the bare server, once under the openbox window manager, where windows get frames.
add_test(NAME end_to_end
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/end_to_end/end_to_end.sh
        $<TARGET_FILE:Quelloc> ${CMAKE_CURRENT_BINARY_DIR}/end_to_end)
add_test(NAME end_to_end_openbox
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/end_to_end/end_to_end.sh --openbox
        $<TARGET_FILE:Quelloc> ${CMAKE_CURRENT_BINARY_DIR}/end_to_end_openbox)
# Real input timing: run alone, so a busy machine does not starve the server.
set_tests_properties(end_to_end end_to_end_openbox PROPERTIES TIMEOUT 300 RUN_SERIAL TRUE)
if(TARNWELL_SANITIZE)
    # The X and font libraries keep caches alive until exit; only errors of our own matter here.
    set_tests_properties(end_to_end end_to_end_openbox PROPERTIES
        ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
endif()

# The two windows that the start-up benchmark compares Quelloc with; built, never tests.
qt_add_executable(bare_window end_to_end/bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets)
qt_add_executable(menu_bar_window end_to_end/menu_bar_window.cpp)
target_link_libraries(menu_bar_window PRIVATE Qt6::Widgets)

# Times a program's start until its window is mapped, for the same benchmark.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(map_timer end_to_end/map_timer.cpp)
target_link_libraries(map_timer PRIVATE PkgConfig::XCB)
set_target_properties(map_timer PROPERTIES AUTOMOC OFF)

# Times how long the program takes to answer an input, for the long text benchmark.
add_executable(answer_timer end_to_end/answer_timer.cpp)
target_link_libraries(answer_timer PRIVATE PkgConfig::XCB)
set_target_properties(answer_timer PROPERTIES AUTOMOC OFF)
