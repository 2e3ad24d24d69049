// The program's main window.
#include "CMainFrame.h"

#include <algorithm>
#include <cstdio>
#include <dlfcn.h>
#include <iterator>
#include <vector>

#include <wx/artprov.h>
#include <wx/display.h>
#include <wx/aui/auibook.h>
#include <wx/menu.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "Accelerators.h"
#include "AppContext.h"
#include "CAboutDlg.h"
#include "CDev_Parent.h"
#include "COutputList.h"
#include "COutputWnd.h"
#include "CPeriWnd.h"
#include "CPropertiesWnd.h"
#include "CTQx_VtxApp.h"
#include "CTextFileView.h"
#include "CaptionBar.h"
#include "ClockViewWindow.h"
#include "CommandIds.h"
#include "DocumentViews.h"
#include "PackageViewWindow.h"
#include "PeriListBox.h"
#include "Profile.h"
#include "ShellSequences.h"
#include "SourceDocuments.h"
#include "TextUtil.h"
#include "WxPropertyGrid.h"
#include "WxProfile.h"

namespace {

constexpr const char* kLookKey = "ApplicationLook";

struct LookEntry {
    int id;
    const char* label;
    wxColour primary;
};

// The looks the Style menu offers, with the ribbon colours that stand for them.
const LookEntry kStyleLooks[] = {
    {ID_VIEW_APPLOOK_OFF_2007_BLUE, "Office 2007 (&Blue Style)", wxColour(194, 216, 241)},
    {ID_VIEW_APPLOOK_OFF_2007_BLACK, "Office 2007 (B&lack Style)", wxColour(110, 110, 116)},
    {ID_VIEW_APPLOOK_OFF_2007_SILVER, "Office 2007 (&Silver Style)", wxColour(208, 212, 221)},
    {ID_VIEW_APPLOOK_OFF_2007_AQUA, "Office 2007 (&Aqua Style)", wxColour(178, 222, 226)},
    {ID_VIEW_APPLOOK_WINDOWS_7, "Win&dows 7", wxColour(218, 229, 243)},
};

bool IsLook(int id)
{
    return id >= ID_VIEW_APPLOOK_WIN_2000 && id <= ID_VIEW_APPLOOK_WINDOWS_7;
}

bool IsCheckable(int id)
{
    return IsLook(id) || id == ID_myVIEW_PERI_WND || id == ID_VIEW_OUTPUTWND || id == ID_VIEW_PROPERTIESWND ||
           id == ID_VIEW_STATUS_BAR || id == ID_VIEW_CAPTION_BAR;
}

// The dock's names of the window's panes.
const char* const kPaneNames[] = {"documents", "peripherals", "output", "properties"};

// A pane layout the dock wrote for exactly these panes: every part a dock size or a pane
// whose every field is "key=value". The dock's reader asserts on anything else.
bool IsPaneLayoutOfThisWindow(const std::string& layout)
{
    const std::vector<std::string> parts = Tokenize(layout, "|");
    if (parts.empty() || parts[0] != "layout2")
        return false;
    std::vector<std::string> seen;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.rfind("dock_size(", 0) == 0) {
            const std::size_t value = part.find(")=");
            if (value == std::string::npos || part.find_first_not_of("0123456789", value + 2) != std::string::npos ||
                value + 2 == part.size())
                return false;
            continue;
        }
        if (part.rfind("name=", 0) != 0)
            return false;
        for (const std::string& field : Tokenize(part, ";"))
            if (field.find('=') == std::string::npos)
                return false;
        const std::string name = part.substr(5, part.find(';') - 5);
        if (std::find(std::begin(kPaneNames), std::end(kPaneNames), name) == std::end(kPaneNames) ||
            std::find(seen.begin(), seen.end(), name) != seen.end())
            return false;
        seen.push_back(name);
    }
    return seen.size() == std::size(kPaneNames);
}

wxBitmap Art(const wxArtID& id, int size)
{
    return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(size, size));
}

// A status bar that paints its changed texts with the rest of the window: wx's paints the
// whole window at once for each text set (the property grid sets one at every selection).
class StatusBar : public wxStatusBar {
public:
    using wxStatusBar::wxStatusBar;
    void Update() override {}
};

// GTK fades every change of a widget's state (focus, hover, press) over about 200 ms, and
// each frame of a fade repaints the panes around the widget: opening the grid's editor and
// committing a value cost the program three times their work. The fades only show what is
// shown at once without them; the user's theme, fonts, cursor blink and every other setting
// of the desktop stay as they are, and a desktop that turns animations off already has this.
// The toolkit's settings are reached through the library wx has loaded.
void TurnOffToolkitAnimations()
{
#ifdef __WXGTK__
    using SettingsGetter = void* (*)();
    using PropertySetter = void (*)(void*, const char*, ...);
    const auto settings = reinterpret_cast<SettingsGetter>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    const auto set = reinterpret_cast<PropertySetter>(dlsym(RTLD_DEFAULT, "g_object_set"));
    if (!settings || !set)
        return;
    if (void* gtk = settings())
        set(gtk, "gtk-enable-animations", 0, nullptr);
#endif
}

} // namespace

const char* CMainFrame::kTitleFormat = "Vantrix - KIRO 32-bit MCU Source Code Generator V%s";

CMainFrame::CMainFrame(CTQx_VtxApp& app, IProfile* profile, ICreateProjectDialog& createProjectDialog)
    : wxFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxSize(1280, 860)),
      app_(app), profile_(profile), createProjectDialog_(createProjectDialog)
{
    TurnOffToolkitAnimations();
    // On a screen smaller than the default size the window opens as large as the screen's
    // work area, its panes laid out for that size: a window manager would cut it down after
    // the panes were laid out for the larger one.
    {
        const wxRect area = wxDisplay(0u).GetClientArea();
        if (area.width > 0 && area.height > 0)
            SetSize(std::min(GetSize().x, area.width), std::min(GetSize().y, area.height));
    }
    app_.m_nLook = static_cast<unsigned>(profile_ ? profile_->getInt(kLookKey, kDefaultLook) : kDefaultLook);
    // The title never names a document.
    SetTitle(wxString::FromUTF8(Sprintf(kTitleFormat, kProgramVersion)));

    CreateRibbon();
    CreateStatusBar(2);
    SetStatusText("Pane 1", 0);
    SetStatusText("Pane 2", 1);
    CreateCaptionBar();
    dockSite_ = new wxPanel(this, wxID_ANY);
    CreateDockingWindows();

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(ribbon_, 0, wxEXPAND);
    sizer->Add(caption_, 0, wxEXPAND);
    sizer->Add(dockSite_, 1, wxEXPAND);
    SetSizer(sizer);
    RestoreLayout();
    // The docks take their first sizes from the laid-out frame.
    Layout();
    dock_.Update();

    // The device model reaches the panes through the program context while the window lives.
    App().grid = GetPropertyGrid();
    App().output = GetOutputList();
    App().periList = GetPeriList();
    InstallDocumentViews(documents_);
    sources_ = std::make_unique<SourceDocuments>(documents_, dynamic_cast<WxProfile*>(profile_));

    Bind(wxEVT_MENU, &CMainFrame::OnMenu, this);
    Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CMainFrame::OnRibbonButton, this);
    Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &CMainFrame::OnRibbonDropDown, this);
    Bind(wxEVT_RIBBONBAR_HELP_CLICK, [this](wxRibbonBarEvent&) { RunCommand(ID_APP_ABOUT); });
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateUI, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &CMainFrame::OnSysColourChanged, this);
    Bind(wxEVT_CHAR_HOOK, &CMainFrame::OnCharHook, this);
    Bind(wxEVT_SIZE, &CMainFrame::OnSize, this);
    dock_.Bind(wxEVT_AUI_RENDER, &CMainFrame::OnDockRender, this);
    // A narrower documents area (a pane shown, the window made smaller) never hides a view
    // behind its neighbour.
    documents_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        CallAfter([this] { KeepDocumentGroupsShown(documents_); });
    });
    // Nor does a sash drag.
    sashHolder_ = HoldDocumentGroupsWhileDragged(documents_);
    // The split as a view closes is the one its reopening gives back.
    documents_->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, [this](wxAuiNotebookEvent& event) {
        event.Skip();
        if (const int split = DocumentSplitWidth(documents_); split > 0)
            documentSplit_ = split;
    });

    OnApplicationLook(static_cast<int>(app_.m_nLook));
}

wxVisualAttributes CMainFrame::GetDefaultAttributes() const
{
    static const wxVisualAttributes attributes = wxFrame::GetDefaultAttributes();
    return attributes;
}

CMainFrame::~CMainFrame()
{
    // The source views go before the watcher their documents are registered with.
    sources_.reset();
    sashHolder_.reset();
    RemoveDocumentViews();
    if (App().grid == GetPropertyGrid())
        App().grid = nullptr;
    if (App().output == GetOutputList())
        App().output = nullptr;
    if (App().periList == GetPeriList())
        App().periList = nullptr;
    dock_.UnInit();
}

COutputList* CMainFrame::GetOutputList() const
{
    return output_->list();
}

PropertyGrid* CMainFrame::GetPropertyGrid() const
{
    return properties_->model();
}

CPeriList* CMainFrame::GetPeriList() const
{
    return peri_->periList();
}

void CMainFrame::CreateRibbon()
{
    ribbon_ = new wxRibbonBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS | wxRIBBON_BAR_ALWAYS_SHOW_TABS |
                                  wxRIBBON_BAR_SHOW_PANEL_EXT_BUTTONS | wxRIBBON_BAR_SHOW_HELP_BUTTON);
    auto* home = new wxRibbonPage(ribbon_, wxID_ANY, "Home");

    auto* project = new wxRibbonButtonBar(new wxRibbonPanel(home, wxID_ANY, "Project manager"));
    project->AddButton(ID_BTN_newProject, "New project", Art(wxART_NEW, 32), "New project");
    project->AddButton(ID_BTN_sourceGeneration, "Source Gen.", Art(wxART_EXECUTABLE_FILE, 32),
                       "Generate the project's source code");
    // "New project" has no action.
    project->EnableButton(ID_BTN_newProject, false);

    auto* view = new wxRibbonButtonBar(new wxRibbonPanel(home, wxID_ANY, "View"));
    view->AddHybridButton(ID_WINDOW_MANAGER, "Viewer", Art(wxART_REPORT_VIEW, 32), "Viewer");

    auto* info = new wxRibbonButtonBar(new wxRibbonPanel(home, wxID_ANY, "Information"));
    info->AddToggleButton(ID_myVIEW_PERI_WND, "Peripherals", Art(wxART_LIST_VIEW, 16));
    info->AddToggleButton(ID_VIEW_PROPERTIESWND, "Properties", Art(wxART_HELP_SETTINGS, 16));
    info->AddToggleButton(ID_VIEW_OUTPUTWND, "Output", Art(wxART_INFORMATION, 16));
    info->AddToggleButton(ID_VIEW_STATUS_BAR, "Status Bar", Art(wxART_TIP, 16));
    info->AddToggleButton(ID_VIEW_CAPTION_BAR, "Caption Bar", Art(wxART_HELP_PAGE, 16));

    auto* style = new wxRibbonButtonBar(new wxRibbonPanel(home, wxID_ANY, "Style"));
    style->AddDropdownButton(ID_STYLE_MENU, "Style", Art(wxART_HELP_BOOK, 32), "Window look");

    ribbon_->Realize();
}

void CMainFrame::CreateCaptionBar()
{
    caption_ = new CaptionBar(this, ID_VIEW_CAPTION_BAR, ID_TOOLS_OPTIONS);
}

void CMainFrame::CreateDockingWindows()
{
    dock_.SetManagedWindow(dockSite_);
    documents_ = new wxAuiNotebook(dockSite_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                   wxAUI_NB_TOP | wxAUI_NB_TAB_SPLIT | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                       wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_WINDOWLIST_BUTTON);
    peri_ = new CPeriWnd(dockSite_);
    output_ = new COutputWnd(dockSite_);
    properties_ = new CPropertiesWnd(dockSite_);

    const auto pane = [](const char* name, const char* caption) {
        return wxAuiPaneInfo().Name(name).Caption(caption).CloseButton(true).MaximizeButton(false).PinButton(false);
    };
    dock_.AddPane(documents_, wxAuiPaneInfo().Name(kPaneNames[0]).CenterPane().PaneBorder(false));
    // Docked in this order, each pane takes the whole side that is still free.
    dock_.AddPane(peri_, pane(kPaneNames[1], "Peripherals").Left().Layer(2).BestSize(210, 200).MinSize(120, 80));
    dock_.AddPane(output_, pane(kPaneNames[2], "Output").Bottom().Layer(1).BestSize(200, 170).MinSize(100, 60));
    dock_.AddPane(properties_, pane(kPaneNames[3], "Properties").Left().Layer(0).BestSize(340, 200).MinSize(160, 80));

    output_->list()->onHide = [this] { ShowHidePane(ID_VIEW_OUTPUTWND); };
    peri_->listBox()->onHide = [this] { ShowHidePane(ID_myVIEW_PERI_WND); };
    properties_->setEditHandler([](Property& property) { ShellSequences::PropertyEdited(&property); });
}

std::string CMainFrame::CaptionText()
{
    return ShellSequences::CaptionText();
}

void CMainFrame::UpdateCaptionText()
{
    caption_->setText(CaptionText());
}

void CMainFrame::StartupTick()
{
    // Once, however often the window is shown.
    if (startupDone_)
        return;
    startupDone_ = true;
    UpdateCaptionText();
    ShowPackageView(documents_);
    ShowClockView(documents_);
    // The page opened last (the clock view) goes into a tab group of its own beside the
    // package view.
    if (documents_->GetPageCount() > 1)
        documents_->Split(static_cast<size_t>(documents_->GetSelection()), wxRIGHT);
    // Laid out now, while hidden: nothing waits for a size event to place the views.
    Layout();
    dock_.Update();
    if (documentSplit_ > 0)
        SetDocumentSplitWidth(documents_, documentSplit_);
    else
        GivePackageViewItsRoom(documents_);
    FitPackageView(documents_);
}

bool CMainFrame::Show(bool show)
{
    if (show)
        StartupTick();
    return wxFrame::Show(show);
}

std::vector<CMainFrame::TypedValue> CMainFrame::TypedValues()
{
    std::vector<TypedValue> typed;
    WxPropertyGrid* grid = properties_->adapter();
    std::string text;
    if (Property* item = grid->typedValue(text))
        typed.push_back({item->name() + " in the Properties pane", text, [grid, item, text] { grid->commitTyped(*item, text); }});
    if (auto* clock = dynamic_cast<ClockViewWindow*>(g_pClockView)) {
        for (const auto& [id, boxText] : clock->typedValues())
            typed.push_back({"a box of the clock view", boxText, [clock, id = id] { clock->ReadTypedValue(id); }});
    }
    return typed;
}

void CMainFrame::LeaveTheDisplay()
{
    properties_->adapter()->detach();
    if (auto* clock = dynamic_cast<ClockViewWindow*>(g_pClockView))
        clock->detach();
    if (App().output == GetOutputList())
        App().output = nullptr;
    if (App().periList == GetPeriList())
        App().periList = nullptr;
    App().invalidatePackageView = nullptr;
}

void CMainFrame::RestoreLayout()
{
    if (!profile_)
        return;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    const std::string rect = profile_->getString(kWindowRectKey, "");
    if (std::sscanf(rect.c_str(), "%d %d %d %d", &x, &y, &width, &height) == 4 && width >= 400 && height >= 300) {
        // Only where a display shows it, and no larger than that display.
        const wxRect wanted(x, y, width, height);
        const int display = wxDisplay::GetFromPoint(wxPoint(x + width / 2, y + height / 2));
        if (display != wxNOT_FOUND) {
            const wxRect area = wxDisplay(static_cast<unsigned>(display)).GetClientArea();
            SetSize(wxRect(wanted.GetPosition(), wxSize(std::min(width, area.width), std::min(height, area.height))));
            // The frame's size above counts the desktop's frame as the toolkit guesses it
            // before the window shows; the client size does not depend on that guess.
            int clientWidth = 0;
            int clientHeight = 0;
            const std::string client = profile_->getString(kWindowClientSizeKey, "");
            if (std::sscanf(client.c_str(), "%d %d", &clientWidth, &clientHeight) == 2 && clientWidth > 0 &&
                clientHeight > 0 && clientWidth <= width && clientHeight <= height && width <= area.width &&
                height <= area.height)
                SetClientSize(clientWidth, clientHeight);
        }
    }
    documentSplit_ = std::max(0, profile_->getInt(kDocumentSplitKey, 0));
    if (profile_->getInt(kWindowMaximizedKey, 0) != 0)
        Maximize(true);
    // A layout that names other panes, or is damaged, leaves the default one.
    const std::string panes = profile_->getString(kPaneLayoutKey, "");
    if (IsPaneLayoutOfThisWindow(panes))
        dock_.LoadPerspective(wxString::FromUTF8(panes), false);
}

void CMainFrame::SaveLayout()
{
    if (!profile_)
        return;
    const bool maximized = IsMaximized();
    profile_->setInt(kWindowMaximizedKey, maximized ? 1 : 0);
    // The place of the normal window; a maximized or minimized one keeps the last.
    if (!maximized && !IsIconized()) {
        const wxRect rect = GetRect();
        profile_->setString(kWindowRectKey, Sprintf("%d %d %d %d", rect.x, rect.y, rect.width, rect.height));
        const wxSize client = GetClientSize();
        profile_->setString(kWindowClientSizeKey, Sprintf("%d %d", client.x, client.y));
    }
    if (const int split = DocumentSplitWidth(documents_); split > 0)
        profile_->setInt(kDocumentSplitKey, split);
    profile_->setString(kPaneLayoutKey, std::string(dock_.SavePerspective().utf8_str()));
}

wxWindow* CMainFrame::PaneOf(int command) const
{
    switch (command) {
    case ID_myVIEW_PERI_WND: return peri_;
    case ID_VIEW_OUTPUTWND: return output_;
    case ID_VIEW_PROPERTIESWND: return properties_;
    default: return nullptr;
    }
}

bool CMainFrame::IsPaneShown(int command) const
{
    wxWindow* pane = PaneOf(command);
    return pane && const_cast<wxAuiManager&>(dock_).GetPane(pane).IsShown();
}

void CMainFrame::ShowHidePane(int command)
{
    wxWindow* pane = PaneOf(command);
    if (!pane)
        return;
    wxAuiPaneInfo& info = dock_.GetPane(pane);
    if (info.IsShown())
        SetFocus();
    info.Show(!info.IsShown());
    dock_.Update();
}

void CMainFrame::RunCommand(int id)
{
    if (IsLook(id)) {
        OnApplicationLook(id);
        return;
    }
    switch (id) {
    case ID_BTN_sourceGeneration:
        if (IsCommandEnabled(id))
            app_.OnGenerateSource(createProjectDialog_);
        break;
    case ID_myVIEW_PERI_WND:
    case ID_VIEW_OUTPUTWND:
    case ID_VIEW_PROPERTIESWND:
        ShowHidePane(id);
        break;
    case ID_VIEW_STATUS_BAR:
        GetStatusBar()->Show(!GetStatusBar()->IsShown());
        SendSizeEvent();
        break;
    case ID_VIEW_CAPTION_BAR:
        caption_->Show(!caption_->IsShown());
        Layout();
        break;
    case ID_APP_ABOUT: {
        CAboutDlg about(this);
        about.ShowModal();
        break;
    }
    case ID_FILE_NEW:
        sources_->NewDocument();
        break;
    case ID_FILE_OPEN:
        sources_->OnFileOpen();
        break;
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT:
    case ID_FILE_PRINT_PREVIEW:
        PrintActiveDocument(id);
        break;
    case ID_VIEW_PACKAGE:
    case ID_VIEW_CLOCK: {
        const bool wasSplit = DocumentSplitWidth(documents_) > 0;
        const int pages = static_cast<int>(documents_->GetPageCount());
        if (id == ID_VIEW_PACKAGE)
            ShowPackageView(documents_);
        else
            RaiseOrOpenClockView(documents_);
        // A view opened again beside the other gets the split it had.
        if (!wasSplit && documentSplit_ > 0)
            SetDocumentSplitWidth(documents_, documentSplit_);
        KeepDocumentGroupsShown(documents_);
        // A new package view is fitted to the place it ends in, as at start-up.
        if (id == ID_VIEW_PACKAGE && static_cast<int>(documents_->GetPageCount()) > pages)
            FitPackageView(documents_);
        break;
    }
    case ID_NEXT_PANE:
    case ID_PREV_PANE:
        MoveToPane(*this, id == ID_NEXT_PANE);
        break;
    default:
        if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_FILE4)
            sources_->OpenRecentFile(static_cast<std::size_t>(id - ID_FILE_MRU_FILE1));
        // "New project", "Viewer", the save command and the caption bar's button have no action.
        break;
    }
}

bool CMainFrame::IsCommandEnabled(int id) const
{
    if (id == ID_BTN_sourceGeneration)
        return app_.OnUpdateGenerateSource();
    // A command without an action shows disabled.
    if (id == ID_BTN_newProject)
        return false;
    if (id == ID_VIEW_CLOCK) {
        const CDev_Parent* dev = CurrentDevice();
        return dev && dev->hasClockView;
    }
    return true;
}

bool CMainFrame::IsCommandChecked(int id) const
{
    if (IsLook(id))
        return id == look();
    switch (id) {
    case ID_myVIEW_PERI_WND:
    case ID_VIEW_OUTPUTWND:
    case ID_VIEW_PROPERTIESWND:
        return IsPaneShown(id);
    case ID_VIEW_STATUS_BAR:
        return GetStatusBar() && GetStatusBar()->IsShown();
    case ID_VIEW_CAPTION_BAR:
        return caption_->IsShown();
    default:
        return false;
    }
}

int CMainFrame::look() const
{
    return static_cast<int>(app_.m_nLook);
}

void CMainFrame::OnApplicationLook(int id)
{
    wxBusyCursor wait;
    app_.m_nLook = static_cast<unsigned>(id);
    // wx has none of the original looks; the ribbon's colours stand for the chosen one and the
    // value is kept so that the Style menu shows it.
    wxColour primary(194, 216, 241);
    for (const LookEntry& entry : kStyleLooks)
        if (entry.id == id)
            primary = entry.primary;
    wxRibbonArtProvider* art = ribbon_->GetArtProvider();
    art->SetColourScheme(primary, wxColour(255, 223, 114), wxColour(0, 0, 0));
    // The scheme writes every label black: a disabled button's label is greyed like its image.
    art->SetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_DISABLED_COLOUR, wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    ribbon_->Refresh();
    ApplyListFonts();
    Refresh();
    Update();
    // Written to the file at each change: a session that ends without a normal close keeps it.
    if (profile_ && profile_->getInt(kLookKey, kDefaultLook) != id) {
        profile_->setInt(kLookKey, id);
        if (auto* file = dynamic_cast<WxProfile*>(profile_))
            file->flush();
    }
}

void CMainFrame::ApplyListFonts()
{
    const wxFont regular = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    output_->list()->SetFont(regular);
    output_->list()->Refresh();
    peri_->listBox()->SetFont(regular.Bold());
    peri_->listBox()->Refresh();
}

void CMainFrame::OnSize(wxSizeEvent& event)
{
    // GTK also sends a size event of the same size whenever a control anywhere inside changed
    // its font, as the grid's editor does when it opens and at every commit: laying out the
    // whole window again would resize and repaint every pane for nothing.
    const wxSize client = GetClientSize();
    const wxSize needed = GetSizer() ? GetSizer()->CalcMin() : wxSize();
    if (client == laidOutClient_ && needed == laidOutNeed_)
        return;
    laidOutClient_ = client;
    laidOutNeed_ = needed;
    event.Skip();
}

void CMainFrame::OnDockRender(wxAuiManagerEvent& event)
{
    // The dock draws all its captions at every paint of the area under the panes, also when
    // only the inside of a pane changed (a grid line, the package view): nothing of the dock
    // shows there.
    const wxRect update = dockSite_->GetUpdateRegion().GetBox();
    if (!update.IsEmpty()) {
        for (wxWindow* pane : {static_cast<wxWindow*>(documents_), static_cast<wxWindow*>(peri_),
                               static_cast<wxWindow*>(output_), static_cast<wxWindow*>(properties_)}) {
            if (pane->IsShown() && pane->GetRect().Contains(update))
                return;
        }
    }
    event.Skip();
}

wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    auto* bar = new StatusBar(this, id, style, name);
    bar->SetFieldsCount(number);
    return bar;
}

void CMainFrame::OnMenu(wxCommandEvent& event)
{
    RunCommand(event.GetId());
}

void CMainFrame::OnRibbonButton(wxRibbonButtonBarEvent& event)
{
    RunCommand(event.GetId());
}

void CMainFrame::OnRibbonDropDown(wxRibbonButtonBarEvent& event)
{
    wxMenu menu;
    if (event.GetId() == ID_WINDOW_MANAGER) {
        sources_->FillViewerMenu(menu);
        // The document views, to bring one back that was closed or lost.
        menu.AppendSeparator();
        menu.Append(ID_VIEW_PACKAGE, "&Package");
        menu.Append(ID_VIEW_CLOCK, "&Clock Configurator");
        menu.Enable(ID_VIEW_CLOCK, IsCommandEnabled(ID_VIEW_CLOCK));
    } else if (event.GetId() == ID_STYLE_MENU) {
        for (const LookEntry& entry : kStyleLooks)
            menu.AppendRadioItem(entry.id, entry.label);
        if (menu.FindItem(look()))
            menu.Check(look(), true);
    } else {
        return;
    }
    event.PopupMenu(&menu);
}

void CMainFrame::OnUpdateUI(wxUpdateUIEvent& event)
{
    const int id = event.GetId();
    // Only the frame's own commands: the windows inside the panes keep their own state.
    if (!IsCheckable(id) && id != ID_BTN_sourceGeneration && id != ID_BTN_newProject) {
        event.Skip();
        return;
    }
    event.Enable(IsCommandEnabled(id));
    if (IsCheckable(id))
        event.Check(IsCommandChecked(id));
}

void CMainFrame::OnCharHook(wxKeyEvent& event)
{
    const int command = AcceleratorCommand(event.GetModifiers(), event.GetKeyCode());
    if (!FrameRunsAccelerator(command, wxWindow::FindFocus())) {
        event.Skip();
        return;
    }
    RunCommand(command);
}

void CMainFrame::PrintActiveDocument(int command)
{
    wxWindow* page = documents_->GetCurrentPage();
    if (auto* source = dynamic_cast<CTextFileView*>(page)) {
        if (command == ID_FILE_PRINT_PREVIEW)
            source->PrintPreview();
        else
            source->Print(command == ID_FILE_PRINT);
    } else if (auto* package = dynamic_cast<PackageViewWindow*>(page)) {
        if (command == ID_FILE_PRINT_PREVIEW)
            package->PrintPreview();
        else
            package->Print(command == ID_FILE_PRINT);
    }
}

void CMainFrame::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    ApplyListFonts();
    event.Skip();
}
