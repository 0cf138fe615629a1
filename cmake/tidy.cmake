# `tidy`: clang-tidy over src/ with the repo's .clang-tidy, on the compile commands of this build. Optional: without
# clang-tidy there is no such target, and the build never runs it by itself.
find_program(TW_RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy-14)
set(TW_TIDY_JOBS 6 CACHE STRING "Files clang-tidy checks at once")
if(TW_RUN_CLANG_TIDY)
  add_custom_target(tidy
    COMMAND ${TW_RUN_CLANG_TIDY} -quiet -j ${TW_TIDY_JOBS} -p ${CMAKE_BINARY_DIR} "^${CMAKE_SOURCE_DIR}/src/"
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "clang-tidy over src/"
    VERBATIM USES_TERMINAL)
endif()
