# The Windows build's own checks, beside its unit tests (run under wine as
# the cross-compiling emulator): the command-line cases, run by the Linux
# build's case runner with the .exe files started under wine, and the zip.
set(VELLORY_LINUX_BUILD ${PROJECT_SOURCE_DIR}/build CACHE PATH
    "Linux build tree whose case runner and programs the Windows checks use")

# The cases in shards, so that they run side by side like the unit tests.
set(shards 8)
math(EXPR lastshard "${shards} - 1")
foreach(shard RANGE ${lastshard})
    add_test(NAME cli-${shard} COMMAND ${VELLORY_LINUX_BUILD}/tests/clitests)
    set_tests_properties(cli-${shard} PROPERTIES ENVIRONMENT
        "CLI_LAUNCHER=${VELLORY_WINE};CLI_SYSTEM=windows;CLI_VELLORYGEN=$<TARGET_FILE:vellorygen>;CLI_VELLORYDECODE=$<TARGET_FILE:vellorydecode>;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
endforeach()

add_test(NAME zip COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/winzip.sh
    ${CMAKE_COMMAND} ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR}/CPackConfig.cmake ${PROJECT_SOURCE_DIR}
    ${VELLORY_LINUX_BUILD} ${VELLORY_WINE} ${CMAKE_OBJDUMP})
