// PFC PWM of the table-driven families: descriptor and code-template tables, change handler,
// check, derived values and generator, one record per family (indexed by TdFamilyId).
// Not built yet: every record is empty, so the entries show an empty page, check nothing
// and generate nothing.
#include "TdKind.h"

const TdKind kTdPfcp[kTdFamilyCount] = {};
