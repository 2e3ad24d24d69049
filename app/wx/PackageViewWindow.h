// PackageViewWindow: the package view's window in the documents area. It paints through
// CPackageView, opens the pin-function dialog on a double-click, zooms on Ctrl+wheel and
// prints or previews the drawing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/region.h>
#include <wx/scrolwin.h>
#include <wx/weakref.h>

#include "AfterAction.h"
#include "CPackageView.h"

class wxFrame;

class PackageViewWindow : public wxScrolledWindow {
public:
    // Command ids of printing, print without the dialog, and print preview.
    static constexpr int kPrintId = 57607;
    static constexpr int kQuickPrintId = 57608;
    static constexpr int kPrintPreviewId = 57609;

    explicit PackageViewWindow(wxWindow* parent);
    ~PackageViewWindow() override;

    // The page title of every package view.
    static const char* Title() { return "Package"; }

    CPackageView& view() { return view_; }

    // Prints the drawing, with the print dialog when asked; false when nothing was printed.
    bool Print(bool withDialog);
    // Opens the print preview frame; false when the preview could not be made.
    bool PrintPreview();

    // Replaces the modal pin-function dialog (tests drive the dialog's model instead).
    void setPinDialogRunner(CPackageView::PinDialogRunner runner) { runner_ = std::move(runner); }

    // The double-click handling at a client point, as the mouse event runs it.
    bool DoubleClickAt(wxPoint client);

    // The largest zoom at which the whole package fits the window, shown from its top-left;
    // when none down to the least level that shows the pins does, that level with the chip
    // centred. A new view does this once it has a size, and again whenever its size changes
    // until the user zooms or scrolls.
    void FitToWindow();
    // Where the drawing at a zoom level reaches, its texts measured as this window draws them.
    Size DrawingReach(int level);
    // The whole drawing at a zoom level, measured so, with its margin: what the view scrolls over.
    Size DrawingSize(int level);
    // The zoom level a fit gives in a pane of that size.
    int FitZoomLevel(wxSize pane);
    // The least client size in which the drawing at a zoom level shows whole by the fit's rule
    // (nothing drawn on the last column or row).
    wxSize ClientShowingWhole(int level);

    // What the device shows may have changed: once the running action is over, the pieces of
    // the drawing that differ from those last asked for are repainted.
    void RepaintWhenChanged();

    // The paints the window has shown: a test waits for the one after what it asked for.
    unsigned paintCount() const { return paints_; }

    // A repaint of the whole view or of a part of it (client coordinates).
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

    // A piece of the drawing as it is drawn: a line, a rectangle, a filled rectangle or a text,
    // with the pen, brush, colour and font in force, in drawing coordinates.
    struct DrawnPiece {
        enum Kind { Line, Outline, Fill, Text, Bitmap } kind = Line;
        std::array<int, 4> at{};
        Pen pen{};
        Rgb colour{};  // the brush, the fill or the text's colour
        Font font{};
        TextAlign align = TextAlign::Left;
        bool transparent = false;
        std::string text;
        friend bool operator==(const DrawnPiece&, const DrawnPiece&) = default;
    };

private:
    void OnPaint(wxPaintEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    // After a zoom: scrolls so that the client point shows what it showed before.
    void KeepPointInView(wxPoint client, int levelBefore);
    // The scrolled area: the whole drawing at the zoom level, at least the classic square. The
    // drawing's size, as measured.
    Size UpdateVirtualSize();
    void OnContextMenu(wxContextMenuEvent& event);
    void OnPrintCommand(wxCommandEvent& event);

    CPackageView view_;
    CPackageView::PinDialogRunner runner_;
    wxWeakRef<wxFrame> preview_;
    // Repaints the pieces of the drawing that differ from those last asked for.
    void RepaintChangedPieces();
    // The drawing's pieces as the device shows now, texts measured on `measure`.
    std::vector<DrawnPiece> PiecesNow(wxDC& measure);
    // Where a piece lies on the drawing; empty when not known (a bitmap).
    wxRect AreaOf(const DrawnPiece& piece, wxDC& measure) const;

    // Draws what was asked to be repainted into the kept drawing.
    void UpdateBacking();

    bool fitted_ = false;
    bool followsPane_ = false;  // fitted, and neither zoomed nor scrolled by the user since
    wxSize fittedTo_;           // the client size of the last fit
    wxBitmap backing_;      // the drawing as the window shows it
    wxPoint backingAt_;     // the drawing's point at the window's top-left corner then
    wxRegion stale_;        // drawing coordinates of what is to be drawn again
    bool staleWhole_ = true;
    std::vector<DrawnPiece> drawn_;  // the drawing's pieces as last drawn or asked for
    AfterAction compare_;  // the pieces compared once the action is over
    unsigned paints_ = 0;
};
