#include "ui/dialogs/game_message_box.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <utility>

#include "ui/art/command_plate.h"
#include "ui/dialogs/centre_over_parent.h"
#include "ui/dialogs/match_score_sheet.h"
#include "ui/dialogs/message_panel.h"

namespace lajota::dialogs {

namespace {

using namespace message_panel;

// The plates under "OK" and "Placar da partida", in pixels, and the room
// between them.
constexpr QSize kPlateSize{54, 26};
constexpr QSize kScoreSheetPlateSize{150, 26};
constexpr int kBetweenPlates = 18;

}  // namespace

GameMessageBox::GameMessageBox(const QString& text, QWidget* parent,
                               std::optional<HandResults> scoreSheet)
    : PaintedBox(parent),
      m_text(new QLabel(withLineBreaks(text), this)),
      m_hands(std::move(scoreSheet)) {
    setWindowTitle(QStringLiteral("Lajota"));

    const MessagePanel placed = placeMessageText(m_text, QStringLiteral("messageText"));
    const QRect& panel = placed.panel;
    const int width = placed.boxWidth;
    // The plates stand side by side, centred under the panel: the score
    // sheet's first when it is offered, then "OK".
    const int platesWidth =
        kPlateSize.width() + (m_hands ? kScoreSheetPlateSize.width() + kBetweenPlates : 0);
    const QPoint platesAt((width - platesWidth) / 2, panel.bottom() + 1 + kPlateGap);
    const QRect plate(platesAt + QPoint(platesWidth - kPlateSize.width(), 0), kPlateSize);
    setFixedSize(width, plate.bottom() + 1 + kPlateGap);
    m_frame = {size(), windowTitle(), kStripHeight, panel, plate};

    m_ok = makePlateCommand(QCoreApplication::translate("GameMessageBox", "OK"),
                            QStringLiteral("ok"), plate, kTextPoints, this);
    onClick(m_ok, this, &QDialog::accept);
    if (m_hands) {
        m_scoreSheetPlate = QRect(platesAt, kScoreSheetPlateSize);
        m_scoreSheet =
            makePlateCommand(QCoreApplication::translate("GameMessageBox", "Placar da partida"),
                             QStringLiteral("scoreSheet"), m_scoreSheetPlate, 9, this);
        onClick(m_scoreSheet, this, &GameMessageBox::showScoreSheet);
    }

    centreOverParent(this);
}

void GameMessageBox::showScoreSheet() {
    MatchScoreSheet sheet(*m_hands, this);
    // The sheet goes with the box, however the box is ended.
    connect(this, &QDialog::finished, &sheet, &QDialog::reject);
    sheet.exec();
}

QString GameMessageBox::text() const {
    return m_text->text();
}

QPixmap GameMessageBox::drawBackground(qreal ratio) {
    // The message box's frame has one plate, under "OK"; the score sheet's is
    // drawn beside it.
    QPixmap background = art::messageBoxBackground(m_frame, ratio);
    if (m_hands) {
        QPainter painter(&background);
        art::paintCommandPlate(painter, m_scoreSheetPlate);
    }
    return background;
}

}  // namespace lajota::dialogs
