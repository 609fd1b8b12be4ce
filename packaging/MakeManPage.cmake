# Writes norvik-cli's manual page around the text of its --help, so the two cannot drift apart.
#   cmake -DCLI=path/to/norvik-cli -DOUTPUT=norvik-cli.1 -DVERSION=2.62 -P MakeManPage.cmake
execute_process(COMMAND ${CLI} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "norvik-cli --help failed: ${status}")
endif()
# In roff a backslash starts an escape and a line starting with a dot or quote is a request.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(CONCAT page
  ".TH NORVIK-CLI 1 \"\" \"Norvik ${VERSION}\" \"User Commands\"\n"
  ".SH NAME\n"
  "norvik-cli \\- check, inspect, re-save and draw X-Wing missions, briefings and libraries\n"
  ".SH SYNOPSIS\n"
  ".B norvik-cli\n"
  ".I command\n"
  ".RI [ arguments ]\n"
  ".SH DESCRIPTION\n"
  "The text below is the program's own \\fB\\-\\-help\\fR.\n"
  ".PP\n"
  ".nf\n"
  "${help}"
  ".fi\n"
  ".SH SEE ALSO\n"
  ".BR norvik (1)\n")
file(WRITE ${OUTPUT} "${page}")
