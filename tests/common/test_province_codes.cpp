/*
 * Compares the list returned by provinceCodes() with one written out here, so that a missing,
 * extra or misplaced code makes the test fail.
 */
#include "common/card_binding.h"

#include <QTest>

// The codes the province combos offer, checked whole and in their order.
class ProvinceCodesTest : public QObject {
    Q_OBJECT
private slots:
    void everyCodeInOrder();
};

void ProvinceCodesTest::everyCodeInOrder() {
    const QStringList expected = {
        "AG", "AL", "AN", "AO", "AP", "AQ", "AR", "AT", "AV", "BA", "BG", "BI", "BL", "BN", "BO", "BR",
        "BS", "BT", "BZ", "CA", "CB", "CE", "CH", "CI", "CL", "CN", "CO", "CR", "CS", "CT", "CZ", "EE",
        "EN", "FC", "FE", "FG", "FI", "FM", "FO", "FR", "GE", "GO", "GR", "IM", "IS", "KR", "LC", "LE",
        "LI", "LO", "LT", "LU", "MB", "MC", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NA", "NO", "NU",
        "OG", "OR", "OT", "PA", "PC", "PD", "PE", "PG", "PI", "PN", "PO", "PR", "PT", "PU", "PV", "PZ",
        "RA", "RC", "RE", "RG", "RI", "RM", "RN", "RO", "SA", "SI", "SO", "SP", "SR", "SS", "SV", "TA",
        "TE", "TN", "TO", "TP", "TR", "TS", "TV", "UD", "VA", "VB", "VC", "VE", "VI", "VR", "VT", "VV",
    };
    // Seven rows of sixteen make 112. Checked before the codes are compared, so a code dropped or
    // doubled while editing the list above shows up as a wrong count here.
    QCOMPARE(expected.size(), 112);
    QCOMPARE(provinceCodes(), expected);
}

QTEST_APPLESS_MAIN(ProvinceCodesTest)
#include "test_province_codes.moc"
