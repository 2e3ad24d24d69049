// Helpers of the GUI tests.
#include "GuiSupport.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/window.h>

void PumpEvents(int ms)
{
    PumpUntil([] { return false; }, ms);
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        wxTheApp->ProcessPendingEvents();
        if (wxEventLoopBase* loop = wxEventLoopBase::GetActive())
            loop->YieldFor(wxEVT_CATEGORY_ALL);
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
}

std::string SaveScreenshot(wxWindow* window, const std::string& fileName)
{
    PumpEvents(200);
    window->Raise();
    window->Update();
    PumpEvents(200);
    const wxRect rect = window->GetScreenRect();
    wxBitmap bitmap(rect.width, rect.height);
    {
        wxScreenDC screen;
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    std::filesystem::create_directories(VANTRIX_SCREENSHOT_DIR);
    const std::string path = std::string(VANTRIX_SCREENSHOT_DIR) + "/" + fileName;
    wxInitAllImageHandlers();
    if (!bitmap.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG))
        return {};
    std::printf("Screenshot: %s\n", path.c_str());
    return path;
}

void ClickButton(wxWindow* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void ClickRadio(wxWindow* radio)
{
    static_cast<wxRadioButton*>(radio)->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
    click.SetEventObject(radio);
    click.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(click);
}

bool PickItem(wxWindow* control, const std::string& text)
{
    auto* items = dynamic_cast<wxControlWithItems*>(control);
    if (!items)
        return false;
    const int index = items->FindString(wxString::FromUTF8(text), true);
    if (index == wxNOT_FOUND)
        return false;
    items->SetSelection(index);
    wxCommandEvent pick(dynamic_cast<wxComboBox*>(control) ? wxEVT_COMBOBOX : wxEVT_CHOICE, control->GetId());
    pick.SetEventObject(control);
    pick.SetInt(index);
    pick.SetString(items->GetString(static_cast<unsigned>(index)));
    control->GetEventHandler()->ProcessEvent(pick);
    return true;
}
