# Qt Test suite of the splash window, driven on the offscreen platform; the program-end cases
# run it beside the real main window.
add_executable(tst_splash_window tst_splash_window.cpp)
target_link_libraries(tst_splash_window PRIVATE splash_window main_window Qt6::Widgets Qt6::Test)
add_test(NAME tst_splash_window COMMAND tst_splash_window)
set_tests_properties(tst_splash_window PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
