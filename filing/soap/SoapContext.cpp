#include "filing/soap/SoapContext.h"

void SoapContextDeleter::operator()(soap* context) const {
  if (context == nullptr) return;
  soap_destroy(context);
  soap_end(context);
  soap_free(context);  // ends the context (soap_done) before it frees it
}

SoapContextPtr NewSoapContext(soap_mode inputMode, soap_mode outputMode) {
  return SoapContextPtr(soap_new2(inputMode, outputMode));
}
