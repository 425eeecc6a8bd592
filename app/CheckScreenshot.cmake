# Runs qel headless for a few frames with a screenshot and checks that a PNG of the asked size came out.
file(REMOVE ${OUT})
execute_process(COMMAND ${QEL} --sample --headless --size 270x480 --screenshot ${OUT} --frame 5 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "qel exited with ${rc}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no screenshot at ${OUT}")
endif()
file(READ ${OUT} header LIMIT 24 HEX)
# The PNG signature, then the IHDR chunk with width 270 (0x10e) and height 480 (0x1e0).
if(NOT header MATCHES "^89504e470d0a1a0a0000000d494844520000010e000001e0")
  message(FATAL_ERROR "${OUT} is not a 270 x 480 PNG: ${header}")
endif()
