# orrimax_layer(<target> <folder> [DEPENDS <libraries>...])
# One static library of every .cpp and .h under <folder> (relative to the
# source root), with Qt's meta-object compiler, linking the given lower layers.
function(orrimax_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DEPENDS;EXCLUDE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${folder}/*.cpp ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  foreach(pattern IN LISTS arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${target} STATIC ${sources})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${arg_DEPENDS})
  orrimax_link_check(${target})
endfunction()

# orrimax_link_check(<library>)
# With the tests: an executable holding every object of <library>, linked
# only with the layers it declares, so a call against the grain fails here.
function(orrimax_link_check target)
  if(ORRIMAX_TESTS)
    add_executable(${target}_link_check ${PROJECT_SOURCE_DIR}/cmake/link_check_main.cpp)
    target_link_libraries(${target}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  endif()
endfunction()
