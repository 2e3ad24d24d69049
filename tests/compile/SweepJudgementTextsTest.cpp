// The judgement of texts typed into number items on hand-written cases: the range read from the
// item's refusal, the texts tried, and each text's fate as a user would judge it.
#include <gtest/gtest.h>

#include "SweepJudgementTexts.h"
#include "TextUtil.h"

namespace {

// Checks the range parser, the choice of texts and the final verdict against tables of
// hand-written messages and outcomes. Described flattens a parsed range into a short string, so a
// table row can state form and ends in one literal and a mismatch prints readably. The second test
// parses a refusal and feeds the range to TextsToTry, and the third runs whole trials through
// TextFault, which parses the refusal again by itself.
std::string Described(const std::optional<TakenRange>& r)
{
    if (!r)
        return "none";
    // Indexed by the enum's value, so the order must follow Whole, Fraction, Hex, WholeOrHex; a
    // form added to the enum needs its word here.
    static const char* const kForms[] = {"whole", "number", "hex", "whole or 0x"};
    std::string text = kForms[static_cast<int>(r->form)];
    if (r->notZero)
        text += " not 0";
    // Ends are printed in decimal whatever the form, so a hexadecimal 7F appears as 127. An end
    // the range lacks leaves no words.
    if (r->low)
        text += Sprintf(r->aboveLow ? " above %g" : " from %g", *r->low);
    if (r->high)
        text += Sprintf(" to %g", *r->high);
    return text;
}

// Each message is parsed for its own item, and the rows expecting "none" pin down what must not be
// read as a range.
TEST(SweepTexts, TheRangeIsTheOneTheRefusalNames)
{
    struct Case {
        const char* item;
        const char* message;
        const char* range;
    };
    // The "none" rows each break one rule: no bound at all, other wording than "takes", another
    // item's name in front, a digit outside hexadecimal, and a missing final point. The "Count"
    // row shows that a reason after the colon is passed over.
    const Case cases[] = {
        {"divisor(1~64)", "divisor(1~64) takes a whole number from 1 to 64.", "whole from 1 to 64"},
        {"XIN (MHz)", "XIN (MHz) takes a number above 0 up to 16MHz.", "number above 0 to 16"},
        {"Freq. (kHz)", "Freq. (kHz) takes a number above 0.", "number above 0"},
        {"Duty UH(%)", "Duty UH(%) takes a number from 0 to 100%.", "number from 0 to 100"},
        {"Sec", "Sec takes a hexadecimal number from 0 to 7F.", "hex from 0 to 127"},
        {"Hour", "Hour takes a hexadecimal number from 0 to 3F.", "hex from 0 to 63"},
        {"Trigger time (ms)", "Trigger time (ms) takes a number other than 0.", "number not 0"},
        {"PRS", "PRS takes a whole number of 1 or more.", "whole from 1"},
        {"Value", "Value takes a whole number up to 4095.", "whole to 4095"},
        {"Count", "Count takes a whole number from 2 to 4096: what the period holds.", "whole from 2 to 4096"},
        {"Offset", "Offset takes a number from -1.5 to 1.5.", "number from -1.5 to 1.5"},
        {"DAC_DR", "DAC_DR takes a whole number (or 0x and hexadecimal digits) from 0 to 65535.",
         "whole or 0x from 0 to 65535"},
        // No range named.
        {"PCLK divisor", "PCLK divisor takes a number.", "none"},
        {"Clock divisor", "Clock divisor must be a number from 1 to 64.", "none"},
        {"PRS", "divisor takes a whole number from 1 to 64.", "none"},
        {"Sec", "Sec takes a hexadecimal number from 0 to 7G.", "none"},
        {"XIN (MHz)", "XIN (MHz) takes a number from 4 to 16MHz", "none"},
    };
    // The message is added to the failure output because many rows share one expectation.
    for (const Case& c : cases)
        EXPECT_EQ(Described(RangeOfRefusal(c.item, c.message)), c.range) << c.message;
}

TEST(SweepTexts, TheTextsGoOnePastEachEndOfTheRange)
{
    // Dereferences the parsed range unchecked, so the messages given here must name a range.
    const auto past = [](const char* item, const char* message) {
        std::vector<std::string> texts = TextsToTry(*RangeOfRefusal(item, message));
        // Drops the nine fixed texts, leaving those derived from the range. A text already among
        // the nine is not added again and so would not show up here.
        return std::vector<std::string>(texts.begin() + 9, texts.end());
    };
    // 1 - 1 gives "0" and 64 + 1 gives "65".
    EXPECT_EQ(past("divisor(1~64)", "divisor(1~64) takes a whole number from 1 to 64."),
              (std::vector<std::string>{"0", "65"}));
    // A low end of 0 adds nothing, since hexadecimal is written unsigned and -1 has no such form;
    // 7F + 1 is 80.
    EXPECT_EQ(past("Sec", "Sec takes a hexadecimal number from 0 to 7F."), std::vector<std::string>{"80"});
    // With a low end of 2 there is room below, so "1" is added, and FFFF + 1 carries into a fifth
    // digit.
    EXPECT_EQ(past("Sec", "Sec takes a hexadecimal number from 2 to FFFF."), (std::vector<std::string>{"1", "10000"}));
    // The low end is excluded by "above", so 0 itself is the text to refuse, not -1.
    EXPECT_EQ(past("XIN (MHz)", "XIN (MHz) takes a number above 0 up to 16MHz."), (std::vector<std::string>{"0", "17"}));
    // There is no high end, so the forbidden 0 is the only text added.
    EXPECT_EQ(past("Trigger time (ms)", "Trigger time (ms) takes a number other than 0."), std::vector<std::string>{"0"});
    // Guards the number format: six significant digits would write the upper text as "1e+06".
    EXPECT_EQ(past("Baudrate", "Baudrate takes a whole number from 1 to 999999."),
              (std::vector<std::string>{"0", "1000000"}));
}

// Each row gives the text typed, what the item showed before and after, and the boxes shown; the
// verdict must be a fault exactly where the row says so.
TEST(SweepTexts, EachTextIsTakenWholeOrRefusedWithTheItemsRange)
{
    // These strings serve twice: TextFault reads the range from them, and the rows use them as the
    // box an item is expected to show.
    const std::string divisor = "divisor(1~64) takes a whole number from 1 to 64.";
    const std::string sec = "Sec takes a hexadecimal number from 0 to 7F.";
    const std::string xin = "XIN (MHz) takes a number above 0 up to 16MHz.";
    const std::string period = "Period (ms) takes a number above 0.";
    const std::string trigger = "Trigger time (ms) takes a number other than 0.";
    const std::string dac = "DAC_DR takes a whole number (or 0x and hexadecimal digits) from 0 to 65535.";
    struct Case {
        const char* item;
        const char* text;
        const char* before;
        const char* after;
        // The message that names the item's range, given even in rows where no box appeared.
        std::string refusal;
        std::vector<std::string> messages;  // the boxes the edit showed
        // True where the outcome is right, whether the text was taken or refused.
        bool fine;
        // Rows that leave out this and the next member get an empty Output pane and a time of the
        // page's own mode.
        std::vector<std::string> output = {};
        bool otherMode = false;
    };
    // Stands for an edit that showed no box, which TextFault treats as the text having been taken.
    const std::vector<std::string> none;
    // Many texts appear in pairs, one outcome right and one wrong. The same text can differ by
    // item: "1e3" is 1000 for the divisor, outside 64, and 1E3 or 483 for Sec, outside 127. In the
    // Period rows 1000 held to 65.535 passes only when the Output line names 1000; a line naming 1
    // is about another number.
    const Case cases[] = {
        // A register a page shows in hexadecimal that takes a whole number or one after "0x".
        {"DAC_DR", "0x10", "0x0800", "0x0010", dac, none, true},
        {"DAC_DR", "16", "0x0800", "0x0010", dac, none, true},
        {"DAC_DR", "FFG", "0x0800", "0x0800", dac, {dac}, true},
        {"DAC_DR", "FF", "0x0800", "0x00FF", dac, none, false},  // no "0x": a decimal, and none
        {"DAC_DR", "65536", "0x0800", "0x0000", dac, none, false},  // beyond the range, cut
        {"divisor(1~64)", "1.5", "4", "4", divisor, {divisor}, true},
        {"divisor(1~64)", "1.5", "4", "1", divisor, none, false},  // its start taken
        {"divisor(1~64)", "1e3", "4", "4", divisor, {divisor}, true},
        {"divisor(1~64)", "1e3", "4", "1", divisor, none, false},
        {"divisor(1~64)", "1e1", "4", "10", divisor, none, true},
        {"divisor(1~64)", "1e1", "4", "4", divisor, {divisor}, false},  // 10 lies inside
        {"divisor(1~64)", " 7 ", "4", "7", divisor, none, true},
        {"divisor(1~64)", " 7 ", "4", "4", divisor, {divisor}, false},
        {"divisor(1~64)", "5.0", "4", "5", divisor, none, true},
        {"divisor(1~64)", "5.0", "4", "4", divisor, {divisor}, false},
        {"divisor(1~64)", "0x10", "4", "4", divisor, {divisor}, true},
        {"divisor(1~64)", "0x10", "4", "16", divisor, none, false},
        {"divisor(1~64)", "-1", "4", "4", divisor, {divisor}, true},
        {"divisor(1~64)", "", "4", "4", divisor, {divisor}, true},
        {"divisor(1~64)", "65", "4", "65", divisor, none, false},
        {"divisor(1~64)", "0", "4", "0", divisor, none, false},
        {"divisor(1~64)", "12abc", "4", "12", divisor, {divisor}, false},  // refused, and changed all the same
        {"divisor(1~64)", "12abc", "4", "4", divisor, {"divisor(1~64) takes a number."}, false},  // another message
        {"divisor(1~64)", "12abc", "4", "4", divisor, none, false},  // kept without a word
        {"Sec", "0x10", "00", "10", sec, none, true},
        {"Sec", "0x10", "00", "0x0010", sec, none, true},
        {"Sec", "0x10", "00", "00", sec, {sec}, false},  // 10 lies inside
        {"Sec", "12abc", "00", "00", sec, {sec}, true},
        {"Sec", "1e3", "00", "00", sec, {sec}, true},      // 1E3 lies outside
        {"Sec", "-1", "00", "FF", sec, none, false},       // all ones
        {"Sec", "5.0", "00", "00", sec, {sec}, true},
        {"Sec", " 7 ", "00", "07", sec, none, true},
        {"Sec", "80", "00", "00", sec, {sec}, true},
        {"XIN (MHz)", "1.5", "8.000", "1.500", xin, none, true},
        {"XIN (MHz)", "1.5", "8.000", "2.000", xin, none, false},
        {"XIN (MHz)", "0", "8.000", "0.000", xin, none, false},
        {"XIN (MHz)", "17", "8.000", "8.000", xin, {xin}, true},
        // A time shows what the code gets: within its tolerance, or told with the number typed.
        {"Period (ms)", "1e3", "1.638", "1000.000", period, none, true},
        {"Period (ms)", "1e3", "1.638", "65.535", period, none, true,
         {"TIMER10 : Period (ms) 1000 is held to 65.535 (-93.4 %), set a larger PCLK divisor"}},
        {"Period (ms)", "1e3", "1.638", "65.535", period, none, false},
        {"Period (ms)", "1e3", "1.638", "1.000", period, none, false,
         {"TIMER10 : Period (ms) 1 is held to 1.000 (+0.0 %), the nearest it gives"}},
        {"Period (ms)", "1e3", "1.638", "332.435", period, none, true, {}, true},  // a time of another mode
        {"Trigger time (ms)", "-1", "0.500", "1.000", trigger, none, false},        // taken as its magnitude
        {"Trigger time (ms)", "-1", "0.500", "-1.000", trigger, none, true},
    };
    for (const Case& c : cases) {
        // Filled by position, so the order must follow TextTrial's members. The code text is empty
        // and synchronous keeps its default of false.
        const TextTrial trial{"TIMER10", "", c.item, c.text, c.before, c.after, c.messages, c.output, "", c.otherMode};
        const std::string why = TextFault(trial, c.refusal);
        // Only the presence of a fault is compared, not its wording; the wording is printed when a
        // row fails.
        EXPECT_EQ(why.empty(), c.fine) << c.item << " \"" << c.text << "\" -> " << c.after << ": " << why;
    }
}

}  // namespace
