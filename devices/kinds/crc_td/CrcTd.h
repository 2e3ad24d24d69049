// The CRC unit of the table-driven families, one record per variant: kCrcTq4d (the three TQ4D
// families: Init_CRC with a callback template, written by its generator) and kCrcTq8d406
// (CDev_TQ8D406: a DMA channel, priority levels and a handler table).
#pragma once

#include "frame/Kind.h"

extern const Kind kCrcTq4d;
extern const Kind kCrcTq8d406;
