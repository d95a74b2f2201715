# Warnings for the project's own code; TRICKLET_WERROR (on in the check build) makes them errors.
option(TRICKLET_WERROR "Treat warnings as errors" OFF)
add_library(tricklet_warnings INTERFACE)
target_compile_options(tricklet_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local
                       $<$<BOOL:${TRICKLET_WERROR}>:-Werror>)
