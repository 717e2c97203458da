# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.22)
# cmake -DSOURCE_DIR=src -DMODULES=name=dep,dep;... [-DGUI_MODULES=name=dep,dep/gdep,gdep;...]
#        -P CheckModuleDependencies.cmake
#
# Fails when a module's declared dependencies (tolvane_module DEPENDS and
# GUI_DEPENDS) differ from the modules its sources include: a missing one hides
# a layer crossing, a surplus one hides a dependency that no longer exists.
#  - core sources (src/NAME/*) include exactly the modules of DEPENDS, and no
#    gui header at all, not even their own module's;
#  - gui sources (src/NAME/gui/*) include gui headers only of GUI_DEPENDS
#    modules, core headers only of DEPENDS or GUI_DEPENDS modules, and every
#    GUI_DEPENDS module is included.

# Fills out_core and out_gui with the other modules whose core and gui headers
# the files include.
function(modules_inclus module files out_core out_gui)
  set(core "")
  set(gui "")
  foreach(source IN LISTS files)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([a-z]+)/.*$" "\\1" used "${line}")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/gui/")
        list(APPEND gui ${used})
      elseif(NOT used STREQUAL module)
        list(APPEND core ${used})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES core)
  list(REMOVE_DUPLICATES gui)
  list(SORT core)
  list(SORT gui)
  set(${out_core} "${core}" PARENT_SCOPE)
  set(${out_gui} "${gui}" PARENT_SCOPE)
endfunction()

set(problems "")
foreach(entry IN LISTS MODULES)
  string(REGEX REPLACE "=.*$" "" module "${entry}")
  string(REGEX REPLACE "^[^=]*=" "" declared "${entry}")
  string(REPLACE "," ";" declared "${declared}")
  file(GLOB sources ${SOURCE_DIR}/${module}/*.h ${SOURCE_DIR}/${module}/*.cpp)
  modules_inclus(${module} "${sources}" included gui_included)
  list(SORT declared)
  if(NOT included STREQUAL declared)
    list(JOIN included ", " included_text)
    list(JOIN declared ", " declared_text)
    list(APPEND problems "${module}: declares [${declared_text}], includes [${included_text}]")
  endif()
  if(gui_included)
    list(JOIN gui_included ", " gui_text)
    list(APPEND problems "${module}: its core sources include gui headers of [${gui_text}]")
  endif()
endforeach()

foreach(entry IN LISTS GUI_MODULES)
  string(REGEX REPLACE "=.*$" "" module "${entry}")
  string(REGEX REPLACE "^[^=]*=" "" lists "${entry}")
  string(REGEX REPLACE "/.*$" "" declared "${lists}")
  string(REGEX REPLACE "^[^/]*/" "" gui_declared "${lists}")
  string(REPLACE "," ";" declared "${declared}")
  string(REPLACE "," ";" gui_declared "${gui_declared}")
  file(GLOB sources ${SOURCE_DIR}/${module}/gui/*.h ${SOURCE_DIR}/${module}/gui/*.cpp)
  modules_inclus(${module} "${sources}" core_included gui_included)
  list(REMOVE_ITEM gui_included ${module})
  foreach(used IN LISTS gui_included)
    if(NOT used IN_LIST gui_declared)
      list(APPEND problems "${module}/gui: includes the gui of ${used}, not in its GUI_DEPENDS")
    endif()
  endforeach()
  foreach(used IN LISTS core_included)
    if(NOT used IN_LIST declared AND NOT used IN_LIST gui_declared)
      list(APPEND problems "${module}/gui: includes ${used}, in neither its DEPENDS nor its GUI_DEPENDS")
    endif()
  endforeach()
  foreach(dep IN LISTS gui_declared)
    if(NOT dep IN_LIST core_included AND NOT dep IN_LIST gui_included)
      list(APPEND problems "${module}/gui: declares ${dep} in GUI_DEPENDS and includes nothing of it")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Declared module dependencies differ from the included ones:\n  ${text}")
endif()
message(STATUS "Every module declares the modules it includes")
