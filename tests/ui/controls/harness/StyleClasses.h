#pragma once
// The classes of the program's stylesheet ("tv-...") a widget carries, sorted: what a window's
// look by class is checked against.
#include <string>
#include <vector>

#include <gtk/gtk.h>

class wxWindow;

std::vector<std::string> StyleClassesOf(GtkWidget* widget);
std::vector<std::string> StyleClassesOf(const wxWindow& window);
