// The Output pane's message list.
#include "COutputList.h"

#include <algorithm>
#include <memory>

#include <wx/menu.h>
#include <wx/settings.h>

#include "AppContext.h"
#include "CommandIds.h"

COutputList::COutputList(wxWindow* parent)
    : wxListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SINGLE | wxLB_HSCROLL)
{
    SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    Append("Warning message being displayed here.");
    Bind(wxEVT_CONTEXT_MENU, &COutputList::onContextMenu, this);
}

void COutputList::clear()
{
    Clear();
}

int COutputList::add(const std::string& text)
{
    return Append(wxString::FromUTF8(text));
}

void COutputList::deleteAt(int index)
{
    if (index >= 0 && index < count())
        Delete(static_cast<unsigned>(index));
}

void COutputList::insertAt(int index, const std::string& text)
{
    index = std::clamp(index, 0, count());
    Insert(wxString::FromUTF8(text), static_cast<unsigned>(index));
}

int COutputList::count() const
{
    return static_cast<int>(GetCount());
}

std::string COutputList::line(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return GetString(static_cast<unsigned>(index)).utf8_string();
}

wxMenu* COutputList::MakeContextMenu()
{
    auto* menu = new wxMenu;
    menu->Append(ID_EDIT_COPY, "&Copy");
    menu->Append(ID_EDIT_CLEAR, "&Clear");
    menu->AppendSeparator();
    menu->Append(ID_VIEW_OUTPUTWND, "&Hide");
    return menu;
}

void COutputList::runMenuCommand(int id)
{
    switch (id) {
    case ID_EDIT_COPY:
        ShowMessage("Copy output", MsgIcon::None, MsgButtons::Ok);
        break;
    case ID_EDIT_CLEAR:
        ShowMessage("Clear output", MsgIcon::None, MsgButtons::Ok);
        break;
    case ID_VIEW_OUTPUTWND:
        if (onHide)
            onHide();
        break;
    default:
        break;
    }
}

void COutputList::onContextMenu(wxContextMenuEvent&)
{
    std::unique_ptr<wxMenu> menu(MakeContextMenu());
    const int id = GetPopupMenuSelectionFromUser(*menu);
    if (id != wxID_NONE)
        runMenuCommand(id);
}
