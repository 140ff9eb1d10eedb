// The staff area's windows and what it offers the other windows.
#include "program/areas.h"

void createStaffWindows33to38() {}

void registerStaffEntries() {}
