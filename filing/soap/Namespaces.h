#pragma once
// Namespace tables of the program's gSOAP contexts, and the namespace URIs the filing code names.
//
// A context writes and matches element prefixes through the table installed in it
// (soap_set_namespaces). gSOAP's global default table ("namespaces") is defined once, in
// Namespaces.cpp: do not compile a generated .nsmap file into the program as well.

struct Namespace;

namespace soap_ns {

inline constexpr char kSoapEnvelope[] = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr char kSoapEncoding[] = "http://schemas.xmlsoap.org/soap/encoding/";

// The host that names the product's message schemas (a namespace host only, never contacted).
inline constexpr char kSchemaHost[] = "http://schemas.cijnshuis.example";
// The product's own message-schema namespace (XR, tax year 2013).
inline constexpr char kXr2013[] = "http://schemas.cijnshuis.example/schemas/XR/2013/01";

// The pre-fill service: its fixed address (the generated client's default endpoint, and the
// WS-Addressing "To" of every request, also when the settings name a test endpoint), its SOAP
// action, and the base of the WS-Addressing message identifiers (a web host of the maker, never
// contacted).
inline constexpr char kPrefillServiceUrl[] =
    "https://webservices.cijnshuis.example/QMVBA/Klaarzetten";
inline constexpr char kPrefillAction[] =
    "http://schemas.cijnshuis.example/wsdl/qmvba/2009/11/OndertekenServicePortType/"
    "KlaarzettenBerichtRequest";
inline constexpr char kMessageIdBase[] = "http://www.cijnshuis.example/Brixtal/";
// The host of the web page where the user signs what the pre-fill service placed ready: the only
// host a signing address of an answer may name (unless the connection settings name another).
inline constexpr char kSigningHost[] = "ondertekenen.cijnshuis.example";

// Namespaces of the pre-fill service's messages that the client names.
inline constexpr char kWsSecurityUtility[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd";
inline constexpr char kWsSecurity[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd";
inline constexpr char kXmlSignature[] = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr char kAddressing[] = "http://www.w3.org/2005/08/addressing";
inline constexpr char kKlaarzettenBericht[] =
    "http://schemas.cijnshuis.example/schemas/qmvba/klaarzettenbericht/2009/11";

}  // namespace soap_ns

// The table of the PIN path's connection: "SOAP-ENV" (SOAP 1.1 envelope) and "TEMPNS_0" (the
// product's message schema). Ends with an all-null row, as gSOAP expects.
const Namespace* PinNamespaceTable();

// The table of the pre-fill service's connection: 21 rows in a fixed order, the prefixes written
// on the wire. ORDER: SOAP-ENV, SOAP-ENC, xsi, xsd, c14n, wsu, ds, wsse, wsa5, then the message
// schemas km2012, xr2013, tv, pg, con, lg, ber, ond, meld, idp, qmvba (the service description)
// and kzb. Ends with an all-null row.
const Namespace* PrefillNamespaceTable();
