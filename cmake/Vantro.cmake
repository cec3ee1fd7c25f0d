# One function per kind of target, so that a folder's CMakeLists.txt is a few lines.

add_library(vantro_settings INTERFACE)
target_compile_options(vantro_settings INTERFACE -Wall -Wextra -Wno-unused-parameter)
target_compile_definitions(vantro_settings INTERFACE QT_NO_FOREACH)
target_include_directories(vantro_settings INTERFACE "${CMAKE_SOURCE_DIR}")
if(VANTRO_FUZZ)
  target_compile_options(vantro_settings INTERFACE -fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer)
  target_link_options(vantro_settings INTERFACE -fsanitize=address,undefined)
elseif(VANTRO_SANITIZE)
  # Every fault the sanitizers find ends the test that met it, whatever runs the tests;
  # -O1 keeps the suite quick with stacks still whole.
  target_compile_options(vantro_settings INTERFACE -O1 -fsanitize=address,undefined
                         -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(vantro_settings INTERFACE -fsanitize=address,undefined)
endif()
if(VANTRO_FUZZ OR VANTRO_SANITIZE)
  # Every program, test and fuzzer carries the runtime's defaults (cmake/SanitizerOptions.cpp).
  target_sources(vantro_settings INTERFACE
    "$<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_SOURCE_DIR}/cmake/SanitizerOptions.cpp>")
endif()

# Sources of a folder, without its tests/, ui/ and other subfolders that have a target of their own.
function(_vantro_folder_sources out)
  file(GLOB srcs CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# vantro_library(<name> [LIBS <targets...>])
# A static library of the folder's sources. Include paths start at the source root
# ("core/base/Paths.h").
function(vantro_library name)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  _vantro_folder_sources(srcs)
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC vantro_settings ${A_LIBS})
  vantro_add_subfolders()
endfunction()

# A program or library of the program folder is run by every user: 0755, whatever mode the umask
# leaves the linker's output.
function(_vantro_runnable_mode name)
  add_custom_command(TARGET ${name} POST_BUILD COMMAND chmod 0755 $<TARGET_FILE:${name}> VERBATIM)
endfunction()

# vantro_program(<name> [LIBS <targets...>]) — a program in the program folder.
function(vantro_program name)
  cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
  _vantro_folder_sources(srcs)
  add_executable(${name} WIN32 ${srcs})
  target_link_libraries(${name} PRIVATE vantro_settings ${A_LIBS})
  _vantro_runnable_mode(${name})
  add_dependencies(${name} program_folder)
  if(NOT VANTRO_FUZZ) # the tests start every program
    add_dependencies(vantro_tests ${name})
  endif()
  vantro_add_subfolders()
endfunction()

# vantro_start_test(<program> <window title> [<key answering the question on closing>])
# Starts the program as a process from a copy of the program folder under an X server with a
# window manager, closes its window and expects a clean exit with nothing on the error output.
function(vantro_start_test program title)
  if(VANTRO_FUZZ)
    return()
  endif()
  add_test(NAME ${program}_start
           COMMAND "${CMAKE_SOURCE_DIR}/core/testing/xvfb-wm.sh"
                   "${CMAKE_SOURCE_DIR}/core/testing/start-program.sh"
                   $<TARGET_FILE:${program}> "${title}" ${ARGN})
  set_tests_properties(${program}_start PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/core/testing/lsan-system.supp:print_suppressions=0")
endfunction()

# vantro_xvfb_test(<name> <test target> <gtest filter>)
# Runs the filtered tests of a test executable again under an X server with a window manager
# (core/testing/xvfb-wm.sh), which frames, places and activates the windows.
function(vantro_xvfb_test name target filter)
  if(NOT TARGET ${target}) # the fuzz configuration builds no tests
    return()
  endif()
  add_test(NAME ${name}
           COMMAND "${CMAKE_SOURCE_DIR}/core/testing/xvfb-wm.sh" $<TARGET_FILE:${target}>
                   "--gtest_filter=${filter}")
  set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300 ENVIRONMENT
    "VANTRO_SOURCE_DIR=${CMAKE_SOURCE_DIR};VANTRO_PROGRAM_DIR=${VANTRO_PROGRAM_DIR};LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/core/testing/lsan-system.supp:print_suppressions=0")
endfunction()

# vantro_shared_library(<name> SOURCES <files...> [LIBS <targets...>] [OUTPUT_DIRECTORY <dir>])
# A shared library that a program loads by name at run time; only what its sources mark
# visible is exported. It lies in the program folder unless OUTPUT_DIRECTORY says otherwise.
function(vantro_shared_library name)
  cmake_parse_arguments(A "" "OUTPUT_DIRECTORY" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${A_SOURCES})
  target_link_libraries(${name} PRIVATE vantro_settings ${A_LIBS})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden
                        VISIBILITY_INLINES_HIDDEN ON)
  if(NOT VANTRO_FUZZ) # the sanitizers' runtime comes with the program that loads it
    target_link_options(${name} PRIVATE -Wl,--no-undefined)
  endif()
  if(A_OUTPUT_DIRECTORY)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY "${A_OUTPUT_DIRECTORY}")
  else()
    _vantro_runnable_mode(${name})
    add_dependencies(program_folder ${name})
  endif()
endfunction()

# vantro_test(<name> [LIBS <targets...>] [PLATFORM <Qt platform>])
# A GoogleTest executable of the folder's sources with the common test main. PLATFORM replaces
# the plain offscreen platform (a screen of another size: "offscreen:configfile=<json>").
function(vantro_test name)
  if(VANTRO_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "PLATFORM" "LIBS" ${ARGN})
  if(NOT A_PLATFORM)
    set(A_PLATFORM offscreen)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  list(FILTER srcs EXCLUDE REGEX "(_bench|_fuzz)\\.cpp$")
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE vantro_settings core_testing GTest::gtest GTest::gmock ${A_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  # Tests read the built program folder (databases, pictures, resources).
  add_dependencies(${name} program_folder)
  add_dependencies(vantro_tests ${name})
  gtest_discover_tests(${name}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${A_PLATFORM};VANTRO_SOURCE_DIR=${CMAKE_SOURCE_DIR};VANTRO_PROGRAM_DIR=${VANTRO_PROGRAM_DIR}"
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

# vantro_benchmark(<name> SOURCES <files...> [LIBS <targets...>])
# A Google Benchmark executable with the common main; built with everything, run by hand
# (scripts/bench.sh).
function(vantro_benchmark name)
  if(VANTRO_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE vantro_settings bench_main core_testing benchmark::benchmark ${A_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
endfunction()

# vantro_fuzzer(<name> SOURCES <files...> [LIBS <targets...>] [CORPUS <dir>] [MAX_LEN <bytes>])
# A libFuzzer target, built only in the fuzz configuration (scripts/fuzz.sh). MAX_LEN raises
# the size of the inputs it tries (libFuzzer's own choice otherwise, a few KB).
function(vantro_fuzzer name)
  if(NOT VANTRO_FUZZ)
    return()
  endif()
  cmake_parse_arguments(A "" "CORPUS;MAX_LEN" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE vantro_settings ${A_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
  add_dependencies(fuzzers ${name})
  file(APPEND "${CMAKE_BINARY_DIR}/fuzzers.txt"
       "${name} ${CMAKE_CURRENT_SOURCE_DIR}/${A_CORPUS} ${A_MAX_LEN}\n")
endfunction()

# Adds every subfolder of the current folder that holds a CMakeLists.txt (tests/, ui/, ...).
function(vantro_add_subfolders)
  # Checked at every build: a folder added later is configured without being asked.
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(child ${children})
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()

# vantro_program_file(<path in program folder> COMMAND <cmd...> DEPENDS <files...>)
# A file of the program folder made at build time by a tool from data/. The file and the
# folders on its way get the modes the programs give their own (0644, 0755) whatever the
# umask: a folder the user's group may write is no folder of the user's alone, where a window
# writes its results, nor one a template is read from.
function(vantro_program_file rel)
  cmake_parse_arguments(A "" "" "COMMAND;DEPENDS" ${ARGN})
  set(out "${VANTRO_PROGRAM_DIR}/${rel}")
  get_filename_component(dir "${out}" DIRECTORY)
  set(folders "${VANTRO_PROGRAM_DIR}")
  get_filename_component(below "${rel}" DIRECTORY)
  if(below)
    string(REPLACE "/" ";" names "${below}")
    set(folder "${VANTRO_PROGRAM_DIR}")
    foreach(name ${names})
      set(folder "${folder}/${name}")
      list(APPEND folders "${folder}")
    endforeach()
  endif()
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
    COMMAND ${A_COMMAND}
    COMMAND chmod 0755 ${folders}
    COMMAND chmod 0644 "${out}"
    DEPENDS ${A_DEPENDS} VERBATIM)
  string(MAKE_C_IDENTIFIER "pf_${rel}" tgt)
  add_custom_target(${tgt} DEPENDS "${out}")
  add_dependencies(program_folder ${tgt})
endfunction()

# vantro_program_configure(<template> <file name in program folder>)
# A file of the program folder written as the build is configured, from a template of the
# calling folder with its @VARIABLES@ replaced; 0644 like the others, not the template's mode
# (0600 in a checkout made under umask 077).
function(vantro_program_configure template name)
  configure_file("${template}" "${VANTRO_PROGRAM_DIR}/${name}" @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

# vantro_program_copy(<source file> <path in program folder>)
function(vantro_program_copy src rel)
  vantro_program_file("${rel}"
    COMMAND ${CMAKE_COMMAND} -E copy "${src}" "${VANTRO_PROGRAM_DIR}/${rel}"
    DEPENDS "${src}")
endfunction()

# vantro_picture(<svg> <path in program folder> <width> <height>)
# A bitmap of the program folder rendered at build time from an SVG picture of data/.
function(vantro_picture svg rel width height)
  get_filename_component(src "${svg}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  vantro_program_file("${rel}"
    COMMAND $<TARGET_FILE:svg2bmp> "${src}" "${VANTRO_PROGRAM_DIR}/${rel}" ${width} ${height}
    DEPENDS "${src}" svg2bmp)
endfunction()

# The secrets of the delivered databases: the build keys the databases with the password and
# writes both into the program folder's settings.ini, where the programs read them; no program
# holds either.
set(VANTRO_DATABASE_PASSWORD "qorvt7351" CACHE STRING "Password of the delivered databases")
set(VANTRO_MODIFY_CODE "pelnoruk" CACHE STRING "Access code of the Modify database command")

# vantro_database(<file name in program folder> SQL <files...>)
# An encrypted database of the program folder written by mkdb from SQL files, run in the
# order given.
function(vantro_database rel)
  cmake_parse_arguments(A "" "" "SQL" ${ARGN})
  vantro_program_file("${rel}"
    COMMAND $<TARGET_FILE:mkdb> "${VANTRO_PROGRAM_DIR}/${rel}"
            "${VANTRO_DATABASE_PASSWORD}" ${A_SQL}
    DEPENDS ${A_SQL} mkdb)
endfunction()
