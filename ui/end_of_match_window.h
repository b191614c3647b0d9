#pragma once

#include <QDialog>

#include "engine/board.h"

class QLabel;

namespace lajota {

class CommandLabel;

// FrmFimdeJogo: the modal window at the end of a match, with the winner line and
// the ranking of the four seats; "OK" closes it.
class EndOfMatchWindow : public QDialog {
    Q_OBJECT
public:
    EndOfMatchWindow(const MatchResult& result, QWidget* parent);

    QString winnerLine() const;
    QString rankingRow(int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap m_background;
    QLabel* m_winner;
    QLabel* m_names[4];
    QLabel* m_points[4];
};

}  // namespace lajota
