#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace lajota::dialogs {

// A share as it stood after each of the last matches (the win rate, or the
// precision), the oldest at the left: a gold line over a faint grid that runs from 0 % at the foot
// to 100 % at the top, on a darker inset of the felt. Without matches it shows emptyText() instead.
class WinRateChart : public QWidget {
    Q_OBJECT

public:
    explicit WinRateChart(QWidget* parent = nullptr);

    // Rates from 0 to 1; one outside is drawn at the nearer limit.
    void setSeries(const QList<double>& rates);
    const QList<double>& series() const { return m_series; }

    static QString emptyText();
    // What it shows without a series, emptyText() unless told otherwise.
    void setEmptyText(const QString& text);
    // Where the grid lies, in the widget's coordinates.
    QRectF plotArea() const;
    // Where each rate of the series is drawn, in order; a lone rate stands in
    // the middle.
    QList<QPointF> points() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<double> m_series;
    QString m_emptyText = emptyText();
};

}  // namespace lajota::dialogs
