// CDev_TQ6B75x: the device family TQ6B75x. Its clock and every peripheral kind run from
// descriptor and code-template tables over one settings block per instance; the clock tree
// (four oscillators, a PLL, the system clock selector and the clock output) lives in the
// "Clock" block and has a clock configurator view. The kinds come from devices/kinds/*_tq6b75/
// and ask the frame for their clocks.
#pragma once

#include <cstdint>
#include <string>

#include "frame/FamilyFrame.h"

class CDev_TQ6B75x : public FamilyFrame {
public:
    CDev_TQ6B75x();

    static const char* const PeriDefinitions[];

    // ---- Base operations ------------------------------------------------------------------
    void ClockDlgToModel(IClockView* view) override;
    void CreateClockControls(IClockView* view) override;
    void ModelToClockDlg(IClockView* view) override;
    void DrawClockTree(IClockView* view, IDrawContext* dc) override;
    // Port pins offer every mode and start as inputs.
    void InitPinCaps(int pin) override;
    void ResetDefaults() override;

    // ---- Clock ----------------------------------------------------------------------------
    virtual bool CheckClock();
    virtual bool BuildClockGrid(PropertyGrid* grid);
    virtual bool OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                    int choice);
    virtual bool RefreshClockGrid(PropertyGrid* grid);
    virtual void GenSystemClockConfig();
    void CalcClockTree();
    // Stores `value` into the clock block's double of the field `id`; an unknown id changes nothing.
    void SetClockDouble(double value, int id);
    // Init_GPIO: the port clocks, then the registers of every enabled port.
    void GenInitGpio();
    // The AFSR2:AFSR1 value of port index `port` (0 = A to 5 = F) from the pins' selected
    // functions and the alternate-function map; 0 for any other index.
    std::uint64_t AltFuncMap(int port) const;

    // The clock block (settings block 0, record 'c').
    RegImage& ClockBlock();
    const RegImage& ClockBlock() const;
    std::uint32_t ClockField(int id) const;

    // ---- Clocks -------------------------------------------------------------------------------
    // Frequency of a clock source index: 0 LSI, 1 LSE, 2 MCLK, 3 HSI, 4 HSE, 5 PLL; any other 0.
    double GetClockSourceFreq(std::uint32_t index) const;
    // Mclk, Pclk, the oscillators and the PLL, and the timer clocks: Selector 0 and 1 TIMER20
    // and TIMER21, Selector 2 the TIMER4n timers.
    double ClockHz(ClockRef clock) const override;
    // Selector 0 to 2: the TIMER20, TIMER21 and TIMER40 clock selects of MCCR2 and MCCR6.
    std::string ClockSetting(ClockRef clock) const override;

    // The clock settings outside the blocks, kept and put back while settings are tried.
    auto OwnMembers() { return std::tie(lsiNominal, hsiNominal, xtalFreq, lseNominal, pllInFreq, lsiFreq, hsiFreq, hseFreq, lseFreq, pllOutFreq, mclkFreq, hclkFreq, pclkFreq, timer20ClkFreq, timer40ClkFreq, timer21ClkFreq); }
    std::any OwnSettings() const override { return KeepMembers(const_cast<CDev_TQ6B75x*>(this)->OwnMembers()); }
    void SetOwnSettings(const std::any& kept) override { PutBackMembers(OwnMembers(), kept); }
    // ---- Clock members (Hz) ---------------------------------------------------------------------
    double lsiNominal = 750000.0;
    double hsiNominal = 48000000.0;
    double xtalFreq = 8000000.0;
    double lseNominal = 32768.0;
    double pllInFreq = 0.0;
    double lsiFreq = 0.0;
    double hsiFreq = 0.0;
    double hseFreq = 0.0;
    double lseFreq = 0.0;
    double pllOutFreq = 0.0;
    double mclkFreq = 0.0;
    double hclkFreq = 0.0;
    double pclkFreq = 0.0;
    double timer20ClkFreq = 0.0;
    double timer40ClkFreq = 0.0;
    double timer21ClkFreq = 0.0;
};
