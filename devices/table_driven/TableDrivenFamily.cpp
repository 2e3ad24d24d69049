// TableDrivenFamily: state, defaults, peripheral list, page dispatch and derived values of the
// table-driven families.
#include "TableDrivenFamily.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "AppContext.h"
#include "ClockTables.h"
#include "PropertyGrid.h"
#include "TdGpio.h"
#include "TextUtil.h"

namespace {

// Reset values of the I2C, SPI and UART blocks (every other block starts all zero).
void ResetI2c(RegImage& b, bool tq8d406)
{
    b.word[2] = 32;
    b.word[3] = 64;
    if (tq8d406)
        b.word[8] = 100;
}

void ResetSpi(RegImage& b)
{
    b.word[4] = 2;
    b.word[6] = 0x10101;
}

void ResetUart(RegImage& b)
{
    b.word[11] = 9600;
    b.word[4] |= 3u;
}

}  // namespace

TableDrivenFamily::TableDrivenFamily(CDev_Parent& dev, const TdFamilyDesc& desc) : dev_(dev), desc_(desc)
{
    const double lse = desc.id == kTQ8D406 ? 0.0 : 32000.0;
    const double initial[kFreqCount] = {500000.0, 32000000.0, 8000000.0, lse, 0.0, 0.0, 500000.0, 32000000.0,
                                        8000000.0, 0.0, 0.0, 0.0, 32000000.0, 32000000.0, 32000000.0, 0.0};
    std::copy(std::begin(initial), std::end(initial), freq);
    clockItems.assign(desc.clockItems.size(), ClockItem{0, 0, 0.0});
    for (const TdBlockSpec& block : desc.blocks)
        slots_.push_back(Slot{&block, std::vector<RegImage>(static_cast<std::size_t>(block.count), RegImage{})});
}

std::string TableDrivenFamily::InstanceName(const TdBlockSpec& block, int instance)
{
    return block.numbered ? block.stem + std::to_string(instance) : std::string(block.stem);
}

const TableDrivenFamily::Slot* TableDrivenFamily::FindSlot(const std::string& stem) const
{
    for (const Slot& slot : slots_)
        if (stem == slot.block->stem)
            return &slot;
    return nullptr;
}

TableDrivenFamily::Slot* TableDrivenFamily::FindSlot(const std::string& stem)
{
    return const_cast<Slot*>(std::as_const(*this).FindSlot(stem));
}

const TdBlockSpec* TableDrivenFamily::BlockOf(const std::string& stem) const
{
    const Slot* slot = FindSlot(stem);
    return slot ? slot->block : nullptr;
}

std::span<RegImage> TableDrivenFamily::Blocks(const std::string& stem)
{
    Slot* slot = FindSlot(stem);
    return slot ? std::span<RegImage>(slot->blocks) : std::span<RegImage>();
}

RegImage* TableDrivenFamily::Block(const std::string& stem, int instance)
{
    const std::span<RegImage> blocks = Blocks(stem);
    if (instance < 0 || instance >= static_cast<int>(blocks.size()))
        return nullptr;
    return &blocks[static_cast<std::size_t>(instance)];
}

// ---- Defaults and peripheral list -----------------------------------------------------------

void TableDrivenFamily::ResetDefaults()
{
    clock = RegImage{};
    for (int id : {td::kLsicon, td::kHsicon, td::kHsecon})
        CDev_Parent::SetFieldValue(clock, desc_.clockFields, id, 1);
    CDev_Parent::SetFieldDouble(clock, desc_.clockFields, td::kXtalMHz, 8.0);

    for (int i = 0; i < 7; ++i)
        dev_.clockItems[i] = ClockItem{0, 1, 0.0};

    for (Slot& slot : slots_)
        std::fill(slot.blocks.begin(), slot.blocks.end(), RegImage{});
    for (RegImage& b : Blocks("I2C"))
        ResetI2c(b, isTQ8D406());
    for (RegImage& b : Blocks("SPI"))
        ResetSpi(b);
    for (RegImage& b : Blocks("UART"))
        ResetUart(b);
}

void TableDrivenFamily::BuildPeriList()
{
    dev_.peris.clear();
    dev_.peris.shrink_to_fit();
    for (const char* const* def = desc_.periDefinitions; *def; ++def)
        dev_.AddPeriDefinition(*def);
}

// ---- Page dispatch ---------------------------------------------------------------------------

const std::string* TableDrivenFamily::SelectedEntryName() const
{
    if (g_nSelPeri < 0 || g_nSelPeri >= static_cast<int>(dev_.peris.size()))
        return nullptr;
    return &dev_.peris[static_cast<std::size_t>(g_nSelPeri)].name;
}

int TableDrivenFamily::PortOfEntry(const std::string& name) const
{
    for (char letter = 'A'; letter <= desc_.lastPort; ++letter)
        if (EqualsNoCase(name, std::string("GPIO-") + letter))
            return letter - 'A';
    return -1;
}

bool TableDrivenFamily::FindEntry(const std::string& name, Slot*& slot, int& instance)
{
    for (Slot& s : slots_) {
        if (!s.block->listed)
            continue;
        for (int i = 0; i < s.block->count; ++i) {
            if (EqualsNoCase(name, InstanceName(*s.block, i))) {
                slot = &s;
                instance = i;
                return true;
            }
        }
    }
    return false;
}

bool TableDrivenFamily::BuildPeriGrid(PropertyGrid* grid)
{
    if (!grid)
        return true;
    grid->removeAll();
    const std::string* name = SelectedEntryName();
    if (!name)
        return true;
    Slot* slot = nullptr;
    int instance = 0;
    if (EqualsNoCase(*name, "Clock"))
        BuildClockGrid(grid);
    else if (int port = PortOfEntry(*name); port >= 0)
        td::BuildGpioGrid(dev_, grid, port);
    else if (FindEntry(*name, slot, instance) && slot->block->kind->fields)
        dev_.BuildFieldGrid(grid, slot->blocks[static_cast<std::size_t>(instance)], slot->block->kind->fields);
    return true;
}

bool TableDrivenFamily::OnPeriPropChanged(Property* prop)
{
    const std::string* name = SelectedEntryName();
    if (!prop || !name)
        return true;
    const TdEdit edit{prop->parentName(), prop->name(), prop->valueText(), CDev_Parent::GetOptionIndex(prop)};
    Slot* slot = nullptr;
    int instance = 0;
    if (EqualsNoCase(*name, "Clock")) {
        OnClockPropChanged(edit);
    } else if (PortOfEntry(*name) >= 0) {
        td::OnGpioPropChanged(dev_, edit);
    } else if (FindEntry(*name, slot, instance)) {
        const TdKind& kind = *slot->block->kind;
        RegImage& block = slot->blocks[static_cast<std::size_t>(instance)];
        if (kind.onChanged)
            kind.onChanged(*this, block, edit, instance);
        else if (kind.fields)
            dev_.ApplyFieldEdit(edit.group, edit.item, edit.value, block, kind.fields, edit.choice);
    }
    return true;
}

bool TableDrivenFamily::RefreshPeriGrid(PropertyGrid* grid)
{
    const std::string* name = SelectedEntryName();
    if (!grid || !name)
        return true;
    Slot* slot = nullptr;
    int instance = 0;
    if (EqualsNoCase(*name, "Clock"))
        RefreshClockGrid(grid);
    else if (PortOfEntry(*name) >= 0)
        dev_.RefreshPinGrid(grid);
    else if (FindEntry(*name, slot, instance) && slot->block->kind->fields)
        dev_.RefreshFieldGrid(grid, slot->blocks[static_cast<std::size_t>(instance)], slot->block->kind->fields);
    return true;
}

bool TableDrivenFamily::BuildClockGrid(PropertyGrid* grid)
{
    return dev_.BuildFieldGrid(grid, clock, desc_.clockFields);
}

bool TableDrivenFamily::OnClockPropChanged(const TdEdit& edit)
{
    return dev_.ApplyFieldEdit(edit.group, edit.item, edit.value, clock, desc_.clockFields, edit.choice);
}

bool TableDrivenFamily::RefreshClockGrid(PropertyGrid* grid)
{
    return dev_.RefreshFieldGrid(grid, clock, desc_.clockFields);
}

// ---- Derived values --------------------------------------------------------------------------

bool TableDrivenFamily::RecalcDerived()
{
    CalcClockTree();
    RunKindDerive("TIMER");
    DeriveSpiSpeeds();
    DeriveUartBauds();
    RunKindDerive("MPWM");
    RunKindDerive("PFCP");
    RunKindDerive("WDT");
    AddOptionDefines(0);
    return true;
}

void TableDrivenFamily::RunKindDerive(const std::string& stem)
{
    const TdBlockSpec* block = BlockOf(stem);
    if (block && block->kind->derive)
        block->kind->derive(*this);
}

// Without a main clock an SPI speed cannot be reached: the requested rate is marked negative.
void TableDrivenFamily::DeriveSpiSpeeds()
{
    for (RegImage& spi : Blocks("SPI"))
        if (freq[kMclk] == 0.0 && spi.value[4] > 0)
            spi.value[4] = -spi.value[4];
}

// Baud divisors. A UART clock of 0 (a new TQ4D project divides its UART clock by 0) or a baud
// rate the clock cannot give leaves BDR, BFR and the actual rate at 0, shown as "Error".
void TableDrivenFamily::DeriveUartBauds()
{
    const double mclk = freq[kMclk];
    for (RegImage& uart : Blocks("UART")) {
        const auto baud = static_cast<std::int32_t>(uart.word[11]);
        if (isTQ8D406()) {
            if (desc_.uartClockItem < static_cast<int>(clockItems.size()))
                clockItems[static_cast<std::size_t>(desc_.uartClockItem)].freq = mclk * 0.5;
            if (baud < 0)
                continue;
            const double c = mclk * 0.5 / 16 * 256;
            const double d = (c > 0 && std::isfinite(c) && baud > 0) ? std::trunc(c / baud) : 0.0;
            uart.value[12] = d > 0 ? c / d : 0.0;
            continue;
        }
        if (baud < 0)
            continue;
        const double b = ItemFreq(desc_.uartClockItem) * 0.03125;
        if (!(b > 0) || !std::isfinite(b)) {
            uart.word[8] = 0;
            uart.word[9] = 0;
            uart.value[12] = 0.0;
            continue;
        }
        const double t = std::min(b, std::max(b / 65535.99609375, static_cast<double>(baud)));
        const double r = b / t;  // 1 .. 65535.996
        const double bdr = std::trunc(r);
        const double bfr = std::trunc((r - bdr) * 256);
        uart.word[8] = static_cast<std::uint32_t>(bdr);
        uart.word[9] = static_cast<std::uint32_t>(bfr);
        uart.value[12] = b / (bdr + bfr / 256);
    }
}

double TableDrivenFamily::ItemFreq(int item) const
{
    return item >= 0 && item < static_cast<int>(clockItems.size()) ? clockItems[static_cast<std::size_t>(item)].freq
                                                                   : 0.0;
}

double TableDrivenFamily::WdtCountClock() const
{
    static constexpr double kDividers[8] = {1, 4, 8, 16, 32, 64, 128, 256};
    const Slot* slot = FindSlot("WDT");
    if (!slot || slot->blocks.empty())
        return 0.0;
    const std::uint32_t w2 = slot->blocks[0].word[2];
    const double clk = (w2 & 8u) ? ItemFreq(desc_.wdtClockItem) : freq[kMclk];
    return clk / kDividers[w2 & 7u];
}

// ---- Define list -----------------------------------------------------------------------------

void TableDrivenFamily::AddOptionDefines(int instance)
{
    dev_.defines = classDefine;
    const PropDesc* table = kTdOption[desc_.id].fields;
    const RegImage* block = Block("OPTION", instance);
    if (!table || !block)
        return;
    for (int i = 0; i < 255 && table[i].kind != 0; ++i) {
        if (table[i].id == 0)
            continue;
        const std::uint32_t v = CDev_Parent::HeldValue(*block, table[i]);
        const char* code = v < static_cast<std::uint32_t>(kTableTexts) ? table[i].code[v] : nullptr;
        if (!code || !*code)
            continue;
        if (!dev_.defines.empty())
            dev_.defines += ',';
        dev_.defines += code;
    }
}
