// CTextFileView: the source viewer's window in the documents area, a read-only styled text
// control showing its CTextFileDoc in a fixed-pitch font with C or assembler colouring. When
// the file-change watcher reports the document's file, it asks whether to reload it; when it
// reports the file deleted, it says so and keeps the text. It prints and previews the text
// with half-inch margins.
#pragma once

#include <memory>
#include <string>

#include <wx/stc/stc.h>
#include <wx/weakref.h>

#include "CTextFileDoc.h"

class wxFrame;

class CTextFileView : public wxStyledTextCtrl {
public:
    // The view takes the document; an opened document shows its text at once.
    CTextFileView(wxWindow* parent, std::unique_ptr<CTextFileDoc> document, const std::string& title);
    ~CTextFileView() override;

    CTextFileDoc& document() { return *document_; }
    const std::string& title() const { return title_; }

    // Puts the document's text into the control, colours it and sets the tab stops.
    void OnInitialUpdate();
    // Colours every line from the document's type; keeps the caret and the unmodified state.
    void ColouriseView();
    void SetTabStops();
    // The watcher reported the document's file: asks, and on Yes reads and colours the file
    // again. Returns whether it reloaded. A report while the question is open is dropped.
    bool OnFileChanged();
    // The watcher reported the document's file deleted or moved away: tells it (after the
    // reload question, when that is open); the text stays.
    void OnFileDeleted();

    // Prints the text, with the print dialog when asked; false when nothing was printed.
    bool Print(bool withDialog);
    // Opens the print preview frame; false when the preview could not be made.
    bool PrintPreview();

private:
    void SetUpStyles();
    void ShowText();
    void OnContextMenu(wxContextMenuEvent& event);
    void OnEditCommand(wxCommandEvent& event);
    void TellDeleted();

    // The box the view has open: a report that comes meanwhile waits for it to close.
    enum class Open { Nothing, ReloadQuestion, DeletedNotice };

    std::unique_ptr<CTextFileDoc> document_;
    std::string title_;
    Open open_ = Open::Nothing;
    bool deletedMeanwhile_ = false;
    bool changedMeanwhile_ = false;
    wxWeakRef<wxFrame> preview_;
};
