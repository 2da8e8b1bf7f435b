# SPDX-License-Identifier: Apache-2.0
# Fails, naming each offence, when a file of the engine includes a header of a Qt module that
# needs a display (any header found in one of FORBIDDEN_DIRS, or written as <QtGui/...>) or a
# header of the project outside the engine. Run by ctest as
#   cmake -DFILES=<file>|<file>... -DFORBIDDEN_DIRS=<dir>|<dir>... -P CheckEngineIncludes.cmake
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" dirs "${FORBIDDEN_DIRS}")
if(NOT files OR NOT dirs)
  message(FATAL_ERROR "nothing to check: FILES and FORBIDDEN_DIRS are both needed")
endif()

set(offences)
foreach(file ${files})
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*<([^>]+)>")
      set(header "${CMAKE_MATCH_1}")
      foreach(dir ${dirs})
        get_filename_component(module "${dir}" NAME)
        if(EXISTS "${dir}/${header}" OR header MATCHES "^${module}(/|$)")
          list(APPEND offences "${file}: <${header}> is a header of ${module}")
        endif()
      endforeach()
    elseif(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      if(NOT header MATCHES "^engine/")
        list(APPEND offences "${file}: \"${header}\" is not a header of the engine")
      endif()
    endif()
  endforeach()
endforeach()

list(LENGTH files count)
if(offences)
  # One line each, unwrapped, so that a reader (or a test) sees them whole.
  foreach(offence ${offences})
    message(NOTICE "${offence}")
  endforeach()
  list(LENGTH offences offenceCount)
  message(FATAL_ERROR "${offenceCount} offences: the engine must build with Qt Core alone")
endif()
message(STATUS "${count} files of the engine include no GUI, widget or window header")
