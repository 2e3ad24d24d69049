// WxDrawContext: the drawing context of the package view and the clock-tree drawings over a
// wxDC. Fonts are fitted into the requested cell height and character width, rotated text is
// placed as the model expects (right alignment emulated with the text extent), and the
// program's bitmaps are drawn with one colour left out.
#pragma once

#include <string>
#include <unordered_map>

#include <wx/dc.h>
#include <wx/font.h>
#include <wx/region.h>

#include "DrawContext.h"

class WxDrawContext : public IDrawContext {
public:
    // The context starts with a black 1-pixel pen, a white brush, black text on an opaque
    // background, left alignment and the desktop's default font. `ppi` is the resolution
    // fonts are fitted for; a window passes the one it keeps, so a paint asks the system
    // nothing (0: the device context is asked once).
    explicit WxDrawContext(wxDC& dc, int ppi = 0);

    Pen pen() const override { return pen_; }
    void setPen(const Pen& pen) override;
    Rgb brush() const override { return brush_; }
    void setBrush(Rgb fill) override;
    Font font() const override { return font_; }
    void setFont(const Font& font) override;
    void setTextColour(Rgb colour) override;
    void setTextAlign(TextAlign align) override { align_ = align; }
    void setBkTransparent() override;

    void moveTo(int x, int y) override { pos_ = {x, y}; }
    void lineTo(int x, int y) override;
    Point currentPosition() const override { return pos_; }
    void rectangle(int left, int top, int right, int bottom) override;
    void fillRect(const Rect& rect, Rgb fill) override;
    void textOut(int x, int y, const std::string& text) override;
    Size textExtent(const std::string& text) override;
    void drawBitmap(int resourceId, int x, int y, Rgb transparent) override;

    // Text and filled rectangles wholly outside `area` (logical coordinates: the parts of the
    // drawing a paint repaints) are left out; an empty area draws everything.
    void setVisibleArea(const wxRegion& area) { area_ = area; }
    // Where a text drawn now at (x, y) lies, in the current font and alignment.
    wxRect textBounds(int x, int y, const std::string& text);

    // The resource id of the 48 x 48 crystal the clock trees show.
    static constexpr int kCrystalBitmap = 327;

    // A font of at most `height` pixels per line whose characters are at most `width` wide
    // (0: no limit); the face falls back to the desktop's when it is not installed.
    static wxFont FittedFont(wxDC& dc, const Font& font, int ppi);

private:
    void drawText(const wxString& text, int x, int y, double degrees);
    bool visible(const wxRect& bounds) const;
    // Give the device context the font last set, a pen or a brush, when it has another.
    void applyFont();
    void applyPen(const Pen& pen);
    void applyBrush(Rgb fill);
    // Measured text extents of one font (face, size, resolution), kept for the process.
    static std::unordered_map<std::string, Size>& ExtentsOf(const Font& font, int ppi);

    wxDC& dc_;
    int ppi_;
    Pen pen_{1, {0, 0, 0}};
    Rgb brush_{255, 255, 255};
    Rgb text_{0, 0, 0};
    // What the device context has.
    Pen dcPen_{1, {0, 0, 0}};
    Rgb dcBrush_{255, 255, 255};
    Rgb dcText_{0, 0, 0};
    Font font_{};
    TextAlign align_ = TextAlign::Left;
    Point pos_{};
    std::unordered_map<std::string, Size>* extents_ = nullptr;
    bool fontPending_ = false;  // font_ is not the device context's yet
    wxRegion area_;
};

// A graphics device context over a window's paint (or a memory) device context that measures
// each text once per font and draws a text without measuring it: wx's drawing of a text
// measures it for a bounding box nobody reads, and wx's property grid asks the character
// height for every value it draws. Everything else is drawn as the source draws it: one-pixel
// lines on one row of pixels, the source's clip kept after every clip of its own, bitmaps as
// the toolkit's device contexts draw them.
class ExtentCachingDC : public wxDC {
public:
    // Draws through the cairo context of `dc`, which must outlive this one.
    explicit ExtentCachingDC(const wxDC& dc);
};
