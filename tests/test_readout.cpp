/*
 * Table-drives colour::readout with red, green and blue values and a format name, then checks each
 * field of the result: swatch, web-safe text, code and colour name. The rows show the expected
 * rules: a missing name or non-web-safe colour reads as a single space, a format differing from
 * "Decimal RGB" even in case or a trailing space gives hexadecimal, and values above 255 clamp in
 * the swatch but are written whole in the code.
 */
#include "readout.h"

#include <QTest>

using colour::readout;

class TestReadout : public QObject
{
    Q_OBJECT
private slots:
    void computes_data();
    void computes();
};

void TestReadout::computes_data()
{
    // The column names are the ones the QTEST calls in computes look up, so they must match
    // exactly.
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QColor>("swatch");
    QTest::addColumn<QString>("webSafe");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    const QString hex = QStringLiteral("Hexadecimal");
    const QString dec = QStringLiteral("Decimal RGB");
    QTest::newRow("black") << 0 << 0 << 0 << hex << QColor(0, 0, 0) << "Web Safe"
                           << "000000"
                           << "Black";
    QTest::newRow("fuschia") << 255 << 0 << 255 << hex << QColor(255, 0, 255) << "Web Safe"
                             << "FF00FF"
                             << "Fuschia";
    // The web-safe rows agree with every component being a multiple of 51; 192 lies between 153
    // and 204.
    QTest::newRow("silver is not web-safe")
        << 192 << 192 << 192 << hex << QColor(192, 192, 192) << " "
        << "C0C0C0"
        << "Silver";
    QTest::newRow("no name") << 1 << 2 << 10 << hex << QColor(1, 2, 10) << " "
                             << "01020A"
                             << " ";
    // Each hex component is padded to two digits: 15 becomes "0F", 16 "10".
    QTest::newRow("padding below 16") << 15 << 16 << 17 << hex << QColor(15, 16, 17) << " "
                                      << "0F1011"
                                      << " ";
    QTest::newRow("navy is the second row") << 0 << 0 << 128 << hex << QColor(0, 0, 128) << " "
                                            << "000080"
                                            << "Navy";
    QTest::newRow("white") << 255 << 255 << 255 << hex << QColor(255, 255, 255) << "Web Safe"
                           << "FFFFFF"
                           << "White";
    QTest::newRow("decimal black keeps its name")
        << 0 << 0 << 0 << dec << QColor(0, 0, 0) << "Web Safe"
        << " 0, 0, 0"
        << "Black";
    // In decimal every number is preceded by a space: " 255, 0, 51".
    QTest::newRow("decimal has sign spaces")
        << 255 << 0 << 51 << dec << QColor(255, 0, 51) << "Web Safe"
        << " 255, 0, 51"
        << " ";
    QTest::newRow("decimal gray") << 128 << 128 << 128 << dec << QColor(128, 128, 128) << " "
                                  << " 128, 128, 128"
                                  << "Gray";
    // The lower-case name selects hexadecimal, yet the colour keeps its name.
    QTest::newRow("lower-case format")
        << 0 << 0 << 0 << "decimal rgb" << QColor(0, 0, 0) << "Web Safe"
        << "000000"
        << "Black";
    QTest::newRow("trailing space") << 1 << 2 << 3 << "Decimal RGB " << QColor(1, 2, 3) << " "
                                    << "010203"
                                    << " ";
    QTest::newRow("empty format") << 1 << 2 << 3 << "" << QColor(1, 2, 3) << " "
                                  << "010203"
                                  << " ";
    // 255 * 51 = 13005, which is hex 32CD, written whole: FF + 32CD + 32CD; the swatch clamps to
    // white, and every value is a multiple of 51.
    QTest::newRow("halfway through switching on")
        << 255 << 255 * 51 << 255 * 51 << hex << QColor(255, 255, 255) << "Web Safe"
        << "FF32CD32CD"
        << " ";
    // 200 * 51 = 10200 is written in full in decimal, while the swatch clamps it to 255.
    QTest::newRow("halfway, decimal")
        << 5 * 51 << 200 * 51 << 0 << dec << QColor(255, 255, 0) << "Web Safe"
        << " 255, 10200, 0"
        << " ";
    // 256 is "100" in hex, giving "100" + "00" + "00"; it is not a multiple of 51, so not
    // web-safe.
    QTest::newRow("halfway, three digits") << 256 << 0 << 0 << hex << QColor(255, 0, 0) << " "
                                           << "1000000"
                                           << " ";
}

void TestReadout::computes()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, format);
    const colour::Readout shown = readout(r, g, b, format.toStdString());
    // The swatch is compared as a QColor built from its three fields.
    QTEST(QColor(shown.swatch.red, shown.swatch.green, shown.swatch.blue), "swatch");
    QTEST(QString::fromStdString(shown.webSafe), "webSafe");
    QTEST(QString::fromStdString(shown.code), "code");
    QTEST(QString::fromStdString(shown.name), "name");
}

// The function under check needs no GUI, so no QApplication is created.
QTEST_APPLESS_MAIN(TestReadout)
#include "test_readout.moc"
