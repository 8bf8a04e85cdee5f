/*
 * Keeps one registered form-engine host pointer; null until SetFormEngineHost.
 */
#include "core/appl/FormEngineHost.h"

namespace {
FormEngineHost* g_host = nullptr;
}

void SetFormEngineHost(FormEngineHost* host) { g_host = host; }
FormEngineHost* CurrentFormEngineHost() { return g_host; }
