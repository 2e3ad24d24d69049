// Modal message boxes with the icons and buttons the program uses.
#pragma once

#include <string>

enum class MsgIcon { None, Stop, Exclamation, Information, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

class IMessageBox {
public:
    virtual ~IMessageBox() = default;
    virtual MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) = 0;
};

const char* ToString(MsgIcon icon);
const char* ToString(MsgButtons buttons);
const char* ToString(MsgAnswer answer);
