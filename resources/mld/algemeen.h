// Algemene meldingen van het programma.
#ifndef ALGEMEEN_H
#define ALGEMEEN_H

// De editie van het programma (vier letters).
#define MSG_EDITIE                     1500 "PUBL"

#define MSG_TITEL_RESERVEKOPIE         1702 "Reservekopie maken"
// 1702, 1703 and 2300 are window titles, not sentences.
#define MSG_TITEL_AFDRUKKEN            1703 "Bestanden afdrukken"
#define MSG_VEROUDERD                  1810 "Deze versie van het programma is verouderd. Gebruik de versie van het nieuwe jaar."
#define MSG_OVER_SLOT                  1820 "© Cijnshuis. Alle rechten voorbehouden."
// 1900, 1901 and 1902 cover a wrong year, a wrong kind, or both. Each ends in a line break, as
// 1903 does, so that the next text, such as the question 1904, starts on a new line.
#define MSG_ANDER_JAAR                 1900 "Dit bestand hoort bij een ander belastingjaar.\n"
#define MSG_ANDER_SOORT                1901 "Dit bestand is van een ander soort.\n"
#define MSG_ANDER_JAAR_EN_SOORT        1902 "Dit bestand hoort bij een ander belastingjaar en is van een ander soort.\n"
#define MSG_GEGEVENS_OVERNEMEN         1903 "De gegevens die ook in dit programma voorkomen, worden overgenomen.\n"
#define MSG_DOORGAAN                   1904 "Wilt u doorgaan?"
#define MSG_TITEL_VERPLAATSEN          2300 "Bestanden verplaatsen"
#define MSG_GEEN_MELDING               4100 "Voor deze situatie is geen melding beschikbaar."
#define MSG_NIET_VOLLEDIG              16152 "Let op: dit verzoek is nog niet volledig ingevuld."
// 16153 and 16154 are short field labels, not messages.
#define MSG_LABEL_NAAM                 16153 "Naam"
#define MSG_LABEL_BSN                  16154 "Burgerservicenummer"

#endif
