// Meldingen bij het invullen van velden.
#ifndef INVOER_H
#define INVOER_H

#define MSG_ONGELDIG_BSN               1000 "Het ingevulde burgerservicenummer is ongeldig."
#define MSG_ONGELDIGE_DATUM            1001 "De ingevulde datum is ongeldig."
// 1005 is for a day and month without a year, where 1001 is for a full date.
#define MSG_ONGELDIGE_DAGMAAND         1005 "De ingevulde dag en maand zijn ongeldig."
#define MSG_ONGELDIGE_TIJD             1010 "De ingevulde tijd is ongeldig."
// 1011 and 1012 bound a date on both sides; 1014 checks it against the tax year.
#define MSG_DATUM_TE_LAAT              1011 "De ingevulde datum ligt te ver in de toekomst."
#define MSG_DATUM_TE_VROEG             1012 "De ingevulde datum ligt te ver in het verleden."
#define MSG_ONGELDIG_BEDRAG            1013 "Het ingevulde bedrag is ongeldig."
#define MSG_DATUM_NA_BELASTINGJAAR     1014 "De ingevulde datum ligt na het belastingjaar."

// Samen een melding bij een berekend bedrag dat niet kan worden getoond of gewijzigd.
#define MSG_BEREKEND_BEDRAG_1          2410 "Dit bedrag wordt door het programma berekend. "
// 2411 and 2412 continue 2410. Each part but the last ends in a space, so the three read as one
// message when placed in order.
#define MSG_BEREKEND_BEDRAG_2          2411 "U kunt het niet zelf invullen of wijzigen. "
#define MSG_BEREKEND_BEDRAG_3          2412 "Controleer de bedragen waaruit het wordt berekend."

#endif
