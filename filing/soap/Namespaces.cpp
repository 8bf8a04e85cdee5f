/*
 * Defines the namespace tables installed in the program's gSOAP contexts: the PIN path's two-row
 * table, the pre-fill service's table, and gSOAP's global default table. Each row gives a prefix,
 * its URI, an optional pattern with "*" that input URIs may also match, and a last field left
 * null. Every table ends with an all-null row, where gSOAP stops reading it. The accessors return
 * arrays of static storage, so the pointers stay valid for the whole run and may be installed in
 * any number of contexts.
 */
#include "filing/soap/Namespaces.h"

#include "stdsoap2.h"

namespace {

// Neither row has an input pattern, so on input only the exact URIs match these prefixes.
const Namespace kPinNamespaces[] = {
    {"SOAP-ENV", soap_ns::kSoapEnvelope, nullptr, nullptr},
    {"TEMPNS_0", soap_ns::kXr2013, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

// ORDER: as PrefillNamespaceTable promises; the four standard rows also match any year of the
// W3C namespaces on input.
const Namespace kPrefillNamespaces[] = {
    {"SOAP-ENV", soap_ns::kSoapEnvelope, "http://www.w3.org/*/soap-envelope", nullptr},
    {"SOAP-ENC", soap_ns::kSoapEncoding, "http://www.w3.org/*/soap-encoding", nullptr},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance",
     nullptr},
    {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", nullptr},
    {"c14n", "http://www.w3.org/2001/10/xml-exc-c14n#", nullptr, nullptr},
    {"wsu", soap_ns::kWsSecurityUtility, nullptr, nullptr},
    {"ds", soap_ns::kXmlSignature, nullptr, nullptr},
    {"wsse", soap_ns::kWsSecurity, nullptr, nullptr},
    {"wsa5", soap_ns::kAddressing, nullptr, nullptr},
    {"km2012", "http://schemas.cijnshuis.example/schemas/KM/2012/01", nullptr, nullptr},
    {"xr2013", soap_ns::kXr2013, nullptr, nullptr},
    {"tv", "http://schemas.cijnshuis.example/schemas/poort/tijdvak/2009/06", nullptr, nullptr},
    {"pg", "http://schemas.cijnshuis.example/schemas/poort/persoonsgegevens/2009/11", nullptr,
     nullptr},
    {"con", "http://schemas.cijnshuis.example/schemas/poort/content/2009/06", nullptr, nullptr},
    {"lg", "http://schemas.cijnshuis.example/schemas/poort/logistiekegegevens/2009/11", nullptr,
     nullptr},
    {"ber", "http://schemas.cijnshuis.example/schemas/poort/bericht/2009/05", nullptr, nullptr},
    {"ond", "http://schemas.cijnshuis.example/schemas/poort/ondertekening/2009/11", nullptr,
     nullptr},
    {"meld", "http://schemas.cijnshuis.example/schemas/poort/melding/2009/07", nullptr, nullptr},
    {"idp", "http://schemas.cijnshuis.example/schemas/poort/identificatiepersoon/2009/01", nullptr,
     nullptr},
    {"qmvba", "http://schemas.cijnshuis.example/wsdl/qmvba/2009/11", nullptr, nullptr},
    {"kzb", soap_ns::kKlaarzettenBericht, nullptr, nullptr},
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

// The caller installs this pointer in its context with soap_set_namespaces.
const Namespace* PinNamespaceTable() { return kPinNamespaces; }

// The header promises 21 rows in a fixed order (9 standard rows and 12 message-schema rows),
// making 22 entries with the terminator. A row added, removed or moved here must also change that
// promise.
const Namespace* PrefillNamespaceTable() { return kPrefillNamespaces; }
