#include "ui/hint_advisor.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <cmath>
#include <string>

#include "engine/game.h"
#include "engine/layout.h"
#include "engine/players/worker_decision.h"
#include "engine/rules/chain_layout.h"
#include "ui/board_animator.h"
#include "ui/focus_frame.h"
#include "ui/items.h"
#include "ui/table_scene.h"
#include "ui/window_closing.h"

namespace lajota {

namespace {

// Over the table's tiles, beside the keyboard's frames.
constexpr qreal kFrameZ = 46;
constexpr int kPollMs = 10;

QString percent(double chance) {
    return QStringLiteral("%1 %").arg(static_cast<int>(std::lround(chance * 100)));
}

QString tileText(const Tile& tile) {
    return QStringLiteral("%1:%2").arg(tile.first()).arg(tile.second());
}

// "6:4 na ponta A", "6:6" for the opening, "passar a vez".
QString moveText(const Move& move, const Hand& hand) {
    if (move.isPass()) return QCoreApplication::translate("HintAdvisor", "passar a vez");
    const QString tile = tileText(hand[static_cast<std::size_t>(move.slot)]);
    if (move.side == Side::Opening) return tile;
    return move.side == Side::B
               ? QCoreApplication::translate("HintAdvisor", "%1 na ponta B").arg(tile)
               : QCoreApplication::translate("HintAdvisor", "%1 na ponta A").arg(tile);
}

}  // namespace

QString hintText(const Hint& hint, const Hand& hand) {
    return QCoreApplication::translate("HintAdvisor", "Dica: %1 (%2 de ganhar a mão)")
        .arg(moveText(hint.suggested, hand), percent(hint.suggestedChance()));
}

QString otherMovesText(const Hint& hint, const Hand& hand) {
    if (hint.count < 2)
        return QCoreApplication::translate("HintAdvisor", "Dica: não há outra jogada");
    QStringList others;
    for (int k = 1; k < hint.count; ++k) {
        const MoveChance& other = hint.moves[static_cast<std::size_t>(k)];
        others << moveText(other.move, hand) + QLatin1Char(' ') + percent(other.winChance);
    }
    return QCoreApplication::translate("HintAdvisor", "Outras: %1")
        .arg(others.join(QStringLiteral(" · ")));
}

HintAdvisor::HintAdvisor(QObject* parent, TableScene& scene, BoardAnimator& board,
                         const WindowClosing& closing)
    : QObject(parent),
      m_scene(scene),
      m_board(board),
      m_closing(closing),
      m_tileFrame(new FocusFrame(FocusFrame::Line::Solid)),
      m_endFrame(new FocusFrame(FocusFrame::Line::Dashed)) {
    for (FocusFrame* frame : {m_tileFrame, m_endFrame}) {
        m_scene.scene()->addItem(frame);
        frame->setZValue(kFrameZ);
        frame->setBounds(m_scene.scene()->sceneRect());
        frame->hide();
    }
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &HintAdvisor::poll);
}

HintAdvisor::~HintAdvisor() = default;

bool HintAdvisor::humanToPlay() const {
    return m_game != nullptr && !m_closing.started() && !m_game->busy() && !m_board.playing() &&
           m_game->phase() == Phase::HumanToPlay && !m_scene.drag().active;
}

SeatView HintAdvisor::humanView() const {
    const Game& game = *m_game;
    return SeatView(game.position(), game.rules(), game.state().scores, kHuman,
                    laidInOrder(game.state()));
}

void HintAdvisor::ask() {
    if (!humanToPlay()) return;
    const SeatView view = humanView();
    if (m_asked == view) {
        // Asked again: the other moves once the hint is there; the hint
        // under way otherwise.
        if (m_hint) {
            const Hand& hand = m_game->position().hands[kHuman];
            m_board.showMessageText(otherMovesText(*m_hint, hand).toStdString(), 0);
        }
        return;
    }
    engineCalled();
    m_asked = view;
    m_result = std::make_shared<Hint>();
    m_worker = std::make_unique<WorkerDecision>(
        [advisor = m_advisor, view, result = m_result](std::stop_token stop) {
            *result = hintFor(view, advisor, kHintDeals, stop);
            return result->suggested;
        });
    m_poll.start();
}

void HintAdvisor::poll() {
    if (m_worker == nullptr || !m_worker->done()) return;
    m_poll.stop();
    m_worker.reset();
    // The table may have moved on meanwhile (an engine call drops the hint,
    // but not a rearranged hand seen by the view).
    if (!humanToPlay() || !(m_asked == humanView())) {
        m_asked.reset();
        return;
    }
    show(*m_result);
}

void HintAdvisor::show(const Hint& hint) {
    m_hint = hint;
    ++m_hintsShown;
    if (m_shownHandler) m_shownHandler();
    const Position& position = m_game->position();
    m_board.showMessageText(hintText(hint, position.hands[kHuman]).toStdString(), 0);
    const Move& move = hint.suggested;
    if (move.isPass()) {
        m_tileFrame->surround(TableScene::passCommandArea());
        m_tileFrame->show();
        return;
    }
    m_tileFrame->surround(
        m_scene.human()[static_cast<std::size_t>(move.slot)]->sceneBoundingRect());
    m_tileFrame->show();
    if (move.side == Side::Opening || position.chainEmpty()) return;
    const Tile& tile = position.hands[kHuman][static_cast<std::size_t>(move.slot)];
    const EndState& end = m_game->state().chain.end(move.side);
    const ChainPlacement at = move.side == Side::B
                                  ? placeAtEndB(end, tile.isDouble(), standardTableFrame())
                                  : placeAtEndA(end, tile.isDouble(), standardTableFrame());
    const qreal width = at.vertical ? layout::kTileShort : layout::kTileLong;
    const qreal height = at.vertical ? layout::kTileLong : layout::kTileShort;
    m_endFrame->surround({at.left, at.top, width, height});
    m_endFrame->show();
}

void HintAdvisor::engineCalled() {
    m_poll.stop();
    // Asks the thinking to stop and waits for its thread.
    m_worker.reset();
    m_result.reset();
    m_asked.reset();
    m_hint.reset();
    hideFrames();
}

void HintAdvisor::hideFrames() {
    m_tileFrame->hide();
    m_endFrame->hide();
}

}  // namespace lajota
