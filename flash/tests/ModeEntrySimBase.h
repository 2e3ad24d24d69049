// What the two simulated mode-entry controllers share: the NOR code-flash array at address 0
// (erase to 0xFF, programming only clears bits, controller addresses wrap at the end of the
// array as the hardware's do), its reads routed through the controller, word registers only,
// and the operations the controller carried out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "WordRegisterTarget.h"

class ModeEntrySimBase : public WordRegisterTarget {
public:
    enum class Op {
        SectorErase,
        MassErase,
        ConfigErase,       // the configuration sector, chosen through FMCR bits 28-31
        WordProgram,
        PageProgram,       // older controller: the page buffer into one page
        SectorPreProgram,  // older controller: every cell of a sector to 0 before its erase
        ArrayPreProgram,
        Discharge,
    };
    struct Operation {
        Op op;
        std::uint32_t address; // byte address in the array (0 for whole-array operations)
        bool operator==(const Operation&) const = default;
    };

    explicit ModeEntrySimBase(std::uint32_t flashSize);

    std::vector<FlashArray> flashArrays() override;

    std::vector<std::uint8_t>& codeFlash() { return flash_; }
    std::uint32_t flashSize() const { return static_cast<std::uint32_t>(flash_.size()); }
    std::uint32_t flashWord(std::uint32_t addr) const;
    void setFlashWord(std::uint32_t addr, std::uint32_t value);
    void fillFlash(std::uint32_t value);

    std::vector<Operation> operations;
    unsigned busyReads = 2; // status reads that still see an operation busy
    bool watchdogStopped = false;

    // Whether the mode-entry pair is open (the image must close it before it returns).
    virtual bool inFlashMode() const = 0;

protected:
    // Byte offset in the array of a controller address, wrapped at the end of the array.
    std::uint32_t wrap(std::uint32_t addr) const { return addr & (flashSize() - 1); }
    void erase(std::uint32_t offset, std::uint32_t length);
    void program(std::uint32_t offset, std::uint32_t value);

private:
    std::vector<std::uint8_t> flash_;
};
