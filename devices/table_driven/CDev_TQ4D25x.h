// CDev_TQ4D25x: a table-driven device family. Its settings live in register images edited through
// static descriptor tables; the class adds its peripheral list, its clock, its checks and its
// generation order (held in its TableDrivenFamily).
#pragma once

#include <string>

#include "CDev_Parent.h"
#include "TableDrivenFamily.h"

// Device class that keeps its table-driven state in one TableDrivenFamily member and offers
// CDev_Parent's interface on top of it. CalcClockTree and AddOptionDefines pass straight to that
// member, and Family() gives direct access to it. The checks and the clock and GPIO grid methods
// are virtual, so a derived device can replace one and keep the others.
class CDev_TQ4D25x : public CDev_Parent {
public:
    CDev_TQ4D25x();
    ~CDev_TQ4D25x() override;

    void InitPinCaps(int pin) override;
    bool LoadDeviceSettings() override;
    bool SaveDeviceSettings() override;
    bool BuildPeriGrid(PropertyGrid* grid) override;
    bool OnPeriPropChanged(Property* prop) override;
    bool RefreshPeriGrid(PropertyGrid* grid) override;
    bool RecalcDerived() override;
    bool RunChecks() override;
    bool GenerateCode(CDev_Parent* dev, const std::string& projectDir) override;
    void ResetDefaults() override;
    void BuildPeriList() override;

    virtual bool CheckClock();
    virtual bool CheckAdc();
    virtual bool CheckI2c();
    virtual bool CheckMpwm();
    virtual bool CheckSpi();
    virtual bool CheckTimer();
    virtual bool CheckUart();
    virtual bool CheckWdt();
    virtual bool CheckFrt();
    virtual bool CheckCrc();
    virtual bool CheckDmac();
    virtual bool CheckRng();
    virtual bool BuildClockGrid(PropertyGrid* grid, int unused);
    virtual bool OnClockPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                    int choice, int unused);
    virtual bool RefreshClockGrid(PropertyGrid* grid, int unused);
    virtual bool BuildGpioGrid(PropertyGrid* grid, int port);
    virtual bool OnGpioPropChanged(const std::string& group, const std::string& item, const std::string& value,
                                   int choice);

    void CalcClockTree() { td_.CalcClockTree(); }
    void AddOptionDefines(int instance) { td_.AddOptionDefines(instance); }
    static int CountPeriPins(const std::string& name);
    static std::string GetPeriPinName(const std::string& name, int k);

    // Shared by all objects of the class; the list ends with nullptr, so a loop over it needs no
    // count.
    static const char* const PeriDefinitions[];

    // The reference points into this object and must not outlive it.
    TableDrivenFamily& Family() { return td_; }
    const TableDrivenFamily& Family() const { return td_; }

private:
    // Held by value, so it is built and destroyed together with the device.
    TableDrivenFamily td_;
};
