// Meldingen van Tarvalon 2013.
// Elke melding: #define MSG_<naam> <nummer> "<tekst>". Een nummer dat twee keer voorkomt krijgt
// de laatste tekst. Teksten in Windows-1252; "%s" en "@@" worden bij het tonen ingevuld.
#ifndef MELDING_H
#define MELDING_H

#include "invoer.h"
#include "bestand.h"
#include "algemeen.h"
#include "scherm.h"
#include "verzenden.h"
#include "product.h"

#endif
