/*
 * Describes a customer record twice, as field numbers and as a table of names and widths, and
 * builds the record layout from the table. An enumerator's position is its row in the table, so
 * both must keep the same order; the compile-time checks notice a changed count or total size, but
 * not two swapped rows.
 */
#pragma once
#include "core/record.h"

// The customer archive "Clienti.pro": one record of 36 fields per customer.

namespace customers {

enum Field {
    Cliente,
    DataNasc,
    ComuneNasc,
    ProvNasc,
    Sesso,
    Recapito,
    IndirizzoRes,
    ProvRes,
    ComuneRes,
    CapRes,
    Estremi,
    TelCasa,
    TelUff,
    TelCel,
    Fax,
    Email,
    CodFisc,
    Carta,
    ScadeCarta,
    PartitaIva,
    Iban,
    Documento,
    Occupazione,
    Civile,
    Titoli,
    Prodotti,
    Zona,
    Questioni,
    Note,
    Ricontatta,
    File01,
    File02,
    File03,
    Desc01,
    Desc02,
    Desc03,
    FieldCount
};

inline constexpr FieldSpec kFields[] = {
    {"Cliente", 50},   {"DataNasc", 30},     {"ComuneNasc", 50},  {"ProvNasc", 2},    {"Sesso", 1},
    {"Recapito", 50},  {"IndirizzoRes", 50}, {"ProvRes", 2},      {"ComuneRes", 50},  {"CapRes", 5},
    {"Estremi", 250},  {"TelCasa", 30},      {"TelUff", 30},      {"TelCel", 30},     {"Fax", 30},
    {"Email", 50},     {"CodFisc", 16},      {"Carta", 30},       {"ScadeCarta", 30}, {"PartitaIva", 11},
    {"Iban", 27},      {"Documento", 120},   {"Occupazione", 50}, {"Civile", 50},     {"Titoli", 120},
    {"Prodotti", 120}, {"Zona", 50},         {"Questioni", 250},  {"Note", 250},      {"Ricontatta", 2},
    {"File01", 250},   {"File02", 250},      {"File03", 250},     {"Desc01", 250},    {"Desc02", 250},
    {"Desc03", 250},
};
static_assert(std::size(kFields) == FieldCount);

inline constexpr RecordLayout kLayout{kFields};
// The widths add up to 3336 and the layout counts one more for each field: 3336 + 36 = 3372.
static_assert(kLayout.size() == 3372);

inline const QString kArchiveName = QStringLiteral("Clienti.pro");

} // namespace customers
