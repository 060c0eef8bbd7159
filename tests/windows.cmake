# The Windows-only sources checked from a Linux host with mingw-w64: the resource script is
# compiled and the result inspected by a test, and the Win32 shell layer is cross-compiled on
# every build so that it cannot rot unnoticed. A Windows build compiles both natively.
if(WIN32)
    return()
endif()

find_program(TARNWELL_WINDRES x86_64-w64-mingw32-windres)
find_program(TARNWELL_MINGW_CXX x86_64-w64-mingw32-g++)
if(NOT TARNWELL_WINDRES OR NOT TARNWELL_MINGW_CXX)
    message(FATAL_ERROR
        "x86_64-w64-mingw32-windres and x86_64-w64-mingw32-g++ are needed to check the Windows "
        "resources and shell layer: install binutils-mingw-w64-x86-64 and g++-mingw-w64-x86-64 "
        "(tools/install-deps.sh does).")
endif()

# Run from the build folder, so the icon is found through the include directory, as in the
# Windows build, and not by the working directory.
set(quelloc_res ${CMAKE_CURRENT_BINARY_DIR}/quelloc.res)
add_custom_command(OUTPUT ${quelloc_res}
    COMMAND ${TARNWELL_WINDRES} -I ${PROJECT_SOURCE_DIR} -O res
            -i ${PROJECT_SOURCE_DIR}/quelloc.rc -o ${quelloc_res}
    DEPENDS ${PROJECT_SOURCE_DIR}/quelloc.rc ${PROJECT_SOURCE_DIR}/assets/quelloc.ico
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    COMMENT "Compiling quelloc.rc with windres"
    VERBATIM)
add_custom_target(quelloc_res ALL DEPENDS ${quelloc_res})

add_executable(windows_resource_test windows_resource_test.cpp)
target_link_libraries(windows_resource_test PRIVATE GTest::gtest_main)
target_compile_definitions(windows_resource_test PRIVATE
    TARNWELL_RES_FILE="${quelloc_res}"
    TARNWELL_ICON_FILE="${PROJECT_SOURCE_DIR}/assets/quelloc.ico")
set_target_properties(windows_resource_test PROPERTIES AUTOMOC OFF)
add_dependencies(windows_resource_test quelloc_res)
gtest_discover_tests(windows_resource_test)

set(shell_open_object ${CMAKE_CURRENT_BINARY_DIR}/shell_open_windows.obj)
add_custom_command(OUTPUT ${shell_open_object}
    COMMAND ${TARNWELL_MINGW_CXX} -std=c++20 -Wall -Wextra -Werror -I${PROJECT_SOURCE_DIR}
            -MD -MF ${shell_open_object}.d
            -c ${PROJECT_SOURCE_DIR}/main_window/shell_open_windows.cpp -o ${shell_open_object}
    DEPENDS ${PROJECT_SOURCE_DIR}/main_window/shell_open_windows.cpp
    DEPFILE ${shell_open_object}.d
    COMMENT "Cross-compiling main_window/shell_open_windows.cpp for Windows"
    VERBATIM)
add_custom_target(shell_open_windows_cross_compile ALL DEPENDS ${shell_open_object})
