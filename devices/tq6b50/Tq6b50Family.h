// Tq6b50Family: the frame of TQ6B50x, its subclass TQ6B40x and its twin TQ6E55x. It runs the
// TQ6B50x clock kind (kinds/clock_tq6b50) on its "Clock" block and answers the kinds' clock
// queries from it, writes Init_GPIO with the port set-up of frame/PortInit and keeps the define
// list. A family class is its frame description and a Tq6b50FamilyDesc for what these families
// differ in.
#pragma once

#include <cstdint>
#include <string>

#include "frame/FamilyFrame.h"
#include "frame/PortInit.h"
#include "kinds/clock_tq6b50/ClockTq6b50.h"

// What the families of this frame differ in beyond their frame description: their clock (the
// TQ6B50x clock kind) and their Init_GPIO.
struct Tq6b50FamilyDesc {
    ClockTq6b50Desc clock;
    PortInitDesc gpio;
};

class Tq6b50Family : public FamilyFrame, public ClockTq6b50 {
public:
    Tq6b50Family(const FamilyDesc& frame, const Tq6b50FamilyDesc& desc);

    const Tq6b50FamilyDesc& Tq6b50Desc() const { return desc_; }

    // ---- State ----------------------------------------------------------------------------
    RegImage& ClockBlock();
    const RegImage& ClockBlock() const;

    // Mclk, Hclk, Pclk; the oscillators as running: Hsi HIRC, Hse XMOSC, Lse XSOSC, Lsi WDTRC.
    double ClockHz(ClockRef clock) const override { return RunningHz(clock); }

    // ---- Clock view -------------------------------------------------------------------------
    void CreateClockControls(IClockView* view) override;
    void ModelToClockDlg(IClockView* view) override;
    void ClockDlgToModel(IClockView* view) override;
    void DrawClockTree(IClockView* view, IDrawContext* dc) override;

    // ---- Operations -----------------------------------------------------------------------
    void SetClockDouble(double value, int id);
    std::uint64_t AltFuncMap(int port) const;

    // Steps the descriptions of these families share.
    static void InitGpioStep(FamilyFrame& family);

private:
    const Tq6b50FamilyDesc& desc_;
};
