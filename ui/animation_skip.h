#pragma once

namespace lajota {

// Finishing the table's animations at once. While the window drives the table
// (the deal's flights, the computers' turns, the end of a hand), a click on the
// table or Space asks for a skip: from then on every animation ends where it
// would have ended and every pause returns at once, until the human is waited
// for again or a box opens that is there to be read. The game is not told: it
// takes the same actions with the same outcome, only the window stops waiting
// between them. A computer's thinking is still waited for to its end.
class AnimationSkip {
public:
    // The window starts driving the table; calls may nest.
    void enterTable() { ++m_depth; }
    // The outermost drive has ended: the human is waited for, and a skip ends.
    void leaveTable() {
        if (m_depth > 0) --m_depth;
        if (m_depth == 0) m_active = false;
    }

    // While a box or window to be read is open: the skip under way ends, and
    // none starts until it is closed; a request after it starts another.
    class Reading {
    public:
        explicit Reading(AnimationSkip& skip) : m_skip(skip) {
            ++m_skip.m_reading;
            m_skip.m_active = false;
        }
        ~Reading() { --m_skip.m_reading; }
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        AnimationSkip& m_skip;
    };

    // A click or Space asks for a skip. True when the table is being driven,
    // the skip is then under way and the input must do nothing else; false,
    // with nothing changed, while the human is waited for or a box is read.
    bool request() {
        if (!available()) return false;
        m_active = true;
        return true;
    }
    // Whether pauses and animations are to end at once now.
    bool active() const { return m_active; }
    // Whether the window drives the table now: an action's show still plays,
    // or more actions are to follow. The human's input waits meanwhile.
    bool tableRunning() const { return m_depth > 0; }
    // Whether a click or Space would skip now.
    bool available() const { return m_depth > 0 && m_reading == 0; }

private:
    int m_depth = 0;
    int m_reading = 0;
    bool m_active = false;
};

}  // namespace lajota
