# What a build for Windows (MinGW-w64) does differently; included from the top CMakeLists.txt.

# A Windows program keeps what it needs in its own folder, which may be moved or unpacked
# anywhere: the programs at the top (where Qt puts them in the build tree too), the sample files
# and the translations in folders beside them.
set(CMAKE_INSTALL_BINDIR .)
set(TACVIEW_DATA_DIR .)

# The programs' icons are resources, compiled by windres.
enable_language(RC)

# The linker already marks the programs for address space randomisation and data that does
# not execute; the stack protector comes with its own runtime library.
add_compile_options(-fstack-protector-strong)
add_link_options(-fstack-protector-strong)

# Adds a test that CTest reports as skipped, with the reason, for what cannot run on Windows.
function(skip_test_on_windows name reason)
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "Skipped on Windows: ${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "Skipped on Windows")
endfunction()

# The test programs are listed when the tests run, under the emulator, not as part of the build.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)

# The tests set Qt's variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR), which Wine hides from Windows
# programs unless they are handed on under another name.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR
        ${CMAKE_CURRENT_LIST_DIR}/wineqtenv.sh ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()
