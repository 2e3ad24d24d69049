// Modal message boxes with the icons and buttons the program uses.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

enum class MsgIcon { None, Stop, Exclamation, Information, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) = 0;
    // A Yes/No question whose default answer (Yes or No) is the button that has the focus, the
    // one Return presses. A box that shows no default asks as show() does.
    virtual MsgAnswer ask(const std::string& text, MsgIcon icon, MsgAnswer defaultAnswer)
    {
        static_cast<void>(defaultAnswer);
        return show(text, icon, MsgButtons::YesNo);
    }
    // Runs `then` once every message shown so far has been answered: at once where show()
    // returns with the answer, later where a box holds its messages.
    virtual void afterAnswered(std::function<void()> then) { then(); }
};

// Holds the messages shown through it until release(), then shows them on `shown`, in order,
// each once; from then on everything goes straight to `shown`. A question cannot wait for its
// answer: `beforeQuestion` runs first (the desktop shows the window the held messages belong
// to), and the question is asked as it comes. What afterAnswered is given runs once the
// messages held before it are answered, so never when the program ends at one of them.
class HeldMessages : public IMessageBox {
public:
    explicit HeldMessages(IMessageBox& shown, std::function<void()> beforeQuestion = {})
        : shown_(shown), beforeQuestion_(std::move(beforeQuestion))
    {
    }
    MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) override;
    MsgAnswer ask(const std::string& text, MsgIcon icon, MsgAnswer defaultAnswer) override;
    void afterAnswered(std::function<void()> then) override;
    // Shows the messages held, in order, each followed by what waited for its answer.
    void release();
    // The box the messages go to.
    IMessageBox& box() const { return shown_; }
    bool released() const { return released_; }

private:
    struct Held {
        std::string text;
        MsgIcon icon;
    };
    struct Waiting {
        std::size_t after;  // how many held messages must be answered first
        std::function<void()> then;
    };

    IMessageBox& shown_;
    std::function<void()> beforeQuestion_;
    std::vector<Held> held_;
    std::vector<Waiting> waiting_;
    bool released_ = false;
};

const char* ToString(MsgIcon icon);
const char* ToString(MsgButtons buttons);
const char* ToString(MsgAnswer answer);
