/*
 * Checks the scrambling that turns a password into hex text, the test for which passwords can be
 * stored, and the ini-style store that holds the scrambled text, along with two installation steps
 * that write files. The scrambling tests work on text alone; the store tests create a Harness
 * first, which gives them a folder, and then compare the raw bytes of the file as well as what is
 * read back. Reading has three outcomes that the tests keep apart: a password, an empty text when
 * nothing is stored, and no value when the store cannot be read.
 */
#include "core/text.h"
#include "file_size_limit.h"
#include "install_settings.h"
#include "platform/ini_file.h"
#include "shell/installation.h"
#include "shell/password_store.h"
#include "support/harness.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace password_store;

// Qt Test runs the slots in the order declared here. A slot ending in _data fills the rows for the
// slot with the same stem, so the two must be renamed together.
class PasswordStoreTest : public QObject {
    Q_OBJECT
private slots:
    void scrambleRoundTrip_data();
    void scrambleRoundTrip();
    void scrambledFormIsPinned();
    void onlyLowEightBitsCount();
    void unscrambleReadsAnyCaseAndDropsOddDigit();
    void unscrambleRefusesNonHexPairs_data();
    void unscrambleRefusesNonHexPairs();
    void storablePasswords_data();
    void storablePasswords();
    void missingStoreOrKeyReadsEmpty();
    void unreadableOrCorruptStoreIsAnError();
    void writeReplacesValueKeepingOtherLines();
    void storeSavedWithByteOrderMarkStillReads();
    void failedWriteLeavesOldStoreWhole();
    void installationWritesFirstPasswordOnlyOnce();
    void userGuideThatDoesNotFitIsAFailure();
};

void PasswordStoreTest::scrambleRoundTrip_data() {
    QTest::addColumn<QString>("password");
    QString all;
    // Collects the 256 codes 0 to 255. That is one character more than a storable password may
    // have, so the rows below take it as two overlapping runs of 255 which together cover each
    // code, including zero.
    for (int code = 0; code < 256; ++code)
        all += QChar(ushort(code));
    QTest::newRow("empty") << QString();
    QTest::newRow("one char") << QStringLiteral("A");
    QTest::newRow("first word") << QStringLiteral("MANDOLINETISTA");
    QTest::newRow("blanks and accents") << QStringLiteral(" perché è così ");
    QTest::newRow("codes 0-254") << all.left(255);
    QTest::newRow("codes 1-255") << all.mid(1);
    QTest::newRow("255 times 0xFF") << QString(255, QChar(0xFF));
}

void PasswordStoreTest::scrambleRoundTrip() {
    QFETCH(QString, password);
    const QString stored = ScramblePassword(password);
    // Each character becomes two digits, so the 14 letters of MANDOLINETISTA give 28. The
    // comparison with an optional also tells an empty password, which has a value, from a refused
    // text, which has none.
    QCOMPARE(stored.size(), password.size() * 2);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(stored).hasMatch());
    QCOMPARE(UnscramblePassword(stored), std::optional<QString>(password));
}

// Installed stores hold this text: a change of the constants would lock every user out.
void PasswordStoreTest::scrambledFormIsPinned() {
    // The letter A gives EA in second place and CD at the end, so a pair depends on more than its
    // character. The round trip alone would still pass if both directions changed together; this
    // fixed text would not.
    QCOMPARE(ScramblePassword(QStringLiteral("MANDOLINETISTA")),
             QStringLiteral("22EA929F0A84969E8B09C0DBD7CD"));
}

void PasswordStoreTest::onlyLowEightBitsCount() {
    // 0x141 without its high bits is 0x41, the letter A, so both texts scramble alike. The lost
    // bits cannot be recovered on reading, which is why isStorablePassword refuses codes above
    // 255.
    QCOMPARE(ScramblePassword(QString(QChar(0x141)) + QStringLiteral("B")),
             ScramblePassword(QStringLiteral("AB")));
}

void PasswordStoreTest::unscrambleReadsAnyCaseAndDropsOddDigit() {
    const QString stored = ScramblePassword(QStringLiteral("ROSSI"));
    QCOMPARE(UnscramblePassword(stored.toLower()), std::optional<QString>(QStringLiteral("ROSSI")));
    // ROSSI takes ten digits; the eleventh has no partner and is dropped. A lone digit therefore
    // leaves no pair at all and reads as an empty password, not as an error.
    QCOMPARE(UnscramblePassword(stored + QStringLiteral("7")),
             std::optional<QString>(QStringLiteral("ROSSI")));
    QCOMPARE(UnscramblePassword(QStringLiteral("7")), std::optional<QString>(QString()));
}

void PasswordStoreTest::unscrambleRefusesNonHexPairs_data() {
    QTest::addColumn<QString>("stored");
    const QString good = ScramblePassword(QStringLiteral("ROSSI"));
    // Two good pairs come before the bad one: the whole text must be refused, not cut to the two
    // characters that can be read. The other rows try characters that a lenient number parser may
    // let through.
    QTest::newRow("letter past F") << good.left(4) + QStringLiteral("G1");
    QTest::newRow("blank in a pair") << QStringLiteral("1 ") + good;
    QTest::newRow("sign") << QStringLiteral("-1");
    QTest::newRow("non-ASCII digit") << QStringLiteral("\u0661\u0662");
}

void PasswordStoreTest::unscrambleRefusesNonHexPairs() {
    QFETCH(QString, stored);
    QVERIFY(!UnscramblePassword(stored).has_value());
}

void PasswordStoreTest::storablePasswords_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("storable");
    // The rows stand on both sides of the two limits: 255 characters pass and 256 do not, code 255
    // (ÿ) passes and code 256 does not.
    QTest::newRow("plain") << QStringLiteral("PAROLA") << true;
    QTest::newRow("latin-1 accents") << QStringLiteral("CITTà ÿ") << true;
    QTest::newRow("255 chars") << QString(255, QLatin1Char('A')) << true;
    QTest::newRow("256 chars") << QString(256, QLatin1Char('A')) << false;
    QTest::newRow("euro sign") << QStringLiteral("\u20acURO") << false;
    QTest::newRow("code 256") << QString(QChar(0x100)) << false;
}

void PasswordStoreTest::storablePasswords() {
    QFETCH(QString, password);
    QFETCH(bool, storable);
    QCOMPARE(isStorablePassword(password), storable);
}

void PasswordStoreTest::missingStoreOrKeyReadsEmpty() {
    Harness harness;
    QCOMPARE(readStoredPassword(), std::optional<QString>(QString()));
    // Valore stands in another section, and Accesso holds only another key. A reader that ignored
    // section names would take the 41 for a password.
    harness.writeFile(kFileName, "[Altro]\r\nValore=41\r\n[Accesso]\r\nChiave=41\r\n");
    QCOMPARE(readStoredPassword(), std::optional<QString>(QString()));
}

void PasswordStoreTest::unreadableOrCorruptStoreIsAnError() {
    Harness harness;
    harness.writeFile(kFileName, "[Accesso]\r\nValore=4G41\r\n");
    QVERIFY(!readStoredPassword().has_value());
    QFile::remove(harness.pathOf(kFileName));
    // A folder under the store's name exists but cannot be read as a file, unlike a store that is
    // simply absent. The file has to go first, or mkdir would fail.
    QVERIFY(QDir(harness.folder()).mkdir(kFileName));
    QVERIFY(!readStoredPassword().has_value());
}

void PasswordStoreTest::writeReplacesValueKeepingOtherLines() {
    Harness harness;
    // The second Valore, under Altro, shows that the replacement is bound to its section. The
    // comment line, the other key and the blank line must come through byte for byte.
    harness.writeFile(
        kFileName, "; installato\r\n[Accesso]\r\nUtente=admin\r\nValore=00\r\n\r\n[Altro]\r\nValore=99\r\n");
    QVERIFY(writeStoredPassword(QStringLiteral("NUOVA")));
    const QByteArray expected = "; installato\r\n[Accesso]\r\nUtente=admin\r\nValore=" +
                                ScramblePassword(QStringLiteral("NUOVA")).toLatin1() +
                                "\r\n\r\n[Altro]\r\nValore=99\r\n";
    QCOMPARE(harness.fileBytes(kFileName), expected);
    QCOMPARE(readStoredPassword(), std::optional<QString>(QStringLiteral("NUOVA")));
}

void PasswordStoreTest::storeSavedWithByteOrderMarkStillReads() {
    // A store re-saved by an editor as UTF-8: the mark stands right before its first section.
    Harness harness;
    const QByteArray scrambled = ScramblePassword(QStringLiteral("SEGRETA")).toLatin1();
    harness.writeFile(kFileName, "\xEF\xBB\xBF[Accesso]\r\nValore=" + scrambled + "\r\n");
    QCOMPARE(readStoredPassword(), std::optional<QString>(QStringLiteral("SEGRETA")));
    // A change replaces the value in that section, keeping the mark, and adds no second section.
    QVERIFY(writeStoredPassword(QStringLiteral("NUOVA")));
    QCOMPARE(harness.fileBytes(kFileName), "\xEF\xBB\xBF[Accesso]\r\nValore=" +
                                               ScramblePassword(QStringLiteral("NUOVA")).toLatin1() + "\r\n");
    QCOMPARE(readStoredPassword(), std::optional<QString>(QStringLiteral("NUOVA")));
}

void PasswordStoreTest::failedWriteLeavesOldStoreWhole() {
    Harness harness;
    QVERIFY(writeStoredPassword(QStringLiteral("VECCHIA")));
    const QByteArray before = harness.fileBytes(kFileName);
    {
        // No store fits in 8 bytes, since its [Accesso] heading alone takes 9. The block ends the
        // limit before the old bytes are compared.
        const FileSizeLimit limit(8);
        QVERIFY(!writeStoredPassword(QStringLiteral("UNA PASSWORD PIU LUNGA")));
    }
    QCOMPARE(harness.fileBytes(kFileName), before);
    // No half-written temporary file is left beside the store.
    QCOMPARE(QDir(harness.folder()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{kFileName});
}

void PasswordStoreTest::installationWritesFirstPasswordOnlyOnce() {
    Harness harness;
    QVERIFY(installFirstAccessStore());
    // The first password is passed through upperAZ before scrambling, so the expected text has to
    // take the same two steps.
    const QString first = ScramblePassword(upperAZ(QStringLiteral(CORVINARO_FIRST_PASSWORD)));
    QCOMPARE(harness.fileBytes(kFileName), "[Accesso]\r\nValore=" + first.toLatin1() + "\r\n");
    // A rebuild never undoes a password change.
    QVERIFY(writeStoredPassword(QStringLiteral("SCELTA")));
    const QByteArray changed = harness.fileBytes(kFileName);
    QVERIFY(installFirstAccessStore());
    QCOMPARE(harness.fileBytes(kFileName), changed);
}

void PasswordStoreTest::userGuideThatDoesNotFitIsAFailure() {
    Harness harness;
    QVERIFY(installUserGuide());
    const qint64 whole = QFileInfo(harness.pathOf(QStringLiteral("Guida.pdf"))).size();
    {
        // One byte less than the guide needs, so the copy fails at its very end. The check after
        // the block accepts a shortened file or none at all, as QFileInfo gives size 0 for a
        // missing one.
        const FileSizeLimit limit(whole - 1);
        QVERIFY(!installUserGuide());
    }
    QVERIFY(QFileInfo(harness.pathOf(QStringLiteral("Guida.pdf"))).size() < whole);
}

QTEST_MAIN(PasswordStoreTest)
#include "test_password_store.moc"
