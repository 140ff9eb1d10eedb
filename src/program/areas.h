#pragma once

// Each area's part of the start-up: its windows, created at their places in the program's order,
// and the entries it registers in other windows' tables. One file per area in program/.

void createWarehouseWindows11to12();
void createWarehouseWindows14to17();
void createCustomerWindows18to22();
void createScheduleWindows23to32();
void createStaffWindows33to38();
void createSalesWindows39to48();
void createStatsWindows49to52();
void createSalesWindows53to54();

void registerCustomerEntries();
void registerWarehouseEntries();
void registerStaffEntries();
void registerSalesEntries();
void registerStatsEntries();
void registerScheduleEntries();
