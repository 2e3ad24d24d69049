// A device that logs every operation the shell calls on it, with a small peripheral list:
// "Clock", "GPIO-A", "UART0", "SPI0". Tests of call orders compare the log.
#pragma once

#include <cerrno>
#include <string>
#include <vector>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "PeriList.h"

namespace shelltest {

class CallLogDevice : public CDev_Parent {
public:
    explicit CallLogDevice(std::vector<std::string>& log) : log_(log) {}

    void BuildPeriList() override
    {
        log_.push_back("BuildPeriList");
        peris.clear();
        for (const char* name : {"Clock", "GPIO-A", "UART0", "SPI0"})
            AddPeriItem(name, true);
    }
    bool LoadDeviceSettings() override { log_.push_back("LoadDeviceSettings"); return true; }
    bool SaveDeviceSettings() override
    {
        log_.push_back("SaveDeviceSettings " + g_strVdaPath);
        if (saveFails)
            errno = EACCES;  // as a refused write leaves it
        return !saveFails;
    }
    bool BuildPeriGrid(PropertyGrid*) override { log_.push_back("BuildPeriGrid " + std::to_string(g_nSelPeri)); return true; }
    bool OnPeriPropChanged(Property*) override { log_.push_back("OnPeriPropChanged"); return true; }
    bool RefreshPeriGrid(PropertyGrid*) override { log_.push_back("RefreshPeriGrid"); return true; }
    bool RecalcDerived() override { log_.push_back("RecalcDerived"); return true; }
    bool RunChecks() override
    {
        log_.push_back("RunChecks");
        return CDev_Parent::RunChecks();
    }
    bool RefreshPinGrid(PropertyGrid*) override { log_.push_back("RefreshPinGrid"); return true; }
    void ResetDefaults() override { log_.push_back("ResetDefaults"); }
    void ModelToClockDlg(IClockView*) override { log_.push_back("ModelToClockDlg"); }
    void ClockDlgToModel(IClockView*) override { log_.push_back("ClockDlgToModel"); }

    bool saveFails = false;

private:
    std::vector<std::string>& log_;
};

} // namespace shelltest
