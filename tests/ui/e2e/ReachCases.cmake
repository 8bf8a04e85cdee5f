# The reach case (included at the end of this folder's CMakeLists.txt): a couple's joint request
# with every tick box ticked, and on every task screen (the partner's own incomes' too), plain and
# with -A (a second start on the request the first one kept, its tasks opened by the keyboard from
# the "Navigatie" menu), each screen opening on a named object, Tab from the content's entry until
# the focus comes back: every showing input reached, each focused stop inside the content's view,
# each input named by what to type and told apart from the others on its screen.
#   e2e_reach
tarvalon_e2e_case(reach case_reach.py)
set_tests_properties(e2e_reach PROPERTIES TIMEOUT 1200)
