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
