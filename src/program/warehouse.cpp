// The warehouse area's windows and what it offers the other windows.
#include "program/areas.h"

void createWarehouseWindows11to12() {}

void createWarehouseWindows14to17() {}

void registerWarehouseEntries() {}
