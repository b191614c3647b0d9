#include "ui/dialogs/win_rate_chart.h"

#include <QImage>
#include <QTest>
#include <functional>

#include "tests/dialogs/suites.h"

namespace lajota::dialogs {
namespace {

using Points = QList<QPointF>;

// Where a rate stands in the grid: 0 to 1 across, 0 (foot) to 1 (top) up.
QPointF placed(const QRectF& area, qreal across, qreal up) {
    return {area.left() + area.width() * across, area.bottom() - area.height() * up};
}

bool nearly(const QPointF& a, const QPointF& b) {
    return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01;
}

bool golden(const QColor& colour) {
    return colour.alpha() > 150 && colour.red() > 180 && colour.green() > 140 &&
           colour.blue() < 170 && colour.red() - colour.blue() > 60;
}

bool lightGrey(const QColor& colour) {
    return colour.alpha() > 100 && colour.red() > 120 && qAbs(colour.red() - colour.blue()) < 25;
}

int countPixels(const QImage& image, const std::function<bool(const QColor&)>& test) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (test(image.pixelColor(x, y))) ++count;
        }
    }
    return count;
}

QImage drawn(WinRateChart& chart) {
    return chart.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

class WinRateChartTest : public QObject {
    Q_OBJECT

private slots:
    // The oldest rate at the left edge of the grid, the newest at the right,
    // evenly between; 0 % on the foot line and 100 % on the top line.
    void placesEachRate_data() {
        QTest::addColumn<QList<double>>("rates");
        QTest::addColumn<QList<QPointF>>("expected");  // across and up, 0 to 1

        QTest::newRow("none") << QList<double>{} << Points{};
        QTest::newRow("a lone rate stands in the middle")
            << QList<double>{0.25} << Points{{0.5, 0.25}};
        QTest::newRow("two") << QList<double>{0.0, 1.0} << Points{{0, 0}, {1, 1}};
        QTest::newRow("three, falling")
            << QList<double>{1.0, 0.5, 0.0} << Points{{0, 1}, {0.5, 0.5}, {1, 0}};
        QTest::newRow("five") << QList<double>{0.2, 0.4, 0.6, 0.8, 0.75}
                              << Points{{0, 0.2}, {0.25, 0.4}, {0.5, 0.6}, {0.75, 0.8}, {1, 0.75}};
        QTest::newRow("out of range is held at the limits")
            << QList<double>{-0.5, 1.5} << Points{{0, 0}, {1, 1}};
    }

    void placesEachRate() {
        QFETCH(QList<double>, rates);
        QFETCH(QList<QPointF>, expected);

        WinRateChart chart;
        chart.resize(190, 96);
        chart.setSeries(rates);
        QCOMPARE(chart.series(), rates);
        const QRectF area = chart.plotArea();
        QVERIFY(QRectF(chart.rect()).contains(area));
        QVERIFY(area.width() > 100 && area.height() > 50);
        const Points points = chart.points();
        QCOMPARE(points.size(), expected.size());
        for (qsizetype index = 0; index < points.size(); ++index) {
            const QPointF want = placed(area, expected[index].x(), expected[index].y());
            QVERIFY2(nearly(points[index], want),
                     qPrintable(QStringLiteral("rate %1 drawn at %2, %3 instead of %4, %5")
                                    .arg(index)
                                    .arg(points[index].x())
                                    .arg(points[index].y())
                                    .arg(want.x())
                                    .arg(want.y())));
        }
    }

    // The line is drawn in gold through the rates' places; without rates there
    // is no line, only the light text that says so.
    void drawsTheLineOrTheEmptyText() {
        WinRateChart chart;
        chart.resize(190, 96);
        chart.setSeries({0.0, 1.0});
        const QImage line = drawn(chart);
        const Points points = chart.points();
        const QPointF middle = (points[0] + points[1]) / 2;
        QVERIFY(golden(line.pixelColor(middle.toPoint())));
        QVERIFY(golden(line.pixelColor(points[0].toPoint())));
        // Far from the line, inside the grid, nothing gold.
        QVERIFY(!golden(line.pixelColor(placed(chart.plotArea(), 0.9, 0.1).toPoint())));

        chart.setSeries({});
        const QImage empty = drawn(chart);
        QCOMPARE(countPixels(empty, golden), 0);
        QVERIFY(countPixels(empty, lightGrey) > 20);
        QVERIFY(countPixels(line, golden) > countPixels(empty, golden) + 100);
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runWinRateChartTests(int argc, char** argv) {
    lajota::dialogs::WinRateChartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "win_rate_chart_test.moc"
