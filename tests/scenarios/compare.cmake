# Runs one scenario and compares its transcript with NAME.out byte for byte.
get_filename_component(dir ${SCN} DIRECTORY)
get_filename_component(name ${SCN} NAME_WE)
execute_process(COMMAND ${BIN} ${SCN} OUTPUT_VARIABLE actual ERROR_VARIABLE errors
  RESULT_VARIABLE status)
set(expected_status 0)
if(EXISTS ${dir}/${name}.status)
  file(READ ${dir}/${name}.status expected_status)
  string(STRIP "${expected_status}" expected_status)
endif()
if(NOT "${status}" STREQUAL "${expected_status}")
  message(FATAL_ERROR "exit status ${status}, expected ${expected_status}: ${errors}")
endif()
file(READ ${dir}/${name}.out expected)
if(NOT actual STREQUAL expected)
  set(actual_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.actual)
  file(WRITE ${actual_file} "${actual}")
  # cmp names the first differing line; diff shows it with its neighbours (tabs and trailing
  # blanks made visible with cat -A).
  execute_process(COMMAND cmp ${dir}/${name}.out ${actual_file} OUTPUT_VARIABLE where
    ERROR_VARIABLE where)
  string(REGEX MATCH "line ([0-9]+)" line "${where}")
  if(line STREQUAL "")
    set(line "the end (one text is a prefix of the other)")
  endif()
  execute_process(COMMAND sh -c "diff ${dir}/${name}.out ${actual_file} | head -n 12 | cat -A"
    OUTPUT_VARIABLE excerpt)
  message(FATAL_ERROR
    "transcript differs from ${name}.out at ${line}; see ${actual_file}\n${excerpt}")
endif()
