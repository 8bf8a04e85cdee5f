# Small helpers shared by the folders' build files.

# wxWidgets 3.2 as interface targets (FindwxWidgets of CMake 3.25 has none).
function(make_wx_target name)
  find_package(wxWidgets 3.2 REQUIRED COMPONENTS ${ARGN})
  add_library(${name} INTERFACE)
  target_include_directories(${name} SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${name} INTERFACE ${wxWidgets_DEFINITIONS})
  target_compile_options(${name} INTERFACE ${wxWidgets_CXX_FLAGS})
  target_link_libraries(${name} INTERFACE ${wxWidgets_LIBRARIES})
endfunction()

# tarvalon_library(NAME DIR <folder> | FOLDERS <folder>... [FILES <file>...] [DEPS libs...])
# A static library (shared with TARVALON_SHARED_LAYERS) of every .cpp below its folders and of
# its listed files (an interface library while they hold none). Headers are included by their
# path below the source root: #include "core/values/GomValue.h".
#
# A library sees only its own folders and files and those of the libraries it depends on: each
# library publishes a staged include root (build/layers/NAME) that links to its own folders and
# files alone. An include of a folder the library does not depend on -- an upward include -- does
# not compile. FILES stages single files of a folder whose subfolders are other libraries
# (formengine/FormEngineContext.h, the top files of filing/).
function(tarvalon_library name)
  cmake_parse_arguments(ARG "" "DIR" "FOLDERS;FILES;DEPS" ${ARGN})
  set(folders ${ARG_FOLDERS})
  if(ARG_DIR)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${ARG_DIR})
    list(APPEND folders ${rel})
  endif()
  set(stage ${PROJECT_BINARY_DIR}/layers/${name})
  set(sources)
  foreach(folder ${folders})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
         ${PROJECT_SOURCE_DIR}/${folder}/*.c)
    list(APPEND sources ${found})
    _tarvalon_stage(${stage} ${folder})
  endforeach()
  foreach(single ${ARG_FILES})
    if(single MATCHES "\\.(cpp|c)$")
      list(APPEND sources ${PROJECT_SOURCE_DIR}/${single})
    endif()
    _tarvalon_stage(${stage} ${single})
  endforeach()
  if(sources)
    if(TARVALON_SHARED_LAYERS)
      add_library(${name} SHARED ${sources})
      set_property(GLOBAL APPEND PROPERTY TARVALON_SHARED_LIBRARIES ${name})
    else()
      add_library(${name} STATIC ${sources})
    endif()
    target_include_directories(${name} PUBLIC ${stage})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${stage})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# Links a folder or file below the source root into a stage. A folder on the way that an earlier
# layout staged whole (a link) becomes a real folder again, so that the stage shows no more than
# its library lists; removing a link leaves its target alone.
function(_tarvalon_stage stage path)
  get_filename_component(parent ${path} DIRECTORY)
  set(at ${stage})
  if(parent)
    string(REPLACE "/" ";" steps ${parent})
    foreach(step ${steps})
      set(at ${at}/${step})
      if(IS_SYMLINK ${at})
        file(REMOVE ${at})
      endif()
    endforeach()
  endif()
  file(MAKE_DIRECTORY ${at})
  if(NOT EXISTS ${stage}/${path})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${path} ${stage}/${path} SYMBOLIC)
  endif()
endfunction()

# tarvalon_test(NAME SOURCES files... LIBS libs... [LABELS labels...] [ENV var=value...])
# One GoogleTest binary, registered with CTest as one test: a process per binary, not per case,
# keeps the sanitizer build's start-up cost out of every case (run a binary with --gtest_filter to
# pick cases).
function(tarvalon_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  # Tests see the whole source tree: they sit on top of every layer.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # Test sources are compiled without optimisation: optimising their assertion macros costs about
  # half the sanitized build's compile time, while the time a test runs is spent in the libraries,
  # which keep the build's level.
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -O0)
  endif()
  _tarvalon_links(links_wx ${name} wx_base wx_gui)
  if(links_wx)
    target_precompile_headers(${name} REUSE_FROM tarvalon_wx_test_pch)
  else()
    target_precompile_headers(${name} REUSE_FROM tarvalon_test_pch)
  endif()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
  if("gui" IN_LIST ARG_LABELS)
    tarvalon_window_test(${name})
  endif()
  if(ARG_ENV)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENV}")
  endif()
endfunction()

# Sets `result` to whether `target` takes the usage requirements (the definitions) of one of the
# `wanted` targets: links it, or links a library that passes it on.
function(_tarvalon_links result target)
  set(wanted ${ARGN})
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen)
  set(found FALSE)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST wanted)
      set(found TRUE)
      break()
    endif()
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(passed ${current} INTERFACE_LINK_LIBRARIES)
    if(passed)
      list(APPEND pending ${passed})
    endif()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# tarvalon_window_test(NAME)
# Window tests share the one Xvfb of tools/test.sh, and a display has one keyboard state and one
# input focus: a test holding Control down or raising its window would disturb another's, so they
# take turns while the headless tests run beside them.
function(tarvalon_window_test name)
  set_tests_properties(${name} PROPERTIES LABELS gui RESOURCE_LOCK x11-display)
endfunction()

# tarvalon_window_binary(NAME SOURCES files... [LIBS libs...] [DEFINES defs...] [DEPENDS targets...]
#                        [RESOURCES] [BUS] [ENV var=value...])
# A test binary of windows on the window tests' harness (its main, one event loop), run under the
# shared Xvfb as a window test. RESOURCES gives it the built resource folder
# (TARVALON_RESOURCE_DIR); BUS runs it on a private session bus with the accessibility bridge on,
# so what it shows can be read back as a screen reader reads it; otherwise the bridge stays off.
# What the toolkit keeps for the life of the process is suppressed for LeakSanitizer.
function(tarvalon_window_binary name)
  cmake_parse_arguments(ARG "RESOURCES;BUS" "" "SOURCES;LIBS;DEFINES;DEPENDS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ui_window_test_harness ${ARG_LIBS} GTest::gtest
                                        GTest::gmock)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${name} PRIVATE -O0)
  endif()
  target_precompile_headers(${name} REUSE_FROM tarvalon_window_test_pch)
  if(ARG_DEFINES)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  endif()
  if(ARG_RESOURCES)
    target_compile_definitions(${name} PRIVATE TARVALON_RESOURCE_DIR="${TARVALON_RESOURCE_DIR}")
    add_dependencies(${name} resource_folder)
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  set(env "GDK_BACKEND=x11")
  if(ARG_BUS)
    add_test(NAME ${name} COMMAND dbus-run-session -- $<TARGET_FILE:${name}> --gtest_brief=1)
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    list(APPEND env "NO_AT_BRIDGE=1")
  endif()
  list(APPEND env ${ARG_ENV}
       "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/ui/support/toolkit-leaks.supp")
  tarvalon_window_test(${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
endfunction()

# tarvalon_benchmark(NAME SOURCES files... LIBS libs...)
# Built with the tests, never run by them: run by hand (build-*/tests/.../NAME).
function(tarvalon_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
