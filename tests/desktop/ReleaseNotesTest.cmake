# ReleaseNotesTest.cmake: NEWS files read into the changelog and the AppStream releases, and
# the files the configuration must refuse. Run with -DRELEASE_NOTES=<ReleaseNotes.cmake>
# -DWORK=<scratch folder>; a child run (-DNOTES=<file>) reads one file and prints the results.
include(${RELEASE_NOTES})

if(DEFINED NOTES)
  set(PROJECT_VERSION 2.0.0)
  lexigrid_read_release_notes(${NOTES} "Team <team@example.org>")
  file(WRITE ${NOTES}.changelog "${LEXIGRID_DEBIAN_CHANGELOG}")
  file(WRITE ${NOTES}.releases "${LEXIGRID_APPSTREAM_RELEASES}")
  file(WRITE ${NOTES}.date "${LEXIGRID_RELEASE_DATE}")
  return()
endif()

set(failures 0)
macro(expect_equal name actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${name}:\n--- got\n${actual}\n--- wanted\n${expected}")
    math(EXPR failures "${failures} + 1")
  endif()
endmacro()

# Reads notes through a child run: its exit status in <prefix>_status, its messages in
# <prefix>_output.
function(read_notes name text prefix)
  file(MAKE_DIRECTORY ${WORK})
  file(WRITE ${WORK}/${name} "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DRELEASE_NOTES=${RELEASE_NOTES} -DNOTES=${WORK}/${name}
                          -P ${CMAKE_CURRENT_LIST_FILE}
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${prefix}_status ${status} PARENT_SCOPE)
  set(${prefix}_output "${output}" PARENT_SCOPE)
endfunction()

# Two releases, the newest first: a continued note, a character XML must escape, and a
# comment that is not a note.
read_notes(good [[
# Comments are left out.

2.0.0 (2026-03-01)
* Faster & smaller, with a note that goes on
  over a second line.
* A second note.

1.0.0 (2024-02-29)
* The first release.
]] good)
expect_equal("good notes: status" "${good_status}" 0)
if(good_status EQUAL 0)
  file(READ ${WORK}/good.changelog changelog)
  expect_equal("good notes: changelog" "${changelog}" [[
lexigrid (2.0.0) unstable; urgency=medium

  * Faster & smaller, with a note that goes on
    over a second line.
  * A second note.

 -- Team <team@example.org>  Sun, 01 Mar 2026 00:00:00 +0000

lexigrid (1.0.0) unstable; urgency=medium

  * The first release.

 -- Team <team@example.org>  Thu, 29 Feb 2024 00:00:00 +0000
]])
  file(READ ${WORK}/good.releases releases)
  expect_equal("good notes: releases" "${releases}" [[
    <release version="2.0.0" date="2026-03-01">
      <description>
        <ul>
          <li>Faster &amp; smaller, with a note that goes on over a second line.</li>
          <li>A second note.</li>
        </ul>
      </description>
    </release>
    <release version="1.0.0" date="2024-02-29">
      <description>
        <ul>
          <li>The first release.</li>
        </ul>
      </description>
    </release>
]])
  file(READ ${WORK}/good.date date)
  expect_equal("good notes: date" "${date}" 2026-03-01)
endif()

# Notes the configuration stops on, each with the words of its message.
set(long_line "* ")
foreach(i RANGE 75)
  string(APPEND long_line "x")
endforeach()
set(refused
  "behind the version|1.0.0 (2026-01-01)\n* Old.\n|the newest release is '1.0.0'"
  "a line too long|2.0.0 (2026-01-01)\n${long_line}\n|longer than 76 columns"
  "a note before any release|* Stray.\n2.0.0 (2026-01-01)\n* Fine.\n|before the first release"
  "a release without notes|2.0.0 (2026-01-01)\n\n1.0.0 (2025-01-01)\n* Old.\n|release 2.0.0 has no notes"
  "a continued line alone|2.0.0 (2026-01-01)\n  Dangling.\n|continued line outside a note"
  "a stray line|2.0.0 (2026-01-01)\n* Fine.\nVersion two\n|neither a release"
  "no date|2.0.0 (2026-13-01)\n* Fine.\n|is not a date"
  "a bracket|2.0.0 (2026-01-01)\n* See \\[here\\].\n|without semicolons and brackets")
set(index 0)
foreach(case IN LISTS refused)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 text)
  list(GET parts 2 words)
  string(REPLACE "\\n" "\n" text "${text}")
  string(REPLACE "\\[" "[" text "${text}")
  string(REPLACE "\\]" "]" text "${text}")
  math(EXPR index "${index} + 1")
  read_notes(refused-${index} "${text}" case)
  if(case_status EQUAL 0)
    message(SEND_ERROR "${name}: accepted")
    math(EXPR failures "${failures} + 1")
  else()
    # CMake wraps a long message: the words are looked for with the lines joined.
    string(REGEX REPLACE "[ \n]+" " " joined "${case_output}")
    string(FIND "${joined}" "${words}" found)
    if(found EQUAL -1)
      message(SEND_ERROR "${name}: refused without \"${words}\":\n${case_output}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()

# The weekday of the changelog's date, across month and century rules.
set(dates
  "2026-12-22|Tue, 22 Dec 2026" "2000-01-01|Sat, 01 Jan 2000" "1900-03-01|Thu, 01 Mar 1900"
  "2024-02-29|Thu, 29 Feb 2024" "2023-01-31|Tue, 31 Jan 2023" "2100-12-31|Fri, 31 Dec 2100")
foreach(pair IN LISTS dates)
  string(REPLACE "|" ";" parts "${pair}")
  list(GET parts 0 date)
  list(GET parts 1 expected)
  _lexigrid_changelog_date(${date} trailer)
  expect_equal("date ${date}" "${trailer}" "${expected} 00:00:00 +0000")
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} failed")
endif()
