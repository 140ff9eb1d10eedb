#pragma once
#include <QString>
#include <cstdint>
#include <optional>

// The password store: the INI file "unins000.dll" next to the executable, section "Accesso", key
// "Valore", holding the scrambled password as hexadecimal text, two digits per character.

namespace password_store {

// The running key of the scrambler; the installation writes its store with the same constants.
constexpr std::uint16_t kSeed = 0x6F2B;
constexpr std::uint16_t kMultiplier = 0x9E37;
constexpr std::uint16_t kAddend = 0x3C6D;

inline const QString kFileName = QStringLiteral("unins000.dll");
inline const QString kSection = QStringLiteral("Accesso");
inline const QString kKey = QStringLiteral("Valore");

// Longest password the store can hold: the scrambler counts characters in 8 bits.
constexpr int kMaxPasswordLength = 255;

QString storePath();

// The scrambled value: two upper-case hexadecimal digits per character (low 8 bits of its code).
QString ScramblePassword(const QString& password);
// The password back; nullopt when a pair of digits is not hexadecimal. A trailing odd digit is ignored.
std::optional<QString> UnscramblePassword(const QString& stored);

// The stored password, unscrambled and trimmed: empty when the store or its key is missing,
// nullopt when the store cannot be read or holds a value that is not hexadecimal.
std::optional<QString> readStoredPassword();
// Scrambles and stores the password, replacing the old store atomically. false on failure.
bool writeStoredPassword(const QString& password);

// true when the password can be stored and checked: at most 255 characters, none above code 255.
bool isStorablePassword(const QString& password);

} // namespace password_store
