#pragma once
#include <QString>
#include <optional>

// Reads and writes one text value of an INI file by section and key. Section and key names are
// compared ignoring case, as INI readers do.
namespace platform {

// The value; empty when the file, the section or the key is missing. nullopt when the file exists
// but cannot be read.
std::optional<QString> readIniValue(const QString& path, const QString& section, const QString& key);

// Replaces or adds the value and keeps the rest of the file. The file is replaced atomically: a
// failed write leaves the old file whole. false on failure.
bool writeIniValue(const QString& path, const QString& section, const QString& key, const QString& value);

} // namespace platform
