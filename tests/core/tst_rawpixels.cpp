/*
 * Checks rawpixels::encode and decode. An image must come back pixel for pixel, and any byte array
 * that is not exactly one well-formed picture must decode to a null image.
 */
#include "widgets/rawpixels.h"

#include <QTest>

// The raw pictures built into the program: a picture comes back exactly,
// and bytes that are not a whole picture give no picture at all.
class TestRawPixels : public QObject
{
    Q_OBJECT

    static QImage sample()
    {
        // A small picture in which every pixel differs, with alpha falling from 255 to 55 across
        // the columns.
        QImage image(5, 3, QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgba(40 * x, 80 * y, 7, 255 - 50 * x));
        }
        return image;
    }

private slots:
    void aPictureComesBackExactly()
    {
        QCOMPARE(rawpixels::decode(rawpixels::encode(sample())), sample());
        // A premultiplied picture is stored as the same colours unpremultiplied.
        const QImage premultiplied = sample().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Encoding stores straight colours, so the result matches the premultiplied image
        // converted back to ARGB32.
        QCOMPARE(rawpixels::decode(rawpixels::encode(premultiplied)),
                 premultiplied.convertToFormat(QImage::Format_ARGB32));
    }

    void damagedBytesGiveNoPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = rawpixels::encode(sample());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << good.left(rawpixels::kHeaderSize);
        // The length must match the header exactly, whether the array is short or long.
        QTest::newRow("one byte short") << good.chopped(1);
        QTest::newRow("one byte over") << good + 'x';
        // Only the first four bytes are replaced, so the sizes after them stay valid.
        QTest::newRow("wrong magic") << QByteArray("RGBA") + good.mid(4);
        QByteArray zeroWidth = good;
        // The width is the little-endian 32-bit value after those four bytes, and the height
        // follows it.
        qToLittleEndian<quint32>(0, zeroWidth.data() + 4);
        QTest::newRow("zero width") << zeroWidth;
        QByteArray huge = good;
        // With both sizes at their maximum, the pixel count overflows any 32-bit size.
        qToLittleEndian<quint32>(0xFFFFFFFF, huge.data() + 4);
        qToLittleEndian<quint32>(0xFFFFFFFF, huge.data() + 8);
        QTest::newRow("sizes that overflow") << huge;
    }
    void damagedBytesGiveNoPicture()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(rawpixels::decode(bytes).isNull());
    }
};

QTEST_GUILESS_MAIN(TestRawPixels)
#include "tst_rawpixels.moc"
