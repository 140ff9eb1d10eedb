/*
 * Fixes the record layout of the year files: the enum names the positions, the table gives the
 * widths, and compile-time checks hold the two to the stored size.
 */
#pragma once
#include "core/record.h"

// The schedule's year files ("2026.sca"): one record of 25 fields per appointment or payment
// deadline.

namespace schedule {

// The order is that of kFields and of the file; inserting or moving a name shifts the fields after
// it.
enum Field {
    Giorno,
    Mese,
    Anno,
    Data,
    OreApp,
    MinutiApp,
    Ora,
    Avviso,
    Pagatore,
    CodFisc,
    NumTessera,
    Carica,
    TelCel,
    Recapito,
    Anticipi,
    Complessivo,
    Rateazione,
    Beneficiario,
    Dettagli,
    Officina,
    Costo,
    Contatto,
    Note,
    DaConfermare,
    Effettuata,
    FieldCount
};

inline constexpr FieldSpec kFields[] = {
    {"Giorno", 2},       {"Mese", 10},        {"Anno", 4},          {"Data", 10},        {"OreApp", 2},
    {"MinutiApp", 2},    {"Ora", 5},          {"Avviso", 3},        {"Pagatore", 50},    {"CodFisc", 16},
    {"NumTessera", 50},  {"Carica", 50},      {"TelCel", 30},       {"Recapito", 50},    {"Anticipi", 120},
    {"Complessivo", 50}, {"Rateazione", 120}, {"Beneficiario", 50}, {"Dettagli", 250},   {"Officina", 150},
    {"Costo", 15},       {"Contatto", 50},    {"Note", 250},        {"DaConfermare", 2}, {"Effettuata", 2},
};
// Catches a missing entry, not two swapped ones.
static_assert(std::size(kFields) == FieldCount);

// TSchedaScadenza.
inline constexpr RecordLayout kLayout{kFields};
// The widths add up to 1343 and each of the 25 fields takes one byte more, hence 1368.
static_assert(kLayout.size() == 1368);
static_assert(kLayout.offset(Costo) == 1044 && kLayout.offset(DaConfermare) == 1362);

} // namespace schedule
