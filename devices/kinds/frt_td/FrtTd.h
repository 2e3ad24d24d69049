// The free-run timer of the table-driven families: page, check and Init_FRT functions. The TQ4D
// families have FRT0 and FRT1, written by the kind's generator as Init_FRT0/Init_FRT1 with a
// callback each; CDev_TQ8D406 has one FRT, whose generation writes Init_FRT from the body and
// handler tables of its record.
#pragma once

#include "frame/Kind.h"

extern const Kind kFrtTq4d;
extern const Kind kFrtTq8d406;
