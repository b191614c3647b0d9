#include "ui/dialogs/statistics_frame.h"

#include <QCoreApplication>
#include <QPainter>

#include "ui/art/command_plate.h"
#include "ui/art/pictures.h"

namespace lajota::dialogs {

QPixmap drawStatisticsFrame(const StatisticsFrame& frame, qreal ratio) {
    // The message box's frame has one plate, under "OK"; the plate under
    // "Zerar estatísticas" and the rules are drawn on it.
    QPixmap background = art::messageBoxBackground(
        {frame.size, QCoreApplication::translate("StatisticsWindow", "Estatísticas"),
         frame.stripHeight, frame.panel, frame.okPlate},
        ratio);
    if (background.isNull()) return background;
    QPainter painter(&background);
    if (!frame.clearPlate.isEmpty()) art::paintCommandPlate(painter, frame.clearPlate);
    painter.setPen(QPen(QColor(224, 224, 224, 40), 0.8));
    for (const QLine& rule : frame.rules) painter.drawLine(rule);
    return background;
}

}  // namespace lajota::dialogs
