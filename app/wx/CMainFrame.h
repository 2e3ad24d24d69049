// CMainFrame: the program's main window. A ribbon with the program's commands, a caption bar
// naming the current device and project file, a status bar, the tabbed documents area and
// three docking panes: Peripherals, Output and Properties. The device model reaches the panes
// only through the three accessors, which App() hands out while the window exists.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

class CTQx_VtxApp;
class COutputList;
class COutputWnd;
class CPeriList;
class CPeriWnd;
class CPropertiesWnd;
class CaptionBar;
class ICreateProjectDialog;
class IProfile;
class PropertyGrid;
class SourceDocuments;
class wxAuiNotebook;
class wxRibbonBar;
class wxRibbonButtonBar;
class wxRibbonButtonBarEvent;

class CMainFrame : public wxFrame {
public:
    // Reads the window look from the profile; the frame stays hidden until shown.
    CMainFrame(CTQx_VtxApp& app, IProfile* profile, ICreateProjectDialog& createProjectDialog);
    ~CMainFrame() override;

    COutputList* GetOutputList() const;
    PropertyGrid* GetPropertyGrid() const;
    CPeriList* GetPeriList() const;

    COutputWnd* outputPane() const { return output_; }
    CPropertiesWnd* propertiesPane() const { return properties_; }
    CPeriWnd* periPane() const { return peri_; }
    CaptionBar* captionBar() const { return caption_; }
    wxAuiNotebook* documents() const { return documents_; }
    wxRibbonBar* ribbon() const { return ribbon_; }
    wxAuiManager& dockManager() { return dock_; }
    // The source viewer's documents: open, new, recent files and the watcher.
    SourceDocuments* sources() const { return sources_.get(); }

    // The caption text for the current device and project file.
    static std::string CaptionText();
    void UpdateCaptionText();
    // The one-time start-up step, run before the window first shows: caption, package view,
    // clock view beside it.
    void StartupTick();
    // Runs the start-up step before the window first shows, so that its first paint has the
    // views laid out.
    bool Show(bool show = true) override;
    // The frame's look, asked of the toolkit once (wx asks it at every paint of the frame,
    // making a window for it).
    wxVisualAttributes GetDefaultAttributes() const override;

    // A value typed into the property grid's open editor or into a clock-view box and not
    // committed yet: where, the text, and its commit as leaving the editor or box does (a value
    // the setting does not take is refused, its message shown at once, the setting kept).
    struct TypedValue {
        std::string where;
        std::string text;
        std::function<void()> commit;
    };
    std::vector<TypedValue> TypedValues();
    // The display is gone: the windows are left alone from now on. The device model goes on
    // without the panes and the package view, and with copies of the clock view's controls.
    void LeaveTheDisplay();

    // The window's place and size and the panes' layout, kept in the profile between runs.
    void SaveLayout();
    static constexpr const char* kWindowRectKey = "WindowRect";
    static constexpr const char* kWindowMaximizedKey = "WindowMaximized";
    static constexpr const char* kPaneLayoutKey = "PaneLayout";
    // The client area's size: the window comes back at exactly that size, whatever frame the
    // desktop draws around it.
    static constexpr const char* kWindowClientSizeKey = "WindowClientSize";
    // The width of the clock view's tab group beside the package view.
    static constexpr const char* kDocumentSplitKey = "DocumentSplit";

    // Runs a command of the ribbon, a menu or a pane, as a click on it would.
    void RunCommand(int id);
    // Whether a command is enabled and checked now (what its ribbon button or menu item shows).
    bool IsCommandEnabled(int id) const;
    bool IsCommandChecked(int id) const;

    void OnApplicationLook(int id);
    int look() const;
    bool IsPaneShown(int command) const;
    void ShowHidePane(int command);

    static const char* kTitleFormat;

private:
    void CreateRibbon();
    void CreateCaptionBar();
    void CreateDockingWindows();
    wxWindow* PaneOf(int command) const;
    void ApplyListFonts();
    void RestoreLayout();
    void OnMenu(wxCommandEvent& event);
    void OnRibbonButton(wxRibbonButtonBarEvent& event);
    void OnRibbonDropDown(wxRibbonButtonBarEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // Lays the window out only when its size or what its rows need changed.
    void OnSize(wxSizeEvent& event);
    // Draws the dock's captions, borders and sashes unless a paint lies inside one pane.
    void OnDockRender(wxAuiManagerEvent& event);
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;
    void PrintActiveDocument(int command);

    CTQx_VtxApp& app_;
    IProfile* profile_;
    ICreateProjectDialog& createProjectDialog_;
    wxAuiManager dock_;
    wxRibbonBar* ribbon_ = nullptr;
    CaptionBar* caption_ = nullptr;
    wxWindow* dockSite_ = nullptr;
    wxAuiNotebook* documents_ = nullptr;
    COutputWnd* output_ = nullptr;
    CPropertiesWnd* properties_ = nullptr;
    CPeriWnd* peri_ = nullptr;
    bool startupDone_ = false;
    wxSize laidOutClient_;
    wxSize laidOutNeed_;
    // The width of the clock view's group, stored or as last closed; 0 for the default.
    int documentSplit_ = 0;
    std::unique_ptr<wxEvtHandler> sashHolder_;  // the document groups' least widths in a drag
    std::unique_ptr<SourceDocuments> sources_;
};
