# VORLIN_SANITIZE: every target of the build (library, program, tests and
# benchmarks) with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer. Any finding ends the process with a failure.
option(VORLIN_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(VORLIN_SANITIZE)
    set(vorlin_sanitize_flags -fsanitize=address,undefined -fno-omit-frame-pointer
                              -fno-sanitize-recover=undefined)
    add_compile_options(${vorlin_sanitize_flags})
    add_link_options(${vorlin_sanitize_flags})

    # CTest reads this file before it runs any test, so the options reach
    # every test and every program a test starts, however the test is
    # declared. Options already in the environment win.
    set(VORLIN_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/sanitizer-env.cmake.in
                   ${PROJECT_BINARY_DIR}/sanitizer-env.cmake @ONLY)
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
                 TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/sanitizer-env.cmake)
endif()
