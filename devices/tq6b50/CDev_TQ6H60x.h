// CDev_TQ6H60x: the device family TQ6H60x, table-driven with a PLL clock. Its description (the
// peripheral list, the settings blocks with their kinds from devices/kinds/*_tq6h60, the orders of
// recomputation, checks, generation and project records) runs on the family frame; the class
// holds the clock (its frequencies, the peripheral clock selectors, the computation, the clock
// view and SystemClock_Config), Init_GPIO and the define list.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "frame/FamilyFrame.h"

class PropertyGrid;

class CDev_TQ6H60x : public FamilyFrame {
public:
    CDev_TQ6H60x();
    ~CDev_TQ6H60x() override;

    // ---- Operations of CDev_Parent --------------------------------------------------------------
    void ClockDlgToModel(IClockView* view) override;
    void CreateClockControls(IClockView* view) override;
    void ModelToClockDlg(IClockView* view) override;
    void DrawClockTree(IClockView* view, IDrawContext* dc) override;
    void InitPinCaps(int pin) override;
    // The clock block and the nominal frequencies, every other block with its kind's defaults;
    // the peripheral clock selectors stay.
    void ResetDefaults() override;

    // The port pages, in the form without the interrupt-line item.
    bool BuildGpioGrid(PropertyGrid* grid, int port);
    bool OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value, int choice);

    // ---- Clock ----------------------------------------------------------------------------------
    RegImage& ClockBlock();
    const RegImage& ClockBlock() const;
    // Oscillators, PLL, MCLK, CLKO and the clock page values; repaints an open clock view.
    void CalcClockTree();
    bool OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value, int choice);
    // Running frequency of a selector source: 0 LSI, 1 LSE, 2 MCLK, 3 HSI, 4 HSE, 5 PLL; else 0.
    double GetSourceFreq(int source) const;
    // The clock block value that the clock record of that id names; nothing for an id it lacks.
    void SetClockDouble(int id, double value);
    std::uint32_t ClockField(int id) const;
    double ClockValue(int id) const;
    // Clock step of RunChecks: the crystal pins of running oscillators and a stopped MCLK.
    bool CheckClock();

    // ---- Generation -----------------------------------------------------------------------------
    void GenInitGpio();
    // The Init.c clock call, the clock-failure callbacks and SystemClock_Config.
    void GenSystemClock();
    // AFSR value of a port (0 = A .. 5 = F): pins 0-7 in the low 32 bits, 8-15 in the high.
    std::uint64_t AltFuncMap(int port) const;

    // ---- Project data file ------------------------------------------------------------------------
    bool SaveClockRecords(std::FILE* file);
    bool LoadClockRecords(std::FILE* file);

    // ---- Clocks of the kinds --------------------------------------------------------------------------
    // Mclk (every peripheral's), the oscillators as running (Lsi, Lse, Hsi, Hse) and Selector k.
    double ClockHz(ClockRef clock) const override;
    // Output of peripheral clock selector `index`, 0 Hz for one the family lacks.
    double SelectorHz(int index) const;

    // The clock settings outside the blocks, kept and put back while settings are tried.
    auto OwnMembers() { return std::tie(lsiNomHz, hsiNomHz, hseNomHz, lseNomHz, pllInHz, lsiHz, hsiHz, hseHz, lseHz, spareHz0, pllOutHz, mclkHz, spareHz1, spareHz2, periClockSel); }
    std::any OwnSettings() const override { return KeepMembers(const_cast<CDev_TQ6H60x*>(this)->OwnMembers()); }
    void SetOwnSettings(const std::any& kept) override { PutBackMembers(OwnMembers(), kept); }
    // ---- State (frequencies in Hz) ----------------------------------------------------------------
    double lsiNomHz = 500000.0;
    double hsiNomHz = 32000000.0;
    double hseNomHz = 8000000.0;
    double lseNomHz = 32768.0;
    double pllInHz = 0.0;
    double lsiHz = 500000.0;
    double hsiHz = 32000000.0;
    double hseHz = 8000000.0;
    double lseHz = 0.0;
    double spareHz0 = 0.0;  // saved and loaded with the clock values, never computed
    double pllOutHz = 0.0;
    double mclkHz = 32000000.0;  // the clock of every peripheral of this family
    double spareHz1 = 32000000.0;
    double spareHz2 = 32000000.0;
    // No page edits them: they keep their zero state unless a project data file supplies them.
    static constexpr int kSelectors = 9;
    std::array<ClockItem, kSelectors> periClockSel{};

private:
    void ResetNominalClocks();
};
