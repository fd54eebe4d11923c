# Runs PROGRAM with ARGS (a list) and checks its exit status and that its
# standard error matches EXPECTED_ERROR (a regular expression).
execute_process(COMMAND ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}; stderr: ${err}")
endif()
if(NOT err MATCHES "${EXPECTED_ERROR}")
  message(FATAL_ERROR "stderr does not match '${EXPECTED_ERROR}': ${err}")
endif()
