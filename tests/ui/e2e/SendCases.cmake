# The send and screen-reader cases (included at the end of this folder's CMakeLists.txt): the
# filing server of tests/ui/e2e/server (e2e_filing_server) is given to the send cases as an
# argument of their own, after the path they take.
#   e2e_send_pin       a PIN edition files the filer's request with the PIN; receipt shown, task
#                      done, kept over a new start
#   e2e_send_signing   the shipped edition places it for signing; the browser (a stand-in) is
#                      asked to open the https signing address the server placed
#   e2e_send_refused   a refusing service: the error shows, the request stays whole and unsent
#   e2e_screen_reader  -A: the menu bar, the inputs' extra labels, labels taking the focus, a
#                      typed PIN in no accessible name and not on the status line
#   e2e_stop_send_pin, e2e_stop_send_signing
#                      a service that holds the request and never answers: the progress window
#                      has the keyboard on Annuleren, and Space, a click (plain), Return and the
#                      button's accessible action (-A) stop the send at once; the box says so,
#                      the main window has the keyboard again, nothing counts as sent

foreach(path pin signing refused)
  tarvalon_e2e_case(send_${path} case_send.py ${path} $<TARGET_FILE:e2e_filing_server>)
endforeach()
tarvalon_e2e_case(screen_reader case_screen_reader.py $<TARGET_FILE:e2e_filing_server>)
foreach(edition pin signing)
  tarvalon_e2e_case(stop_send_${edition} case_stop_send.py ${edition}
                    $<TARGET_FILE:e2e_filing_server>)
  set_tests_properties(e2e_stop_send_${edition} PROPERTIES TIMEOUT 300)
endforeach()
