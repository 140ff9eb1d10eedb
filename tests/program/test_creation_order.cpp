#include "program/startup.h"
#include "support/harness.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace {

// Every global window in the order the program creates them. A window not yet built is skipped;
// every one that exists must come at its place, under its name, of class "T" + its name.
const QStringList kCreationOrder = {
    "frmPassword",            // 1
    "frmAvvio",               // 2
    "frmCambiaPassword",      // 3
    "frmCarta",               // 4
    "frmCodFisc",             // 5
    "frmGuida",               // 6
    "frmIban",                // 7
    "frmInfo",                // 8
    "frmPartitaIva",          // 9
    "frmSplash",              // 10
    "frmMagazzino",           // 11
    "frmGiacenza",            // 12
    "frmAllegaCartella",      // 13
    "frmSottoscorta",         // 14
    "frmExpMagazzino",        // 15
    "frmTrovaMagazzino",      // 16
    "frmDatiPneumatici",      // 17
    "frmClienti",             // 18
    "frmRicontatta",          // 19
    "frmTrovaClienti",        // 20
    "frmExpClienti",          // 21
    "frmCartella",            // 22
    "frmInserisciSca",        // 23
    "frmScadenzario",         // 24
    "frmTrovaScadenzario",    // 25
    "frmExpScadenzario",      // 26
    "frmDaConfermare",        // 27
    "frmConfermati",          // 28
    "frmNonConfermati",       // 29
    "frmExpImminenti",        // 30
    "frmExpGiornaliere",      // 31
    "frmExpMensili",          // 32
    "frmTrovaIstruttori",     // 33
    "frmIstruttori",          // 34
    "frmDaRinnovare",         // 35
    "frmExpIstruttori",       // 36
    "frmStampaIstruttore",    // 37
    "frmAnteprimaIstruttore", // 38
    "frmMenuRegistro",        // 39
    "frmRegistro",            // 40
    "frmImportaMagazzino",    // 41
    "frmTrovaRegistro",       // 42
    "frmAnteprimaRegistro",   // 43
    "frmStampaRegistro",      // 44
    "frmExpRegistro",         // 45
    "frmRiepAnnualeReg",      // 46
    "frmRiepGiornalieroReg",  // 47
    "frmRiepMensileReg",      // 48
    "frmMenuRiepCosti",       // 49
    "frmRiepCosti",           // 50
    "frmMenuStats",           // 51
    "frmStatsEntrate",        // 52
    "frmInserisciReg",        // 53
    "frmValoreTotale",        // 54
};

// Notes every window as it is constructed (Qt sends QEvent::Create from QWidget's constructor),
// before the program gives it its name.
class CreationRecorder : public QObject {
public:
    QList<QPointer<QWidget>> created;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Create && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (!widget->parentWidget())
                created.append(widget);
        }
        return false;
    }
};

} // namespace

class CreationOrderTest : public QObject {
    Q_OBJECT
private slots:
    void windowsAreCreatedInTheirOrderWithTheirNames();
};

void CreationOrderTest::windowsAreCreatedInTheirOrderWithTheirNames() {
    QCOMPARE(kCreationOrder.size(), 54);
    QCOMPARE(QSet<QString>(kCreationOrder.begin(), kCreationOrder.end()).size(), 54);
    Harness harness;
    CreationRecorder recorder;
    qApp->installEventFilter(&recorder);
    createWindows();
    qApp->removeEventFilter(&recorder);

    QStringList created;
    for (const QPointer<QWidget>& widget : recorder.created)
        if (widget && kCreationOrder.contains(widget->objectName()))
            created.append(widget->objectName());
    QVERIFY(!created.isEmpty());
    QCOMPARE(created.first(), QStringLiteral("frmPassword"));
    // Each once, and each after the one before it in the table.
    qsizetype previous = -1;
    for (const QString& name : created) {
        const qsizetype place = kCreationOrder.indexOf(name);
        QVERIFY2(place > previous, qPrintable(name + QStringLiteral(" out of its place")));
        previous = place;
    }

    // Every top-level window the program made is one of the table, of its class, and the login
    // window is the only one shown.
    int found = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->objectName().startsWith(QLatin1String("frm")))
            continue;
        QVERIFY2(kCreationOrder.contains(window->objectName()), qPrintable(window->objectName()));
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()),
                 QLatin1Char('T') + window->objectName());
        QCOMPARE(window->isVisible(), window->objectName() == QLatin1String("frmPassword"));
        ++found;
    }
    QCOMPARE(found, created.size());
    // The windows of the shell and of the customer area exist already.
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 18, 19, 20, 21, 22})
        QVERIFY2(created.contains(kCreationOrder[n - 1]), qPrintable(kCreationOrder[n - 1]));
    destroyWindows();
}

QTEST_MAIN(CreationOrderTest)
#include "test_creation_order.moc"
