# Fails on an #include in src/ that goes against the layers of the README's
# "How it works": a folder includes its own layer and the layers below, and
# no two folders include each other. Run as
#   cmake -DSOURCE_DIR=<checkout> -P tools/check-include-layers.cmake
# The tests run it as include_layers.
cmake_minimum_required(VERSION 3.25)

# clang-format off
# Layers, bottom to top. src/main.cpp counts as app/.
set(layer_platform      1)
set(layer_core          2)
set(layer_overlay       3)
set(layer_library       3)
set(layer_prefs         3)
set(layer_history       3)
set(layer_update        3)
set(layer_help          3)
set(layer_control_panel 3)
set(layer_scheduler     3)
set(layer_shortcuts     3)
set(layer_app           4)

# Includes that the check lets pass, each with its reason in the README.
set(exceptions
    "library/Maintenance.cpp -> control_panel/Window1.h"
    "help/selfTest.cpp -> update/updateWindow.h")
# clang-format on

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "give -DSOURCE_DIR=<checkout>")
endif()
set(src "${SOURCE_DIR}/src")

function(folder_of path out)
  string(FIND "${path}" "/" slash)
  if(slash EQUAL -1)
    set(${out} app PARENT_SCOPE)  # src/main.cpp
  else()
    string(SUBSTRING "${path}" 0 ${slash} folder)
    set(${out} ${folder} PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE files RELATIVE "${src}" "${src}/*.h" "${src}/*.cpp")
list(SORT files)
set(failures)
set(pairs)
foreach(file IN LISTS files)
  folder_of("${file}" from)
  if(NOT DEFINED layer_${from})
    list(APPEND failures "src/${file}: the folder ${from}/ has no layer in this check and the README")
    continue()
  endif()
  file(STRINGS "${src}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    if(NOT EXISTS "${src}/${included}")
      continue()  # beside the file, or not ours
    endif()
    if("${file} -> ${included}" IN_LIST exceptions)
      continue()
    endif()
    folder_of("${included}" to)
    if(from STREQUAL to)
      continue()
    endif()
    if(NOT DEFINED layer_${to})
      list(APPEND failures "src/${file} includes ${included}: ${to}/ has no layer")
    elseif(layer_${to} GREATER layer_${from})
      list(APPEND failures "src/${file} includes ${included}: ${from}/ is below ${to}/")
    endif()
    list(APPEND pairs "${from}>${to}")
  endforeach()
endforeach()

list(REMOVE_DUPLICATES pairs)
foreach(pair IN LISTS pairs)
  string(REPLACE ">" ";" ends "${pair}")
  list(GET ends 0 a)
  list(GET ends 1 b)
  if("${b}>${a}" IN_LIST pairs AND a STRLESS b)
    list(APPEND failures "${a}/ and ${b}/ include each other")
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
message(STATUS "Every include in src/ follows the layers.")
