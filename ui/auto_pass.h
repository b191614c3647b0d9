#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace lajota {

// "Passar automaticamente": when nothing fits, the human passes by himself
// once the pass prompt has been seen for a moment, as if he had clicked
// "Passar a vez". A single-shot timer, started when the pass command shows and
// stopped when it goes for any other reason, so the idle table does no work.
// When the moment comes while the player cannot act (a window of the game
// open, a drag, the game busy), it waits another moment.
class AutoPass : public QObject {
    Q_OBJECT
public:
    // How long the pass prompt shows before the pass.
    static constexpr int kDelayMs = 1500;

    // `mayPass` tells whether the pass can be made now; `pass` makes it.
    AutoPass(QObject* parent, std::function<bool()> mayPass, std::function<void()> pass);

    // The player's choice.
    void setWanted(bool wanted);
    bool wanted() const { return m_wanted; }
    // The pass command was shown (true) or taken away (false).
    void passOffered(bool offered);
    // Whether a pass is on its way.
    bool pending() const { return m_timer.isActive(); }

private:
    void due();

    QTimer m_timer;
    std::function<bool()> m_mayPass;
    std::function<void()> m_pass;
    bool m_wanted = false;
    bool m_offered = false;
};

}  // namespace lajota
