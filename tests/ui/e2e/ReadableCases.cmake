# What the windows say and show, as a user reads it (included at the end of this folder's
# CMakeLists.txt):
#   e2e_start_question    a screen reader reported, no -A: the start asks "Toegankelijkheidssoftware"
#                         with Ja and Nee; Ja (Return) starts with the screen reader's settings,
#                         Nee (Alt+N) plain; Shift and Control held: no question
tarvalon_e2e_case(start_question case_start_question.py)
