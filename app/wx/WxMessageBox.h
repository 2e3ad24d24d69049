// Message boxes of the desktop program with the icon and buttons the program asks for: a wx
// message dialog for a message, a dialog of the program's own for a question, which the Y and N
// keys answer, and Return by the default answer's button, which has the focus.
#pragma once

#include "MessageBox.h"

class WxMessageBox : public IMessageBox {
public:
    MsgAnswer show(const std::string& text, MsgIcon icon, MsgButtons buttons) override;
    MsgAnswer ask(const std::string& text, MsgIcon icon, MsgAnswer defaultAnswer) override;

    // The wxMessageDialog style for an icon and a set of buttons.
    static long Style(MsgIcon icon, MsgButtons buttons);
    // The program's answer for what the dialog returned.
    static MsgAnswer Answer(int dialogResult, MsgButtons buttons);
};
