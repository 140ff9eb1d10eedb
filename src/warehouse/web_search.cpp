/*
 * Reads the search engine from the settings file and joins it with the encoded brand and model
 * into the address of a web search.
 */
#include "warehouse/web_search.h"

#include "core/app_folder.h"
#include "core/text.h"
#include "platform/ini_file.h"

#include <QUrl>

namespace warehouse {

QString searchEngine() {
    const std::optional<QString> value =
        platform::readIniValue(core::executableFolder() + kSettingsFileName, kWebSection, kWebAddressKey);
    QString engine = value ? trimText(*value) : QString();
    // "https://host/" and "https://host" name the same engine.
    while (engine.endsWith(QLatin1Char('/')))
        engine.chop(1);
    // A value of blanks or slashes alone ends up empty here and gives the default too.
    return engine.isEmpty() ? kDefaultSearchEngine : engine;
}

QString webSearchAddress(const QString& engine, const QString& brand, const QString& model) {
    // Encoding turns "A&B 5" into "A%26B%205", so the ampersand can't start another parameter.
    const QString words = trimText(brand) + QLatin1Char(' ') + trimText(model);
    return engine + QStringLiteral("/search?q=") + QString::fromLatin1(QUrl::toPercentEncoding(words));
}

} // namespace warehouse
