# Runs the built tricklet-cli (through EMULATOR when cross-compiled) with the arguments of the
# file ARGUMENTS (one a line) and the file INPUT (else nothing) on its standard input, and compares
# its standard output with the file EXPECTED, line ends aside, so that the same golden file
# holds for the native tool and the Windows console one; the exit status must be STATUS.
file(STRINGS ${ARGUMENTS} arguments)
if(NOT INPUT)
  set(INPUT ${ACTUAL}.empty)
  file(WRITE ${INPUT} "")
endif()
execute_process(COMMAND ${EMULATOR} ${TOOL} ${arguments}
                INPUT_FILE ${INPUT}
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" output "${output}")
file(READ ${EXPECTED} expected)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "tricklet-cli ${arguments} ended with ${status}, not ${STATUS}:\n${errors}")
endif()
if(NOT output STREQUAL expected)
  file(WRITE ${ACTUAL} "${output}")
  message(FATAL_ERROR "tricklet-cli ${arguments}: output differs from ${EXPECTED}; see ${ACTUAL}")
endif()
