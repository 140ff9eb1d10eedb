#pragma once
#include <QString>

// The maker of the program, as the start window's banner, the about box and the copyright box show it.
namespace maker {

inline const QString kName = QStringLiteral("Lumetra Software");
inline const QString kWebAddress = QStringLiteral("https://www.lumetra-software.it");
inline const QString kMailAddress = QStringLiteral("info@lumetra-software.it");

} // namespace maker
