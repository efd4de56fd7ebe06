# Where the program and its modules go: installed, and in the build, which is
# laid out the same way.
#
#   <prefix>/<bindir>/orrimax                      the program
#   <prefix>/<libdir>/orrimax/liborrimax_<name>.so  its modules
#
# The program looks for its modules beside itself and in that library folder,
# reached from its own folder by ORRIMAX_MODULE_FOLDER (platform/module_entry.h),
# never at a path fixed when it was built. Both run paths are relative to the
# files themselves ($ORIGIN), so the installed files can move together. The
# build's own files take the same run paths: left to itself, CMake pads an
# empty build run path with colons for the install to overwrite, and the
# loader reads each empty entry as the current folder, so a program started
# from the build would load its libraries from wherever it was started.
#
# In the build the modules go to <build>/<libdir>/orrimax, where every program
# one folder below the build folder (<build>/app/orrimax, the tests in
# <build>/tests, the benchmarks in <build>/bench) finds them as the installed
# program does.
include(GNUInstallDirs)
set(ORRIMAX_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/orrimax)
file(RELATIVE_PATH ORRIMAX_MODULE_FOLDER ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/orrimax)
get_filename_component(ORRIMAX_BUILD_MODULE_DIR ${PROJECT_BINARY_DIR}/app/${ORRIMAX_MODULE_FOLDER} ABSOLUTE)
string(FIND "${ORRIMAX_BUILD_MODULE_DIR}/" "${PROJECT_BINARY_DIR}/" at)
if(NOT at EQUAL 0)
  message(FATAL_ERROR "The modules' folder, ${ORRIMAX_MODULE_FOLDER} from the program's, would lie outside the "
                      "build folder for a program one folder below it: choose a CMAKE_INSTALL_BINDIR one folder deep.")
endif()

# orrimax_module(<name> <source> <library>)
# A module, liborrimax_<name>.so, that the platform loads on first use
# (platform/module_entry.h), so <library> takes no part in starting the program.
function(orrimax_module name source library)
  add_library(orrimax_${name} MODULE ${source})
  target_include_directories(orrimax_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(orrimax_${name} PRIVATE ${library})
  set_target_properties(orrimax_${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${ORRIMAX_BUILD_MODULE_DIR}
                                                   INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
  add_dependencies(orrimax_platform orrimax_${name})
  install(TARGETS orrimax_${name} LIBRARY DESTINATION ${ORRIMAX_MODULE_INSTALL_DIR})
endfunction()

# orrimax_program(<target>)
# Installs the program in <bindir>, its run path leading to its modules' folder.
function(orrimax_program target)
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${ORRIMAX_MODULE_FOLDER}"
                                             BUILD_WITH_INSTALL_RPATH ON)
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()
