// The OPTION page of TQ6B75x: project options that act through the define list.
#pragma once

#include "frame/Kind.h"

extern const Kind kOptionTq6b75;
