// The headless platform: scripted message boxes, the recording drawing context, the clock
// view's controls and the profile, as the tests of the device code rely on them.
#include <gtest/gtest.h>

#include "headless/Headless.h"

// Checks the headless classes through the same calls that device code makes, then looks at what
// they recorded. A yes/no box takes its answer from a matching rule, else from the front of the
// queue, else from the default, while an OK box uses none of these. Each test builds its own
// objects, so no script or recording carries over.
TEST(HeadlessMessageBox, AnswersYesNoBoxesFromRulesThenTheQueueThenTheDefault)
{
    HeadlessMessageBox box;
    // A rule is not used up: it answers both "Found" boxes below, and neither takes an answer from
    // the queue.
    box.answerWhen("Found '", MsgAnswer::Yes);
    box.answers = {MsgAnswer::Yes, MsgAnswer::No};
    box.defaultYesNo = MsgAnswer::No;

    EXPECT_EQ(box.show("Copy output", MsgIcon::None, MsgButtons::Ok), MsgAnswer::Ok);
    EXPECT_EQ(box.show("Found 'a.c' in your target folder.\nOverwrite it ? (Y/N)", MsgIcon::None, MsgButtons::YesNo),
              MsgAnswer::Yes);
    // No rule matches, so this takes the queued Yes; the "Completed" box later takes the queued
    // No.
    EXPECT_EQ(box.show("Project file exist.\nOver write this ? (Y/N)", MsgIcon::None, MsgButtons::YesNo),
              MsgAnswer::Yes);
    EXPECT_EQ(box.show("Found 'b.c' in your target folder.\nOverwrite it ? (Y/N)", MsgIcon::None, MsgButtons::YesNo),
              MsgAnswer::Yes);
    EXPECT_EQ(box.show("Completed Code Generation.\nDo you wish to open the target folder?", MsgIcon::Information,
                       MsgButtons::YesNo),
              MsgAnswer::No);
    // The queue is empty by now, so this No is the default.
    EXPECT_EQ(box.show("Target Folder already exist!\nDo you want to overwrite?", MsgIcon::None, MsgButtons::YesNo),
              MsgAnswer::No);
    EXPECT_TRUE(box.answers.empty());

    // The OK box is recorded too, which makes six; index 4 is the "Completed" box.
    ASSERT_EQ(box.shown.size(), 6u);
    EXPECT_EQ(box.shown[4].icon, MsgIcon::Information);
    EXPECT_EQ(box.shown[4].buttons, MsgButtons::YesNo);
    EXPECT_EQ(box.shown[4].answer, MsgAnswer::No);
    EXPECT_EQ(box.texts().front(), "Copy output");
    EXPECT_EQ(box.texts().size(), 6u);
}

TEST(HeadlessMessageBox, OkBoxesLeaveTheScriptAlone)
{
    HeadlessMessageBox box;
    box.answers = {MsgAnswer::Yes};
    box.show("Could not make target folder.\n/x", MsgIcon::Stop, MsgButtons::Ok);
    // The queued Yes is still there after the OK box and goes to the next yes/no box.
    EXPECT_EQ(box.answers.size(), 1u);
    EXPECT_EQ(box.show("Overwrite?", MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::Yes);
}

TEST(RecordingDrawContext, RecordsEveryCallAndKeepsState)
{
    RecordingDrawContext dc;
    const Font font{"Courier New", 12, 6, 900};
    dc.setFont(font);
    dc.setTextAlign(TextAlign::Right);
    dc.setBkTransparent();
    dc.setTextColour({255, 0, 0});
    dc.fillRect({1, 2, 18, 19}, {0, 255, 0});
    dc.setPen({2, {0, 0, 0}});
    dc.moveTo(5, 6);
    dc.lineTo(7, 8);
    dc.rectangle(0, 0, 10, 10);
    dc.textOut(3, 4, "PA0");
    dc.drawBitmap(327, 157, 500, {255, 255, 255});

    const std::vector<std::string> expected = {
        "setFont Courier New 12 6 900",
        "setTextAlign right",
        "setBkTransparent",
        "setTextColour 255,0,0",
        "fillRect 1 2 18 19 0,255,0",
        "setPen 2 0,0,0",
        "moveTo 5 6",
        "lineTo 7 8",
        "rectangle 0 0 10 10",
        "textOut 3 4 PA0",
        "drawBitmap 327 157 500 255,255,255",
    };
    EXPECT_EQ(dc.calls, expected);
    EXPECT_EQ(dc.font(), font);
    EXPECT_EQ(dc.pen(), (Pen{2, {0, 0, 0}}));
    // The rectangle, text and bitmap drawn after the last line have not moved the current
    // position.
    EXPECT_EQ(dc.currentPosition(), (Point{7, 8}));
    // The size comes from the font's numbers, not from real glyphs: four characters of width 6
    // make 24, and the height is 12.
    EXPECT_EQ(dc.textExtent("PA10"), (Size{24, 12}));
    dc.setFont({});
    EXPECT_EQ(dc.textExtent("/"), (Size{8, 16})) << "default metrics";
}

TEST(HeadlessClockView, ControlsAreFoundByIdAndFailedOnesAreMissing)
{
    HeadlessClockView view;
    // Set before the controls are created, as it is the creation of this id that has to fail.
    view.failIds = {2003};
    EXPECT_TRUE(view.createCombo(2000, {10, 20, 110, 220}));
    EXPECT_TRUE(view.createEdit(2001, {0, 0, 80, 20}, EditCentred | EditDisabled, "8.000"));
    EXPECT_FALSE(view.createCombo(2003, {0, 0, 1, 1}));

    IComboControl* combo = view.combo(2000);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(view.combos[2000]->rect, (Rect{10, 20, 110, 220}));
    combo->add("HSI");
    combo->add("HSE");
    combo->setSelection(1);
    EXPECT_EQ(combo->selection(), 1);
    EXPECT_EQ(combo->text(1), "HSE");
    // With two entries the valid indexes are 0 and 1, so 2 is one past the end.
    combo->setSelection(2);
    EXPECT_EQ(combo->selection(), -1) << "a value with no entry selects nothing";
    // Selects an entry first; otherwise the -1 after clear() could be left over from the step
    // before.
    combo->setSelection(0);
    combo->clear();
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(combo->selection(), -1);

    IEditControl* edit = view.edit(2001);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "8.000");
    // The EditDisabled flag takes effect at creation, and enable(true) below lifts it.
    EXPECT_FALSE(view.edits[2001]->enabled);
    edit->enable(true);
    edit->setText("16");
    EXPECT_EQ(edit->text(), "16");
    EXPECT_TRUE(view.edits[2001]->enabled);

    // A control that failed to be created is not found afterwards, so callers have to expect null.
    EXPECT_EQ(view.combo(2003), nullptr);
    EXPECT_EQ(view.combo(2001), nullptr) << "an edit is not a combo";
    EXPECT_EQ(view.edit(2000), nullptr);
    view.invalidate();
    EXPECT_EQ(view.invalidations, 1);
}

TEST(HeadlessProfile, ValuesWithFallbacks)
{
    HeadlessProfile profile;
    // Nothing is stored yet, so the fallback comes back; after setInt the stored 207 wins over the
    // same fallback.
    EXPECT_EQ(profile.getInt("ApplicationLook", 219), 219);
    profile.setInt("ApplicationLook", 207);
    EXPECT_EQ(profile.getInt("ApplicationLook", 219), 207);
    profile.setString("Look", "blue");
    EXPECT_EQ(profile.getInt("Look", 5), 5) << "a text that is no number gives the fallback";
    EXPECT_EQ(profile.getString("Look", ""), "blue");
    EXPECT_EQ(profile.getString("Missing", "x"), "x");
}
