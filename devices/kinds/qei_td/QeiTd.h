// The quadrature encoder of CDev_TQ8D406 (QEI0, QEI1): page and Init_QEI functions with their
// interrupt handlers. It derives nothing and its check has nothing to report.
#pragma once

#include "frame/Kind.h"

extern const Kind kQeiTd;
