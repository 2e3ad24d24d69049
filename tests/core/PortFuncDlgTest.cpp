// The pin-function dialog's model: caption, list, initial selection and what OK and Cancel
// leave in the pin.
#include <gtest/gtest.h>

#include "CDev_Parent.h"
#include "CPortFunc_Dlg.h"
#include "TestSupport.h"

namespace {

class PortFuncDlgTest : public ::testing::Test {
protected:
    // Pin 5 has three names with the second chosen, pin 6 has two with none chosen, pin 7 has a
    // single name, and pin 8 has a double slash between its names.
    void SetUp() override
    {
        ASSERT_TRUE(dev.SetPackage("TQTEST", "LQFP", 48));
        dev.Pin(5)->names = "PA0/TXD0/AN0";
        dev.Pin(5)->func = 1;
        dev.Pin(6)->names = "PA1/RXD0";
        dev.Pin(7)->names = "VDD";
        dev.Pin(8)->names = "PA2//SDA0";
        dev.Pin(8)->func = 1;
    }

    HeadlessContext context;
    CDev_Parent dev;
};

TEST_F(PortFuncDlgTest, OpensWithTheNamesAndTheSelectedFunction)
{
    CPortFunc_Dlg dlg(&dev, 5, 300, 200);
    EXPECT_TRUE(dlg.OnInitDialog());
    EXPECT_EQ(dlg.caption, "Pin5 : PA0/TXD0/AN0");
    EXPECT_EQ(dlg.functions, (std::vector<std::string>{"PA0", "TXD0", "AN0"}));
    EXPECT_EQ(dlg.selection, 1);
    EXPECT_EQ(dlg.x, 300);
    EXPECT_EQ(dlg.y, 200);
}

// The selection is the stored index if it lies within the names. A lone name is selected even with
// func at -1, and anything else gives -1, which means no selection.
TEST_F(PortFuncDlgTest, InitialSelection)
{
    struct Case {
        const char* what;
        int pin;
        int func;
        int selection;
        std::vector<std::string> functions;
    };
    const Case cases[] = {
        {"several names, none chosen", 6, -1, -1, {"PA1", "RXD0"}},
        {"several names, second chosen", 6, 1, 1, {"PA1", "RXD0"}},
        {"index beyond the names", 6, 5, -1, {"PA1", "RXD0"}},
        {"single name counts as chosen", 7, -1, 0, {"VDD"}},
        {"a run of slashes is one separator", 8, 1, 1, {"PA2", "SDA0"}},
        {"pin 0 is outside the package", 0, 0, -1, {}},
        {"pin 49 is outside the package", 49, 0, -1, {}},
    };
    for (const Case& c : cases) {
        // Pins 0 and 49 have no record to prepare, so the null check skips them and the dialog
        // must still open with an empty list.
        if (pinStruct* pin = dev.Pin(c.pin))
            pin->func = c.func;
        CPortFunc_Dlg dlg(&dev, c.pin, 0, 0);
        dlg.OnInitDialog();
        EXPECT_EQ(dlg.selection, c.selection) << c.what;
        EXPECT_EQ(dlg.functions, c.functions) << c.what;
    }
}

// Select changes the dialog's own state, and OnOK copies it into the pin. Cancelling, as in the
// next test, leaves the record alone.
TEST_F(PortFuncDlgTest, OkStoresTheChosenFunction)
{
    CPortFunc_Dlg dlg(&dev, 5, 0, 0);
    dlg.OnInitDialog();
    dlg.Select(2);
    dlg.OnOK();
    EXPECT_EQ(dlg.result, CPortFunc_Dlg::IDOK);
    EXPECT_EQ(dev.Pin(5)->func, 2);
    EXPECT_EQ(dev.GetPinSelFunc(5), "AN0");
}

TEST_F(PortFuncDlgTest, CancelLeavesThePinAsItWas)
{
    CPortFunc_Dlg dlg(&dev, 5, 0, 0);
    dlg.OnInitDialog();
    dlg.Select(0);
    dlg.OnCancel();
    EXPECT_EQ(dlg.result, CPortFunc_Dlg::IDCANCEL);
    EXPECT_EQ(dev.Pin(5)->func, 1);
}

TEST_F(PortFuncDlgTest, OkWithoutAChoiceKeepsNoneSelected)
{
    CPortFunc_Dlg dlg(&dev, 6, 0, 0);
    dlg.OnInitDialog();
    ASSERT_EQ(dlg.selection, -1);
    dlg.OnOK();
    EXPECT_EQ(dev.Pin(6)->func, -1);
}

// The list has the indexes 0 to 2, so 3 is the first one outside. It clears the selection, and OK
// then replaces the stored 1 with -1.
TEST_F(PortFuncDlgTest, ChoiceOutsideTheListSelectsNothing)
{
    CPortFunc_Dlg dlg(&dev, 5, 0, 0);
    dlg.OnInitDialog();
    dlg.Select(3);
    EXPECT_EQ(dlg.selection, -1);
    dlg.OnOK();
    EXPECT_EQ(dev.Pin(5)->func, -1);
}

TEST_F(PortFuncDlgTest, PinOutsideThePackageIsNeverTouched)
{
    // A copy of all the records, so the loop at the end can notice a write to a wrong pin.
    const std::vector<pinStruct> before = dev.pins;
    CPortFunc_Dlg dlg(&dev, 49, 0, 0);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.caption, "Pin49 : ");
    dlg.OnOK();
    EXPECT_EQ(dlg.result, CPortFunc_Dlg::IDOK);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(dev.pins[i].func, before[i].func) << "pin " << i + 1;
}

// "Pin48 : " takes 8 characters, which leaves room for 123 characters of the names.
TEST_F(PortFuncDlgTest, CaptionIsCutAt131Characters)
{
    const std::string names = "PA3/" + std::string(kMaxPinText - 4, 'X');
    dev.Pin(48)->names = names;
    CPortFunc_Dlg dlg(&dev, 48, 0, 0);
    dlg.OnInitDialog();
    const std::string full = "Pin48 : " + names;
    // Makes sure the text really is too long; otherwise the comparison below would pass without
    // any cut.
    ASSERT_GT(full.size(), 131u);
    EXPECT_EQ(dlg.caption, full.substr(0, 131));
}

// The coordinates are stored as given, with no clamping to the screen.
TEST_F(PortFuncDlgTest, PlacedWhereAskedEvenOffTheScreen)
{
    CPortFunc_Dlg dlg(&dev, 5, 5000, -40);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.x, 5000);
    EXPECT_EQ(dlg.y, -40);
}

} // namespace
