// Where a view opens beside the main window when other views are open already: clear of the
// window and of each of them where the screen has room, else as a lone view would.

#include "beside.h"

#include <QTest>

class TestBeside : public QObject
{
    Q_OBJECT
private slots:
    void clearOfTheOpenViews_data();
    void clearOfTheOpenViews();
};

void TestBeside::clearOfTheOpenViews_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QList<QRect>>("open");
    QTest::addColumn<bool>("leftFirst");
    QTest::addColumn<QPoint>("expected");
    const QRect wide(0, 0, 1280, 1024);
    const QRect main(0, 20, 377, 332);
    QTest::newRow("none open: right of the window")
        << wide << main << QList<QRect>{} << false << QPoint(377, 20);
    QTest::newRow("right taken: below the window")
        << wide << main << QList<QRect>{{377, 20, 398, 622}} << false << QPoint(0, 352);
    QTest::newRow("window in the middle, right taken: left of it")
        << wide << QRect(451, 20, 377, 332) << QList<QRect>{{828, 20, 398, 622}} << false
        << QPoint(149, 20);
    QTest::newRow("right to left, left taken: right of the window")
        << wide << QRect(451, 20, 377, 332) << QList<QRect>{{53, 20, 398, 622}} << true
        << QPoint(828, 20);
    QTest::newRow("window at the right edge, left taken: below, on the screen")
        << wide << QRect(903, 20, 377, 332) << QList<QRect>{{505, 20, 398, 622}} << false
        << QPoint(903, 352);
    QTest::newRow("beside and below taken: beside the open view")
        << wide << main << QList<QRect>{{377, 20, 398, 622}, {0, 352, 377, 600}} << false
        << QPoint(775, 20);
    // On a screen with no clear place, as the view alone: beside the window, over the other.
    QTest::newRow("no room anywhere: as alone")
        << QRect(0, 0, 1024, 768) << main << QList<QRect>{{377, 20, 398, 622}} << false
        << QPoint(377, 20);
}

void TestBeside::clearOfTheOpenViews()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, main);
    QFETCH(QList<QRect>, open);
    QFETCH(bool, leftFirst);
    QFETCH(QPoint, expected);
    const QSize size(302, 421);
    const QPoint at = besidePositionClear(main, open, size, screen, leftFirst);
    QCOMPARE(at, expected);
    // With no open view it is the lone view's place.
    if (open.isEmpty())
        QCOMPARE(at, besidePosition(main, size, screen, leftFirst));
}

QTEST_APPLESS_MAIN(TestBeside)
#include "test_beside.moc"
