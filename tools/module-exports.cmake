# Writes the linker's dynamic list for the program: the symbols its
# loadable modules leave undefined. The program exports only these, so its
# symbol table, read at every start, stays small.
#   cmake -DNM=nm -DOUTPUT=file -P module-exports.cmake OBJECT...
set(objects)
set(after_script FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(after_script)
    list(APPEND objects "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} MATCHES "module-exports\\.cmake$")
    set(after_script TRUE)
  endif()
endforeach()
execute_process(COMMAND ${NM} --undefined-only --format=just-symbols ${objects}
                OUTPUT_VARIABLE out COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" lines "${out}")
set(symbols)
foreach(line IN LISTS lines)
  # nm heads each object's part with its name and a colon.
  if(NOT line STREQUAL "" AND NOT line MATCHES ":$")
    list(APPEND symbols "${line}")
  endif()
endforeach()
list(REMOVE_DUPLICATES symbols)
list(SORT symbols)
set(text "{\n")
foreach(symbol IN LISTS symbols)
  string(APPEND text "  ${symbol};\n")
endforeach()
string(APPEND text "};\n")
# An unchanged list keeps its time: the program is not linked again for nothing.
file(WRITE "${OUTPUT}.new" "${text}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different "${OUTPUT}.new" "${OUTPUT}")
file(REMOVE "${OUTPUT}.new")
