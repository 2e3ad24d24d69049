// ClockTq6b50Family: the frame of the families that run the TQ6B50x clock kind on their "Clock"
// block (Tq6b50Family: TQ6B50x, TQ6B40x, TQ6E55x; Tq6nFamily: TQ6N50x, TQ6N60x, TQ6N65x,
// TQ6W90x). It answers the kinds' clock queries from the clock, forwards the clock view to the
// kind's functions and writes Init_GPIO with the port set-up of frame/PortInit.
#pragma once

#include <cstdint>

#include "frame/FamilyFrame.h"
#include "frame/PortInit.h"
#include "kinds/clock_tq6b50/ClockTq6b50.h"

class ClockTq6b50Family : public FamilyFrame, public ClockTq6b50 {
public:
    ClockTq6b50Family(const FamilyDesc& frame, const ClockTq6b50Desc& clock, const PortInitDesc& gpio);

    // The clock frequencies in Hz at their places (SlotHz), as the last computation left them;
    // before the first, the nominal oscillators and the HIRC as every system clock.
    class ClockSlots {
    public:
        explicit ClockSlots(const ClockTq6b50& clock) : clock_(clock) {}
        double operator[](int place) const { return clock_.SlotHz(place); }

    private:
        const ClockTq6b50& clock_;
    };
    const ClockSlots clockHz{*this};

    // Mclk, Hclk, Pclk; the oscillators as running: Hsi HIRC, Hse XMOSC, Lse XSOSC, Lsi WDTRC.
    double ClockHz(ClockRef clock) const override { return RunningHz(clock); }
    // The page has no MCLK item: "MCLKSEL" moves it; HCLK and PCLK by their items.
    std::string ClockSetting(ClockRef clock) const override
    {
        return clock.name == Clock::Mclk ? "MCLKSEL" : FamilyFrame::ClockSetting(clock);
    }

    // The computed clocks, kept and put back while settings are tried (the settings are in the
    // Clock block).
    auto OwnMembers() { return std::tie(nominal, current, mclkHz, hclkHz, pclkHz); }
    std::any OwnSettings() const override { return KeepMembers(const_cast<ClockTq6b50Family*>(this)->OwnMembers()); }
    void SetOwnSettings(const std::any& kept) override { PutBackMembers(OwnMembers(), kept); }

    // ---- Clock view -------------------------------------------------------------------------
    void CreateClockControls(IClockView* view) override;
    void ModelToClockDlg(IClockView* view) override;
    void ClockDlgToModel(IClockView* view) override;
    void DrawClockTree(IClockView* view, IDrawContext* dc) override;

    // ---- Operations -----------------------------------------------------------------------
    // Stores `value` into the clock block's double of the clock table's record `id`; an id the
    // table lacks changes nothing.
    void SetClockDouble(int id, double value);
    // The port's alternate-function value (AFSR2:AFSR1) from the family's maps; 0 for a port
    // without a map.
    std::uint64_t AltFuncMap(int port) const;

    // Init_GPIO from the pins, with the external interrupts and their handlers.
    static void InitGpioStep(FamilyFrame& family);
    // The check of the pin interrupts Init_GPIO cannot set up (CheckPortInterrupts).
    static bool CheckPinInterruptsStep(FamilyFrame& family);

private:
    const PortInitDesc& gpio_;
};
