// OPTION page of the table-driven families: project options whose choices become the
// preprocessor defines of the define list. The TQ4D families share one table; CDev_TQ8D406's
// is the TQ4D table with its own "Debug Message" define and a "UART Echo" that names the port.
#pragma once

#include "frame/Kind.h"

extern const Kind kOptionTq4d;
extern const Kind kOptionTq8d406;
