#include "widgets/Artwork.h"
#include "model/Sides.h"
#include "widgets/QtCanvas.h"

#include <QImage>
#include <QtTest>

using namespace norvik;

class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    // Every icon of the 25 columns is drawn, in nothing but its row's side colour, and the
    // three columns between two icons stay black, so an OR copy adds only the icon.
    void iconSheetHoldsEachIconInItsSideColour()
    {
        const QtCanvas sheet(IconSheet());
        QCOMPARE(sheet.Width(), 472);
        QCOMPARE(sheet.Height(), 60);
        const Rgb sides[] = {RebelGreen, ImperialRed, OtherAzure};
        const QImage& image = sheet.Image();
        for (int row = 0; row < 3; ++row) {
            const Rgb side = sides[row];
            for (int column = 0; column < 25; ++column) {
                int lit = 0;
                for (int y = row * 20; y < row * 20 + 20; ++y)
                    for (int x = column * 19; x < column * 19 + 19 && x < 472; ++x) {
                        const QRgb pixel = image.pixel(x, y);
                        if (pixel == qRgb(0, 0, 0))
                            continue;
                        QVERIFY2(x < column * 19 + 16, qPrintable(QString("lit gap at %1,%2").arg(x).arg(y)));
                        ++lit;
                        // A shade of the side colour: the channels keep its proportions.
                        const int level = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)));
                        const int top = qMax(side.Red, qMax(side.Green, side.Blue));
                        QVERIFY(qAbs(qRed(pixel) - side.Red * level / top) <= 1);
                        QVERIFY(qAbs(qGreen(pixel) - side.Green * level / top) <= 1);
                        QVERIFY(qAbs(qBlue(pixel) - side.Blue * level / top) <= 1);
                    }
                QVERIFY2(lit > 20, qPrintable(QString("icon %1 of row %2 is nearly empty").arg(column + 1).arg(row)));
            }
        }
    }
};

QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"
