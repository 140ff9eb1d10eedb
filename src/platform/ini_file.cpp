/*
 * Reads and writes single values by working on the whole file as a list of lines. Both public
 * functions load it through readLines, where a missing file counts as an empty one. Writing
 * changes or inserts one line, then joins the lines again with CRLF ends and saves them through a
 * temporary file that replaces the old one at commit.
 */
#include "platform/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace platform {
namespace {

bool isSectionLine(const QString& line, QString* name) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

// Splits at the first '=' alone, so "path=a=b" gives the value "a=b". Spaces around the name and
// the value are dropped, and a line without '=' is never a key.
bool isKeyLine(const QString& line, const QString& key, QString* value) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    if (line.left(eq).trimmed().compare(key, Qt::CaseInsensitive) != 0)
        return false;
    *value = line.mid(eq + 1).trimmed();
    return true;
}

// An editor that saves the file as UTF-8 may put a byte-order mark before the first section.
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

struct IniLines {
    QStringList lines;
    bool bom = false;
};

std::optional<IniLines> readLines(const QString& path) {
    QFile file(path);
    if (!QFileInfo::exists(path))
        return IniLines();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    IniLines result;
    // Left in place, the mark would stand before the '[' of the first line and hide that section.
    if (bytes.startsWith(kUtf8Bom)) {
        bytes.remove(0, kUtf8Bom.size());
        result.bom = true;
    }
    // Latin-1 maps each byte to one character and back, so the accented bytes of untouched lines
    // survive a rewrite whatever the file's encoding.
    QString text = QString::fromLatin1(bytes);
    text.remove(QLatin1Char('\r'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The final line break leaves an empty last element. Without this, each write would add one
    // more blank line, since it puts a line break at the end itself.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    result.lines = lines;
    return result;
}

} // namespace

std::optional<QString> readIniValue(const QString& path, const QString& section, const QString& key) {
    const auto read = readLines(path);
    if (!read)
        return std::nullopt;
    bool inSection = false;
    for (const QString& line : read->lines) {
        QString name;
        if (isSectionLine(line, &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString value;
        if (inSection && isKeyLine(line, key, &value))
            return value;
    }
    return QString();
}

bool writeIniValue(const QString& path, const QString& section, const QString& key, const QString& value) {
    auto read = readLines(path);
    if (!read)
        return false;
    QStringList* lines = &read->lines;
    const QString keyLine = key + QLatin1Char('=') + value;
    bool inSection = false;
    bool written = false;
    // The index just after the section's last line that is not blank, or -1 while the section is
    // not found. With "[A]", "x=1", "", "[B]" it ends at 2, so a new key goes under "x=1" and the
    // blank line stays before "[B]".
    qsizetype sectionEnd = -1;
    for (qsizetype i = 0; i < lines->size() && !written; ++i) {
        QString name;
        QString oldValue;
        if (isSectionLine(lines->at(i), &name)) {
            if (inSection)
                break;
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            if (inSection)
                sectionEnd = i + 1;
        } else if (inSection) {
            if (isKeyLine(lines->at(i), key, &oldValue)) {
                (*lines)[i] = keyLine;
                written = true;
            } else if (!lines->at(i).trimmed().isEmpty()) {
                sectionEnd = i + 1;
            }
        }
    }
    if (!written) {
        if (sectionEnd < 0) {
            lines->append(QLatin1Char('[') + section + QLatin1Char(']'));
            lines->append(keyLine);
        } else {
            lines->insert(sectionEnd, keyLine);
        }
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes =
        (read->bom ? kUtf8Bom : QByteArray()) + lines->join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
    // Returning without a commit discards the temporary file and keeps the old one.
    if (file.write(bytes) != bytes.size())
        return false;
    // Qt 6.4's commit() ignores a failed flush (a full disk) and would put a cut file in place of the
    // old one: flush first and give up on any error.
    if (!file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform
