// A drawing context in logical pixels: what the package view and the clock-tree drawings use.
#pragma once

#include <cstdint>
#include <string>

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0, height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

struct Pen {
    int width = 1;
    Rgb colour{};
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Font {
    std::string face;          // "" = the context's default font
    int height = 0;            // pixels; 0 = default
    int width = 0;             // average character width in pixels; 0 = default
    int escapement = 0;        // tenths of a degree, counter-clockwise (900 = text running upwards)
    friend bool operator==(const Font&, const Font&) = default;
};

enum class TextAlign { Left, Right };

class IDrawContext {
public:
    virtual ~IDrawContext() = default;

    virtual Pen pen() const = 0;
    virtual void setPen(const Pen& pen) = 0;
    virtual Rgb brush() const = 0;
    virtual void setBrush(Rgb fill) = 0;
    virtual Font font() const = 0;
    virtual void setFont(const Font& font) = 0;
    virtual void setTextColour(Rgb colour) = 0;
    virtual void setTextAlign(TextAlign align) = 0;
    virtual void setBkTransparent() = 0;

    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    virtual Point currentPosition() const = 0;
    // Outline with the current pen, filled with the current brush.
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    // Filled with `fill`, black outline.
    virtual void fillRect(const Rect& rect, Rgb fill) = 0;
    // Text anchored at its top-left (or top-right with right alignment), in the current font.
    virtual void textOut(int x, int y, const std::string& text) = 0;
    virtual Size textExtent(const std::string& text) = 0;
    // A bitmap of the program's resources, pixels of `transparent` left out.
    virtual void drawBitmap(int resourceId, int x, int y, Rgb transparent) = 0;
};
