# marbelio_folder_library(<target> <public dependencies...>)
# A static library of every source in the calling folder (and its testing/ doubles), so a
# class's files can be added without touching the build.
function(marbelio_folder_library target)
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/testing/*.h)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# marbelio_folder_tests(<prefix> <library>)
# One test program per tests/tst_*.cpp of the calling folder, linked with the library.
function(marbelio_folder_tests prefix library)
    if(NOT MARBELIO_BUILD_TESTS)
        return()
    endif()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_*.cpp)
    foreach(source IN LISTS sources)
        get_filename_component(name ${source} NAME_WE)
        marbelio_add_test(${prefix}_${name} SOURCES ${source} LIBS ${library})
    endforeach()
endfunction()
