# Header checks of the committed pictures in assets/ (GoogleTest, no Qt).
add_executable(assets_test assets_test.cpp)
target_link_libraries(assets_test PRIVATE GTest::gtest_main)
target_compile_definitions(assets_test PRIVATE TARNWELL_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
set_target_properties(assets_test PROPERTIES AUTOMOC OFF)
gtest_discover_tests(assets_test)
