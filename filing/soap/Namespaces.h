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

}  // namespace soap_ns

// The table of the PIN path's connection: "SOAP-ENV" (SOAP 1.1 envelope) and "TEMPNS_0" (the
// product's message schema). Ends with an all-null row, as gSOAP expects.
const Namespace* PinNamespaceTable();
