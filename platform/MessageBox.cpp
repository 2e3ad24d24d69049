// Names of message-box icons, buttons and answers, for logs and scripted sessions.
#include "MessageBox.h"

// Turns message-box values into text and queues messages until release(). HeldMessages keeps plain
// messages in held_ and callbacks in waiting_, and release() plays both back in step on shown_.
// Questions go straight through at any time, and everything else does once released.
const char* ToString(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::None: return "none";
    case MsgIcon::Stop: return "stop";
    case MsgIcon::Exclamation: return "exclamation";
    case MsgIcon::Information: return "information";
    case MsgIcon::Question: return "question";
    }
    return "?";
}

const char* ToString(MsgButtons buttons)
{
    return buttons == MsgButtons::YesNo ? "yes/no" : "ok";
}

const char* ToString(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok: return "ok";
    case MsgAnswer::Yes: return "yes";
    case MsgAnswer::No: return "no";
    }
    return "?";
}

MsgAnswer HeldMessages::show(const std::string& text, MsgIcon icon, MsgButtons buttons)
{
    if (buttons == MsgButtons::YesNo)
        return ask(text, icon, MsgAnswer::Yes);
    if (released_)
        return shown_.show(text, icon, buttons);
    held_.push_back({text, icon});
    // The caller gets Ok at once, before the message has been shown.
    return MsgAnswer::Ok;
}

MsgAnswer HeldMessages::ask(const std::string& text, MsgIcon icon, MsgAnswer defaultAnswer)
{
    if (!released_ && beforeQuestion_)
        beforeQuestion_();
    return shown_.ask(text, icon, defaultAnswer);
}

void HeldMessages::afterAnswered(std::function<void()> then)
{
    if (released_ || held_.empty()) {
        shown_.afterAnswered(std::move(then));
        return;
    }
    // With two messages held the count stored is 2, so release() runs this after the second one.
    waiting_.push_back({held_.size(), std::move(then)});
}

void HeldMessages::release()
{
    // Set before anything is shown, so that a message arriving during the loop goes to shown_ and
    // not into a queue already emptied.
    released_ = true;
    // Taken out first: a message shown runs the events, and whatever they tell comes after.
    const std::vector<Held> held = std::exchange(held_, {});
    // Already sorted by `after`, because held_ only grows until release(), so one forward index is
    // enough.
    std::vector<Waiting> waiting = std::exchange(waiting_, {});
    std::size_t next = 0;
    // Goes one step past the last message to reach the callbacks behind it. With two messages and
    // callbacks at 1 and 2, the order is message, callback, message, callback.
    for (std::size_t answered = 0; answered <= held.size(); ++answered) {
        for (; next < waiting.size() && waiting[next].after <= answered; ++next)
            shown_.afterAnswered(std::move(waiting[next].then));
        if (answered < held.size())
            shown_.show(held[answered].text, held[answered].icon, MsgButtons::Ok);
    }
}
