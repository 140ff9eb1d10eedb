/*
 * Checks the customer archive down to its bytes: how a record encodes its fields, and how records
 * of fixed size follow one another in the file. The first tests need only the layout and a Record
 * in memory; the later ones build a Harness, open an Archive and compare the bytes on disk with
 * what was written. Record numbers start at 1, byte offsets at 0. The archive is closed before the
 * file's size or bytes are read.
 */
#include "core/archive.h"
#include "customers/customer_record.h"
#include "harness.h"
#include "records.h"

#include <QDir>
#include <QTest>

using namespace customers;

namespace {

Record customerNamed(const QString& name) {
    return test_records::recordWith(kLayout, {{Cliente, name}, {Ricontatta, kFlagNo}});
}

} // namespace

class ArchiveTest : public QObject {
    Q_OBJECT
private slots:
    void customerLayoutIsPinned();
    void fieldBytes();
    void valueIsCutToCapacity();
    void damagedLengthByteStaysInsideField();
    void missingArchiveIsCreatedEmpty();
    void countIgnoresTrailingPiece();
    void appendAndOverwrite();
    void overwriteBeyondCountFails();
    void folderInPlaceOfFileFails();
    void scanVisitsEveryRecordInOrder();
};

void ArchiveTest::customerLayoutIsPinned() {
    // The tests below repeat 3372 and 1863 as plain numbers, so a changed layout shows up here
    // first. From 1863 to 1866 the flag takes 3 bytes: one for the length, two for the text.
    QCOMPARE(kLayout.size(), 3372);
    QCOMPARE(kLayout.fieldCount(), 36);
    QCOMPARE(kLayout.offset(ProvNasc), 133);
    QCOMPARE(kLayout.offset(CodFisc), 726);
    QCOMPARE(kLayout.offset(Ricontatta), 1863);
    QCOMPARE(kLayout.offset(File01), 1866);
    QCOMPARE(kLayout.offset(Desc03), 3121);
}

void ArchiveTest::fieldBytes() {
    Record record(kLayout);
    record.setText(Cliente, QStringLiteral("Rossi Mario"));
    record.setText(Ricontatta, kFlagYes);
    record.setText(Note, QStringLiteral("caffè"));
    const QByteArray& bytes = record.bytes();
    QCOMPARE(bytes.mid(0, 12), QByteArray("\x0bRossi Mario"));
    QCOMPARE(bytes.mid(1863, 3), QByteArray("\x02S\xEC"));
    // The literal is split because a hex escape swallows the hex digits that follow it, and c, a
    // and f are hex digits.
    QCOMPARE(bytes.mid(kLayout.offset(Note), 6), QByteArray("\x05"
                                                            "caff\xE8"));
    QCOMPARE(record.trimmed(Note), QStringLiteral("caffè"));
    record.setText(Ricontatta, kFlagNo);
    QCOMPARE(record.bytes().mid(1863, 3), QByteArray("\x02No"));
}

void ArchiveTest::valueIsCutToCapacity() {
    Record record(kLayout);
    record.setText(ProvNasc, QStringLiteral("MI"));
    QCOMPARE(record.text(ProvNasc), QStringLiteral("MI"));
    record.setText(ProvNasc, QStringLiteral("MIX"));
    QCOMPARE(record.text(ProvNasc), QStringLiteral("MI"));
    // The field after it is untouched.
    QCOMPARE(record.bytes().at(kLayout.offset(Sesso)), '\0');
}

void ArchiveTest::damagedLengthByteStaysInsideField() {
    Record record(kLayout);
    record.setText(Sesso, QStringLiteral("M"));
    record.setText(Recapito, QStringLiteral("xyz"));
    QByteArray bytes = record.bytes();
    // A length of 200 reaches far past this field. Reading must stop at the field's end and still
    // give M, not text from the fields behind it.
    bytes[kLayout.offset(Sesso)] = char(200);
    const Record damaged(kLayout, bytes);
    QCOMPARE(damaged.text(Sesso), QStringLiteral("M"));
}

void ArchiveTest::missingArchiveIsCreatedEmpty() {
    Harness harness;
    {
        Archive archive(kArchiveName, kLayout);
        QCOMPARE(archive.count(), 0);
        archive.close();
    }
    QVERIFY(QFile::exists(harness.pathOf(kArchiveName)));
    QCOMPARE(QFileInfo(harness.pathOf(kArchiveName)).size(), 0);
}

void ArchiveTest::countIgnoresTrailingPiece() {
    Harness harness;
    // 6800 bytes are two whole records, 6744 bytes, plus a piece of 56. The count rounds down to
    // 2, so the append becomes record 3 and the file ends at exactly 10116 bytes.
    harness.writeFile(kArchiveName, QByteArray(6800, '\0'));
    Archive archive(kArchiveName, kLayout);
    QCOMPARE(archive.count(), 2);
    // The next append writes over the piece.
    QCOMPARE(archive.append(customerNamed(QStringLiteral("C"))), 3);
    archive.close();
    QCOMPARE(harness.fileBytes(kArchiveName).size(), 3 * 3372);
}

void ArchiveTest::appendAndOverwrite() {
    Harness harness;
    {
        Archive archive(kArchiveName, kLayout);
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(archive.append(customerNamed(QString::number(i))), i);
        QCOMPARE(archive.append(customerNamed(QStringLiteral("eighth"))), 8);
        archive.write(5, customerNamed(QStringLiteral("fifth")));
        archive.close();
    }
    const QByteArray bytes = harness.fileBytes(kArchiveName);
    QCOMPARE(bytes.size(), 8 * 3372);
    // Record n starts at (n - 1) * 3372, so record 8 is found at 7 * 3372. Records 4 and 6 are
    // read as well, to show that rewriting 5 left its neighbours alone.
    QCOMPARE(bytes.mid(7 * 3372, 7), QByteArray("\x06"
                                                "eighth"));
    QCOMPARE(bytes.mid(4 * 3372, 6), QByteArray("\x05"
                                                "fifth"));
    QCOMPARE(bytes.mid(3 * 3372, 2), QByteArray("\x01"
                                                "4"));
    QCOMPARE(bytes.mid(5 * 3372, 2), QByteArray("\x01"
                                                "6"));
    Archive archive(kArchiveName, kLayout);
    QCOMPARE(archive.read(5).trimmed(Cliente), QStringLiteral("fifth"));
}

void ArchiveTest::overwriteBeyondCountFails() {
    Harness harness;
    Archive archive(kArchiveName, kLayout);
    archive.append(customerNamed(QStringLiteral("one")));
    // With one record stored, writing 3 would leave a hole at 2, and 0 lies before the first
    // record. The refused calls must leave the file one record long.
    QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.write(3, customerNamed(QStringLiteral("gap"))));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.write(0, customerNamed(QStringLiteral("zero"))));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, archive.read(2));
    archive.close();
    QCOMPARE(harness.fileBytes(kArchiveName).size(), 3372);
}

void ArchiveTest::folderInPlaceOfFileFails() {
    Harness harness;
    QVERIFY(QDir(harness.folder()).mkdir(kArchiveName));
    QVERIFY_THROWS_EXCEPTION(ArchiveError, Archive(kArchiveName, kLayout));
}

void ArchiveTest::scanVisitsEveryRecordInOrder() {
    Harness harness;
    {
        Archive archive(kArchiveName, kLayout);
        // More than one read chunk's worth of records.
        for (int i = 1; i <= 700; ++i)
            archive.append(customerNamed(QString::number(i)));
        archive.close();
    }
    Archive archive(kArchiveName, kLayout);
    int expected = 1;
    // A failed QCOMPARE in here leaves only the callback, not the test. The check for 701 after
    // the scan proves that 700 records went by.
    archive.forEach([&](const RecordView& record, int number) {
        QCOMPARE(number, expected);
        QCOMPARE(record.trimmed(Cliente), QString::number(expected));
        ++expected;
    });
    QCOMPARE(expected, 701);
}

QTEST_GUILESS_MAIN(ArchiveTest)
#include "test_archive.moc"
