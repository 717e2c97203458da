# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.22)
# cmake -DROOT=<repository> -DFILES=README.md;GLOSSAIRE.md;... -P CheckDocumentedPaths.cmake
#
# Fails when a page for developers points at a file or folder of the
# repository that does not exist: every name in backquotes that starts with a
# top-level folder of the source tree (src/, tests/, bench/, cmake/, ...) must
# exist under ROOT. Patterns (with <, * or …) are left alone.

set(folders src tests bench cmake data docs examples fuzz packaging resources scripts)
list(JOIN folders "|" folders_regex)

set(problems "")
foreach(page IN LISTS FILES)
  if(NOT EXISTS "${page}")
    list(APPEND problems "no file ${page}")
    continue()
  endif()
  file(READ "${page}" text)
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REGEX MATCHALL "`(${folders_regex})/[^` ]*`" tokens "${text}")
  list(REMOVE_DUPLICATES tokens)
  foreach(token IN LISTS tokens)
    string(REPLACE "`" "" path "${token}")
    if(path MATCHES "[<>*]" OR path MATCHES "…")
      continue()
    endif()
    if(NOT EXISTS "${ROOT}/${path}")
      list(APPEND problems "${page}: ${path} does not exist")
    elseif(path MATCHES "/$" AND NOT IS_DIRECTORY "${ROOT}/${path}")
      list(APPEND problems "${page}: ${path} is not a folder")
    endif()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " problems_text)
  message(FATAL_ERROR "Pages point at files or folders that do not exist:\n  ${problems_text}")
endif()
message(STATUS "Every file and folder the pages name exists")
