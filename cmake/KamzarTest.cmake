# GUI suites drive the real widgets with QTest's mouse and key events.
find_package(Qt6 REQUIRED COMPONENTS Test)

# One helper registers every GoogleTest suite with CTest.
#   kamzar_add_test(NAME <name> SOURCES <files...> [GUI] [LIBS <targets...>])
# GUI suites get a QApplication (offscreen), the others a QCoreApplication.
function(kamzar_add_test)
  cmake_parse_arguments(KT "GUI" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${KT_NAME} ${KT_SOURCES})
  if(KT_GUI)
    target_link_libraries(${KT_NAME} PRIVATE kamzar_test_main_gui kamzar_forms Qt6::Test)
  else()
    target_link_libraries(${KT_NAME} PRIVATE kamzar_test_main_core)
  endif()
  target_link_libraries(${KT_NAME} PRIVATE kamzar_test_support kamzar_warnings ${KT_LIBS})
  add_dependencies(${KT_NAME} kamzar_instalacja kamzar-cli)
  set_target_properties(${KT_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  gtest_discover_tests(${KT_NAME}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    NO_PRETTY_TYPES
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# Each folder under tests/ (but Support) is one suite made of all its *.cpp files;
# a folder whose name ends in "Gui" gets the widget application.
function(kamzar_add_test_folders)
  file(GLOB KT_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir ${KT_DIRS})
    if(IS_DIRECTORY ${dir})
      get_filename_component(name ${dir} NAME)
      if(NOT name STREQUAL "Support")
        file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
        if(srcs)
          if(name MATCHES "Gui$")
            kamzar_add_test(NAME test_${name} SOURCES ${srcs} GUI)
          else()
            kamzar_add_test(NAME test_${name} SOURCES ${srcs})
          endif()
        endif()
      endif()
    endif()
  endforeach()
endfunction()
