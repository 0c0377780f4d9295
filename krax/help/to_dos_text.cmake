# Converts the UTF-8 text SOURCE, with LF line ends, to OUTPUT in code page 437 with CR LF line
# ends. Fails on a character that code page 437 lacks. Run with cmake -P.
execute_process(COMMAND ${ICONV} -f UTF-8 -t CP437 ${SOURCE}
                OUTPUT_FILE ${OUTPUT}.part
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.part)
  message(FATAL_ERROR "${SOURCE}: a character has no code page 437 form")
endif()
file(READ ${OUTPUT}.part text)
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUTPUT}.part "${text}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
