// Meldingen bij het verzenden en ondertekenen.
#ifndef VERZENDEN_H
#define VERZENDEN_H

// 3323 is for a request that is readied and later signed in the browser; 3501 is for one sent
// straight away with a pincode.
#define MSG_VERZENDEN_KLAARZETTEN      3323 "Uw verzoek wordt klaargezet. U ondertekent het daarna in uw browser."
#define MSG_VERZENDEN_PIN              3501 "Uw verzoek wordt verzonden."
// 3515, 3518, 5013, 5014 and 5113 are window titles that go with the texts around them.
#define MSG_TITEL_VERZENDFOUT          3515 "Fout bij verzenden"
#define MSG_VERZENDEN_AFGEBROKEN       3517 "Het verzenden is afgebroken."
#define MSG_TITEL_VERBINDING           3518 "Verbinding"
#define MSG_VERZENDEN_MISLUKT          3519 "Het verzenden is niet gelukt."
// 3520 names no subject of its own and reads as a second sentence after another text.
#define MSG_PROBEER_LATER              3520 "Probeer het later nog eens."
#define MSG_KLAARZETTEN_MISLUKT        3630 "Het klaarzetten van uw verzoek is niet gelukt."
#define MSG_MELDING_DIENST             3641 "De dienst heeft uw verzoek niet geaccepteerd."
#define MSG_ONDERTEKENADRES            3642 "Het adres om te ondertekenen is niet ontvangen."
#define MSG_MELDING_ONBEKEND           3646 "De dienst gaf een onbekende melding."
// 5011, 5012 and 5015 are the failures that stop a sending before any answer comes from the
// service.
#define MSG_CERTIFICAAT_ONTBREEKT      5011 "Het certificaat voor de beveiligde verbinding ontbreekt."
#define MSG_THREAD_MISLUKT             5012 "Het verzenden kan niet worden gestart."
#define MSG_TITEL_VERZENDEN            5013 "Verzenden"
#define MSG_TITEL_INFO                 5014 "Info"
#define MSG_BERICHT_NIET_GEMAAKT       5015 "Het bericht kan niet worden samengesteld."
#define MSG_TITEL_ONDERTEKENEN         5113 "Ondertekenen"
#define MSG_ONDERTEKENBERICHT_MISLUKT  5115 "Het bericht om te ondertekenen kan niet worden samengesteld."
#define MSG_AANTAL_PERSONEN            5116 "Het aantal personen in het verzoek klopt niet."
// The %s in 5117 and in 5120 must be replaced by text before the message is shown: the failing
// data in 5117 and a citizen service number in 5120.
#define MSG_VELD_ONGELDIG              5117 "Het bericht kan niet worden verzonden. Deze gegevens voldoen niet aan de eisen van het bericht: %s"
#define MSG_PARTNER_ZELFDE_BSN         5119 "Uw partner heeft hetzelfde burgerservicenummer als u. Verbeter het burgerservicenummer en verzend het verzoek opnieuw."
#define MSG_PERSOON_ONBEKEND           5120 "Het verzoek kan niet worden verzonden: het burgerservicenummer %s hoort bij niemand in dit verzoek. Controleer de burgerservicenummers en verzend het verzoek opnieuw."
// 25514 to 25517 cover a joint or single request that is either ready but unsent or not yet
// complete. Each ends in a line break, so a further line can follow.
#define MSG_AFSLUITEN_SAMEN_KLAAR      25514 "U hebt uw gezamenlijke verzoek nog niet verzonden.\n"
#define MSG_AFSLUITEN_ALLEEN_KLAAR     25515 "U hebt uw verzoek nog niet verzonden.\n"
#define MSG_AFSLUITEN_SAMEN_OPEN       25516 "Uw gezamenlijke verzoek is nog niet volledig ingevuld.\n"
#define MSG_AFSLUITEN_ALLEEN_OPEN      25517 "Uw verzoek is nog niet volledig ingevuld.\n"

// De vraag voor een wijziging van een verzoek dat al verzonden is: "Ja" wijzigt het verzoek, dat
// daarna opnieuw verzonden moet worden.
#define MSG_WIJZIGEN_PIN               3110 "Het is verzonden met uw pincode.\n"
// 15235 and 15346 continue the change question of 3110; 15346 ends it with the question that "Ja"
// answers.
#define MSG_WIJZIGEN_BEWAREN           15235 "Bewaar een afdruk van het verzonden verzoek bij uw administratie.\n"
#define MSG_WIJZIGEN_OPNIEUW_VERZENDEN  15346 "Als u het nu wijzigt, moet u het opnieuw verzenden. Wilt u het wijzigen?"
#define MSG_WIJZIGEN_ALLEEN            25511 "U hebt uw verzoek al verzonden.\n"
#define MSG_WIJZIGEN_SAMEN             25512 "U hebt uw gezamenlijke verzoek al verzonden.\n"
// 25520 and 25521 carry the same texts as 25511 and 25512, under their own numbers.
#define MSG_WIJZIGEN_PIN_ALLEEN        25520 "U hebt uw verzoek al verzonden.\n"
#define MSG_WIJZIGEN_PIN_SAMEN         25521 "U hebt uw gezamenlijke verzoek al verzonden.\n"
// Van een gezamenlijk verzoek is het deel van een van beiden al verzonden (het verzenden stopte
// bij de tweede): de vraag komt alleen bij een wijziging van dat deel, dat daarna opnieuw
// verzonden moet worden.
#define MSG_WIJZIGEN_DEEL_AANGEVER      25522 "Het deel van uw fiscale partner in het gezamenlijke verzoek is nog niet verzonden, maar uw eigen deel hebt u al naar het Cijnshuis verzonden.\n"
// 25523 is 25522 with the roles of filer and fiscal partner swapped.
#define MSG_WIJZIGEN_DEEL_PARTNER       25523 "Uw eigen deel van het gezamenlijke verzoek is nog niet verzonden, maar het deel van uw fiscale partner hebt u al naar het Cijnshuis verzonden.\n"
// Het deel van de partner ging met de pincode van de partner, en alleen dat ene deel is verzonden.
#define MSG_WIJZIGEN_PIN_PARTNER        25524 "Het is verzonden met de pincode van uw fiscale partner.\n"
// 25525 is 15235 for a single sent part instead of the whole request.
#define MSG_WIJZIGEN_BEWAREN_DEEL       25525 "Bewaar een afdruk van het verzonden deel bij uw administratie.\n"

// Het klaarzetten bij de dienst en de verzendfouten van de webdiensten.
#define MSG_VERBINDINGSGEGEVENS        5010 "De verbindingsgegevens kunnen niet worden gelezen. Installeer het programma opnieuw."
// 3631 to 3645 each name the one thing that is missing or failed while the message is readied at
// the service.
#define MSG_KLAARZETTEN_GEEN_BERICHT   3631 "Er is geen bericht om klaar te zetten."
#define MSG_KLAARZETTEN_GEEN_META      3632 "Er zijn geen logistieke gegevens om mee te sturen."
#define MSG_KLAARZETTEN_GEEN_ADRES     3634 "Het adres van de dienst ontbreekt in de verbindingsgegevens."
#define MSG_KLAARZETTEN_GEEN_CA        3635 "Het bestand met vertrouwde certificaten ontbreekt."
#define MSG_KLAARZETTEN_GEEN_TIJD      3636 "De wachttijd voor de verbinding ontbreekt in de verbindingsgegevens."
#define MSG_KLAARZETTEN_GEEN_RUIMTE    3637 "Er is geen ruimte voor het antwoord van de dienst."
#define MSG_KLAARZETTEN_ONLEESBAAR     3638 "Het bericht kan niet worden gelezen om het klaar te zetten."
#define MSG_KLAARZETTEN_ONDERTEKENING  3639 "Het bericht kan niet worden ondertekend: de sleutel of het certificaat ontbreekt of is onleesbaar."
#define MSG_KLAARZETTEN_TLS            3640 "De beveiligde verbinding kan niet worden opgezet."
#define MSG_KLAARZETTEN_GEEN_TIJDSTIP  3643 "Het tijdstip van klaarzetten is niet ontvangen."
#define MSG_KLAARZETTEN_GEEN_DIGEST    3644 "De controlewaarde van het ondertekende bericht ontbreekt."
#define MSG_KLAARZETTEN_GEEN_ID        3645 "Het kenmerk van het klaargezette bericht is niet ontvangen."
// 5118 is about a signing address that was received but is invalid or too long, where 3642 is
// about none being received.
#define MSG_ONDERTEKENADRES_ONGELDIG   5118 "Het adres om te ondertekenen dat de dienst gaf is ongeldig of te lang."

#endif
