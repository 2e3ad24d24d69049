// Names of message-box icons, buttons and answers, for logs and scripted sessions.
#include "MessageBox.h"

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
