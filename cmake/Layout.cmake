# Helpers that turn the source folders into libraries, tests and benchmarks.
# Every .cpp in a folder belongs to its target, so adding a file needs no edit here.

function(tw_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(tw_add_library name sources deps)
  list(FILTER sources EXCLUDE REGEX ".*/src/main\\.cpp$")
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX ".*\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${deps})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${deps})
  endif()
endfunction()

# tw_library(name folder deps...): the folder's sources, but not those of a
# sub-folder that another target claims (effects/commands).
function(tw_library name dir)
  tw_sources(sources ${dir})
  list(FILTER sources EXCLUDE REGEX ".*/src/effects/commands/.*")
  tw_add_library(${name} "${sources}" "${ARGN}")
endfunction()

function(tw_program_library name)
  cmake_parse_arguments(P "" "" "DIRS;DEPS" ${ARGN})
  tw_sources(sources ${P_DIRS})
  tw_add_library(${name} "${sources}" "${P_DEPS}")
endfunction()

function(tw_test sub)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${sub}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${sub} ${sources})
  target_link_libraries(test_${sub} PRIVATE tw_testmain ${ARGN})
  set_target_properties(test_${sub} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${sub} COMMAND test_${sub})
  set_tests_properties(${sub} PROPERTIES TIMEOUT 600
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TW_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()

# With QT_MAIN the benchmarks run inside a QApplication (bench/common/QtBenchMain.cpp).
function(tw_bench sub)
  cmake_parse_arguments(PARSE_ARGV 1 opt "QT_MAIN" "" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/${sub}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(opt_QT_MAIN)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/bench/common/QtBenchMain.cpp)
  endif()
  add_executable(bench_${sub} ${sources})
  target_link_libraries(bench_${sub} PRIVATE benchmark::benchmark ${opt_UNPARSED_ARGUMENTS} Qt6::Widgets)
  set_target_properties(bench_${sub} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
endfunction()
