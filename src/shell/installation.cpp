#include "shell/installation.h"

#include "core/app_folder.h"
#include "core/text.h"
#include "install_settings.h"
#include "shell/general_help.h"
#include "shell/guide_document.h"
#include "shell/password_store.h"

#include <QFileInfo>

bool installFirstAccessStore() {
    if (QFileInfo::exists(password_store::storePath()))
        return true;
    // Stored passwords are upper case for a to z, as the password change stores them.
    return password_store::writeStoredPassword(upperAZ(QStringLiteral(CORVINARO_FIRST_PASSWORD)));
}

bool installUserGuide() {
    return platform::writeReportPdf(buildGuideDocument(generalHelpTitle(), generalHelpParagraphs()),
                                    core::executableFolder() + QStringLiteral("Guida.pdf"));
}
