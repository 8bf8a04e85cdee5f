# What the windows say and show, as a user reads it (included at the end of this folder's
# CMakeLists.txt):
#   e2e_start_question    a screen reader reported, no -A: the start asks "Toegankelijkheidssoftware"
#                         with Ja and Nee; Ja (Return) starts with the screen reader's settings,
#                         Nee (Alt+N) plain; Shift and Control held: no question
#   e2e_settings_folders  a PIN edition's Instellingen, plain under an English desktop and with -A
#                         under a Dutch one: both folders show as texts (no euro sign, not called a
#                         computed amount); each folder chooser, Dutch, closed with Escape: "De map
#                         is niet gewijzigd.", the folder stays
tarvalon_e2e_case(start_question case_start_question.py)
tarvalon_e2e_case(settings_folders case_settings_folders.py $<TARGET_FILE:e2e_filing_server>)
