# Each reach case runs as a user meets the program: at the font it picks itself (no -L), and (the
# test's name ending in _larger) at a larger one a user may choose.
function(reach_case name timeout script)
  foreach(font IN ITEMS own larger)
    set(test_name ${name})
    set(face own)
    if(font STREQUAL "larger")
      set(test_name ${name}_larger)
      set(face "DejaVu Sans 9")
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
reach_case(reach 1200 case_reach.py)
# The windows beside the task screens, plain and with -A (one start each): the note of a
# question, the help viewer (each page of its notebook) and the print preview; each takes the
# keyboard itself, Tab and Shift+Tab go round its named stops without leaving it, and its
# closing key gives the main window the keyboard back. Then a send to an address that refuses
# (the filing server of tests/ui/e2e/server installs it), answered with the keys alone: each
# message takes the keyboard, and the main window has it again afterwards.
#   e2e_reach_windows, e2e_reach_windows_larger
reach_case(reach_windows 300 case_reach_windows.py $<TARGET_FILE:e2e_filing_server>)
# The library's own dialogs, plain and with -A, a row for each in one table: the folder chooser of
# Instellingen, the printer's dialog of Afdrukken and of the preview, the page's font chooser, the
# start's font chooser (-L given empty) and the PIN edition's file chooser of the batch print (the
# filing server installs the edition). Each opens by the keys, takes the keyboard itself, closes
# by the keys whatever the user chose, and the keyboard is back on the control that had it.
#   e2e_library_dialogs, e2e_library_dialogs_larger
reach_case(library_dialogs 900 case_library_dialogs.py $<TARGET_FILE:e2e_filing_server>)
