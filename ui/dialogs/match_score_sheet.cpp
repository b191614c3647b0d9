#include "ui/dialogs/match_score_sheet.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <algorithm>
#include <utility>

#include "ui/art/command_plate.h"
#include "ui/dialogs/bold_font.h"
#include "ui/dialogs/centre_over_parent.h"
#include "ui/dialogs/message_panel.h"
#include "ui/dialogs/title_strip_drag.h"

namespace lajota::dialogs {

namespace {

using namespace message_panel;

// The list's measures, in pixels: its columns, its rows, and how many rows
// show before it scrolls.
constexpr int kColumnWidths[] = {44, 150, 150, 70};
constexpr int kRowHeight = 20;
constexpr int kHeaderHeight = 22;
constexpr int kMostRowsShown = 12;
constexpr QSize kTextPadding{12, 10};
constexpr QSize kPlateSize{54, 26};
constexpr QSize kReviewPlateSize{120, 26};
constexpr int kBetweenPlates = 18;
constexpr int kScrollBarRoom = 16;

constexpr const char* kListStyle = R"(
QTableWidget {
    background: transparent;
    border: none;
    color: #e0e0e0;
    gridline-color: transparent;
}
QHeaderView, QHeaderView::section, QTableCornerButton::section {
    background: transparent;
}
QHeaderView::section {
    background: transparent;
    border: none;
    border-bottom: 1px solid #a8773f;
    color: #f2d89a;
    padding: 0px 4px;
}
QTableWidget::item {
    padding: 0px 4px;
    border-bottom: 1px solid rgba(224, 224, 224, 40);
}
QTableWidget::item:selected {
    background: rgba(226, 186, 104, 90);
}
)";

QString pointsText(int points) {
    return QCoreApplication::translate("MatchScoreSheet", "%1 pts").arg(points);
}

}  // namespace

QString MatchScoreSheet::endText(HandEnd end) {
    switch (end) {
        case HandEnd::Simples:
            return QCoreApplication::translate("MatchScoreSheet", "Batida Simples");
        case HandEnd::Carrocao:
            return QCoreApplication::translate("MatchScoreSheet", "Batida Carroção");
        case HandEnd::LaELo:
            return QCoreApplication::translate("MatchScoreSheet", "Batida Lá e Lô");
        case HandEnd::Cruzada:
            return QCoreApplication::translate("MatchScoreSheet", "Batida Cruzada");
        case HandEnd::ClosedWon:
            return QCoreApplication::translate("MatchScoreSheet", "Jogo fechado");
        case HandEnd::ClosedTied:
            return QCoreApplication::translate("MatchScoreSheet", "Jogo fechado: empate");
    }
    return {};
}

QStringList MatchScoreSheet::rowTexts(int number, const HandResult& hand) {
    const QString who =
        hand.winner.empty() ? QStringLiteral("—") : QString::fromStdString(hand.winner);
    return {QString::number(number), who, endText(hand.end), pointsText(hand.points)};
}

MatchScoreSheet::MatchScoreSheet(const HandResults& hands, QWidget* parent, ReviewOffer review)
    : PaintedBox(parent), m_table(new QTableWidget(this)), m_offer(std::move(review)) {
    setWindowTitle(QCoreApplication::translate("MatchScoreSheet", "Placar da partida"));

    int listWidth = 0;
    for (const int width : kColumnWidths) listWidth += width;
    listWidth += kScrollBarRoom;
    const int rowsShown = std::clamp(static_cast<int>(hands.size()), 1, kMostRowsShown);
    const int listHeight = kHeaderHeight + rowsShown * kRowHeight + 2;

    const QRect panel(kPanelMargin, kStripHeight + kPanelGap, listWidth + 2 * kTextPadding.width(),
                      listHeight + 2 * kTextPadding.height());
    const int width = panel.right() + 1 + kPanelMargin;
    // The plates stand side by side, centred under the panel: the review's
    // first when it is offered, then "OK".
    const bool offered = m_offer.offered() && !hands.empty();
    const int platesWidth =
        kPlateSize.width() + (offered ? kReviewPlateSize.width() + kBetweenPlates : 0);
    const QPoint platesAt((width - platesWidth) / 2, panel.bottom() + 1 + kPlateGap);
    const QRect plate(platesAt + QPoint(platesWidth - kPlateSize.width(), 0), kPlateSize);
    setFixedSize(width, plate.bottom() + 1 + kPlateGap);
    m_frame = {size(), windowTitle(), kStripHeight, panel, plate};

    const QRect listArea(panel.topLeft() + QPoint(kTextPadding.width(), kTextPadding.height()),
                         QSize(listWidth, listHeight));
    m_table->setObjectName(QStringLiteral("handsTable"));
    m_table->setStyleSheet(QString::fromLatin1(kListStyle));
    m_table->setFont(arialBold(9));
    m_table->setGeometry(listArea);
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels({QCoreApplication::translate("MatchScoreSheet", "Mão"),
                                        QCoreApplication::translate("MatchScoreSheet", "Quem"),
                                        QCoreApplication::translate("MatchScoreSheet", "Como"),
                                        QCoreApplication::translate("MatchScoreSheet", "Pontos")});
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setFixedHeight(kHeaderHeight);
    m_table->horizontalHeader()->setFont(arialBold(9));
    m_table->viewport()->setAutoFillBackground(false);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < 4; ++column)
        m_table->setColumnWidth(column, kColumnWidths[column]);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->setRowCount(static_cast<int>(hands.size()));
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const QStringList texts = rowTexts(row + 1, hands[static_cast<std::size_t>(row)]);
        for (int column = 0; column < 4; ++column) {
            // Table items show their text as it is: a name is never markup.
            auto* item = new QTableWidgetItem(texts[column]);
            item->setForeground(QColor(224, 224, 224));
            m_table->setItem(row, column, item);
        }
    }
    if (!hands.empty()) m_table->scrollToBottom();

    if (hands.empty()) {
        m_table->hide();
        m_notice = new QLabel(
            QCoreApplication::translate("MatchScoreSheet", "Nenhuma mão terminou nesta partida."),
            this);
        m_notice->setObjectName(QStringLiteral("emptyNotice"));
        m_notice->setTextFormat(Qt::PlainText);
        m_notice->setFont(arialBold(kTextPoints));
        m_notice->setAlignment(Qt::AlignCenter);
        QPalette palette = m_notice->palette();
        palette.setColor(QPalette::WindowText, QColor(224, 224, 224));
        m_notice->setPalette(palette);
        m_notice->setGeometry(listArea);
    }

    m_ok = makePlateCommand(QCoreApplication::translate("MatchScoreSheet", "OK"),
                            QStringLiteral("ok"), plate, kTextPoints, this);
    onClick(m_ok, this, &QDialog::accept);
    if (offered) {
        m_reviewPlate = QRect(platesAt, kReviewPlateSize);
        m_review = makePlateCommand(QCoreApplication::translate("MatchScoreSheet", "Rever a mão"),
                                    QStringLiteral("review"), m_reviewPlate, 9, this);
        QPalette greyed = m_review.label->palette();
        greyed.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
        m_review.label->setPalette(greyed);
        onClick(m_review, this, &MatchScoreSheet::reviewSelected);
        m_table->setSelectionMode(QAbstractItemView::SingleSelection);
        m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_table->setFocusPolicy(Qt::StrongFocus);
        connect(m_table, &QTableWidget::itemSelectionChanged, this,
                &MatchScoreSheet::selectionChanged);
        connect(m_table, &QTableWidget::cellDoubleClicked, this, &MatchScoreSheet::reviewSelected);
        int last = m_table->rowCount() - 1;
        while (last > 0 && !m_offer.canReview(last)) --last;
        m_table->selectRow(last);
        selectionChanged();
    }

    new TitleStripDrag(this, kStripHeight);
    centreOverParent(this);
}

void MatchScoreSheet::selectionChanged() {
    const bool can = m_offer.canReview(m_table->currentRow());
    for (ClickableLabel* label : {m_review.label, m_review.shadow}) label->setEnabled(can);
}

void MatchScoreSheet::reviewSelected() {
    const int hand = m_table->currentRow();
    if (m_offer.canReview(hand)) m_offer.open(hand, this);
}

QPixmap MatchScoreSheet::drawBackground(qreal ratio) {
    // The message box's frame has one plate, under "OK"; the review's is
    // drawn beside it.
    QPixmap background = art::messageBoxBackground(m_frame, ratio);
    if (m_review.label != nullptr) {
        QPainter painter(&background);
        art::paintCommandPlate(painter, m_reviewPlate);
    }
    return background;
}

}  // namespace lajota::dialogs
