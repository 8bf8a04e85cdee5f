# The reach case (included at the end of this folder's CMakeLists.txt): a couple's joint request
# with every tick box ticked, and on every task screen (the partner's own incomes' too), plain and
# with -A (a second start on the request the first one kept, its tasks opened by the keyboard from
# the "Navigatie" menu), each screen opening on a named object, Tab from the content's entry until
# the focus comes back: every showing input reached, each focused stop inside the content's view,
# each input named by what to type and told apart from the others on its screen.
#   e2e_reach
tarvalon_e2e_case(reach case_reach.py)
set_tests_properties(e2e_reach PROPERTIES TIMEOUT 1200)
# The windows beside the task screens, plain and with -A (one start each): the note of a
# question, the help viewer (each page of its notebook) and the print preview; each takes the
# keyboard itself, Tab and Shift+Tab go round its named stops without leaving it, and its
# closing key gives the main window the keyboard back. Then a send to an address that refuses
# (the filing server of tests/ui/e2e/server installs it), answered with the keys alone: each
# message takes the keyboard, and the main window has it again afterwards.
#   e2e_reach_windows
tarvalon_e2e_case(reach_windows case_reach_windows.py $<TARGET_FILE:e2e_filing_server>)
set_tests_properties(e2e_reach_windows PROPERTIES TIMEOUT 300)
