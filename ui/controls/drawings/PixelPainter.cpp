/*
 * Paints with the context's brush and a transparent pen, so each pixel, span and straight stroke
 * is one filled rectangle. The constructor installs the brush and the destructor resets both, so a
 * painter should end before anything else draws on that context.
 */
#include "ui/controls/drawings/PixelPainter.h"

#include <algorithm>
#include <cstdlib>

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

PixelPainter::PixelPainter(wxDC& dc, const wxColour& colour) : dc_(dc) {
  dc_.SetPen(*wxTRANSPARENT_PEN);
  // A colour that is not valid paints black.
  dc_.SetBrush(wxBrush(colour.IsOk() ? colour : *wxBLACK));
}

PixelPainter::~PixelPainter() {
  dc_.SetBrush(wxNullBrush);
  dc_.SetPen(wxNullPen);
}

void PixelPainter::Pixel(int x, int y) { dc_.DrawRectangle(x, y, 1, 1); }

void PixelPainter::Fill(int x, int y, int width, int height) {
  if (width > 0 && height > 0) dc_.DrawRectangle(x, y, width, height);
}

void PixelPainter::Draw(const Stroke& stroke) {
  const PixelPoint& a = stroke.from;
  const PixelPoint& b = stroke.to;
  if (a.y == b.y) {
    // Left out: the end point, whichever way the stroke runs.
    const int from = a.x < b.x ? a.x : b.x + 1;
    // From (5,y) to (2,y): from is 3 and the width 3, filling 3 to 5. From (2,y) to (5,y): 2 to 4.
    // A stroke of no length fills nothing.
    Fill(from, a.y, std::abs(b.x - a.x), 1);
  } else if (a.x == b.x) {
    const int from = a.y < b.y ? a.y : b.y + 1;
    Fill(a.x, from, 1, std::abs(b.y - a.y));
  } else {
    ForEachStrokePixel(stroke, [this](int x, int y) { Pixel(x, y); });
  }
}
