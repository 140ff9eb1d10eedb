/*
 * Renders the icons that commandIcon() gives for a list of command names and checks their pixels
 * at 20 and 40 px: each has to show something, and no two may look alike. A name outside the list
 * must still get a picture, one that matches none of the others. The tests all fetch their images
 * through pictureOf().
 */
#include "common/widgets.h"

#include <QImage>
#include <QPixmap>
#include <QTest>

namespace {

const QStringList kCommands = {
    QStringLiteral("nuovo"),    QStringLiteral("salva"),     QStringLiteral("cartella"),
    QStringLiteral("file"),     QStringLiteral("trova"),     QStringLiteral("anteprima"),
    QStringLiteral("stampa"),   QStringLiteral("pdf"),       QStringLiteral("ricontatta"),
    QStringLiteral("esporta"),  QStringLiteral("guida"),     QStringLiteral("esci"),
    QStringLiteral("primo"),    QStringLiteral("indietro"),  QStringLiteral("avanti"),
    QStringLiteral("ultimo"),   QStringLiteral("controlla"), QStringLiteral("email"),
    QStringLiteral("cancella"), QStringLiteral("info"),      QStringLiteral("web"),
};

// Alpha alone decides: a fully transparent image counts as blank whatever its colour values, and
// so does a null image, which has no rows to scan.
bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

// The conversion to one format matters for the comparisons, because QImage treats images of
// different formats as unequal even when they look the same.
QImage pictureOf(const QString& command, int size) {
    return commandIcon(command).pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class CommandPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void everyCommandHasAPictureAtEachSize();
    void commandsLookDifferent();
    void unknownCommandGetsAPlainSheet();
};

void CommandPicturesTest::everyCommandHasAPictureAtEachSize() {
    for (const QString& command : kCommands) {
        QVERIFY2(!commandIcon(command).isNull(), qPrintable(command));
        for (int size : {20, 40}) {
            const QImage image = pictureOf(command, size);
            // QIcon may return a pixmap smaller than the one asked for, so the size is checked
            // too.
            QCOMPARE(image.size(), QSize(size, size));
            QVERIFY2(hasInk(image), qPrintable(QStringLiteral("%1 at %2 px").arg(command).arg(size)));
        }
    }
}

// Starting j after i compares each pair once and no command with itself: 21 names make 210 pairs
// per size.
void CommandPicturesTest::commandsLookDifferent() {
    for (int size : {20, 40})
        for (qsizetype i = 0; i < kCommands.size(); ++i)
            for (qsizetype j = i + 1; j < kCommands.size(); ++j)
                QVERIFY2(pictureOf(kCommands[i], size) != pictureOf(kCommands[j], size),
                         qPrintable(kCommands[i] + QStringLiteral(" = ") + kCommands[j]));
}

void CommandPicturesTest::unknownCommandGetsAPlainSheet() {
    const QImage fallback = pictureOf(QStringLiteral("sconosciuto"), 32);
    QVERIFY(hasInk(fallback));
    for (const QString& command : kCommands)
        QVERIFY2(fallback != pictureOf(command, 32), qPrintable(command));
}

QTEST_MAIN(CommandPicturesTest)
#include "test_command_pictures.moc"
