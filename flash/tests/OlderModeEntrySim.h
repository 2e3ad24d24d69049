// Simulated older mode-entry flash controller of the TZ70D4x72: FMMR pairs (sector-protection
// unlock, access time, mode entry; one zero write closes), the idle bit that drops while an
// operation runs, a page buffer that is reset, loaded through FMDR and programmed whole,
// pulse times checked per operation, a discharge required after every pulse, sector
// protection set with two keys, erase only after pre-programming, and reads that take the
// program-verify or erase-verify margin once the read-reset register is written. Register map
// and guard values come from the image's own constants header.
#pragma once

#include <array>
#include <map>

#include "ModeEntrySimBase.h"
#include "ModePairs.h"

class OlderModeEntrySim : public ModeEntrySimBase {
public:
    // DEFROMSZ bits 28-31: 7 on the 32 KB part, whose array is half as large.
    explicit OlderModeEntrySim(std::uint32_t romSizeCode = 0xF);

    std::vector<Window> registerWindows() const override;
    std::uint32_t flashRead(std::uint32_t addr, unsigned size) override;
    bool inFlashMode() const override;

    // Fault: what never leaves busy once started; FMMR reads that saw it busy.
    enum class Hang { None, ModeEntry, Operation, Discharge };
    Hang hang = Hang::None;
    unsigned hungReads = 0;

    // Faults: bits of a word (by address) that read flipped with the program-verify or the
    // erase-verify margin; normal reads see the stored value.
    std::map<std::uint32_t, std::uint32_t> weakUnderProgramVerify;
    std::map<std::uint32_t, std::uint32_t> weakUnderEraseVerify;
    unsigned startReads = 1;  // FMMR reads that still see idle after an operation starts
    unsigned idlePolls = 0;   // FMMR reads since the last operation started

    std::uint32_t fmcr = 0;
    std::uint32_t fmar = 0;
    std::uint32_t pulseTime = 0;
    std::uint32_t fmcfg = 0;
    std::uint32_t protection = 0xFFFF; // one bit per sixteenth of the array, all set after reset
    std::uint32_t scu0 = 0;
    std::uint32_t scu1 = 0;
    std::array<std::uint32_t, 32> pageBuffer{}; // holds whatever it held before: not erased

private:
    bool readRegister(std::uint32_t addr, std::uint32_t& value) override;
    bool writeRegister(std::uint32_t addr, std::uint32_t value) override;
    void writeFmmr(std::uint32_t value);
    void writeFmcr(std::uint32_t value);
    void writeProtection(std::uint32_t value);
    void writeData(std::uint32_t value);
    void readReset(std::uint32_t value);
    bool busy() const { return active_ && (startLeft_ > 0 || busyLeft_ > 0 || hanging_); }
    std::uint32_t readIdle();
    void start(Hang kind);
    void startOperation();
    void startDischarge();
    // The operation FMCR (WEN aside) sets up, or why it may not run.
    bool decode(Operation& op, std::uint32_t& time, std::string& refusal) const;
    bool writable(std::uint32_t offset, std::uint32_t length) const;
    void carryOut(const Operation& op);

    ModePairs fmmr_;
    std::uint32_t romSizeCode_;
    std::uint32_t pendingProtection_ = 0; // mask of the first keyed write, awaiting the second
    bool keyOneSeen_ = false;
    std::vector<bool> preProgrammed_;     // per sector, since its last erase
    std::uint32_t readMode_ = 0;          // margin bits taken by the last read reset
    bool readResetDue_ = false;
    bool dischargeDue_ = false;
    bool active_ = false;
    bool hanging_ = false;
    unsigned startLeft_ = 0;
    unsigned busyLeft_ = 0;
};
