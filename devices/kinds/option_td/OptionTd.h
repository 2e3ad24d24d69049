// OPTION page of the table-driven families: project options whose choices become the
// preprocessor defines of the define list. The TQ4D families share one table; CDev_TQ8D406's
// is the TQ4D table with its own "Debug Message" define and a "UART Echo" that names the port.
#pragma once

#include <string>

#include "frame/Kind.h"

extern const Kind kOptionTq4d;
extern const Kind kOptionTq8d406;

// `head` followed by the code string of every option's held value in table order (groups and
// empty strings skipped, at most 255 rows), joined by commas.
std::string OptionDefineList(const std::string& head, const PropDesc* table, const RegImage& block);
