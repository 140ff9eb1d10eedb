#include "shell/password_store.h"

#include "core/app_folder.h"
#include "core/text.h"
#include "platform/ini_file.h"

namespace password_store {
namespace {

std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled) {
    return std::uint16_t((std::uint32_t(key) + scrambled) * kMultiplier + kAddend);
}

int hexValue(QChar c) {
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

} // namespace

QString storePath() {
    return core::executableFolder() + kFileName;
}

QString ScramblePassword(const QString& password) {
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(password.size() * 2);
    std::uint16_t key = kSeed;
    for (QChar c : password) {
        const std::uint8_t scrambled = std::uint8_t((c.unicode() & 0xFF) ^ (key >> 8));
        out += QLatin1Char(digits[scrambled >> 4]);
        out += QLatin1Char(digits[scrambled & 0x0F]);
        key = nextKey(key, scrambled);
    }
    return out;
}

std::optional<QString> UnscramblePassword(const QString& stored) {
    QString out;
    std::uint16_t key = kSeed;
    for (qsizetype i = 0; i + 1 < stored.size(); i += 2) {
        const int high = hexValue(stored.at(i));
        const int low = hexValue(stored.at(i + 1));
        if (high < 0 || low < 0)
            return std::nullopt;
        const std::uint8_t scrambled = std::uint8_t(high * 16 + low);
        out += QChar(ushort(scrambled ^ (key >> 8)));
        key = nextKey(key, scrambled);
    }
    return out;
}

std::optional<QString> readStoredPassword() {
    const auto value = platform::readIniValue(storePath(), kSection, kKey);
    if (!value)
        return std::nullopt;
    const auto password = UnscramblePassword(*value);
    if (!password)
        return std::nullopt;
    return trimText(*password);
}

bool writeStoredPassword(const QString& password) {
    return platform::writeIniValue(storePath(), kSection, kKey, ScramblePassword(password));
}

bool isStorablePassword(const QString& password) {
    if (password.size() > kMaxPasswordLength)
        return false;
    for (QChar c : password)
        if (c.unicode() > 255)
            return false;
    return true;
}

} // namespace password_store
