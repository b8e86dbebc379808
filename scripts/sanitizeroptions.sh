# Sourced by the checking scripts: every sanitizer report stops the program
# with a failure. The two tests that need exceptions for libraries not ours
# say so in tests/companions/CMakeLists.txt; leaks kept by a library that is
# not ours are named in lsan.supp beside this file.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp:print_suppressions=0"
