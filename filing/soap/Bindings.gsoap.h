// Input of the gSOAP code generator (soapcpp2), not a C++ header: the build generates soapStub.h,
// soapH.h and soapC.cpp from it into the build tree (library filing_soap).
//
// The stock definitions give the SOAP envelope, header and fault, the DOM (xsd__anyType) that the
// PIN path builds its envelope with and reads its replies into, and the WS-Security (wsse, wsu,
// ds, c14n) and WS-Addressing 2005/08 (wsa5) header blocks for the pre-fill service's client;
// Prefill.gsoap.h the message schemas and the operation of the pre-fill service.

#import "dom.h"
#import "wsse.h"
#import "wsa5.h"
#import "Prefill.gsoap.h"
