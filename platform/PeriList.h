// What the device model asks of the Peripherals pane: a refresh after every check run.
#pragma once

class IPeriList {
public:
    virtual ~IPeriList() = default;
    virtual void RefreshPeriList() = 0;
};
