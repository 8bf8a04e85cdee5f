# Each reach case runs as a user meets the program: at the font it picks itself (no -L), and (the
# test's name ending in _larger) at a larger one a user may choose; the larger one on the display
# `larger_display` names (tarvalon_e2e_case's e2e_display; empty: the shared one).
function(reach_case name timeout script)
  foreach(font IN ITEMS own larger)
    set(test_name ${name})
    set(face own)
    set(e2e_display)
    if(font STREQUAL "larger")
      set(test_name ${name}_larger)
      set(face "DejaVu Sans 9")
      set(e2e_display ${larger_display})
    endif()
    tarvalon_e2e_case(${test_name} ${script} ${ARGN})
    set_property(TEST e2e_${test_name} APPEND PROPERTY ENVIRONMENT "TARVALON_E2E_FONT=${face}")
    set_tests_properties(e2e_${test_name} PROPERTIES TIMEOUT ${timeout})
  endforeach()
endfunction()

# The reach case (included at the end of this folder's CMakeLists.txt): a couple's joint request
# with every tick box ticked, and on every task screen (the partner's own incomes' too), plain and
# with -A (a second start on the request the first one kept, its tasks opened by the keyboard from
# the "Navigatie" menu), each screen opening on a named object, Tab from the content's entry until
# the focus comes back: every showing input reached, each focused stop inside the content's view,
# each input named by what to type and told apart from the others on its screen.
#   e2e_reach, e2e_reach_larger
# The larger one on a display of its own, as large as the shared one: the two longest walks of
# the suite need not wait for each other.
set(larger_display "1024x768 none")
reach_case(reach 1200 case_reach.py)
# Every window above the main window, plain and with -A, a row for each in one table (WINDOWS in
# case_reach_windows.py; window_walk.py says what is checked of a row): each opens by the keys and
# takes the keyboard itself on a named object, lies wholly on the display, has a name on every
# stop, and closes by the keys with the keyboard back on the object that had it (after the box
# that follows, answered by the keys). The rows run in starts of the program that share what
# they need, in two entries:
#   e2e_reach_windows, e2e_reach_windows_larger
#       the edition that places a request for signing, its filing address refusing every
#       connection (the filing server of tests/ui/e2e/server installs it): the note, the help
#       viewer, the popups, the folder chooser, the print preview, the printer's dialogs, the
#       page's font chooser, the file manager, the boxes of a bad entry, of the question before a
#       send and of failed sends
#   e2e_reach_windows_held, e2e_reach_windows_held_larger
#       the PIN edition, its filing server holding every request: the start's font chooser (-L
#       given empty), the batch print's file chooser, the box of the send task, the progress
#       window of a held send
# Each at the program's own font on the shared 1024x768 display with no window manager, and at
# the larger font (_larger) on a display of its own of 800x600, with no window manager either;
# then once more at the program's own font with a window manager (openbox) on a display of its
# own: the table's "windows" at 800x600, its "held" at 1024x768:
#   e2e_reach_windows_wm, e2e_reach_windows_held_wm
# The walks also hold every window the gate saw against the rows (check_window_kinds.py).
set(larger_display "800x600 none")
reach_case(reach_windows 600 case_reach_windows.py windows $<TARGET_FILE:e2e_filing_server>)
reach_case(reach_windows_held 600 case_reach_windows.py held $<TARGET_FILE:e2e_filing_server>)
set(larger_display)
set(e2e_display "800x600 openbox")
tarvalon_e2e_case(reach_windows_wm case_reach_windows.py windows
                  $<TARGET_FILE:e2e_filing_server>)
set(e2e_display "1024x768 openbox")
tarvalon_e2e_case(reach_windows_held_wm case_reach_windows.py held
                  $<TARGET_FILE:e2e_filing_server>)
set(e2e_display)
foreach(entry IN ITEMS windows_wm windows_held_wm)
  set_property(TEST e2e_reach_${entry} APPEND PROPERTY ENVIRONMENT "TARVALON_E2E_FONT=own")
  set_tests_properties(e2e_reach_${entry} PROPERTIES TIMEOUT 600)
endforeach()
# The end from outside (a termination signal, as a desktop session's end sends) with each window
# of the table open, a held send included: the program is gone within 2 s with exit code 0,
# without a crash or a box, and the next start works (case_end_from_outside.py):
#   e2e_end_from_outside         the edition that places a request for signing
#   e2e_end_from_outside_held    the PIN edition with a held send, and the windows before the
#                                main window
tarvalon_e2e_case(end_from_outside case_end_from_outside.py windows
                  $<TARGET_FILE:e2e_filing_server>)
tarvalon_e2e_case(end_from_outside_held case_end_from_outside.py held
                  $<TARGET_FILE:e2e_filing_server>)
foreach(entry IN ITEMS end_from_outside end_from_outside_held)
  set_property(TEST e2e_${entry} APPEND PROPERTY ENVIRONMENT "TARVALON_E2E_FONT=own")
  set_tests_properties(e2e_${entry} PROPERTIES TIMEOUT 600)
endforeach()
# Without a display: every kind of window the sources can open above the main window has a row in
# the table, and the gate's log is read as the walks read it (check_window_kinds.py).
add_test(NAME test_e2e_window_kinds
         COMMAND /usr/bin/python3 ${CMAKE_CURRENT_SOURCE_DIR}/check_window_kinds.py
                 ${PROJECT_SOURCE_DIR})
set_tests_properties(test_e2e_window_kinds PROPERTIES ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
