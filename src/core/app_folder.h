#pragma once
#include <QString>

namespace core {

// The folder that holds the executable, with its trailing "/": the program's data live there.
QString executableFolder();

// Tests point the program at a temporary folder; an empty text restores the real one.
void setExecutableFolder(const QString& folder);

} // namespace core
