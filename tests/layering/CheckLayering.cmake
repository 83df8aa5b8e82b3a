# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a file of an engine layer includes a header of a layer it may
# not use. Run by CTest: cmake -DSOURCE_DIR=<root> -P CheckLayering.cmake
# The compile-time include roots catch the same in .cpp files; this also
# covers headers that only a higher layer happens to include. The layers and
# what each may use are read from the velmo_engine_layer calls of
# icq/CMakeLists.txt, the one place the table is written.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${SOURCE_DIR}/icq/CMakeLists.txt calls REGEX "^velmo_engine_layer\\(")
set(layers "")
foreach(call ${calls})
  string(REGEX REPLACE "^velmo_engine_layer\\(([^)]*)\\).*" "\\1" arguments "${call}")
  separate_arguments(arguments)
  list(POP_FRONT arguments layer)
  list(APPEND layers ${layer})
  set(allowed_${layer} ${layer})
  foreach(dependency ${arguments})
    if(dependency MATCHES "^icq_(.+)$")
      list(APPEND allowed_${layer} ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()
if(NOT layers)
  message(FATAL_ERROR "no velmo_engine_layer calls in icq/CMakeLists.txt")
endif()

set(faults "")
foreach(layer ${layers})
  file(GLOB_RECURSE files ${SOURCE_DIR}/icq/${layer}/*.h ${SOURCE_DIR}/icq/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]icq/")
    foreach(line ${includes})
      string(REGEX MATCH "icq/([A-Za-z0-9_]+)/" _ "${line}")
      set(used ${CMAKE_MATCH_1})
      if(NOT used IN_LIST allowed_${layer})
        file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
        string(STRIP "${line}" line)
        list(APPEND faults "${rel}: ${layer} may not use ${used}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

# velmo-cli speaks to the client's interface only, never to its packets or
# peer connections.
file(GLOB cli_files ${SOURCE_DIR}/cli/*.h ${SOURCE_DIR}/cli/*.cpp)
foreach(file ${cli_files})
  file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]icq/(packets|direct)/")
  foreach(line ${includes})
    file(RELATIVE_PATH rel ${SOURCE_DIR} ${file})
    string(STRIP "${line}" line)
    list(APPEND faults "${rel}: velmo-cli may not use the engine's packets or direct layers: ${line}")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "wrong-way includes:\n${text}")
endif()
