#pragma once
// The text input of cfgwriter: one "key=value" line per setting, UTF-8.
//
//   # comment lines and blank lines are skipped
//   endpoint=https://ontvangst.example/aanleveren
//   user=...
//   password=...
//   connect-timeout=30
//   send-timeout=60
//   receive-timeout=120
//   ca-file=ca.pem
//   signing-host=ondertekenen.example      (empty or left out: the program's own)
//   slot8=... up to slot10=...
//
// The value is everything after the first "=", blanks included (a line end CR LF is allowed).
// Keys that are left out give empty texts. Values are stored in Windows-1252; a value with a
// character the code page lacks is refused. Error texts name the line and key, never a value.
#include <string>
#include <string_view>

#include "filing/ConnectionSettings.h"

namespace cfgwriter {

// Fills texts from the input; false with error when a line cannot be used.
bool ParseSettingsInput(std::string_view input, connection_settings::Texts& texts,
                        std::string& error);

}  // namespace cfgwriter
