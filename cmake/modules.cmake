# One static library per source folder: a folder that does not compile breaks only what links it.
function(tw_module name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  # A folder that is a module of its own (declared earlier) belongs to that module, not to the folder above it.
  get_property(module_dirs GLOBAL PROPERTY TW_MODULE_DIRS)
  foreach(module_dir IN LISTS module_dirs)
    list(FILTER srcs EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${module_dir}/")
  endforeach()
  set_property(GLOBAL APPEND PROPERTY TW_MODULE_DIRS "${dir}")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(${name} ${scope} ${ARGN})
  target_include_directories(${name} ${scope} "${CMAKE_SOURCE_DIR}/src")
  target_compile_definitions(${name} ${scope} TW_ASSETS_DIR="${TW_ASSETS_DIR}")
endfunction()

# One GoogleTest program per test folder, registered with ctest case by case.
function(tw_test name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} tw_test_fixtures GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests")
  # From the build's top folder: a compiler cache that shortens source paths leaves __FILE__ relative to it.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY "${CMAKE_BINARY_DIR}" PROPERTIES TIMEOUT 300
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endfunction()

function(tw_bench name)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} benchmark::benchmark)
endfunction()
