# Warnings for the project's own code; TRICKLET_WERROR (on in the check build) makes them errors.
option(TRICKLET_WERROR "Treat warnings as errors" OFF)
add_library(tricklet_warnings INTERFACE)
target_compile_options(tricklet_warnings INTERFACE -Wall -Wextra -Wpedantic
                       $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>
                       $<$<CXX_COMPILER_ID:Clang>:-Wshadow>
                       $<$<BOOL:${TRICKLET_WERROR}>:-Werror>)
