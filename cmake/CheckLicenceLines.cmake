# SPDX-License-Identifier: GPL-3.0-or-later
cmake_minimum_required(VERSION 3.22)
# cmake -DSCAN_DIRS=dir;dir... -P CheckLicenceLines.cmake
#
# Fails when a source, build or script file under the folders does not name
# its licence (an SPDX line) in its first three lines.

set(tag "SPDX-License-Identifier: GPL-3.0-or-later")
set(missing "")
foreach(dir IN LISTS SCAN_DIRS)
  file(GLOB_RECURSE files ${dir}/*.cpp ${dir}/*.h ${dir}/*.sh ${dir}/*.cmake ${dir}/*.py ${dir}/CMakeLists.txt)
  foreach(f IN LISTS files)
    file(STRINGS ${f} head LIMIT_COUNT 3)
    string(FIND "${head}" "${tag}" at)
    if(at EQUAL -1)
      list(APPEND missing ${f})
    endif()
  endforeach()
endforeach()
if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "Files without their licence line (// ${tag}):\n  ${text}")
endif()
message(STATUS "Every file names its licence")
