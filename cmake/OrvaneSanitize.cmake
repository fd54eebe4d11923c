# Every target, libraries and tests alike, built with the address and
# undefined-behaviour checkers. A report stops the program at once
# (no recovery), so a test that triggers one fails rather than scrolling by.
if(ORVANE_SANITIZE)
  set(orvane_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_options(${orvane_sanitizers} -fno-omit-frame-pointer)
  add_link_options(${orvane_sanitizers})
endif()
