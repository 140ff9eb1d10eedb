#pragma once
#include "core/record.h"

// The sales year files "<year>.ven": one record of 21 fields per sale, appended in order, never
// removed. DataRit and OraRit are never typed: every writer builds them at save.

namespace sales {

enum Field {
    GiornoRit,
    MeseRit,
    AnnoRit,
    DataRit,
    OreRit,
    MinutiRit,
    OraRit,
    Codice,
    Tipologia,
    Descrizione,
    Importo,
    Consegna,
    Pagamento,
    Cliente,
    CodFisc,
    Zona,
    Recapito,
    TelCel,
    Email,
    Note,
    Operatore,
    FieldCount
};

inline constexpr FieldSpec kFields[] = {
    {"GiornoRit", 2},   {"MeseRit", 10},   {"AnnoRit", 4},     {"DataRit", 10},   {"OreRit", 2},
    {"MinutiRit", 2},   {"OraRit", 5},     {"Codice", 30},     {"Tipologia", 50}, {"Descrizione", 250},
    {"Importo", 15},    {"Consegna", 250}, {"Pagamento", 250}, {"Cliente", 50},   {"CodFisc", 16},
    {"Zona", 50},       {"Recapito", 50},  {"TelCel", 30},     {"Email", 50},     {"Note", 250},
    {"Operatore", 120},
};
static_assert(std::size(kFields) == FieldCount);

inline constexpr RecordLayout kLayout{kFields};
static_assert(kLayout.size() == 1517);
static_assert(kLayout.offset(DataRit) == 19 && kLayout.offset(OraRit) == 36 &&
              kLayout.offset(Importo) == 375);
static_assert(kLayout.offset(CodFisc) == 944 && kLayout.offset(Operatore) == 1396);

// The record type under the name the sales windows use for it.
using TSchedaVendita = Record;

} // namespace sales
