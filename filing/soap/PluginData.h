#pragma once
// The data of one of the program's gSOAP plug-ins (the server check, the transport guard): plain
// bytes in gSOAP's memory, copied with the context (soap_copy) and freed with it. One pair of copy
// and delete routines serves every such data type.
#include <type_traits>

#include "stdsoap2.h"

namespace plugin_data {

// Room for the plug-in's data in gSOAP's memory, or null when there is none.
template <typename Data>
Data* New([[maybe_unused]] soap* context) {
  static_assert(std::is_trivially_copyable_v<Data>, "gSOAP copies plug-in data as bytes");
  return static_cast<Data*>(SOAP_MALLOC(context, sizeof(Data)));
}

// gSOAP's fcopy: the copy of a context gets its own copy of the data.
template <typename Data>
int Copy(soap* context, soap_plugin* to, soap_plugin* from) {
  Data* data = New<Data>(context);
  if (data == nullptr) return SOAP_EOM;
  *data = *static_cast<const Data*>(from->data);
  to->data = data;
  return SOAP_OK;
}

// gSOAP's fdelete.
inline void Delete([[maybe_unused]] soap* context, soap_plugin* plugin) {
  SOAP_FREE(context, plugin->data);
  plugin->data = nullptr;
}

// Fills in a plug-in being registered: its id, its data and the routines above.
template <typename Data>
void Attach(soap_plugin* plugin, const char* id, Data* data) {
  plugin->id = id;
  plugin->data = data;
  plugin->fcopy = Copy<Data>;
  plugin->fdelete = Delete;
}

}  // namespace plugin_data
