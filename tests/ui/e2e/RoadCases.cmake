# The fill-and-keep and print cases (included at the end of this folder's CMakeLists.txt): the
# married couple of cases/couple_home_savings.case typed into the screens (fill_support.py); the
# case runner (calccase) is given to the fill case as an argument of its own, after the driver's.
#   e2e_fill_keep  names, citizen numbers, birth dates, marital status, wages, an own home,
#                  savings and the division typed in; each overview shows the case runner's
#                  figures; the filled wages, home and deductions screens as pictures; the file screen lists the saved
#                  request; closed and started again, the last file reopens with the same values
#                  and outcome, and the case runner computes the saved file as the case
#   e2e_print      the request printed through the print popup into a text file that holds its
#                  lines (names, citizen numbers, wages); the print preview's first page as a
#                  picture
#   e2e_mouse      a single filer's request filled in with clicks and the wheel alone (typing only
#                  into clicked fields): the long screens' last questions and "Verder" reached by
#                  the wheel, screen after screen to the outcome
#   e2e_wheel      the wheel over drop-down lists at the larger font (a country of a long screen,
#                  the print preview's zoom, with -A a question's answer): it scrolls the screen
#                  and never changes the choice; on a couple's outcome it brings "Verder" whole
#                  into view above the toolbar, and a click on it goes on

tarvalon_e2e_case(fill_keep case_fill_keep.py $<TARGET_FILE:calccase>)
tarvalon_e2e_case(print case_print.py)
tarvalon_e2e_case(mouse case_mouse.py)
tarvalon_e2e_case(wheel case_wheel.py)
