#include "filing/soap/Namespaces.h"

#include "stdsoap2.h"

namespace {

const Namespace kPinNamespaces[] = {
    {"SOAP-ENV", soap_ns::kSoapEnvelope, nullptr, nullptr},
    {"TEMPNS_0", soap_ns::kXr2013, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

// gSOAP's default table, used by a context until it installs its own: the SOAP 1.1 rows and the
// rows of the stock WS-Security and WS-Addressing plug-ins.
SOAP_NMAC struct Namespace namespaces[] = {
    {"SOAP-ENV", soap_ns::kSoapEnvelope, "http://www.w3.org/*/soap-envelope", nullptr},
    {"SOAP-ENC", soap_ns::kSoapEncoding, "http://www.w3.org/*/soap-encoding", nullptr},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance",
     nullptr},
    {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", nullptr},
    {"c14n", "http://www.w3.org/2001/10/xml-exc-c14n#", nullptr, nullptr},
    {"wsu", "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd",
     nullptr, nullptr},
    {"ds", "http://www.w3.org/2000/09/xmldsig#", nullptr, nullptr},
    {"wsse", "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd",
     "http://docs.oasis-open.org/wss/oasis-wss-wssecurity-secext-1.1.xsd", nullptr},
    {"wsa5", "http://www.w3.org/2005/08/addressing",
     "http://schemas.xmlsoap.org/ws/2004/08/addressing", nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

const Namespace* PinNamespaceTable() { return kPinNamespaces; }
