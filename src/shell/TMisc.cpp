#include "shell/TMisc.h"

#include "platform/desktop.h"

#include <QRegularExpression>
#include <QUrl>

bool TMisc::Open(const QString& sCommand) {
    QString target = sCommand;
    if (target.size() >= 2 && target.startsWith(QLatin1Char('"')) && target.endsWith(QLatin1Char('"')))
        target = target.mid(1, target.size() - 2);
    if (target.isEmpty())
        return false;
    // Two letters at least before the colon, so that no drive letter is taken for a scheme.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(target).hasMatch())
        return platform::openWithDesktop(QUrl(target, QUrl::StrictMode));
    return platform::openWithDesktop(QUrl::fromLocalFile(target));
}

QString TMisc::mailLink(const QString& address, const QString& subject, const QString& body) {
    // "@" stays readable in the address; everything that could start another part is encoded.
    QString link = QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@"));
    QStringList query;
    if (!subject.isEmpty())
        query << QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(subject));
    if (!body.isEmpty())
        query << QStringLiteral("body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
    if (!query.isEmpty())
        link += QLatin1Char('?') + query.join(QLatin1Char('&'));
    return link;
}
