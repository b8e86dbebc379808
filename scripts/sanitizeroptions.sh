# Sourced by the checking scripts: every sanitizer report stops the program
# with a failure, except the ones suppressions.txt names (inside libraries
# that are not ours).
KERROWIN_SUPPRESSIONS="$KERROWIN_ROOT/scripts/suppressions"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:suppressions=$KERROWIN_SUPPRESSIONS/asan.txt"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:suppressions=$KERROWIN_SUPPRESSIONS/ubsan.txt"
export LSAN_OPTIONS="suppressions=$KERROWIN_SUPPRESSIONS/lsan.txt:print_suppressions=0"
