# The labels of screen-reader mode (included at the end of this folder's CMakeLists.txt), at the
# font the program picks itself and at a larger one: on the person's screen with the note about a
# new account number shown, every label shows its whole text inside what shows of its field and
# inside the window; the note is one read-only text with its whole sentence, which Tab reaches.
#   e2e_wrapped_labels, e2e_wrapped_labels_larger
reach_case(wrapped_labels 180 case_wrapped_labels.py)
