#pragma once
#include "core/record.h"

// The staff archive "Dipendenti.pro": one record of 51 fields per operator or agent. The schedule
// reads it too (its agent and operator pickers).

namespace staff {

enum Field {
    Cognome,
    Nome,
    CodFisc,
    Sesso,
    DataNasc,
    ComuneNasc,
    ProvNasc,
    Iva,
    Indirizzo,
    Cap,
    ComuneRes,
    ProvRes,
    Stato,
    Familiari, // availability: days and hours
    Recapito,
    TelCasa,
    TelCel,
    TelUff,
    Fax,
    Email,
    Qualifiche,
    Professione, // other titles
    Iban,
    Intestatario,
    Banca,
    Carta,
    ScadeCarta,
    Prodotti, // equipment assigned
    Pagamento,
    Note,
    TipoDoc,
    NumDoc,
    EnteRil,
    DataRil,
    DataSca, // document expiry
    Codice,  // job
    Categoria,
    Zona,       // level
    Acquisto,   // contract type
    Decorrenza, // hiring date
    Scadenza,   // next contract expiry
    Preavviso,  // days of warning before the expiry
    Totale,
    Frazionamento,
    Rata,
    File01,
    File02,
    File03,
    Desc01,
    Desc02,
    Desc03,
    FieldCount
};

inline constexpr FieldSpec kFields[] = {
    {"Cognome", 50},     {"Nome", 50},        {"CodFisc", 16},   {"Sesso", 1},          {"DataNasc", 10},
    {"ComuneNasc", 50},  {"ProvNasc", 2},     {"Iva", 11},       {"Indirizzo", 50},     {"Cap", 5},
    {"ComuneRes", 50},   {"ProvRes", 2},      {"Stato", 50},     {"Familiari", 250},    {"Recapito", 50},
    {"TelCasa", 50},     {"TelCel", 50},      {"TelUff", 50},    {"Fax", 50},           {"Email", 50},
    {"Qualifiche", 250}, {"Professione", 50}, {"Iban", 27},      {"Intestatario", 50},  {"Banca", 50},
    {"Carta", 50},       {"ScadeCarta", 10},  {"Prodotti", 250}, {"Pagamento", 120},    {"Note", 250},
    {"TipoDoc", 50},     {"NumDoc", 50},      {"EnteRil", 50},   {"DataRil", 10},       {"DataSca", 10},
    {"Codice", 30},      {"Categoria", 50},   {"Zona", 50},      {"Acquisto", 50},      {"Decorrenza", 10},
    {"Scadenza", 10},    {"Preavviso", 3},    {"Totale", 15},    {"Frazionamento", 50}, {"Rata", 50},
    {"File01", 250},     {"File02", 250},     {"File03", 250},   {"Desc01", 250},       {"Desc02", 250},
    {"Desc03", 250},
};
static_assert(std::size(kFields) == FieldCount);

inline constexpr RecordLayout kLayout{kFields};
static_assert(kLayout.size() == 4043);

inline const QString kArchiveName = QStringLiteral("Dipendenti.pro");

} // namespace staff
