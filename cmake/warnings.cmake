# nonogram_warnings: an interface target every project target links to.
add_library(nonogram_warnings INTERFACE)
target_compile_options(nonogram_warnings INTERFACE -Wall -Wextra -Wpedantic)
