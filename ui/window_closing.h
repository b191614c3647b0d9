#pragma once

#include <QObject>

#include "engine/board.h"

namespace lajota {

// Whether the program is closing. Once it is, the board's show stops and every
// modal window of the table ends at `begun`; a modal window that ends so
// throws ProgramClosing, which unwinds the action under way.
class WindowClosing : public QObject {
    Q_OBJECT
public:
    bool started() const { return m_started; }
    void check() const {
        if (m_started) throw ProgramClosing{};
    }
    // Marks the program closing; `announce` then ends its loops and windows.
    void start() { m_started = true; }
    void announce() { emit begun(); }

signals:
    void begun();

private:
    bool m_started = false;
};

}  // namespace lajota
