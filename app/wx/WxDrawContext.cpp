// WxDrawContext: the drawing context over a wxDC.
#include "WxDrawContext.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include <wx/bitmap.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/fontenum.h>
#include <wx/graphics.h>
#include <wx/icon.h>
#include <wx/settings.h>

namespace {

wxColour Colour(Rgb c)
{
    return {c.r, c.g, c.b};
}

wxString Text(const std::string& text)
{
    return wxString::FromUTF8(text);
}

// The crystal symbol: two plates either side of the quartz, on white.
wxBitmap MakeCrystal()
{
    wxBitmap bitmap(48, 48, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(*wxBLACK, 2));
    dc.DrawLine(0, 24, 14, 24);
    dc.DrawLine(34, 24, 48, 24);
    dc.DrawLine(14, 10, 14, 38);
    dc.DrawLine(34, 10, 34, 38);
    dc.SetBrush(wxBrush(wxColour(200, 200, 200)));
    dc.DrawRectangle(19, 6, 10, 36);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

const wxBitmap* ProgramBitmap(int resourceId)
{
    if (resourceId != WxDrawContext::kCrystalBitmap)
        return nullptr;
    static const wxBitmap crystal = MakeCrystal();
    return &crystal;
}

// The desktop's default font, asked once.
const wxFont& DefaultFont()
{
    static const wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    return font;
}

} // namespace

WxDrawContext::WxDrawContext(wxDC& dc, int ppi) : dc_(dc), ppi_(ppi > 0 ? ppi : dc.GetPPI().GetHeight())
{
    dc_.SetPen(wxPen(*wxBLACK, 1));
    dc_.SetBrush(*wxWHITE_BRUSH);
    dc_.SetTextForeground(*wxBLACK);
    dc_.SetTextBackground(*wxWHITE);
    dc_.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc_.SetFont(DefaultFont());
}

// Pens, brushes and text colours reach the device context only for what is drawn with them:
// most of a repaint's pieces lie outside what it repaints, and each one the context takes
// costs the toolkit a pen, a brush or a font.
void WxDrawContext::setPen(const Pen& pen)
{
    pen_ = pen;
}

void WxDrawContext::setBrush(Rgb fill)
{
    brush_ = fill;
}

void WxDrawContext::applyPen(const Pen& pen)
{
    if (pen != dcPen_) {
        dc_.SetPen(wxPen(Colour(pen.colour), pen.width));
        dcPen_ = pen;
    }
}

void WxDrawContext::applyBrush(Rgb fill)
{
    if (fill != dcBrush_) {
        dc_.SetBrush(wxBrush(Colour(fill)));
        dcBrush_ = fill;
    }
}

void WxDrawContext::setFont(const Font& font)
{
    // Given to the device context when a text is drawn or measured with it: most of a paint's
    // texts lie outside what it repaints, and each font the context takes costs a font of
    // the toolkit.
    if (font != font_ || !extents_) {
        font_ = font;
        extents_ = &ExtentsOf(font, ppi_);
        fontPending_ = true;
    }
}

void WxDrawContext::applyFont()
{
    if (!fontPending_)
        return;
    fontPending_ = false;
    dc_.SetFont(font_.height > 0 ? FittedFont(dc_, font_, ppi_) : DefaultFont());
}

void WxDrawContext::setTextColour(Rgb colour)
{
    text_ = colour;
}

void WxDrawContext::setBkTransparent()
{
    dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void WxDrawContext::lineTo(int x, int y)
{
    applyPen(pen_);
    dc_.DrawLine(pos_.x, pos_.y, x, y);
    pos_ = {x, y};
}

void WxDrawContext::rectangle(int left, int top, int right, int bottom)
{
    applyPen(pen_);
    applyBrush(brush_);
    dc_.DrawRectangle(left, top, right - left, bottom - top);
}

void WxDrawContext::fillRect(const Rect& r, Rgb fill)
{
    if (!visible(wxRect(wxPoint(r.left, r.top), wxPoint(r.right, r.bottom))))
        return;
    // A black 1-pixel outline, whatever the pen.
    applyPen(Pen{1, {0, 0, 0}});
    applyBrush(fill);
    dc_.DrawRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void WxDrawContext::textOut(int x, int y, const std::string& text)
{
    if (!visible(textBounds(x, y, text)))
        return;
    if (text_ != dcText_) {
        dc_.SetTextForeground(Colour(text_));
        dcText_ = text_;
    }
    applyFont();
    const wxString s = Text(text);
    if (font_.escapement == 0) {
        const int shift = align_ == TextAlign::Right ? textExtent(text).width : 0;
        drawText(s, x - shift, y, 0);
        return;
    }
    // Right-aligned rotated text ends at (x, y): start one text length back along the baseline.
    const double angle = font_.escapement / 10.0;
    int sx = x;
    int sy = y;
    if (align_ == TextAlign::Right) {
        const double w = textExtent(text).width;
        const double rad = angle * M_PI / 180.0;
        sx = x - static_cast<int>(std::lround(w * std::cos(rad)));
        sy = y + static_cast<int>(std::lround(w * std::sin(rad)));
    }
    drawText(s, sx, sy, angle);
}

wxRect WxDrawContext::textBounds(int x, int y, const std::string& text)
{
    const Size size = textExtent(text);
    const bool right = align_ == TextAlign::Right;
    if (font_.escapement == 0)
        return {right ? x - size.width : x, y, size.width, size.height};
    if (font_.escapement == 900)  // reads upwards from (x, y), or ends there when right-aligned
        return {x, right ? y : y - size.width, size.height, size.width};
    const int reach = size.width + size.height;
    return {x - reach, y - reach, 2 * reach, 2 * reach};
}

bool WxDrawContext::visible(const wxRect& bounds) const
{
    return area_.IsEmpty() || area_.Contains(wxRect(bounds).Inflate(1)) != wxOutRegion;
}

void WxDrawContext::drawText(const wxString& text, int x, int y, double degrees)
{
    // The device context measures every text it draws (for a bounding box nobody reads);
    // transparent text goes to its graphics context directly, which only draws.
    wxGraphicsContext* gc = dc_.GetGraphicsContext();
    if (gc && dc_.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT)
        gc->DrawText(text, x, y, degrees * M_PI / 180.0);
    else if (degrees == 0)
        dc_.DrawText(text, x, y);
    else
        dc_.DrawRotatedText(text, x, y, degrees);
}

Size WxDrawContext::textExtent(const std::string& text)
{
    if (!extents_)
        extents_ = &ExtentsOf(font_, ppi_);
    if (auto it = extents_->find(text); it != extents_->end())
        return it->second;
    applyFont();
    const wxSize size = dc_.GetTextExtent(Text(text));
    const Size extent{size.GetWidth(), size.GetHeight()};
    // Pin names repeat on every paint; the cache stays small (one entry per distinct text).
    extents_->emplace(text, extent);
    return extent;
}

std::unordered_map<std::string, Size>& WxDrawContext::ExtentsOf(const Font& font, int ppi)
{
    // Rotation does not change a text's length, so the escapement is not part of the key.
    using Key = std::tuple<std::string, int, int, int>;
    static std::map<Key, std::unordered_map<std::string, Size>> extents;
    return extents[Key{font.face, font.height, font.width, ppi}];
}

void WxDrawContext::drawBitmap(int resourceId, int x, int y, Rgb transparent)
{
    const wxBitmap* source = ProgramBitmap(resourceId);
    if (!source)
        return;
    wxBitmap bitmap = *source;
    bitmap.SetMask(new wxMask(bitmap, Colour(transparent)));
    dc_.DrawBitmap(bitmap, x, y, true);
}

wxFont WxDrawContext::FittedFont(wxDC& dc, const Font& font, int ppi)
{
    // Rotation is applied when drawing, so one fitted font serves every escapement; printers
    // measure differently from the screen, hence the resolution in the key.
    using Key = std::tuple<std::string, int, int, int>;
    static std::map<Key, wxFont> fitted;
    const Key key{font.face, font.height, font.width, ppi};
    if (auto it = fitted.find(key); it != fitted.end())
        return it->second;

    wxFontInfo info(wxSize(0, font.height));
    info.Family(wxFONTFAMILY_DEFAULT);
    if (!font.face.empty() && wxFontEnumerator::IsValidFacename(Text(font.face)))
        info.FaceName(Text(font.face));
    else if (font.face.find("Courier") != std::string::npos)
        info.Family(wxFONTFAMILY_TELETYPE);
    wxFont result(info);

    // The system squeezes glyphs to the asked width; here the largest size (5 pixels at least)
    // whose character cell fits both. Every size measured costs the system a font: the cell
    // grows with the size, so the search starts where the full size's cell puts it and steps
    // up while the next size fits, or down until one does.
    if (font.height > 4) {
        const wxFont saved = dc.GetFont();
        const auto cellAt = [&](int px) {
            result.SetPixelSize(wxSize(0, px));
            dc.SetFont(result);
            return dc.GetTextExtent("0");
        };
        const auto fits = [&](wxSize cell) {
            return cell.GetHeight() <= font.height && (font.width <= 0 || cell.GetWidth() <= font.width);
        };
        const wxSize full = cellAt(font.height);
        int px = font.height;
        if (!fits(full) && font.height > 5) {
            double scale = static_cast<double>(font.height) / std::max(full.GetHeight(), 1);
            if (font.width > 0)
                scale = std::min(scale, static_cast<double>(font.width) / std::max(full.GetWidth(), 1));
            px = std::clamp(static_cast<int>(font.height * scale), 5, font.height - 1);
            if (fits(cellAt(px))) {
                while (px + 1 < font.height && fits(cellAt(px + 1)))
                    ++px;
            } else {
                while (px > 5 && !fits(cellAt(px - 1)))
                    --px;
                px = std::max(px - 1, 5);
            }
        }
        result.SetPixelSize(wxSize(0, px));
        dc.SetFont(saved);
    }
    fitted.emplace(key, result);
    return result;
}

namespace {

class ExtentCachingDCImpl : public wxGCDCImpl {
public:
    // Over the source's own cairo context, set up as the source is (a graphics context made for
    // a window would ask the window's resolution for every font it is given): what it draws is
    // what the source draws, only its texts are measured once.
    ExtentCachingDCImpl(wxDC* owner, const wxDC& dc)
        : wxGCDCImpl(owner, Context(dc)), size_(dc.GetSize())
    {
        if (dc.GetFont().IsOk())
            SetFont(dc.GetFont());
        SetTextForeground(dc.GetTextForeground());
        SetTextBackground(dc.GetTextBackground());
        SetBackgroundMode(dc.GetBackgroundMode());
        SetBackground(dc.GetBackground());
        SetPen(dc.GetPen());
        SetBrush(dc.GetBrush());
        // A paint draws only in the area it repaints; the source keeps to it after every clip.
        dc.GetClippingBox(area_);
    }

    void DestroyClippingRegion() override
    {
        wxGCDCImpl::DestroyClippingRegion();
        if (wxGraphicsContext* gc = GetGraphicsContext(); gc && !area_.IsEmpty())
            gc->Clip(DeviceToLogicalX(area_.x), DeviceToLogicalY(area_.y), DeviceToLogicalXRel(area_.width),
                     DeviceToLogicalYRel(area_.height));
    }

    // As the toolkit's own device contexts draw a bitmap (a mask or a one-bit bitmap in the
    // text colours), not as a graphics context scales one.
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override
    {
        wxGraphicsContext* gc = GetGraphicsContext();
        auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
        if (!cr || !bitmap.IsOk())
            return;
        const wxColour fore = GetTextForeground();
        const wxColour back = GetTextBackground();
        gc->PushState();
        bitmap.Draw(cr, x, y, useMask, &fore, &back);
        gc->PopState();
    }

    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override { DoDrawBitmap(icon, x, y, true); }

    // A line of text drawn as the toolkit draws it, without measuring it for a bounding box
    // nobody reads: a page's texts are new at its first paint. Another logical function than
    // a copy (which text drawing does not follow, or the graphics context lacks) goes to wx.
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        wxGraphicsContext* gc = GetGraphicsContext();
        if (!gc || text.empty() || text.find('\n') != wxString::npos || GetLogicalFunction() != wxCOPY) {
            wxGCDCImpl::DoDrawText(text, x, y);
            return;
        }
        if (GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT)
            gc->DrawText(text, x, y);
        else
            gc->DrawText(text, x, y, gc->CreateBrush(wxBrush(GetTextBackground())));
    }

    // A context made over a cairo context knows no size: clearing it and ending a clip need it.
    void DoGetSize(int* width, int* height) const override
    {
        if (width)
            *width = size_.x;
        if (height)
            *height = size_.y;
    }

    void SetFont(const wxFont& font) override
    {
        if (!font.IsSameAs(GetFont()))
            extents_ = nullptr;
        wxGCDCImpl::SetFont(font);
    }

    void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent, wxCoord* externalLeading,
                         const wxFont* theFont) const override
    {
        const wxFont& font = GetFont();
        if ((theFont && !theFont->IsSameAs(font)) || !font.IsOk()) {
            wxGCDCImpl::DoGetTextExtent(text, x, y, descent, externalLeading, theFont);
            return;
        }
        if (!extents_) {
            auto& known = Known()[font.GetNativeFontInfoDesc()];
            // Values typed into the grid come and go: the texts of a font are forgotten now and
            // then, so that the cache stays small.
            if (known.size() > 4096)
                known.clear();
            extents_ = &known;
        }
        auto it = extents_->find(text);
        if (it == extents_->end()) {
            Extent e;
            wxGCDCImpl::DoGetTextExtent(text, &e.x, &e.y, &e.descent, &e.leading, nullptr);
            it = extents_->emplace(text, e).first;
        }
        if (x)
            *x = it->second.x;
        if (y)
            *y = it->second.y;
        if (descent)
            *descent = it->second.descent;
        if (externalLeading)
            *externalLeading = it->second.leading;
    }

private:
    static wxGraphicsContext* Context(const wxDC& dc)
    {
        wxGraphicsContext* gc = wxGraphicsContext::CreateFromNative(dc.GetImpl()->GetCairoContext());
        // As every device context of the toolkit sets it up: a 1-pixel line at whole coordinates
        // is drawn half a pixel off, on one row of pixels instead of smoothed across two.
        gc->SetContentScaleFactor(dc.GetContentScaleFactor());
        return gc;
    }

    struct Extent {
        wxCoord x = 0, y = 0, descent = 0, leading = 0;
    };
    using Extents = std::unordered_map<wxString, Extent>;
    // The fonts' measured texts, for the process.
    static std::map<wxString, Extents>& Known()
    {
        static std::map<wxString, Extents> known;
        return known;
    }
    wxSize size_;
    wxRect area_;  // the source's clip, in device coordinates
    mutable Extents* extents_ = nullptr;
};

} // namespace

ExtentCachingDC::ExtentCachingDC(const wxDC& dc) : wxDC(new ExtentCachingDCImpl(this, dc)) {}
