// Input of the gSOAP code generator (imported by Bindings.gsoap.h), not a C++ header: the message
// schemas of the pre-fill service and its one operation, KlaarzettenBericht (put a message ready
// for signing).
//
//   kzb:KlaarzettenBericht (kzb__KlaarzettenBerichtType)      the request
//     kzb:Meta (kzb__MetaType)
//       lg:LogistiekeGegevens (lg__LogistiekeGegevensType)    where the message comes from
//       ond:Ondertekeningen (_ond__Ondertekeningen)           who signs: 1..n ond:Ondertekening
//     con:Content (con__ContentType)
//       ber:Bericht (ber__BerichtType)                        the signed carrier, wsu:Id
//   kzb:KlaarzettenBerichtResponse (kzb__KlaarzettenBerichtResponseType)   the answer
//     meld:Melding (meld__MeldingType)                        the service's notice
//
// Members follow the schema's element order (the order they are written in); the number after a
// member is its least occurrence. gSOAP enforces occurrences and enumerations in its strict input
// mode, which the pre-fill client reads with; its hook for unknown elements skips them unless
// they must be understood, and refuses a second one of an element the answer may hold once,
// which gSOAP would skip (filing/prefill/QmvSoap.cpp). Namespace hosts are the product maker's
// schema host, which only names the schemas (Namespaces.h).

//gsoap km2012 schema namespace: http://schemas.cijnshuis.example/schemas/KM/2012/01
//gsoap km2012 schema elementForm: qualified
//gsoap km2012 schema attributeForm: unqualified
//gsoap xr2013 schema namespace: http://schemas.cijnshuis.example/schemas/XR/2013/01
//gsoap xr2013 schema elementForm: qualified
//gsoap xr2013 schema attributeForm: unqualified
//gsoap tv schema namespace: http://schemas.cijnshuis.example/schemas/poort/tijdvak/2009/06
//gsoap tv schema elementForm: qualified
//gsoap tv schema attributeForm: unqualified
//gsoap pg schema namespace: http://schemas.cijnshuis.example/schemas/poort/persoonsgegevens/2009/11
//gsoap pg schema elementForm: qualified
//gsoap pg schema attributeForm: unqualified
//gsoap con schema namespace: http://schemas.cijnshuis.example/schemas/poort/content/2009/06
//gsoap con schema elementForm: qualified
//gsoap con schema attributeForm: unqualified
//gsoap lg schema namespace: http://schemas.cijnshuis.example/schemas/poort/logistiekegegevens/2009/11
//gsoap lg schema elementForm: qualified
//gsoap lg schema attributeForm: unqualified
//gsoap ber schema namespace: http://schemas.cijnshuis.example/schemas/poort/bericht/2009/05
//gsoap ber schema elementForm: qualified
//gsoap ber schema attributeForm: unqualified
//gsoap ond schema namespace: http://schemas.cijnshuis.example/schemas/poort/ondertekening/2009/11
//gsoap ond schema elementForm: qualified
//gsoap ond schema attributeForm: unqualified
//gsoap meld schema namespace: http://schemas.cijnshuis.example/schemas/poort/melding/2009/07
//gsoap meld schema elementForm: qualified
//gsoap meld schema attributeForm: unqualified
//gsoap idp schema namespace: http://schemas.cijnshuis.example/schemas/poort/identificatiepersoon/2009/01
//gsoap idp schema elementForm: qualified
//gsoap idp schema attributeForm: unqualified
//gsoap kzb schema namespace: http://schemas.cijnshuis.example/schemas/qmvba/klaarzettenbericht/2009/11
//gsoap kzb schema elementForm: qualified
//gsoap kzb schema attributeForm: unqualified

// --- simple types -------------------------------------------------------------------------------
typedef char* xsd__date;    // held and written as the text it has
typedef char* xsd__anyURI;
typedef char* lg__UUIDType;  // declared by the schema set, used by no element of this operation

// ORDER: the values are the schema's, in its order.
enum lg__LogistiekeGegevensType_Herkomst {
  lg__LogistiekeGegevensType_Herkomst__WWW,
  lg__LogistiekeGegevensType_Herkomst__QK,
  lg__LogistiekeGegevensType_Herkomst__QUAFON,
  lg__LogistiekeGegevensType_Herkomst__QXT,
};
enum lg__LogistiekeGegevensType_InzendApplicatie_Platform {
  lg__LogistiekeGegevensType_InzendApplicatie_Platform__L,
  lg__LogistiekeGegevensType_InzendApplicatie_Platform__W,
  lg__LogistiekeGegevensType_InzendApplicatie_Platform__M,
};
enum idp__IdentificatiePersoonType_Soort {
  idp__IdentificatiePersoonType_Soort__BSN,
  idp__IdentificatiePersoonType_Soort__SOFI,
  idp__IdentificatiePersoonType_Soort__LH,
  idp__IdentificatiePersoonType_Soort__KVK,
  idp__IdentificatiePersoonType_Soort__BECON,
  idp__IdentificatiePersoonType_Soort__FI,
  idp__IdentificatiePersoonType_Soort__OB,
};
// Held as its text, one of the names: as an enumeration gSOAP would also read a number for a name
// ("1" for "fout"), while the schema knows only the names. The pattern lists them, and the
// pre-fill client's validator holds a text to exactly those (filing/prefill/QmvSoap.cpp).
typedef char* meld__MeldingType_Classificatie "waarschuwing|fout|informatief";

// --- placeholders that make the product's and the sibling product's namespaces known ---------
class xr2013__XRdummyType {
 public:
  struct soap* soap;
};
class km2012__KMdummyType {
 public:
  struct soap* soap;
};

// --- persons and periods ----------------------------------------------------------------------
class idp__IdentificatiePersoonType {
 public:
  enum idp__IdentificatiePersoonType_Soort Soort 1;
  char* ID 1;
  struct soap* soap;
};

class pg__PersoonsGegevensType {
 public:
  idp__IdentificatiePersoonType* Identificatie 1;
  char* Naam 0;
  xsd__date Geboortedatum 0;
  struct soap* soap;
};

class tv__TijdvakType {
 public:
  char* Code 0;
  xsd__date Begindatum 1;
  xsd__date Einddatum 1;
  struct soap* soap;
};

// --- logistic data ----------------------------------------------------------------------------
class lg__ClassificatieType {
 public:
  char* BerichtStroom 1;
  char* BerichtSoort 1;
  char* ModelJaar 0;
  char* Versie 0;
  char* Code 0;
  struct soap* soap;
};

class _lg__LogistiekeGegevensType_Identificatie {
 public:
  idp__IdentificatiePersoonType* Subject 0;
  idp__IdentificatiePersoonType* Aanleveraar 0;
  struct soap* soap;
};

class _lg__LogistiekeGegevensType_InzendApplicatie {
 public:
  char* Naam 0;
  char* Versie 0;
  enum lg__LogistiekeGegevensType_InzendApplicatie_Platform* Platform 0;
  struct soap* soap;
};

class _lg__LogistiekeGegevensType_Klant {
 public:
  char* Kenmerk 0;
  xsd__date Datum 0;
  struct soap* soap;
};

class _lg__LogistiekeGegevensType_Cijnshuis {
 public:
  char* Kenmerk 0;
  xsd__date Datum 0;
  struct soap* soap;
};

class _lg__LogistiekeGegevensType_Bericht {
 public:
  char* Context 0;
  char* Kenmerk 0;
  char* CorrelatieKenmerk 0;
  struct soap* soap;
};

class lg__LogistiekeGegevensType {
 public:
  enum lg__LogistiekeGegevensType_Herkomst Herkomst 1;
  lg__ClassificatieType* Classificatie 1;
  _lg__LogistiekeGegevensType_Identificatie* Identificatie 0;
  tv__TijdvakType* Tijdvak 0;
  _lg__LogistiekeGegevensType_InzendApplicatie* InzendApplicatie 0;
  _lg__LogistiekeGegevensType_Klant* Klant 0;
  _lg__LogistiekeGegevensType_Cijnshuis* Cijnshuis 0;
  _lg__LogistiekeGegevensType_Bericht* Bericht 0;
  struct soap* soap;
};

// --- signatures ---------------------------------------------------------------------------------
class ond__OndertekeningType {
 public:
  pg__PersoonsGegevensType* Belanghebbende 1;
  struct soap* soap;
};

// One signature per person who signs.
class _ond__Ondertekeningen {
 public:
  $int __sizeOndertekening 1;
  ond__OndertekeningType** Ondertekening 1;
  struct soap* soap;
};

// --- the request ------------------------------------------------------------------------------
class kzb__MetaType {
 public:
  lg__LogistiekeGegevensType* lg__LogistiekeGegevens 1;
  _ond__Ondertekeningen* ond__Ondertekeningen 1;
  struct soap* soap;
};

// The carrier of the message: its first element, kept as a DOM with everything below it. Its
// wsu:Id names it for the signature; a new carrier's is "Bericht", set by the client (gSOAP leaves
// an attribute default declared here out on output).
class ber__BerichtType {
 public:
  xsd__anyType __any 0;
  @char* wsu__Id 0;
  struct soap* soap;
};

class con__ContentType {
 public:
  ber__BerichtType* ber__Bericht 1;
  struct soap* soap;
};

class kzb__KlaarzettenBerichtType {
 public:
  kzb__MetaType* Meta 1;
  con__ContentType* con__Content 1;
  struct soap* soap;
};

// --- the answer -------------------------------------------------------------------------------
class meld__MeldingType {
 public:
  meld__MeldingType_Classificatie Classificatie 1;
  int Code 1;
  char* Tekst 1;
  struct soap* soap;
};

class kzb__KlaarzettenBerichtResponseType {
 public:
  xsd__dateTime* DatumTijdKlaargezet 0;
  char* BerichtID 0;
  xsd__anyURI OndertekenURL 0;
  // The schema has one notice; every notice an answer holds is read, so that none goes unheard.
  $int __sizeMelding 1;
  meld__MeldingType** Melding 1;
  struct soap* soap;
};

// --- the service ------------------------------------------------------------------------------
//gsoap qmvba schema namespace: http://schemas.cijnshuis.example/wsdl/qmvba/2009/11
//gsoap qmvba service name: OndertekenServiceSOAP
//gsoap qmvba service type: OndertekenServicePortType
//gsoap qmvba service port: https://webservices.cijnshuis.example/QMVBA/Klaarzetten
//gsoap qmvba service namespace: http://schemas.cijnshuis.example/wsdl/qmvba/2009/11
//gsoap qmvba service transport: http://schemas.xmlsoap.org/soap/http
//gsoap qmvba service method-style: KlaarzettenBericht document
//gsoap qmvba service method-encoding: KlaarzettenBericht literal
//gsoap qmvba service method-action: KlaarzettenBericht http://schemas.cijnshuis.example/wsdl/qmvba/2009/11/OndertekenServicePortType/KlaarzettenBerichtRequest
int __qmvba__KlaarzettenBericht(
    kzb__KlaarzettenBerichtType* kzb__KlaarzettenBericht,
    kzb__KlaarzettenBerichtResponseType& kzb__KlaarzettenBerichtResponse);
