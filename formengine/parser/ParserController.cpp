/*
 * PrintParserArea answers the parser's area queries and completion calls by passing each one
 * unchanged to the wrapped PrintController.
 */
#include "formengine/parser/ParserController.h"

#include "formengine/print/PrintRun.h"

int PrintParserArea::AreaKind() const { return print_.AreaKind(); }

void PrintParserArea::SetScope(std::string_view path) { print_.SetScope(path); }

BaseController* PrintParserArea::Panel() { return print_.Panel(); }

bool PrintParserArea::Finish() { return print_.Finish(); }

bool PrintParserArea::PrintAborted() { return print_.PrintAborted(); }
