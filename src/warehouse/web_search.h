#pragma once
#include <QString>

// The web search of the article card. The search engine's scheme and host are a setting kept in
// an INI file beside the program, which the program only reads:
//
//   [Ricerca Web]
//   Indirizzo=https://www.google.com
namespace warehouse {

inline const QString kSettingsFileName = QStringLiteral("Corvinaro.ini");
inline const QString kWebSection = QStringLiteral("Ricerca Web");
inline const QString kWebAddressKey = QStringLiteral("Indirizzo");
inline const QString kDefaultSearchEngine = QStringLiteral("https://www.google.com");

// The setting, or the default when the file or the key is missing or empty.
QString searchEngine();

// The engine + "/search?q=" + the percent-encoded UTF-8 of the trimmed brand, one blank and the
// trimmed model, so that no character of theirs can change the address.
QString webSearchAddress(const QString& engine, const QString& brand, const QString& model);

} // namespace warehouse
