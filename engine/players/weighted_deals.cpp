#include "engine/players/weighted_deals.h"

namespace lajota {

WeightedDeals::WeightedDeals(const SeatView& view, const DealSampler& sampler,
                             const PlayModel& model, bool readsPlays, SeededRandom& random,
                             Position& scratch)
    : m_sampler(sampler), m_likelihood(view, model) {
    if (!readsPlays || !m_likelihood.informative()) return;
    double total = 0;
    for (int i = 0; i < kPilotDeals; ++i) {
        m_sampler.deal(scratch, random);
        total += m_likelihood.weight(scratch);
    }
    m_dealt = kPilotDeals;
    m_scale = total / kPilotDeals;
    m_weighing = m_scale > 0;
}

int WeightedDeals::next(Position& deal, SeededRandom& random) {
    m_sampler.deal(deal, random);
    ++m_dealt;
    if (!m_weighing) return 1;
    return static_cast<int>(m_likelihood.weight(deal) / m_scale + random.uniform());
}

}  // namespace lajota
