# marbelio_add_test(<name> SOURCES <files...> LIBS <targets...> [ENV <VAR=value...>])
# One Qt Test executable registered with CTest, run headless.
function(marbelio_add_test name)
    cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;MARBELIO_SOURCE_DIR=${PROJECT_SOURCE_DIR};${T_ENV}"
        TIMEOUT 300)
endfunction()
