/*
 * Checks the colour readout. For three channel values and a format name, readout gives a swatch
 * colour, a web-safe mark, a code and a colour name. computes_data builds one row per case with
 * the four expected results, and computes feeds each row's r, g, b and format to readout and
 * compares all four fields. The rows cover exact matching of the format name, padded upper-case
 * hex, and channel values above 255.
 */
#include "readout.h"

#include <QTest>

using colour::readout;
using colour::Rgb;

namespace colour {
// How a failed comparison prints a colour.
char *toString(const Rgb &colour)
{
    // QTest::toString copies the text into a buffer that QTest deletes after printing; returning
    // data from the temporary QString would leave a dangling pointer.
    return QTest::toString(
        QStringLiteral("(%1, %2, %3)").arg(colour.red).arg(colour.green).arg(colour.blue));
}
} // namespace colour

class TestReadout : public QObject
{
    Q_OBJECT
private slots:
    void computes_data();
    void computes();
};

void TestReadout::computes_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<QString>("format");
    QTest::addColumn<Rgb>("swatch");
    QTest::addColumn<QString>("webSafe");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    const QString hex = QStringLiteral("Hexadecimal");
    const QString dec = QStringLiteral("Decimal RGB");
    QTest::newRow("black") << 0 << 0 << 0 << hex << Rgb{0, 0, 0} << "Web Safe"
                           << "000000"
                           << "Black";
    QTest::newRow("fuschia") << 255 << 0 << 255 << hex << Rgb{255, 0, 255} << "Web Safe"
                             << "FF00FF"
                             << "Fuschia";
    // Silver's channels, 192, are not multiples of 51. Every row that expects "Web Safe" has all
    // three channels as multiples of 51, out-of-range ones included. A missing name or web-safe
    // mark is a single space.
    QTest::newRow("silver is not web-safe") << 192 << 192 << 192 << hex << Rgb{192, 192, 192} << " "
                                            << "C0C0C0"
                                            << "Silver";
    QTest::newRow("no name") << 1 << 2 << 10 << hex << Rgb{1, 2, 10} << " "
                             << "01020A"
                             << " ";
    // Each channel takes two upper-case hex digits, so 15 becomes 0F.
    QTest::newRow("padding below 16") << 15 << 16 << 17 << hex << Rgb{15, 16, 17} << " "
                                      << "0F1011"
                                      << " ";
    QTest::newRow("navy is the second row") << 0 << 0 << 128 << hex << Rgb{0, 0, 128} << " "
                                            << "000080"
                                            << "Navy";
    QTest::newRow("white") << 255 << 255 << 255 << hex << Rgb{255, 255, 255} << "Web Safe"
                           << "FFFFFF"
                           << "White";
    QTest::newRow("decimal black keeps its name")
        << 0 << 0 << 0 << dec << Rgb{0, 0, 0} << "Web Safe"
        << " 0, 0, 0"
        << "Black";
    QTest::newRow("decimal has sign spaces")
        << 255 << 0 << 51 << dec << Rgb{255, 0, 51} << "Web Safe"
        << " 255, 0, 51"
        << " ";
    QTest::newRow("decimal gray") << 128 << 128 << 128 << dec << Rgb{128, 128, 128} << " "
                                  << " 128, 128, 128"
                                  << "Gray";
    // Only the exact text "Decimal RGB" picks the decimal code. The lower-case, trailing-space and
    // empty rows all expect the hex code.
    QTest::newRow("lower-case format") << 0 << 0 << 0 << "decimal rgb" << Rgb{0, 0, 0} << "Web Safe"
                                       << "000000"
                                       << "Black";
    QTest::newRow("trailing space") << 1 << 2 << 3 << "Decimal RGB " << Rgb{1, 2, 3} << " "
                                    << "010203"
                                    << " ";
    QTest::newRow("empty format") << 1 << 2 << 3 << "" << Rgb{1, 2, 3} << " "
                                  << "010203"
                                  << " ";
    // Only the swatch clamps channels above 255. Here 255 * 51 = 13005 = 0x32CD, so the code
    // carries 32CD twice while the swatch shows 255 in each channel.
    QTest::newRow("halfway through switching on")
        << 255 << 255 * 51 << 255 * 51 << hex << Rgb{255, 255, 255} << "Web Safe"
        << "FF32CD32CD"
        << " ";
    QTest::newRow("halfway, decimal")
        << 5 * 51 << 200 * 51 << 0 << dec << Rgb{255, 255, 0} << "Web Safe"
        << " 255, 10200, 0"
        << " ";
    // 256 is 0x100, three digits, so the code grows to seven characters. 256 is no multiple of 51,
    // so there is no web-safe mark.
    QTest::newRow("halfway, three digits") << 256 << 0 << 0 << hex << Rgb{255, 0, 0} << " "
                                           << "1000000"
                                           << " ";
}

void TestReadout::computes()
{
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(QString, format);
    // QTEST fetches the expected value as the type of the actual one, so the std::string fields
    // are turned into QString to match the QString columns.
    const colour::Readout shown = readout(r, g, b, format.toStdString());
    QTEST(shown.swatch, "swatch");
    QTEST(QString::fromStdString(shown.webSafe), "webSafe");
    QTEST(QString::fromStdString(shown.code), "code");
    QTEST(QString::fromStdString(shown.name), "name");
}

QTEST_APPLESS_MAIN(TestReadout)
#include "test_readout.moc"
