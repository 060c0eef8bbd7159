# Qt Test suite of the main window, driven on the offscreen platform.
add_executable(tst_main_window tst_main_window.cpp)
target_link_libraries(tst_main_window PRIVATE main_window splash_window Qt6::Test)
add_test(NAME tst_main_window COMMAND tst_main_window)
set_tests_properties(tst_main_window PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# Paste-and-validate timing; built with the tests, run by hand, not registered with CTest.
add_executable(bench_main_window bench_main_window.cpp)
target_link_libraries(bench_main_window PRIVATE main_window Qt6::Test)
