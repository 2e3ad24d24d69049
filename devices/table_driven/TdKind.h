// A peripheral kind of the table-driven families as the family glue sees it: its page table,
// change handler, check, derived values and generator. Each kind fills its records in its own
// source file, one record per family; a member left empty means "not built": the entry gets
// an empty page, the check logs nothing, no derived value and no Init_ function.
// What a kind reaches through TableDrivenFamily: its blocks (Blocks, Block), the clock
// (freq, clockItems, ItemFreq, WdtCountClock), the common pin-check form (EnabledEntry,
// CheckEntryPins, SetBlame) and, through dev(), the writers and the table engines.
#pragma once

#include <string>

#include "Records.h"

class TableDrivenFamily;

enum TdFamilyId { kTQ8D406 = 0, kTQ4D20x = 1, kTQ4D25x = 2, kTQ4D35x = 3, kTdFamilyCount = 4 };

// One edit of a page as the dispatch hands it on.
struct TdEdit {
    std::string group;
    std::string item;
    std::string value;
    int choice = 0;
};

struct TdKind {
    // Page table of the kind; nullptr until the kind is built.
    const PropDesc* fields = nullptr;
    // Change handler On<Kind>PropChanged; nullptr means ApplyFieldEdit with `fields`.
    bool (*onChanged)(TableDrivenFamily& family, RegImage& block, const TdEdit& edit, int instance) = nullptr;
    // Check<Kind>: logs through LogMessage, sets blames; TRUE when it logged nothing.
    bool (*check)(TableDrivenFamily& family) = nullptr;
    // The kind's step of RecalcDerived, over all its instances.
    void (*derive)(TableDrivenFamily& family) = nullptr;
    // Generator GenInit<Kind> for one present and enabled instance.
    void (*generate)(TableDrivenFamily& family, int instance) = nullptr;
    // Tables of the Init_ functions that GenerateCode writes itself (WDT, FRT and CRC of
    // CDev_TQ8D406, CRC, AES-128 and PFCP of the TQ4D families).
    const CodeLine* body = nullptr;
    const CodeLine* handler = nullptr;   // run after the function (CDev_TQ8D406)
    const char* callback = nullptr;      // callback template written after the function (TQ4D)
};

// The kinds, one record per family, indexed by TdFamilyId. A family that lacks a kind never
// looks at its record.
extern const TdKind kTdAdc[kTdFamilyCount];
extern const TdKind kTdDac[kTdFamilyCount];
extern const TdKind kTdCmp[kTdFamilyCount];
extern const TdKind kTdAfe[kTdFamilyCount];
extern const TdKind kTdPga[kTdFamilyCount];
extern const TdKind kTdTimer[kTdFamilyCount];
extern const TdKind kTdMpwm[kTdFamilyCount];
extern const TdKind kTdPfcp[kTdFamilyCount];
extern const TdKind kTdFrt[kTdFamilyCount];
extern const TdKind kTdWdt[kTdFamilyCount];
extern const TdKind kTdQei[kTdFamilyCount];
extern const TdKind kTdUart[kTdFamilyCount];
extern const TdKind kTdSpi[kTdFamilyCount];
extern const TdKind kTdI2c[kTdFamilyCount];
extern const TdKind kTdCrc[kTdFamilyCount];
extern const TdKind kTdRng[kTdFamilyCount];
extern const TdKind kTdAes128[kTdFamilyCount];
extern const TdKind kTdDma[kTdFamilyCount];
extern const TdKind kTdOption[kTdFamilyCount];
