// CDev_TQ8B85x: the device family TQ8B85x, which behaves exactly as TQ8B80x.
#pragma once

#include "register_style/CDev_TQ8B80x.h"

class CDev_TQ8B85x : public CDev_TQ8B80x {
public:
    ~CDev_TQ8B85x() override;
};
