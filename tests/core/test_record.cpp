#include "core/record.h"
#include "support/records.h"

#include <QTest>

namespace {

constexpr FieldSpec kFields[] = {{"Nome", 30}, {"Flag", 2}, {"Sigla", 1}, {"Codice", 3}, {"Note", 250}};
constexpr RecordLayout kLayout{kFields};

} // namespace

// Records with a distinct text in every field: the builder the table tests of every folder rely on.
class RecordTest : public QObject {
    Q_OBJECT
private slots:
    void distinctRecordsHoldEachTextAtItsOwnOffset();
};

void RecordTest::distinctRecordsHoldEachTextAtItsOwnOffset() {
    QCOMPARE(kLayout.size(), 31 + 3 + 2 + 4 + 251);
    QStringList seen;
    for (int seed = 0; seed < 3; ++seed) {
        const Record record = test_records::distinctRecord(kLayout, seed, {{1, kFlagYes}});
        for (int field = 0; field < kLayout.fieldCount(); ++field) {
            const QString expected = field == 1 ? kFlagYes : test_records::distinctText(kLayout, field, seed);
            QVERIFY(!expected.isEmpty());
            QCOMPARE(record.trimmed(field), expected);
            const QByteArray stored = record.bytes().mid(kLayout.offset(field), 1 + expected.size());
            QCOMPARE(int(uchar(stored[0])), int(expected.size()));
            QCOMPARE(QString::fromLatin1(stored.mid(1)), expected);
            if (field != 1 && kLayout.capacity(field) >= 2) {
                QVERIFY2(!seen.contains(expected), qPrintable(expected));
                seen.append(expected);
            }
        }
    }
    // From three characters on, no text holds another field's text, whatever the case.
    for (const QString& a : seen)
        for (const QString& b : seen)
            if (a != b && b.size() >= 3)
                QVERIFY2(!a.contains(b, Qt::CaseInsensitive), qPrintable(a + " / " + b));
}

QTEST_GUILESS_MAIN(RecordTest)
#include "test_record.moc"
