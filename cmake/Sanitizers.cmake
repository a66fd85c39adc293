# FROSTLINE_SANITIZE builds everything with the named sanitizers, e.g. "address,undefined" or
# "thread". Undefined behaviour halts at the first finding instead of printing and going on, so a
# finding always fails the test that caused it. Line tables (-g1) are enough for reports that
# name file and line, and compile far faster than full debug information.
set(FROSTLINE_SANITIZE "" CACHE STRING
  "Comma-separated sanitizers to build with (address,undefined or thread); empty for none")

if(FROSTLINE_SANITIZE)
  add_compile_options(-fsanitize=${FROSTLINE_SANITIZE} -fno-omit-frame-pointer -g1)
  add_link_options(-fsanitize=${FROSTLINE_SANITIZE})
  if(FROSTLINE_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize-recover=undefined)
  endif()
endif()

# frostline_allow_system_leaks(TEST...): tests that open a real window load the display's and
# the OpenGL driver's libraries, which keep allocations to the end of the process and leave no
# stack to suppress them by (their modules are unloaded by then). Leak checking is off for those
# tests only; every other finding still aborts them, and the front end's own code is checked for
# leaks by its window-free tests.
function(frostline_allow_system_leaks)
  if(FROSTLINE_SANITIZE MATCHES "address")
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT
      "ASAN_OPTIONS=abort_on_error=1:detect_leaks=0:detect_stack_use_after_return=1")
  endif()
endfunction()
