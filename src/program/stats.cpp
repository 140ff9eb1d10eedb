// The profit statement and revenue chart area's windows and what it offers the other windows.
#include "program/areas.h"

void createStatsWindows49to52() {}

void registerStatsEntries() {}
