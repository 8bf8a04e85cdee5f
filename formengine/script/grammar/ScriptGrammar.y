/* Grammar of the form-script language: screens (.SCR entries), task lists and print layouts.
 *
 * Only the grammar lives here. At build time bison computes the LALR(1) automaton (its --xml
 * report) and scriptgen packs it into the parser tables; every reduction is handed, by rule
 * number, to the script actions (formengine/script/ScriptActions.h). Action blocks are
 * therefore absent on purpose. scriptgen also names every rule's alternatives and right-hand
 * positions after its symbols for the actions (ScriptRuleNames.h): a label such as
 * colour[row_colour] names a position where the symbol's name would not tell it apart, or
 * would not say what it is.
 *
 * Optional parts are written as their own small nonterminals so that each construct is reduced
 * at the points where the builder needs to act: a "..._start" rule reduces when the construct's
 * controller must exist (before its nested parts are read); the rule of the whole construct
 * reduces at its end.
 *
 * Conflicts: every shift/reduce conflict is an optional trailing part of one construct against
 * the start of whatever may follow it (a label's width or text, a group's bracket or brace, a
 * message's title or help topic ...). bison resolves them by shifting, which is the greedy
 * reading the scripts rely on. The count is fixed below: a new conflict fails the build.
 * Reduce/reduce conflicts are not allowed at all.
 */

%expect 11


/* Token numbers are fixed: the scanner's rule file names these tokens. */
%token TAAK 257 PERIODE 258 VERDELING 259 KEUZELIJST 260 KEUZEGROEP 261
%token TITEL 262 RUBRIEK 263 HOTSPOT 264 HELP 265 LIJN 266 PIJL 267 SEPARATOR 268
%token IBEDRAG 269 IFACTOR 270 IVERDEELL 271 IVERDEELR 272 IAANTAL 273 IPERC 274
%token ITEKST 275 ISOFI 276 IDATUM 277 IDAGMND 278 IMULTI 279 IPINCODE 280 ICHECK 281
%token IWACHTWOORD 282 BEDRAG 283 BITMAP 284
%token ALNUM 285 ALPHA 286 ASCII 287 DIGIT 288 LOWER 289 UPPER 290
%token IDENT 291 TNUMBER 292 BRACKET_TEXT 293 ANGLE_TEXT 294
%token POPUP 295 LINKS 296 RECHTS 297 PLUS 298 TOGGLE 299
%token CONTEXT 300 CONTEXTTEKST 301 OK 302 VERDER 303 AFSLUITEN 304 ANNULEREN 305 SAVE 306
%token TOELICHTING 307 CALCULATOR 308 AFDRUKKEN 309 BESTANDEN 310 VERZENDEN 311
%token ONDERTEKENEN 312
%token MSG_ERROR 313 MSG_WARNING 314 MSG_INFO 315
%token CLICK 316 SETFOCUS 317 KILLFOCUS 318
%token SOKAY 319 SINIT 320 SCANCEL 321 SLEAVE 322 SSAVE 323 SINFO 324
%token PRINTHEADER 325 PRINTFOOTER 326 FF 327 PAGE_NUMBER 328
%token DOT 329 MINUS 330 DASH_DOT 331 DASH_DOT_DOT 332 PLUS_SIGN 333 SLASH 334 STAR 335
%token QTEXT 336 NUMBER 337 INCLUDE 338 FOR 339 TO 340 NEXT 341 NAMED_DEF 342 CHAR 343
%token RALIGN 344 BOLD 345 HORIZONTAAL 346 VERTICAAL 347
%token WIT 348 LPAARS 349 PAARS 350 DPAARS 351 YEAR 352 HEXNUMBER 353 NAMED_LIST 354

%start script

%%

script
    : item
    | script item
    ;

item
    : scope_statement
    | screen
    | print_section
    | page_item
    | inclusion
    | loop
    ;

/* ---- items ------------------------------------------------------------------------------- */

scope_statement
    : ANGLE_TEXT
    ;

screen
    : screen_start screen_header body opt_screen_events
    ;

screen_start
    : %empty
    ;

screen_header
    : opt_help_topic colour[screen_colour] screen_flags opt_context colour[row_colour] opt_title
    ;

screen_flags
    : screen_flag
    | screen_flags screen_flag
    ;

screen_flag
    : CALCULATOR
    | TOELICHTING
    | AFDRUKKEN
    | OK
    | AFSLUITEN
    | VERDER
    | VERZENDEN
    | BESTANDEN
    | ANNULEREN
    | SAVE
    | CONTEXT
    | ONDERTEKENEN
    ;

opt_context
    : %empty
    | CONTEXTTEKST ':' QTEXT
    ;

opt_title
    : %empty
    | QTEXT
    ;

colour
    : %empty
    | WIT
    | LPAARS
    | PAARS
    | DPAARS
    | YEAR
    | HEXNUMBER
    ;

body
    : '{' elements '}'
    ;

opt_screen_events
    : %empty
    | screen_events
    ;

screen_events
    : screen_event
    | screen_events screen_event
    ;

screen_event
    : SOKAY NUMBER
    | SOKAY ANGLE_TEXT
    | SINIT NUMBER
    | SINIT ANGLE_TEXT
    | SLEAVE NUMBER
    | SLEAVE ANGLE_TEXT
    | SCANCEL NUMBER
    | SCANCEL ANGLE_TEXT
    | SSAVE NUMBER
    | SSAVE ANGLE_TEXT
    | SINFO ANGLE_TEXT
    | message
    ;

print_section
    : print_section_start opt_print_scope body
    ;

print_section_start
    : PRINTHEADER
    | PRINTFOOTER
    ;

opt_print_scope
    : %empty
    | ANGLE_TEXT
    ;

page_item
    : page_command
    ;

page_command
    : '@' '(' page_kind opt_page_visibility ')'
    ;

page_kind
    : FF
    | PAGE_NUMBER
    ;

opt_page_visibility
    : %empty
    | ',' BRACKET_TEXT
    ;

inclusion
    : INCLUDE opt_include_condition opt_include_scope IDENT
    ;

opt_include_condition
    : %empty
    | BRACKET_TEXT
    ;

opt_include_scope
    : %empty
    | ANGLE_TEXT
    ;

loop
    : loop_head
    | loop_next
    ;

loop_head
    : FOR IDENT '=' NUMBER[first] TO NUMBER[last]
    ;

loop_next
    : NEXT
    ;

/* ---- elements ---------------------------------------------------------------------------- */

elements
    : element
    | elements element
    ;

element
    : simple_element
    | group
    | choice_group
    | choice_list
    | period
    | balance_group
    | task
    | position
    | page_command
    | loop
    ;

simple_element
    : element_kind opt_visibility opt_help_topic opt_instruction opt_element_events
    ;

element_kind
    : line
    | arrow
    | separator
    | input
    | label
    | value_display
    | bitmap
    | popup_button
    | step_button
    ;

opt_visibility
    : %empty
    | BRACKET_TEXT
    ;

opt_help_topic
    : %empty
    | TNUMBER
    ;

/* lijn [operator] [length] [orientation] [style] */
line
    : LIJN opt_line_operator opt_line_length opt_orientation opt_line_style
    ;

opt_line_operator
    : %empty
    | MINUS
    | PLUS_SIGN
    | SLASH
    | STAR
    ;

opt_line_length
    : %empty
    | NUMBER
    ;

opt_orientation
    : %empty
    | HORIZONTAAL
    | VERTICAAL
    ;

opt_line_style
    : %empty
    | DOT
    | MINUS
    | DASH_DOT
    | DASH_DOT_DOT
    ;

arrow
    : arrow_start position opt_orientation
    ;

arrow_start
    : PIJL
    ;

separator
    : SEPARATOR
    ;

input
    : input_kind input_tail
    ;

input_kind
    : ITEKST
    | IMULTI opt_line_count
    | IPINCODE
    | IWACHTWOORD
    | ISOFI
    | IDATUM
    | IDAGMND
    | IBEDRAG opt_negative
    | IFACTOR opt_negative
    | IVERDEELL
    | IVERDEELR
    | IAANTAL
    | IPERC
    | ICHECK opt_bold opt_named_definition QTEXT
    ;

opt_line_count
    : %empty
    | NUMBER
    ;

opt_negative
    : %empty
    | MINUS
    ;

opt_bold
    : %empty
    | BOLD
    ;

opt_named_definition
    : %empty
    | NAMED_DEF
    ;

/* [accessible text] [width] [character class] [enabled] <data path> [max length] [: decimals] */
input_tail
    : opt_accessible_text opt_width opt_character_class opt_enabled ANGLE_TEXT opt_max_length opt_decimals
    ;

opt_accessible_text
    : %empty
    | NAMED_LIST
    ;

opt_width
    : %empty
    | NUMBER
    ;

opt_character_class
    : %empty
    | ASCII
    | ALPHA
    | ALNUM
    | DIGIT
    | LOWER
    | UPPER
    ;

opt_enabled
    : %empty
    | BRACKET_TEXT
    ;

opt_max_length
    : %empty
    | NUMBER
    ;

opt_decimals
    : %empty
    | ':' NUMBER
    ;

label
    : label_kind opt_right_align opt_text_width opt_named_definition QTEXT opt_accessible_text opt_hotspots
    ;

label_kind
    : %empty
    | TITEL
    | RUBRIEK
    ;

opt_right_align
    : %empty
    | RALIGN
    ;

opt_text_width
    : %empty
    | NUMBER
    ;

opt_hotspots
    : %empty
    | hotspots
    ;

hotspots
    : hotspot
    | hotspots hotspot
    ;

hotspot
    : HOTSPOT opt_hotspot_target QTEXT
    ;

opt_hotspot_target
    : %empty
    | NUMBER
    ;

value_display
    : value_display_start input_tail
    ;

value_display_start
    : BEDRAG
    ;

bitmap
    : BITMAP QTEXT
    ;

popup_button
    : POPUP opt_accessible_text opt_scope_path opt_named_definition QTEXT opt_data_path opt_screen_name
    ;

opt_scope_path
    : %empty
    | ANGLE_TEXT
    ;

opt_data_path
    : %empty
    | ANGLE_TEXT
    ;

opt_screen_name
    : %empty
    | IDENT
    ;

step_button
    : step_kind opt_caption opt_data_path opt_screen_name
    ;

step_kind
    : LINKS
    | RECHTS
    | PLUS
    | TOGGLE
    ;

opt_caption
    : %empty
    | QTEXT
    ;

/* help [explanation name] number [help topic] [visibility] */
opt_instruction
    : %empty
    | instruction
    ;

instruction
    : HELP opt_explanation NUMBER opt_instruction_topic opt_instruction_visibility
    ;

opt_explanation
    : %empty
    | IDENT
    ;

opt_instruction_topic
    : %empty
    | TNUMBER
    ;

opt_instruction_visibility
    : %empty
    | BRACKET_TEXT
    ;

opt_element_events
    : %empty
    | element_events
    ;

element_events
    : element_event
    | element_events element_event
    ;

element_event
    : CLICK NUMBER
    | CLICK ANGLE_TEXT
    | SETFOCUS NUMBER
    | KILLFOCUS NUMBER
    | SSAVE ANGLE_TEXT
    | message
    ;

/* error|warning|info [condition]... "text" ["title"] [help topic] */
message
    : message_kind message_conditions QTEXT opt_message_title opt_message_topic
    ;

message_kind
    : MSG_ERROR
    | MSG_WARNING
    | MSG_INFO
    ;

message_conditions
    : %empty
    | message_conditions BRACKET_TEXT
    ;

opt_message_title
    : %empty
    | QTEXT
    ;

opt_message_topic
    : %empty
    | TNUMBER
    ;

/* ---- composites -------------------------------------------------------------------------- */

group
    : group_start elements '}'
    ;

group_start
    : '{'[brace]
    | BRACKET_TEXT '{'
    ;

choice_group
    : choice_group_start opt_visibility opt_help_topic opt_instruction opt_element_events '{' choices '}'
    ;

choice_group_start
    : KEUZEGROEP opt_accessible_text ANGLE_TEXT
    ;

choices
    : choice
    | choices choice
    ;

choice
    : opt_position CHAR QTEXT opt_choice_number
    | ANGLE_TEXT[condition] ANGLE_TEXT[source]
    ;

opt_choice_number
    : %empty
    | NUMBER
    ;

opt_position
    : %empty
    | position
    ;

choice_list
    : choice_list_start opt_visibility opt_help_topic opt_instruction opt_element_events '{' list_items '}'
    ;

choice_list_start
    : KEUZELIJST opt_accessible_text opt_list_size ANGLE_TEXT
    ;

opt_list_size
    : %empty
    | NUMBER
    ;

list_items
    : list_item
    | list_items list_item
    ;

list_item
    : opt_position CHAR QTEXT
    | ANGLE_TEXT[condition] ANGLE_TEXT[source]
    ;

/* periode { from-element to-element } */
period
    : period_first element '}' opt_element_events
    ;

period_first
    : period_start element
    ;

period_start
    : PERIODE '{'
    ;

balance_group
    : balance_group_start opt_visibility opt_element_events '{' elements '}'
    ;

balance_group_start
    : VERDELING ANGLE_TEXT
    ;

/* [!] taak [partner] [enabled] screen [<task path>] "caption" [<data path>] [visibility] events
   [{ [<block path>] subtasks }] */
task
    : task_start opt_data_path opt_visibility opt_element_events opt_subtasks
    ;

task_start
    : task_keyword opt_partner opt_enabled IDENT opt_task_path QTEXT
    ;

task_keyword
    : TAAK
    | '!'[bang] TAAK
    ;

opt_partner
    : %empty
    | NUMBER
    ;

opt_task_path
    : %empty
    | ANGLE_TEXT
    ;

opt_subtasks
    : %empty
    | subtasks_start task_entries '}'
    ;

subtasks_start
    : '{' opt_block_path
    ;

opt_block_path
    : %empty
    | ANGLE_TEXT
    ;

task_entries
    : task_entry
    | task_entries task_entry
    ;

task_entry
    : task
    | loop
    ;

/* ( row [, column] )  ( new-row [, column] )  ( , column ) */
position
    : '(' NUMBER[row] opt_column ')'
    | '(' new_row opt_column ')'
    | '(' ',' NUMBER[column] ')'
    ;

opt_column
    : %empty
    | ',' NUMBER
    ;

/* [row height] + [number] [colour] */
new_row
    : opt_row_height PLUS_SIGN opt_row_extra colour
    ;

opt_row_height
    : %empty
    | NUMBER
    ;

opt_row_extra
    : %empty
    | NUMBER
    ;
