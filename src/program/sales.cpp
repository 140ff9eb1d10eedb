// The sales area's windows and what it offers the other windows.
#include "program/areas.h"

void createSalesWindows39to48() {}

void createSalesWindows53to54() {}

void registerSalesEntries() {}
