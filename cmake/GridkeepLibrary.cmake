# One static library per source folder, built from every .cpp below it. Sources are globbed so that a
# new class file needs no edit here; CONFIGURE_DEPENDS re-checks the glob on every build.
function(gk_library name)
  cmake_parse_arguments(GK "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${GK_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${GK_DEPS})
  endif()
endfunction()

# One GoogleTest program per test folder; each test case becomes its own CTest entry.
function(gk_test_folder name)
  cmake_parse_arguments(GK "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE ${GK_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(test_${name} PRIVATE GK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                                  GK_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 120
                       PROPERTIES ENVIRONMENT "GK_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  # Each test also runs alone above; one run of the whole binary shows a test that passes only
  # because of what ran (or did not run) before it. The balance cases are long and stateless.
  add_test(NAME WholeBinary.${name} COMMAND test_${name} --gtest_filter=-*Balance*)
  set_tests_properties(WholeBinary.${name} PROPERTIES ENVIRONMENT "GK_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
                                                      TIMEOUT 1500 COST 1000)
endfunction()
