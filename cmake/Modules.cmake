# engine_module(NAME [DEPS targets...]): a static library built from every .cpp in the calling folder.
# The library target is engine_NAME; headers are included from the repository root ("engine/NAME/X.h").
function(engine_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(engine_${name} STATIC ${_srcs})
  target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(engine_${name} PUBLIC ${ARG_DEPS})
endfunction()

# src_module(NAME [DEPS targets...]): the same for a module of the system's own code under src/.
function(src_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(qel_${name} STATIC ${_srcs})
  target_include_directories(qel_${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qel_${name} PUBLIC ${ARG_DEPS})
endfunction()

# qel_test(NAME [LIBS targets...] [ENV VAR=VALUE...]): one GoogleTest executable from every .cpp in the
# calling folder, each test case registered with ctest. Tests run from a scratch folder of their own.
function(qel_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;ENV" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${_srcs})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test_${name} PRIVATE QEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(_env "SDL_VIDEODRIVER=offscreen" "SDL_AUDIODRIVER=dummy" ${ARG_ENV})
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 300)
endfunction()

# qel_bench(NAME [LIBS targets...]): one Google Benchmark executable from every .cpp in the calling folder.
function(qel_bench name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${name} ${_srcs})
  target_link_libraries(bench_${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(bench_${name} PRIVATE QEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# Adds every sub-folder below DIR that holds a CMakeLists.txt, in a stable order.
function(add_subfolders_with_lists dir)
  file(GLOB_RECURSE _lists CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*/CMakeLists.txt)
  list(SORT _lists)
  foreach(_l ${_lists})
    get_filename_component(_d ${_l} DIRECTORY)
    add_subdirectory(${dir}/${_d} ${CMAKE_CURRENT_BINARY_DIR}/${_d})
  endforeach()
endfunction()
