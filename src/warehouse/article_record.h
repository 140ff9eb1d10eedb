/*
 * Lays down how an article is stored: Field numbers the fields, kFields gives each its name and
 * capacity, and kLayout is built from that table. The link between the two is position alone, so
 * an entry added or moved in one must be added or moved in the other. The assertions catch a wrong
 * count or total size, but not two swapped entries.
 */
#pragma once
#include "core/record.h"

// The article archive "Magazzino.pro": one record of 32 fields per product or service.

namespace warehouse {

enum Field {
    Codice,
    Tipologia,
    Marca,
    Modello,
    Accessori,
    Descrizione,
    Fornitore,
    Recapiti,
    Data,
    Costo,
    Valore,
    Documento,
    Ordine,
    Prezzo,
    PercIva,
    Prezzo_con_Iva,
    Collocazione,
    Giacenza,
    Sottoscorta,
    Consumo,
    Aderenza,
    Rumore,
    Onde,
    Note,
    File01,
    File02,
    File03,
    Desc01,
    Desc02,
    Desc03,
    Cartella,
    CartellaDesc,
    FieldCount
};

inline constexpr FieldSpec kFields[] = {
    {"Codice", 30},         {"Tipologia", 250},    {"Marca", 250},   {"Modello", 250},    {"Accessori", 250},
    {"Descrizione", 250},   {"Fornitore", 250},    {"Recapiti", 50}, {"Data", 50},        {"Costo", 15},
    {"Valore", 15},         {"Documento", 250},    {"Ordine", 250},  {"Prezzo", 15},      {"PercIva", 2},
    {"Prezzo_con_Iva", 15}, {"Collocazione", 250}, {"Giacenza", 15}, {"Sottoscorta", 15}, {"Consumo", 30},
    {"Aderenza", 30},       {"Rumore", 30},        {"Onde", 30},     {"Note", 250},       {"File01", 250},
    {"File02", 250},        {"File03", 250},       {"Desc01", 250},  {"Desc02", 250},     {"Desc03", 250},
    {"Cartella", 250},      {"CartellaDesc", 250},
};
static_assert(std::size(kFields) == FieldCount);

inline constexpr RecordLayout kLayout{kFields};
// The capacities add up to 4842, and one more byte for each of the 32 fields makes 4874.
static_assert(kLayout.size() == 4874);

inline const QString kArchiveName = QStringLiteral("Magazzino.pro");

} // namespace warehouse
