/*
 * Checks the web-safe helpers. nearestLevel rounds a 0–255 channel to the nearest of six levels,
 * and snapToWebSafe gives that level times 51. canBrighten and canDarken say whether a position
 * can still move up or down one step.
 */
#include "websafe.h"

#include <QTest>

class TestWebSafe : public QObject
{
    Q_OBJECT
private slots:
    void roundsAndSnaps_data();
    void roundsAndSnaps();
    void stepBounds_data();
    void stepBounds();
};

void TestWebSafe::roundsAndSnaps_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("snapped");
    // The rows pair each level's bounds: 25 and 26 sit either side of 25.5, halfway from 0 to 51.
    // Also 192 / 51 ≈ 3.76, which rounds to level 4, or 204.
    const int rows[][3] = {{0, 0, 0},     {25, 0, 0},    {26, 1, 51},   {51, 1, 51},
                           {76, 1, 51},   {77, 2, 102},  {127, 2, 102}, {128, 3, 153},
                           {178, 3, 153}, {179, 4, 204}, {229, 4, 204}, {230, 5, 255},
                           {254, 5, 255}, {255, 5, 255}, {30, 1, 51},   {192, 4, 204}};
    for (const auto &[position, level, snapped] : rows)
        QTest::addRow("%d", position) << position << level << snapped;
}

void TestWebSafe::roundsAndSnaps()
{
    QFETCH(int, position);
    // The cast to int matches the int column, since QTEST requires the actual value to have the
    // column's type.
    QTEST(int(colour::nearestLevel(position)), "level");
    QTEST(int(colour::snapToWebSafe(position)), "snapped");
}

void TestWebSafe::stepBounds_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("factor");
    QTest::addColumn<bool>("canRise");
    QTest::addColumn<bool>("canFall");
    // With factor 1 the position is the channel itself and tops out at 255. With factor 51 it is a
    // level and tops out at 5, since 5 × 51 = 255.
    QTest::newRow("full range, black") << 0 << 1 << true << false;
    QTest::newRow("full range, 254") << 254 << 1 << true << true;
    QTest::newRow("full range, top") << 255 << 1 << false << true;
    QTest::newRow("web-safe, 4") << 4 << 51 << true << true;
    QTest::newRow("web-safe, top") << 5 << 51 << false << true;
}

void TestWebSafe::stepBounds()
{
    QFETCH(int, position);
    QFETCH(int, factor);
    QTEST(colour::canBrighten(position, factor), "canRise");
    QTEST(colour::canDarken(position), "canFall");
}

QTEST_APPLESS_MAIN(TestWebSafe)
#include "test_websafe.moc"
