# The game's programs allocate with mimalloc: a level builds and drops thousands of small
# objects, and the simulator does so on every core at once, where the C library's allocator
# made a player's levels about 1.4 times slower. Sanitized builds keep the C library's
# allocator, which the sanitizers replace with their own.
if(NOT FROSTLINE_SANITIZE)
  find_package(mimalloc 2.0 REQUIRED)
endif()

# frostline_use_game_allocator(TARGET) links the allocator into an executable; its malloc and
# operator new then serve the whole process.
function(frostline_use_game_allocator target)
  if(NOT FROSTLINE_SANITIZE)
    target_link_libraries(${target} PRIVATE mimalloc)
  endif()
endfunction()
