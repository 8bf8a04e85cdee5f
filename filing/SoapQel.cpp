#include "filing/SoapQel.h"

#include <cstring>
#include <functional>
#include <string_view>

#include "core/text/Cp1252.h"
#include "filing/soap/Namespaces.h"
#include "stdsoap2.h"

namespace {

std::string_view LocalName(const char* name) {
  if (name == nullptr) return {};
  const char* colon = std::strrchr(name, ':');
  return colon != nullptr ? std::string_view(colon + 1) : std::string_view(name);
}

// Calls visit with the text of every element of that local name, in document order.
void ForEachText(const soap_dom_element& root, std::string_view localName,
                 const std::function<void(std::string_view)>& visit) {
  // Depth first, without recursion, so a deeply nested reply cannot exhaust the stack.
  const soap_dom_element* element = &root;
  while (element != nullptr) {
    if (LocalName(element->name) == localName) {
      visit(element->text != nullptr ? std::string_view(element->text) : std::string_view());
    }
    if (element->elts != nullptr) {
      element = element->elts;
      continue;
    }
    while (element != nullptr && element != &root && element->next == nullptr) {
      element = element->prnt;
    }
    if (element == nullptr || element == &root) break;
    element = element->next;
  }
}

}  // namespace

CSoapQel::CSoapQel() = default;

CSoapQel::~CSoapQel() = default;

void CSoapQel::setNamespaces() {
  if (Context() != nullptr) soap_set_namespaces(Context(), PinNamespaceTable());
}

bool CSoapQel::handleSoapResponse(soap_dom_element& reply) {
  bool acknowledgement = false;
  bool error = false;
  ForEachText(reply, "ResponseType", [&](std::string_view type) {
    (type == "acknowledgement" ? acknowledgement : error) = true;
  });
  if (!acknowledgement && !error) return false;

  auto store = [&](std::string_view name, ResultSlot slot) {
    ForEachText(reply, name,
                [&](std::string_view text) { SetResult(slot, cp1252::FromUtf8(text)); });
  };
  store("MessageId", kMessageId);
  // A reply that reports an error anywhere is an error reply, whatever else it says.
  if (error) {
    store("Code", kResultCode);
    store("Description", kDescription);
    return false;
  }
  store("RefersToMessageId", kRefersToMessageId);
  store("DatumTijdOntvangst", kReceiptTime);
  return true;
}
