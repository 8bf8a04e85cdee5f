// Meldingen van het verzoek zelf.
#ifndef PRODUCT_H
#define PRODUCT_H

// 5401, 5402 and 5405 warn before a change to shared or partner data; 5401 and 5405 end in a
// yes-or-no question.
#define MSG_SAMENWONEN_GEWIJZIGD       5401 "U hebt de gegevens over uw samenwonen gewijzigd. Controleer de gegevens van uw partner. Wilt u doorgaan?"
#define MSG_GEZAMENLIJK_GEWIJZIGD      5402 "De gezamenlijke gegevens zijn al ingevuld. Als u doorgaat, moet u ze opnieuw controleren."
#define MSG_PARTNER_GEWIJZIGD          5405 "U hebt uw partner gewijzigd. De gegevens van uw partner worden gewist. Wilt u doorgaan?"
#define MSG_ONDERTEKENEN_PIN           5510 "U ondertekent uw verzoek met uw pincode."

#endif
