// Work a window does once the running action is over (the pending events handled), once
// however often it is asked meanwhile.
#pragma once

#include <utility>

#include <wx/event.h>

class AfterAction {
public:
    // Queues `work` on `handler` unless it is queued already.
    template <class Work> void ask(wxEvtHandler* handler, Work work)
    {
        if (pending_)
            return;
        pending_ = true;
        handler->CallAfter([this, work = std::move(work)] {
            pending_ = false;
            work();
        });
    }

private:
    bool pending_ = false;
};
