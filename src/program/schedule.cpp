// The schedule area's windows and what it offers the other windows.
#include "program/areas.h"

void createScheduleWindows23to32() {}

void registerScheduleEntries() {}
