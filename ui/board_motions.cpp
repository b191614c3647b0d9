// The board's pieces that take time: the flights, slides and hops of the
// tiles and the pauses, played by the board's player from its timer.

#include <algorithm>
#include <cmath>

#include "engine/layout.h"
#include "engine/timing.h"
#include "ui/animation_skip.h"
#include "ui/board_animator.h"
#include "ui/items.h"
#include "ui/table_scene.h"

namespace lajota {

Playback BoardAnimator::pickFlight(int p, int seat, int slot) {
    PictureItem* tile = p >= 1 && p <= 28 ? m_scene.pile()[p] : nullptr;
    PictureItem* target = m_scene.handImage(seat, slot);
    if (tile == nullptr || target == nullptr) co_return;
    m_pileFlying = p;
    tile->setPicture(m_scene.pictures().plainBackH(m_scene.pedrax(), m_scene.dpr()));
    tile->setZValue(35);
    const int steps = std::max(1, timing::pickFlightSteps(veloc()));
    const QPointF targetAt(seat == 0 ? layout::humanSlotLeft(slot) : target->left(),
                           seat == 0 ? layout::kHumanHandTop : target->top());
    co_await animate(tile, stepTowards(tile->pos(), targetAt, steps), steps - 1,
                     timing::kPickFlightStepMs);
    m_pileFlying = 0;
    tile->hide();
}

Playback BoardAnimator::gapSlide(int seat, int slot, Hand after) {
    if (slot < 1 || slot > 7 || seat < 0 || seat > 3) co_return;
    const int steps = timing::gapSlideSteps(veloc());
    // Each later tile slides one slot, 495 twips, toward slot 1.
    const QPointF step = towardFirstSlot(seat) * (495.0 / steps);
    for (int i = slot + 1; i <= 7; ++i) {
        PictureItem* moving = m_scene.handImage(seat, i);
        const QPointF home = moving->pos();
        co_await animate(moving, step, steps, timing::kSlideStepMs);
        if (seat == kHuman) {
            showHumanTile(i - 1, after[i - 1]);
        } else {
            m_scene.handImage(seat, i - 1)->setVisible(moving->isVisible());
        }
        moving->hide();
        moving->setPos(home);
    }
}

Playback BoardAnimator::hopOutward(int seat, int slot) {
    m_hopping = nullptr;
    if (seat < 1 || seat > 3 || slot < 1 || slot > 7) co_return;
    m_hopping = m_scene.computerHands()[seat][slot];
    const int steps = timing::hopSteps(veloc());
    const int length = static_cast<int>(
        std::floor(1.4 * (seat == 2 ? m_hopping->width() : m_hopping->height()) / steps));
    // The return uses the same step, so the image lands exactly on its slot.
    m_hopStep = towardFirstSlot(seat) * length;
    co_await animate(m_hopping, m_hopStep, steps - 1, timing::kHopStepMs);
}

Playback BoardAnimator::hopHome(int seat) {
    if (m_hopping == nullptr || seat < 1 || seat > 3) co_return;
    co_await animate(m_hopping, -m_hopStep, timing::hopSteps(veloc()) - 1, timing::kHopStepMs);
    m_hopping = nullptr;
}

Playback BoardAnimator::tableFlight(int seat, int slot, int left, int top) {
    const int steps = timing::tableFlightSteps(veloc());
    PictureItem* holder =
        seat == kHuman ? static_cast<PictureItem*>(m_scene.mover()) : m_scene.flying();
    co_await animate(holder, stepTowards(holder->pos(), QPointF(left, top), steps), steps - 1,
                     timing::kTableFlightStepMs);
    holder->hide();
    if (seat == kHuman) {
        m_scene.drag().end();
        if (slot >= 1 && slot <= 7) {
            m_scene.human()[slot]->hide();
            placeHumanSlot(slot);
        }
    } else {
        co_await m_player.letEventsRun();
    }
}

Playback BoardAnimator::refusedSlide(int left, int top) {
    const int steps = timing::refusedSlideSteps(veloc());
    co_await animate(m_scene.mover(),
                     stepTowards(m_scene.mover()->pos(), QPointF(left, top), steps), steps,
                     timing::kSlideStepMs);
}

Playback BoardAnimator::animate(QGraphicsItem* item, QPointF step, int moves, int stepMs) {
    for (int k = 0; k < moves; ++k) {
        if (m_skip.active()) {
            // Skipped: the rest of the moves at once, to the same place.
            const int left = moves - k;
            item->moveBy(step.x() * left, step.y() * left);
            co_return;
        }
        co_await m_player.letEventsRun();
        item->moveBy(step.x(), step.y());
        co_await m_player.letEventsRun();
        co_await m_player.pause(stepMs);
    }
}

Playback BoardAnimator::pauseOf(int ms) {
    co_await m_player.pause(ms);
    if (m_skip.active()) co_await m_player.letEventsRun();
}

Playback BoardAnimator::eventsRun() {
    co_await m_player.letEventsRun();
}

}  // namespace lajota
