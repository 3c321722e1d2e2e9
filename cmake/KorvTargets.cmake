# Helpers that turn a source folder into its libraries and a test folder into its test program.
#
# korv_library(<name> DIRS <folders> [FILES f...] [EXCLUDE regex] DEPENDS ... LIBS ...): one static
# library from the .cpp/.h files directly in the given folders (relative to the current source
# folder) plus FILES, minus names matching EXCLUDE; an interface library when it has no .cpp.
# The platform folder uses it to give each adapter layer its own library, so that code reaching
# into a layer it did not link fails at link time.
#
# Every folder under src/ gives two static libraries:
#   korv_<name>     its logic: every .cpp below it outside ui/ folders (no QtWidgets include path)
#   korv_<name>_ui  its widget layer: the .cpp files in ui/ folders below it (links Qt6::Widgets)
# so that a widget include in the logic is a compile error rather than a habit.

function(korv_library name)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;FILES;DEPENDS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${ARG_DIRS})
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  foreach(f ${ARG_FILES})
    list(APPEND sources ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core ${ARG_DEPENDS} ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE ${sources})
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE Qt6::Core ${ARG_DEPENDS} ${ARG_LIBS})
  endif()
endfunction()

function(korv_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;LIBS;UI_DEPENDS;UI_LIBS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER all_sources EXCLUDE REGEX "/main\\.cpp$")
  set(logic_sources ${all_sources})
  list(FILTER logic_sources EXCLUDE REGEX "/ui/")
  set(ui_sources ${all_sources})
  list(FILTER ui_sources INCLUDE REGEX "/ui/")

  list(FILTER logic_sources INCLUDE REGEX "\\.cpp$|\\.h$")
  set(logic_cpp ${logic_sources})
  list(FILTER logic_cpp INCLUDE REGEX "\\.cpp$")
  if(logic_cpp)
    add_library(korv_${name} STATIC ${logic_sources})
    target_include_directories(korv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(korv_${name} PUBLIC Qt6::Core Qt6::Gui ${ARG_DEPENDS} ${ARG_LIBS})
  else()
    add_library(korv_${name} INTERFACE)
    target_include_directories(korv_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(korv_${name} INTERFACE Qt6::Core Qt6::Gui ${ARG_DEPENDS} ${ARG_LIBS})
  endif()

  set(ui_cpp ${ui_sources})
  list(FILTER ui_cpp INCLUDE REGEX "\\.cpp$")
  if(ui_cpp)
    add_library(korv_${name}_ui STATIC ${ui_sources})
    target_link_libraries(korv_${name}_ui PUBLIC korv_${name} Qt6::Widgets ${ARG_UI_DEPENDS} ${ARG_UI_LIBS})
  else()
    # No widget layer yet: an interface target so that dependants can name it already.
    add_library(korv_${name}_ui INTERFACE)
    target_link_libraries(korv_${name}_ui INTERFACE korv_${name} Qt6::Widgets ${ARG_UI_DEPENDS} ${ARG_UI_LIBS})
  endif()
endfunction()

# korv_test(<name> LIBS ...): one GoogleTest program from tests/<name>/*.cpp, run by CTest
# under the offscreen platform with HOME and the XDG folders in a scratch directory.
function(korv_test name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} korv_testsupport GTest::gtest)
  add_test(NAME ${name} COMMAND test_${name})
  set(scratch ${CMAKE_BINARY_DIR}/testhome/${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${scratch};XDG_CONFIG_HOME=${scratch}/config;XDG_DATA_HOME=${scratch}/data;XDG_DOCUMENTS_DIR=${scratch}/Documents;XDG_RUNTIME_DIR=${scratch}/run;KORV_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    TIMEOUT 300)
endfunction()
