// CPortFunc_Dlg: the pin-function dialog's model.
#include "CPortFunc_Dlg.h"

#include "CDev_Parent.h"

namespace {

// A pin's names never exceed 127 characters, so there are never more names than this.
constexpr int kMaxFunctions = 128;

} // namespace

CPortFunc_Dlg::CPortFunc_Dlg(CDev_Parent* dev, int pinNumber, int screenX, int screenY)
    : device(dev), pin(pinNumber), x(screenX), y(screenY)
{
}

bool CPortFunc_Dlg::OnInitDialog()
{
    const pinStruct* record = device ? device->Pin(pin) : nullptr;
    const std::string names = record ? record->names : std::string();
    caption = Truncate(Sprintf("Pin%d : %s", pin, names), kMaxCaption);

    functions.clear();
    for (int k = 0; device && k < kMaxFunctions; ++k) {
        std::string name = device->GetPinFunc(pin, k);
        // An empty name can only mean the end, since a run of slashes counts as one separator:
        // "PA0//TXD0" fills entries 0 and 1 and stops at k = 2.
        if (name.empty())
            break;
        functions.push_back(std::move(name));
    }

    int wanted = -1;
    // As in GetPinSelIndex, a single name is selected whatever func holds.
    if (record)
        wanted = names.find('/') == std::string::npos ? 0 : record->func;
    // Needs the filled list: Select turns an index past its end, or 0 for a pin without names,
    // into -1.
    Select(wanted);
    return true;
}

void CPortFunc_Dlg::Select(int index)
{
    selection = index >= 0 && index < static_cast<int>(functions.size()) ? index : -1;
}

void CPortFunc_Dlg::OnOK()
{
    // With nothing selected this stores -1, which GetPinSelIndex reports as no selection when the
    // pin's names contain a slash.
    if (pinStruct* record = device ? device->Pin(pin) : nullptr)
        record->func = selection;
    result = IDOK;
}

void CPortFunc_Dlg::OnCancel()
{
    result = IDCANCEL;
}
