// Every field row of every table of every sample device: what an item takes fits in the bits of
// its field, so that a value the page takes is the value the field keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "EditAcceptance.h"
#include "TableDrivenFixture.h"
#include "frame/FamilyFrame.h"

using namespace tdtest;

namespace {

// The largest value the bits of a field hold; the whole word for a width of 0 or 32.
double FieldHolds(const PropDesc& rec)
{
    return rec.width >= 1 && rec.width <= 31 ? static_cast<double>((std::uint64_t{1} << rec.width) - 1) : 4294967295.0;
}

bool IsIntegerRow(int kind) { return kind == kFieldInt || kind == kFieldIntIrq || kind == kFieldIntGrey; }
bool IsChoiceRow(int kind) { return kind == kFieldChoice || kind == kFieldChoiceIrq || kind == kFieldChoiceGrey; }

// The faults of one table: an integer whose range (its own, min to min + count - 1, and the one
// its name or help states) the field cannot hold, and a choice with more choices than its bits.
void CheckTable(const std::string& where, const PropDesc* table, std::set<std::string>& faults)
{
    std::string group;
    for (const PropDesc* rec = table; rec && rec->kind != kFieldEnd; ++rec) {
        if (rec->kind == kFieldGroup) {
            group = rec->name ? rec->name : "";
            continue;
        }
        const std::string key = where + ": " + group + " / " + (rec->name ? rec->name : "");
        const double holds = FieldHolds(*rec);
        if (IsIntegerRow(rec->kind)) {
            const double top = rec->count == 0 ? 0.0 : static_cast<double>(std::uint64_t{rec->min} + rec->count - 1);
            if (top > holds)
                faults.insert(key + " takes up to " + Sprintf("%.0f", top) + ", its " + std::to_string(rec->width) +
                              " bits hold " + Sprintf("%.0f", holds));
            for (const char* text : {rec->name, rec->help}) {
                const std::optional<StatedRange> stated = StatedRangeOf(text ? text : "");
                if (stated && stated->high > holds)
                    faults.insert(key + " states up to " + stated->highText + ", its bits hold " +
                                  Sprintf("%.0f", holds));
            }
            // A field without a range of its own takes what its item states, within its bits.
            const Takes takes = TakesOfField(*rec);
            if (rec->count == 0 && takes.high > holds)
                faults.insert(key + " takes up to " + Sprintf("%.0f", takes.high) + ", its bits hold " +
                              Sprintf("%.0f", holds));
        } else if (IsChoiceRow(rec->kind)) {
            int choices = 0;
            while (choices < kTableTexts && rec->text[choices] && rec->text[choices][0])
                ++choices;
            if (choices - 1 > holds)
                faults.insert(key + " has " + std::to_string(choices) + " choices, its " + std::to_string(rec->width) +
                              " bits hold " + Sprintf("%.0f", holds + 1));
        }
    }
}

}  // namespace

// A value inside what an item takes that its field cannot hold would be cut to the field's bits
// without a word: the page and the code would show another number than the one typed.
TEST(EveryFamily, EveryFieldHoldsWhatItsItemTakes)
{
    std::set<std::string> faults;
    int tables = 0;
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            dev->BuildPeriList();
            auto& family = dynamic_cast<FamilyFrame&>(*dev);
            const FamilyDesc& desc = family.Desc();
            const std::string device = dev->partName;
            for (const BlockSpec& blocks : desc.blocks)
                if (blocks.kind && blocks.kind->fields) {
                    CheckTable(device + " " + blocks.id, blocks.kind->fields, faults);
                    ++tables;
                }
            const auto page = [&](const FamilyPage& p, const std::string& name, int index) {
                if (p.fields) {
                    CheckTable(device + " " + name, p.fields(family, index), faults);
                    ++tables;
                }
            };
            page(desc.clockPage, "Clock", 0);
            for (const NamedPage& named : desc.pages)
                page(named.page, named.entry, named.index);
        }
    }
    EXPECT_GT(tables, 0);
    for (const std::string& f : faults)
        ADD_FAILURE() << f;
}
