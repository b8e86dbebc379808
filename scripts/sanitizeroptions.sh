# Sourced by the checking scripts: every sanitizer report stops the program
# with a failure. The two tests that need exceptions for libraries not ours
# say so in tests/companions/CMakeLists.txt; leaks kept by a library that is
# not ours are named in lsan.supp beside this file.
# The leak check of clang 14 misreads glibc 2.36's table of the thread-local
# blocks that loaded libraries get, and its tracer crashes on a stale entry
# (the star-sign window's tests met it); without the __tls_get_addr hook it
# keeps no such table and scans the threads' own stacks and TLS as before.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp:print_suppressions=0"
