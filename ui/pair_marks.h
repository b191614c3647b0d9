#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <array>

#include "engine/rules/match_outcome.h"

class QGraphicsScene;

namespace lajota {

class TextItem;
class PairChip;

// The partners of "Duplas" at a glance: beside each name a chip in the colour
// of its pair (the human and his partner share one, the two computers the
// other) with the pair's points. Hidden in "Individual".
class PairMarks {
public:
    // The chips go into `scene`, which owns them.
    explicit PairMarks(QGraphicsScene& scene);

    // Shows the chips for pairs, or hides them; `names` and `scoreAreas` are
    // the areas of the four name and score labels (twips).
    void update(bool pairs, const std::array<QRectF, 4>& names,
                const std::array<QRectF, 4>& scoreAreas, const Scores& scores);

    bool shown() const { return m_shown; }
    // The colour of a seat's pair, and what its chip says ("Dupla: 3 pts").
    static QColor pairColour(int seat);
    QString chipText(int seat) const;
    QRectF chipArea(int seat) const;
    // Partners score together: each holds the pair's points.
    static int pairPoints(const Scores& scores, int seat);

private:
    std::array<PairChip*, 4> m_chips{};
    bool m_shown = false;
};

}  // namespace lajota
