# Runs PROGRAM with ARGS (a list) as on a machine without a display (where
# QT_QPA_PLATFORM, when given, names the platform the user chose), then
# checks its exit status, its standard error against EXPECTED_ERROR (a
# regular expression; empty: stderr must be empty), and the letter PDF: when
# EXPECTED_TEXT is given the PDF must exist and its text (pdftotext -layout,
# blanks squeezed) match it; otherwise no PDF may have been written.
file(REMOVE ${PDF})
if(QT_QPA_PLATFORM)
  set(platform QT_QPA_PLATFORM=${QT_QPA_PLATFORM})
else()
  set(platform --unset=QT_QPA_PLATFORM)
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY ${platform}
          ${PROGRAM} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}; stderr: ${err}")
endif()
if(EXPECTED_ERROR STREQUAL "")
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "stderr should be empty: ${err}")
  endif()
elseif(NOT err MATCHES "${EXPECTED_ERROR}")
  message(FATAL_ERROR "stderr does not match '${EXPECTED_ERROR}': ${err}")
endif()
if(EXPECTED_TEXT STREQUAL "")
  if(EXISTS ${PDF})
    message(FATAL_ERROR "no letter expected, but ${PDF} was written")
  endif()
  return()
endif()
if(NOT EXISTS ${PDF})
  message(FATAL_ERROR "the letter ${PDF} was not written")
endif()
execute_process(COMMAND pdftotext -layout ${PDF} - OUTPUT_VARIABLE text RESULT_VARIABLE read)
if(NOT read EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read ${PDF}")
endif()
string(REGEX REPLACE "[ \t]+" " " text "${text}")
if(NOT text MATCHES "${EXPECTED_TEXT}")
  message(FATAL_ERROR "the letter does not match '${EXPECTED_TEXT}':\n${text}")
endif()
