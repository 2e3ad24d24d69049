// OPTION of the TQ8B80x variant (TQ8B80x, TQ8B85x): debug and demo options whose choices become
// the define list (FamilyFrame::OptionDefinesStep). No check, no derived value and no Init_
// function belong to it; its edits go through ApplyFieldEdit.
#pragma once

#include "Records.h"
#include "frame/Kind.h"

extern const Kind kOptionTq8b80;
