// A peripheral-list widget for tests and scripted sessions: holds the lines, check states,
// colours and selection it was given, and logs every change made to it ("text 3", "check 3",
// "colour 3", "append", "insert 2", "delete 2", "select 1", "clear") so that tests see
// which lines a refresh touched.
#pragma once

#include <string>
#include <vector>

#include "CPeriList.h"

class HeadlessPeriListWidget : public IPeriListWidget {
public:
    struct Line {
        std::string text;
        int check = 0;
        Rgb colour{};
    };
    void clear() override { lines.clear(); sel = -1; ++clears; log("clear"); }
    void append(const std::string& text) override { lines.push_back({text}); log("append"); }
    void deleteAt(int i) override { lines.erase(lines.begin() + i); log("delete", i); }
    void insertAt(int i, const std::string& text) override { lines.insert(lines.begin() + i, {text}); log("insert", i); }
    void setText(int i, const std::string& text) override { at(i).text = text; log("text", i); }
    void setCheckState(int i, int state) override { at(i).check = state; log("check", i); }
    void setTextColour(int i, Rgb c) override { at(i).colour = c; log("colour", i); }
    void setSelection(int i) override { sel = i; log("select", i); }
    int selection() const override { return sel; }
    int count() const override { return static_cast<int>(lines.size()); }
    std::string text(int i) const override { return valid(i) ? lines[static_cast<std::size_t>(i)].text : std::string(); }
    int checkState(int i) const override { return valid(i) ? lines[static_cast<std::size_t>(i)].check : 0; }
    Rgb textColour(int i) const override { return valid(i) ? lines[static_cast<std::size_t>(i)].colour : Rgb{}; }

    std::vector<Line> lines;
    int sel = -1;
    int clears = 0;
    std::vector<std::string> changes;

private:
    bool valid(int i) const { return i >= 0 && i < count(); }
    Line& at(int i) { return lines[static_cast<std::size_t>(i)]; }
    void log(const char* what, int i = -1) { changes.push_back(i < 0 ? what : std::string(what) + " " + std::to_string(i)); }
};
