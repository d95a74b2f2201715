# Runs the built tricklet-cli (through EMULATOR when cross-compiled) with ARGUMENTS and INPUT on
# its standard input, and compares its standard output with the file EXPECTED, line ends
# aside, so that the same golden file holds for the native tool and the Windows console one.
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${EMULATOR} ${TOOL} ${arguments}
                INPUT_FILE ${INPUT}
                OUTPUT_VARIABLE output
                ERROR_VARIABLE errors
                RESULT_VARIABLE status)
string(REPLACE "\r\n" "\n" output "${output}")
file(READ ${EXPECTED} expected)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tricklet-cli ${ARGUMENTS} ended with ${status}:\n${errors}")
endif()
if(NOT output STREQUAL expected)
  file(WRITE ${ACTUAL} "${output}")
  message(FATAL_ERROR "tricklet-cli ${ARGUMENTS}: output differs from ${EXPECTED}; see ${ACTUAL}")
endif()
