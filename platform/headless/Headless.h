// Headless implementations of the platform interfaces: they record what the program did
// and answer from a script, so tests can assert the exact messages, lines and drawing.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../ClockView.h"
#include "../DrawContext.h"
#include "../MessageBox.h"
#include "../OutputList.h"
#include "../Profile.h"
#include "../Shell.h"

class HeadlessOutputList : public IOutputList {
public:
    void clear() override { lines.clear(); }
    int add(const std::string& text) override;
    void deleteAt(int index) override;
    void insertAt(int index, const std::string& text) override;
    int count() const override { return static_cast<int>(lines.size()); }
    std::string line(int index) const override;

    std::vector<std::string> lines;
};

class HeadlessMessageBox : public IMessageBox {
public:
    struct Shown {
        std::string text;
        MsgIcon icon;
        MsgButtons buttons;
        MsgAnswer answer;
        MsgAnswer defaultAnswer = MsgAnswer::Yes;  // of a question: the one Return gives
    };

    // Answers a Yes/No box by the first rule whose text start it begins with, else by the next
    // of `answers`, else with `defaultYesNo`. OK boxes answer Ok and take nothing from the script.
    MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) override;
    // The same for a question whose default answer is `defaultAnswer`.
    MsgAnswer ask(const std::string& text, MsgIcon icon, MsgAnswer defaultAnswer) override;

    // Every later Yes/No box whose text begins with `textStart` gets `answer`.
    void answerWhen(const std::string& textStart, MsgAnswer answer);
    // Every later Yes/No box whose text begins with `textStart` is answered by Return: its
    // default answer.
    void returnWhen(const std::string& textStart);
    // The texts shown so far, in order.
    std::vector<std::string> texts() const;

    struct Rule {
        std::string textStart;
        MsgAnswer answer;
        bool byReturn = false;
    };
    std::vector<Rule> rules;
    std::deque<MsgAnswer> answers;
    MsgAnswer defaultYesNo = MsgAnswer::No;
    std::vector<Shown> shown;
};

class HeadlessShell : public IShell {
public:
    bool openWithDefaultApp(const std::string& pathOrUrl) override;
    std::vector<std::string> opened;
};

class HeadlessProfile : public IProfile {
public:
    int getInt(const std::string& key, int fallback) const override;
    void setInt(const std::string& key, int value) override;
    std::string getString(const std::string& key, const std::string& fallback) const override;
    void setString(const std::string& key, const std::string& value) override;

    std::map<std::string, std::string> values;
};

// Records every call as a line of text, such as "moveTo 10 20" or "textOut 5 30 HIRC".
class RecordingDrawContext : public IDrawContext {
public:
    Pen pen() const override { return pen_; }
    void setPen(const Pen& pen) override;
    Rgb brush() const override { return brush_; }
    void setBrush(Rgb fill) override;
    Font font() const override { return font_; }
    void setFont(const Font& font) override;
    void setTextColour(Rgb colour) override;
    void setTextAlign(TextAlign align) override;
    void setBkTransparent() override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    Point currentPosition() const override { return pos_; }
    void rectangle(int left, int top, int right, int bottom) override;
    void fillRect(const Rect& rect, Rgb fill) override;
    void textOut(int x, int y, const std::string& text) override;
    // Fixed metrics: each character is font width (or 8) wide and font height (or 16) high.
    Size textExtent(const std::string& text) override;
    void drawBitmap(int resourceId, int x, int y, Rgb transparent) override;

    std::vector<std::string> calls;

private:
    Pen pen_{1, {0, 0, 0}};
    Rgb brush_{255, 255, 255};
    Font font_{};
    Point pos_{};
};

// Draws `draw` into a recording and tells whether its calls differ from `last`, which then
// holds them: a view repaints only when what it would draw changed.
bool DrawingChanged(std::vector<std::string>& last, const std::function<void(IDrawContext&)>& draw);

class HeadlessCombo : public IComboControl {
public:
    void clear() override { items.clear(); sel = -1; }
    int add(const std::string& text) override;
    int count() const override { return static_cast<int>(items.size()); }
    std::string text(int index) const override;
    void setSelection(int index) override;
    int selection() const override { return sel; }
    void enable(bool on) override { enabled = on; }

    std::vector<std::string> items;
    int sel = -1;
    bool enabled = true;
    Rect rect{};
};

class HeadlessEdit : public IEditControl {
public:
    void setText(const std::string& t) override { value = t; }
    std::string text() const override { return value; }
    void enable(bool on) override { enabled = on; }

    std::string value;
    bool enabled = true;
    unsigned flags = 0;
    Rect rect{};
};

class HeadlessClockView : public IClockView {
public:
    bool createCombo(int id, const Rect& rect) override;
    bool createEdit(int id, const Rect& rect, unsigned flags, const std::string& initialText) override;
    IComboControl* combo(int id) override;
    IEditControl* edit(int id) override;
    void invalidate(bool erase = true) override;

    std::map<int, std::unique_ptr<HeadlessCombo>> combos;
    std::map<int, std::unique_ptr<HeadlessEdit>> edits;
    // Ids whose creation is made to fail, for tests of the error path.
    std::vector<int> failIds;
    int invalidations = 0;
};
