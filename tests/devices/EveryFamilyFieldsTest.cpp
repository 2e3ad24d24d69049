// Every field row of every table of every sample device: what an item takes fits in the bits of
// its field, so that a value the page takes is the value the field keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <set>
#include <string>

#include "EditAcceptance.h"
#include "StatedRange.h"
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

// Every field table of every sample device: each kind's, the Clock page's and each page of the
// family's own.
void EachSampleTable(const std::function<void(const std::string& where, const PropDesc* table)>& visit)
{
    for (const std::string& package : SamplePackages()) {
        for (auto& dev : LoadDevices(package)) {
            dev->BuildPeriList();
            auto& family = dynamic_cast<FamilyFrame&>(*dev);
            const FamilyDesc& desc = family.Desc();
            const std::string device = dev->partName;
            for (const BlockSpec& blocks : desc.blocks)
                if (blocks.kind && blocks.kind->fields)
                    visit(device + " " + blocks.id, blocks.kind->fields);
            const auto page = [&](const FamilyPage& p, const std::string& name, int index) {
                if (p.fields)
                    visit(device + " " + name, p.fields(family, index));
            };
            page(desc.clockPage, "Clock", 0);
            for (const NamedPage& named : desc.pages)
                page(named.page, named.entry, named.index);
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
    EachSampleTable([&](const std::string& where, const PropDesc* table) {
        CheckTable(where, table, faults);
        ++tables;
    });
    EXPECT_GT(tables, 0);
    for (const std::string& f : faults)
        ADD_FAILURE() << f;
}

// What a field takes is data: its name and help are written for the user, and another help or
// a range written into its name changes nothing it takes.
TEST(EveryFamily, WhatAFieldTakesHangsOnNoNameOrHelp)
{
    const auto same = [](const Takes& a, const Takes& b) {
        return a.form == b.form && a.low == b.low && a.high == b.high && a.aboveLow == b.aboveLow &&
               std::string(a.unit ? a.unit : "") == (b.unit ? b.unit : "") && a.magnitude == b.magnitude;
    };
    int rows = 0;
    EachSampleTable([&](const std::string& where, const PropDesc* table) {
        std::string group;
        for (const PropDesc* rec = table; rec && rec->kind != kFieldEnd; ++rec) {
            if (rec->kind == kFieldGroup) {
                group = rec->name ? rec->name : "";
                continue;
            }
            const Takes takes = TakesOfField(*rec);
            const std::string name = rec->name ? rec->name : "";
            for (const auto& [otherName, otherHelp] :
                 {std::pair<std::string, std::string>{name, ""}, {name, "Specifies a value (2 to 3)"},
                  {name, "The range is 0x0002 to 0x0003."}, {name + " (2~3)", rec->help ? rec->help : ""},
                  {name + " (0 to 16MHz)", "Specifies external clock frequency : 4 ~ 16MHz"}}) {
                PropDesc other = *rec;
                other.name = otherName.c_str();
                other.help = otherHelp.c_str();
                EXPECT_TRUE(same(TakesOfField(other), takes))
                    << where << ": " << group << " / " << name << " as \"" << otherName << "\", \"" << otherHelp << "\"";
            }
            ++rows;
        }
    });
    EXPECT_GT(rows, 0);
}
