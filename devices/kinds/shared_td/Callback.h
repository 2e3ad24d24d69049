// The interrupt callbacks of the table-driven kinds' Init_ functions. A callback the driver
// calls through a pointer ("static void UART$i_IRQ_Callback(...)") is Peri.c's own: Peri.h,
// which Init.c includes too, cannot declare it (a static function declared there and defined
// nowhere in Init.c, which a build with warnings as errors refuses). So a static callback is
// declared in Peri.c ahead of the function that names it and written after it, in Peri.c only;
// any other callback keeps its prototype in Peri.h.
#pragma once

#include "frame/KindSteps.h"

namespace shared_td {

// Whether the callback template's first line declares a static function.
bool IsStaticCallback(const char* callback);
// Before the function that names the callback: its first line with ";" and an empty line, in
// Peri.c, when it is static; nothing otherwise.
void DeclareCallback(CDev_Parent& dev, const char* callback, int instance);
// After that function: the callback's text (with `instance` for "$i") in Peri.c, and its
// prototype in Peri.h when it is not static.
void WriteCallback(CDev_Parent& dev, const char* callback, int instance);

// WriteInit of an Init_ function that ends with its callback template whatever the interrupts
// (InitTail::TemplateAlways): a static callback declared between the buffer line and the
// function. Any other tail is WriteInit's own.
void WriteInitWithCallback(FamilyFrame& family, const RegImage& block, int instance, const InitTables& tables,
                           const InitForm& form);
void WriteInitWithCallback(FamilyFrame& family, const RegImage& block, int instance, const Kind& kind,
                           const InitForm& form);

}  // namespace shared_td
