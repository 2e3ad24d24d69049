// OPTION of the TQ6B50x variant: project options whose choices become the preprocessor
// defines of the define list. One table, whose "Debug Port" offers other ports by family:
// TQ6B50x, TQ6B40x, TQ6W90x and TQ6B70x (kOptionTq6b50), TQ6E55x, TQ6N50x (also TQ6B60x),
// TQ6N60x and TQ6N65x; TQ6B65x's (kOptionTq6b65) adds the debug port's interrupt mode and echo
// demos by port.
#pragma once

#include "frame/Kind.h"

extern const Kind kOptionTq6b50;
extern const Kind kOptionTq6e55;
extern const Kind kOptionTq6n50;
extern const Kind kOptionTq6n60;
extern const Kind kOptionTq6n65;
extern const Kind kOptionTq6b65;
