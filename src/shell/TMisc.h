#pragma once
#include <QString>

// Hands a file, folder, mail link or web address to the desktop.
class TMisc {
public:
    TMisc() = delete;

    // Callers may enclose a path in double quotes; one pair around the text is removed. A text that
    // starts with a scheme ("mailto:", "https:") goes to the desktop as that address, any other text
    // as a local path. No command line is ever built. false when the desktop did not take it (most
    // callers need not look).
    static bool Open(const QString& sCommand);

    // A "mailto:" link for the address, with subject and body when given, every part percent-encoded
    // so that no text can add recipients, headers or attachments.
    static QString mailLink(const QString& address, const QString& subject = QString(),
                            const QString& body = QString());
};
