// CDev_TQ8B80x: the device family TQ8B80x (and, through CDev_TQ8B85x, TQ8B85x). Its description
// (the peripheral list, the settings blocks with their kinds from devices/kinds/*_tq8b80, the
// orders of recomputation, checks, generation and project records) runs on the family frame;
// the class holds the clock (its values, the computation and check, the clock page, the clock
// configurator and SystemClock_Config), the GPIO pages with init_GPIO, and the define list.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "frame/FamilyFrame.h"

class Property;
class PropertyGrid;

class CDev_TQ8B80x : public FamilyFrame {
public:
    CDev_TQ8B80x();
    ~CDev_TQ8B80x() override;

    // ---- Operations of CDev_Parent ------------------------------------------------------------
    void ClockDlgToModel(IClockView* view) override;
    void CreateClockControls(IClockView* view) override;
    void ModelToClockDlg(IClockView* view) override;
    void DrawClockTree(IClockView* view, IDrawContext* dc) override;
    // A port pin offers every mode, pull-up and debounce; nothing for other pins.
    void InitPinCaps(int pin) override;
    // Mclk, Hclk, Pclk, and External k the external clock item k (0 for one that is no positive
    // finite frequency).
    double ClockHz(ClockRef clock) const override;

    // ---- Clock --------------------------------------------------------------------------------
    RegImage& ClockBlock();
    const RegImage& ClockBlock() const;
    // Held value of a clock field, and the clock block double of a double field (0 without one).
    std::uint32_t ClockField(int id) const;
    double ClockValue(int id) const;
    // The PLL output as SystemClock_Config sets it (PLL<n>MHz): "PLL Out(MHz)" in whole MHz, as
    // text and as a number (0 for one that is no number); whether it is a whole MHz of the PLL's
    // range, which the item takes (a project file may hold another), so that the tree runs at it.
    std::string PllOutputText() const;
    double PllSetMHz() const;
    bool PllInRange() const;
    // Oscillators, PLL, MCLK, HCLK, PCLK and the clock output; repaints an open clock view.
    void CalcClockTree();
    // Crystal pins of running oscillators and zero clocks; TRUE.
    bool CheckClock();
    bool BuildClockGrid(PropertyGrid* grid);
    bool OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value, int choice);
    bool RefreshClockGrid(PropertyGrid* grid);

    // ---- GPIO ---------------------------------------------------------------------------------
    bool BuildGpioGrid(PropertyGrid* grid, int port);
    // The port page edit of every register-style family.
    bool OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value, int choice);
    // The "In/Out" item with four modes, "Analog" the fourth.
    static void AddPinModeProp(Property* group, const pinStruct& pin);
    // Port register values of port 0 (A) to 5 (F): MR from the family's alternate functions,
    // MR from any list, CR, PCR (selector 0) or DER (1), IER (selector 0) or ICR (1).
    std::uint32_t AltFuncMap(int port) const;
    std::uint32_t BuildPortModeReg(int port, const AltFuncEntry* list) const;
    std::uint32_t BuildPortCtrlReg(int port) const;
    std::uint32_t BuildPortFlagReg(int selector, int port) const;
    std::uint32_t BuildPortIntReg(int selector, int port) const;

    // ---- Generation ----------------------------------------------------------------------------
    void GenInitGpio();
    const pinStruct* FirstInterruptPin(int port) const;
    // The Init.c clock call, SystemClock_Config and the clock-failure handler openings.
    void GenSystemClock();

    // ---- Project data file --------------------------------------------------------------------
    // The external clock records '0' to '4' and the clock values line 'c'.
    bool SaveClockRecords(std::FILE* file);
    bool LoadClockRecords(std::FILE* file);

    // The clock settings outside the blocks, kept and put back while settings are tried.
    auto OwnMembers() { return std::tie(roscNominalHz, iosc16NominalHz, xtalNominalHz, sxoscNominalHz, pllInHz, roscHz, iosc16Hz, xtalHz, sxoscHz, reservedHz, pllOutHz, mclkHz, hclkHz, pclkHz, extClock); }
    std::any OwnSettings() const override { return KeepMembers(const_cast<CDev_TQ8B80x*>(this)->OwnMembers()); }
    void SetOwnSettings(const std::any& kept) override { PutBackMembers(OwnMembers(), kept); }
    // ---- State --------------------------------------------------------------------------------
    // Nominal oscillator frequencies and the PLL input, in Hz.
    double roscNominalHz = 1000000.0;
    double iosc16NominalHz = 16000000.0;
    double xtalNominalHz = 8000000.0;
    double sxoscNominalHz = 32000.0;
    double pllInHz = 0.0;
    // The clock values saved as the 'c' record, in Hz; reservedHz is kept but never computed.
    double roscHz = 1000000.0;
    double iosc16Hz = 16000000.0;
    double xtalHz = 8000000.0;
    double sxoscHz = 0.0;
    double reservedHz = 0.0;
    double pllOutHz = 0.0;
    double mclkHz = 32000000.0;
    double hclkHz = 32000000.0;
    double pclkHz = 32000000.0;
    // External clocks of TIMER0-1, TIMER2-5, TIMER6-9, the free-run timer and the watchdog;
    // only a project data file changes them.
    static constexpr int kExtClocks = 5;
    std::array<ClockItem, kExtClocks> extClock{};
};
