# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.22)
# cmake -DREADME=README.md -DROOT=<repository> -DMODULES=name=dep,dep;...
#       [-DGUI_MODULES=name=dep,dep/gdep,gdep;...] -P CheckModuleTable.cmake
#
# Fails when the module table of the README differs from the modules the build
# declares (tolvane_module DEPENDS and GUI_DEPENDS, as TolvaneModules.cmake
# records them). The table is the first one whose header starts with
# "| module | folder |"; each row reads
#   | `name` | `src/name/` | `dep`, `dep` or — | `gdep`, `gdep`, — or no `gui/` |
#  - every declared module has exactly one row, and every row is a module;
#  - the folder is src/<name>/ and exists under ROOT;
#  - the third column is exactly the module's DEPENDS;
#  - the fourth is exactly its GUI_DEPENDS when it has a gui/ library, and
#    says "no `gui/`" when it has none.

# The names in backquotes of one cell, sorted.
function(noms_de_cellule cell out)
  string(REGEX MATCHALL "`[^`]+`" tokens "${cell}")
  set(names "")
  foreach(token IN LISTS tokens)
    string(REPLACE "`" "" token "${token}")
    list(APPEND names "${token}")
  endforeach()
  list(SORT names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# name=... entries of a declaration list into declared_<name> variables.
function(lire_declarations entries prefix out_names)
  set(names "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE "=.*$" "" module "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" value "${entry}")
    list(APPEND names ${module})
    set(${prefix}_${module} "${value}" PARENT_SCOPE)
  endforeach()
  set(${out_names} "${names}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${README}")
  message(FATAL_ERROR "No file ${README}")
endif()
file(READ "${README}" text)
# One list element per line: semicolons and brackets of the prose must not
# split or join the lines.
string(REPLACE ";" "," text "${text}")
string(REPLACE "[" "(" text "${text}")
string(REPLACE "]" ")" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(rows "")
set(in_table FALSE)
set(found FALSE)
foreach(line IN LISTS lines)
  if(NOT found AND line MATCHES "^\\| *module *\\| *folder *\\|")
    set(found TRUE)
    set(in_table TRUE)
  elseif(in_table)
    if(NOT line MATCHES "^\\|")
      set(in_table FALSE)
    elseif(NOT line MATCHES "^\\|[ -]*\\|")
      list(APPEND rows "${line}")
    endif()
  endif()
endforeach()
if(NOT found)
  message(FATAL_ERROR "${README}: no module table (a table whose header starts with \"| module | folder |\")")
endif()

lire_declarations("${MODULES}" core declared_modules)
lire_declarations("${GUI_MODULES}" gui gui_modules)

set(problems "")
set(rows_seen "")
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" cells "${row}")
  list(LENGTH cells count)
  if(count LESS 5)
    list(APPEND problems "row with fewer than four columns: ${row}")
    continue()
  endif()
  list(GET cells 1 module_cell)
  list(GET cells 2 folder_cell)
  list(GET cells 3 depends_cell)
  list(GET cells 4 gui_cell)
  noms_de_cellule("${module_cell}" module)
  list(LENGTH module module_count)
  if(NOT module_count EQUAL 1)
    list(APPEND problems "row without one module name in backquotes: ${row}")
    continue()
  endif()
  if(module IN_LIST rows_seen)
    list(APPEND problems "${module}: two rows")
  endif()
  list(APPEND rows_seen ${module})

  noms_de_cellule("${folder_cell}" folder)
  if(NOT folder STREQUAL "src/${module}/")
    list(APPEND problems "${module}: folder [${folder}], expected [src/${module}/]")
  endif()
  if(NOT folder STREQUAL "" AND NOT IS_DIRECTORY "${ROOT}/${folder}")
    list(APPEND problems "${module}: the folder ${folder} does not exist")
  endif()

  if(NOT module IN_LIST declared_modules)
    list(APPEND problems "${module}: a row for a module the build does not declare")
    continue()
  endif()
  set(declared "${core_${module}}")
  string(REPLACE "," ";" declared "${declared}")
  list(SORT declared)
  noms_de_cellule("${depends_cell}" written)
  if(NOT written STREQUAL declared)
    list(JOIN written ", " written_text)
    list(JOIN declared ", " declared_text)
    list(APPEND problems "${module}: the table says it depends on [${written_text}], it declares [${declared_text}]")
  endif()

  if(gui_cell MATCHES "no `gui/`")
    if(module IN_LIST gui_modules)
      list(APPEND problems "${module}: the table says it has no gui/ library, it has one")
    endif()
  elseif(NOT module IN_LIST gui_modules)
    list(APPEND problems "${module}: it has no gui/ library, the table should say \"no `gui/`\"")
  else()
    string(REGEX REPLACE "^[^/]*/" "" gui_declared "${gui_${module}}")
    string(REPLACE "," ";" gui_declared "${gui_declared}")
    list(SORT gui_declared)
    noms_de_cellule("${gui_cell}" gui_written)
    if(NOT gui_written STREQUAL gui_declared)
      list(JOIN gui_written ", " written_text)
      list(JOIN gui_declared ", " declared_text)
      list(APPEND problems "${module}/gui: the table says it also uses [${written_text}], it declares [${declared_text}]")
    endif()
  endif()
endforeach()

foreach(module IN LISTS declared_modules)
  if(NOT module IN_LIST rows_seen)
    list(APPEND problems "${module}: declared by the build, no row in the table")
  endif()
endforeach()

if(problems)
  list(JOIN problems "\n  " problems_text)
  message(FATAL_ERROR "The module table of ${README} differs from the declared modules:\n  ${problems_text}")
endif()
message(STATUS "The module table of ${README} is the declared one")
