# GoogleTest for a cross build, compiled from the sources Debian ships with the compiler of the build,
# since the packaged libraries are for the build machine only. Gives the targets find_package(GTest)
# gives.
set(BUILD_GMOCK ON)
set(INSTALL_GTEST OFF)

# GoogleTest's own code is not held to this project's warnings.
get_directory_property(project_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${project_options}")

foreach(library IN ITEMS gtest gtest_main gmock gmock_main)
    if(NOT TARGET GTest::${library})
        add_library(GTest::${library} ALIAS ${library})
    endif()
endforeach()
