# Fails when a file of an engine layer includes a header of a layer it may
# not use. Run by CTest: cmake -DSOURCE_DIR=<root> -P CheckLayering.cmake
# The compile-time include roots catch the same in .cpp files; this also
# covers headers that only a higher layer happens to include.
cmake_minimum_required(VERSION 3.25)
set(allowed_core "core")
set(allowed_packets "core;packets")
set(allowed_net "core;net")
set(allowed_direct "core;packets;net;direct")
set(allowed_client "core;packets;net;direct;client")

set(faults "")
foreach(layer core packets net direct client)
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

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "wrong-way includes:\n${text}")
endif()
