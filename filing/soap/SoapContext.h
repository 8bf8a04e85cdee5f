#pragma once
// Ownership of a gSOAP context: created with its input and output modes, and on release all its
// data freed (C++ objects, then the rest), the context ended and done, and the context freed.
#include <memory>

#include "stdsoap2.h"

struct SoapContextDeleter {
  void operator()(soap* context) const;
};

using SoapContextPtr = std::unique_ptr<soap, SoapContextDeleter>;

// A new context, or null when none could be made.
SoapContextPtr NewSoapContext(soap_mode inputMode, soap_mode outputMode);
