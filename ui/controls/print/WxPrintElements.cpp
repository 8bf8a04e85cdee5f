#include "ui/controls/print/WxPrintElements.h"

#include "core/iface/PlatformFactory.h"
#include "ui/controls/print/WxControlPrint.h"

bool WxControlPrintBase::PrintDirect() {
  WxControlPrint* print = WxControlPrint::Current();
  if (print == nullptr || print->FileMode()) return false;
  std::optional<PrintItem> item = Item();
  // An element that draws nothing leaves its cells empty: that is all it has to do.
  if (!item) return true;
  return print->Place(std::move(*item));
}

bool WxControlPrintFileTextLine::PrintDirect() {
  WxControlPrint* print = WxControlPrint::Current();
  if (print != nullptr && print->WriteLine(line_)) return true;
  if (AbstractPlatformFactory* factory = GetPlatformFactory()) factory->SetStatusCode(1);
  return false;
}
