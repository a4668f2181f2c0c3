# Every folder of the code declares itself the same way:
#     marbelio_folder_library(<target> <public dependencies...>)
#     marbelio_folder_tests(<prefix> <library> [LIBS ...] [ENV ...] [DEFINES ...] [DEPENDS ...])
# and, where it has one, its program from main.cpp with add_executable.

# A static library of every source in the calling folder (its .cpp and .h files, its testing/
# doubles and its .qrc resources), but the folder's program, main.cpp; a class's files can be added
# without touching the build. Headers are included by their path from the project's root
# ("game/windows/Unit1.h"), so that is the one include path it gives.
function(marbelio_folder_library target)
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
        ${CMAKE_CURRENT_SOURCE_DIR}/testing/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# One test program per tests/tst_*.cpp of the calling folder, linked with the library and LIBS,
# run with ENV, compiled with DEFINES; DEPENDS are targets its tests start, built first.
function(marbelio_folder_tests prefix library)
    if(NOT MARBELIO_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(F "" "" "LIBS;ENV;DEFINES;DEPENDS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/tst_*.cpp)
    foreach(source IN LISTS sources)
        get_filename_component(name ${source} NAME_WE)
        set(test ${prefix}_${name})
        marbelio_add_test(${test} SOURCES ${source} LIBS ${library} ${F_LIBS} ENV ${F_ENV})
        if(F_DEFINES)
            target_compile_definitions(${test} PRIVATE ${F_DEFINES})
        endif()
        if(F_DEPENDS)
            add_dependencies(${test} ${F_DEPENDS})
        endif()
    endforeach()
endfunction()
