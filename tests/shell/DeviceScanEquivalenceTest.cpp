// The scan reads only device lines and leaves pin lines to each device's first use. What the
// registry holds and what the scan says must be what a line-by-line reading gives: a reference
// reader here takes every piece in turn, as the scan used to, and makes each device whole at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "AppContext.h"
#include "CDev_Parent.h"
#include "DeviceDatabase.h"
#include "FamilyFactory.h"
#include "PackageText.h"
#include "TestSupport.h"
#include "TextUtil.h"

namespace {

// One device as the registry shows it, pins included.
std::string Describe(CDev_Parent& d)
{
    std::string out = Sprintf("%s|%s|%s|%d|%d|%d|%s\n", d.family, d.partName, d.packageType, d.pinCount,
                              d.pinsTopBottom, d.pinsLeftRight, d.devFolder);
    for (int n = 1; n <= d.pinCount; ++n)
        if (const pinStruct* p = d.Pin(n))
            out += Sprintf("  %d %d %d %d %d %d %s\n", n, p->side, p->pos, p->func, p->caps, p->attr, p->names);
    return out;
}

// The reference: every piece in turn; a device line makes the device and lays out its pins, a
// pin line names its pin and sets its capabilities then and there. What a device line shows
// (on `told`) is followed by its line in the list.
std::vector<std::unique_ptr<CDev_Parent>> ReadLineByLine(const std::string& folder, const std::string& text,
                                                         HeadlessContext& told)
{
    std::vector<std::unique_ptr<CDev_Parent>> devices;
    bool faulty = false;
    std::size_t shownBefore = told.messages.shown.size();
    const auto nameTheLine = [&](std::size_t start) {
        const auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(start), '\n') + 1;
        for (std::size_t i = shownBefore; i < told.messages.shown.size(); ++i) {
            std::string& shown = told.messages.shown[i].text;
            while (!shown.empty() && (shown.back() == '\n' || shown.back() == ' '))
                shown.pop_back();
            shown += "\nLine " + std::to_string(line) + " of '" + folder + "/Package.txt'.";
        }
        shownBefore = told.messages.shown.size();
    };
    const auto deviceLine = [&](const PackageWords& w) {
        const std::string family(w.word[0].substr(1));
        CDev_Parent* made = MakeFamilyDevice(family);
        if (!made)
            ShowMessage(Sprintf("unknown device : %s", family), MsgIcon::Stop);
        devices.emplace_back(made);
        if (!made)
            return;
        made->family = family;
        made->devFolder = folder;
        if (w.count < 3)
            return;
        const std::string part = Truncate(w.word[1], 31);
        if (w.word[2][0] < '0' || w.word[2][0] > '9') {
            ShowMessage(Sprintf("pin count error !\n%s pin string = %s", part, std::string(w.word[2])), MsgIcon::Stop);
            faulty = true;
        }
        if (w.count < 4 || faulty)
            return;
        made->SetPackage(part, Truncate(w.word[3], 31), PackageNumber(w.word[2]));
        made->Pin(1);  // laid out now
    };
    ForEachPackagePiece(text, 0, text.size(), [&](std::string_view piece, std::size_t start, std::size_t) {
        const PackageWords w = SplitPackageWords(piece);
        if (w.count == 0)
            return;
        if (w.word[0][0] == '*') {
            deviceLine(w);
            nameTheLine(start);
        } else if (w.word[0][0] >= '0' && w.word[0][0] <= '9' && !devices.empty() && devices.back() && w.count >= 2) {
            CDev_Parent& d = *devices.back();
            const int n = PackageNumber(w.word[0]);
            if (pinStruct* p = d.Pin(n))
                p->names = Truncate(w.word[1], kMaxPinText);
            d.InitPinCaps(n);
        }
    });
    std::erase(devices, nullptr);
    return devices;
}

struct Database {
    TempDir dir;
    std::vector<std::pair<std::string, std::string>> folders;  // folder, Package.txt text

    void Add(const std::string& name, const std::string& text)
    {
        const std::string folder = dir / ("DevInfo/" + name);
        std::filesystem::create_directories(folder);
        WriteFileBytes(folder + "/Package.txt", text);
        folders.emplace_back(folder, text);
    }
};

// The registry's devices, described; the scan's messages in `messages`.
std::vector<std::string> ExpectSameAsLineByLine(Database& db, std::vector<std::string>& messages)
{
    HeadlessContext scanned;
    EXPECT_TRUE(LoadDeviceInfoFrom(db.dir.path()));
    std::vector<std::string> registry;
    for (int i = 0; i < g_nDevices; ++i)
        registry.push_back(Describe(*g_pDevices[i]));
    const std::vector<std::string> scanMessages = scanned.messageTexts();
    FreeDeviceRegistry();

    HeadlessContext reference;
    std::vector<std::string> expected;
    for (const auto& [folder, text] : db.folders)
        for (auto& d : ReadLineByLine(folder, text, reference))
            expected.push_back(Describe(*d));
    EXPECT_EQ(registry.size(), expected.size());
    for (std::size_t i = 0; i < expected.size() && i < registry.size(); ++i)
        EXPECT_EQ(registry[i], expected[i]) << "device " << i;
    // The scan shows its first message and gathers the rest into one.
    std::vector<std::string> told = reference.messageTexts();
    if (told.size() > 1) {
        const std::size_t more = told.size() - 1;
        std::string rest = "The device database has " + std::to_string(more) +
                           (more == 1 ? " more problem:" : more <= 10 ? " more problems:" : " more problems; the first ones:");
        for (std::size_t i = 1; i < told.size() && i <= 10; ++i) {
            std::string line = told[i];
            while (!line.empty() && (line.back() == '\n' || line.back() == ' '))
                line.pop_back();
            std::replace(line.begin(), line.end(), '\n', ' ');
            rest += "\n" + line;
        }
        if (told.size() > 11)
            rest += "\n...";
        told = {told[0], rest};
    }
    EXPECT_EQ(scanMessages, told);
    messages = scanMessages;
    return registry;
}

}  // namespace

TEST(DeviceScanEquivalence, TheSampleDatabase)
{
    Database db;
    for (const auto& entry : std::filesystem::directory_iterator(SampleDevInfoDir())) {
        if (!entry.is_directory())
            continue;
        db.Add(entry.path().filename().string(), ReadFileBytes(entry.path().string() + "/Package.txt"));
    }
    std::sort(db.folders.begin(), db.folders.end(), [](const auto& a, const auto& b) {
        return LowerAscii(a.first) < LowerAscii(b.first);
    });
    std::vector<std::string> messages;
    EXPECT_GE(ExpectSameAsLineByLine(db, messages).size(), db.folders.size());
    EXPECT_TRUE(messages.empty());
}

TEST(DeviceScanEquivalence, EdgeCasesOfTheListFormat)
{
    using namespace std::string_literals;
    const std::string longComment = "; " + std::string(600, 'x') + " *TQ8D40x HIDDEN 64 LQFP\n";
    const std::string longPin = "3 PA1/" + std::string(700, 'B') + "\n";
    // A '*' that starts the second 511-character piece of a long line counts as a device line.
    const std::string pieceDevice = std::string(511, ' ') + "*TQ4D20x PIECE 48 LQFP\n";
    Database db;
    db.Add("dev_a",
           "7 PA0/BEFORE-ANY-DEVICE\n"
           "*TQ8D40x TQ8D406 64 LQFP\r\n"
           "1 PA0/TXD0\r\n"
           "2 PA1/RXD0\n"
           "2 PA1/SECOND/NAME\n"  // a pin named twice: the second wins, capabilities add up
           "99 PZ9/OUTSIDE\n"     // beyond the package
           "; *TQ4D20x NOT-A-DEVICE 48 LQFP\n" +
               longComment + longPin +
               "  ,\t*TQ4D25x LEADING 48 LQFP\n"
               "4 PC12/XIN\n"
               "*NOFAMILY X 48 LQFP\n"
               "5 PB0\n"
               "*TQ4D35x BADCOUNT x48 LQFP\n"
               "6 PB1\n" +
               pieceDevice +
               "1 PC0\n"
               "*TQ6B50x NOPACKAGE 48\n"
               "1 PD0\n"
               "*TQ6N50x BADTYPE 48 BGA\n"
               "1 PE0\n"
               "*TQ8B80x NUL 44 QFP\n" +
               "1 PA0\0/HIDDEN\n"s +                     // the names end at the NUL
               "*TQ6B60x HIDDEN-BY-NUL\0 44 QFP\n"s +     // a device with a part and no package
               "*TZ73Dx072 LAST 20 TSSOP\n"
               "20 PA7/LASTPIN");  // no line end
    db.Add("dev_b", "*tq6e55x LOWER 32 qfn\n1 PA0\n2 PA1/T10O\n*TQ6N50x BADTYPE 48 BGA\n");
    std::vector<std::string> messages;
    const std::vector<std::string> registry = ExpectSameAsLineByLine(db, messages);
    EXPECT_EQ(registry.size(), 11u);
    // After a pin-count error the rest of the list lays out no package, BADTYPE's included. Each
    // names its list and its line.
    const std::string a = db.dir / "DevInfo/dev_a/Package.txt", b = db.dir / "DevInfo/dev_b/Package.txt";
    EXPECT_EQ(messages, (std::vector<std::string>{"unknown device : NOFAMILY\nLine 12 of '" + a + "'.",
                                                  "The device database has 2 more problems:\n"
                                                  "pin count error ! BADCOUNT pin string = x48 Line 14 of '" + a + "'.\n"
                                                  "Undefiened package type found. BADTYPE - 48 BGA Line 4 of '" + b +
                                                      "'."}));
}

TEST(DeviceScanEquivalence, DeviceLinesFoundByTheirStarAreThePiecesThatBeginWithOne)
{
    std::mt19937 random(7);
    const std::string alphabet = std::string("*\n\r\t ,ab19") + '\0';
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 1500);
        for (int i = 0; i < length; ++i)
            text += random() % 40 == 0 ? std::string(400, ' ') : std::string(1, alphabet[random() % alphabet.size()]);
        std::vector<std::string> byPiece, byStar;
        ForEachPackagePiece(text, 0, text.size(), [&](std::string_view piece, std::size_t start, std::size_t next) {
            const PackageWords w = SplitPackageWords(piece);
            if (w.count > 0 && w.word[0][0] == '*')
                byPiece.push_back(Sprintf("%d-%d:%s", start, next, std::string(piece)));
        });
        ForEachDevicePiece(text, [&](std::string_view piece, std::size_t start, std::size_t next) {
            byStar.push_back(Sprintf("%d-%d:%s", start, next, std::string(piece)));
        });
        ASSERT_EQ(byStar, byPiece) << "round " << round;
    }
}

TEST(DeviceScan, AScannedDeviceMakesItsPinsOnlyWhenUsed)
{
    HeadlessContext ctx;
    Database db;
    db.Add("dev_a", "*TQ8D40x TQ8D406 64 LQFP\n1 PA0/TXD0\n");
    ASSERT_TRUE(LoadDeviceInfoFrom(db.dir.path()));
    ASSERT_EQ(g_nDevices, 1);
    CDev_Parent& dev = *g_pDevices[0];
    EXPECT_TRUE(dev.pins.Deferred());
    EXPECT_EQ(dev.pinsLeftRight, 16);  // the package's shape is known at once
    EXPECT_EQ(dev.GetPinFunc(1, 1), "TXD0");
    EXPECT_FALSE(dev.pins.Deferred());
    EXPECT_EQ(dev.pins.size(), 64u);
    FreeDeviceRegistry();
}
