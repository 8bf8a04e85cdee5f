#pragma once
// The toolkit's own texts in Dutch: the stock buttons (the file and print dialogs' Cancel, Open,
// Save), the print preview's bar and the other words the library writes itself. Its catalog for
// "nl" (the Debian package wx3.2-i18n) is loaded through the library's translations alone,
// without a locale of the C library: none for Dutch need be there, and the program formats its
// numbers and dates itself, so nothing may change how the C library writes them.
//
// Loaded at start. With the catalog, wx hands every button whose label is the stock one (the
// message boxes' "Ja", "OK") to GTK's stock buttons, which read English ("Yes") without a Dutch
// message locale: the program's own dialogs turn that off for their buttons (KeepOwnLabel).

// Answers whether the catalog was found; without it the toolkit's texts stay English.
bool LoadToolkitTranslations();
