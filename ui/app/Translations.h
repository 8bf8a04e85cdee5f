#pragma once
// The toolkit's own texts in Dutch, whatever the desktop's language.
//
// GTK's dialogs (the folder and file choosers, the printer's dialog, the font chooser: "Annuleren",
// "Openen", "Onlangs gebruikt") take their texts from GTK's catalogue "gtk30", which gettext reads
// only under a messages locale other than "C", in the language LANGUAGE names. Before the toolkit
// starts, the program's entry makes the messages locale one the C library has (the UTF-8 C locale,
// else a Dutch one) and LANGUAGE "nl". Only the messages change: numbers and dates are the
// program's own to format, and the categories that format them (LC_NUMERIC, LC_TIME) stay "C".
//
// The library's own words (the stock buttons of its dialogs, the print preview's bar) come from its
// catalog for "nl" (the Debian package wx3.2-i18n), loaded through the library's translations
// alone, at start. With the catalog, wx hands every button whose label is the stock one (the
// message boxes' "Ja", "OK") to GTK's stock buttons: the program's own dialogs turn that off for
// their buttons (KeepOwnLabel).

// GTK's texts in Dutch (see above); answers whether a messages locale could be chosen (without
// one GTK's texts stay English). Called by the program's entry before the toolkit starts.
bool UseDutchToolkitTexts();

// Answers whether the catalog was found; without it the library's texts stay English.
bool LoadToolkitTranslations();
