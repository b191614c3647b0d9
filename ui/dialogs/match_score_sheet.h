#pragma once

#include <QPixmap>
#include <QString>

#include "ui/art/pictures.h"
#include "ui/dialogs/hand_result.h"
#include "ui/dialogs/painted_box.h"
#include "ui/dialogs/plate_command.h"
#include "ui/dialogs/review_offer.h"

class QLabel;
class QTableWidget;

namespace lajota::dialogs {

// "Placar da partida": the hands of the match so far, in the look of the
// game's message box. One row a hand, in the order played: its number, who
// went out or won the count, how it ended ("Batida Cruzada", "Jogo fechado"...)
// and its points ("4 pts"). Names show as plain text. Beyond the rows that fit,
// the list scrolls. "OK", Enter and Escape close it. It is modal, stands centred
// over its parent's window, and is opened with exec().
//
// Offered a review, a row can be selected, the last one that has its review
// at first, and "Rever a mão" beside "OK" (or a double click on the row) opens
// the review of the selected hand; the command is greyed for a hand that has
// none.
//
// Object names: "handsTable" (the list), "emptyNotice" (shown instead of the
// list before the first hand ends), "okCommand" and "okShadow",
// "reviewCommand" and "reviewShadow".
class MatchScoreSheet : public PaintedBox {
    Q_OBJECT

public:
    explicit MatchScoreSheet(const HandResults& hands, QWidget* parent = nullptr,
                             ReviewOffer review = {});

    // How a hand ended, in the words of the end-of-hand box.
    static QString endText(HandEnd end);
    // The row of one hand as shown: number, who, how, points.
    static QStringList rowTexts(int number, const HandResult& hand);

    QTableWidget* table() const { return m_table; }
    QWidget* okCommand() const { return m_ok.label; }
    // "Rever a mão", when a review is offered.
    QWidget* reviewCommand() const { return m_review.label; }
    // Opens the review of the selected hand, when it has one.
    void reviewSelected();

protected:
    QPixmap drawBackground(qreal ratio) override;

private:
    void selectionChanged();

    QTableWidget* m_table;
    QLabel* m_notice = nullptr;
    PlateCommand m_ok;
    ReviewOffer m_offer;
    PlateCommand m_review;
    QRect m_reviewPlate;
    art::MessageBoxFrame m_frame;
};

}  // namespace lajota::dialogs
