#pragma once

#include <QDateTime>
#include <QtGlobal>

namespace lajota::store {
class GameDatabase;
}

namespace lajota::record {

// The match in progress as the database knows it: the key its rows are filed
// under and when it began. The statistics recorder begins and ends it; the
// saver files the saved match under its key; a resumed match takes the key its
// saved row names. Both hold the same session, so neither asks the other.
class MatchSession {
public:
    // The key of the match in progress; 0 when there is none.
    qint64 key() const { return m_key; }
    QDateTime startedAt() const { return m_startedAt; }

    void begin(qint64 key, const QDateTime& startedAt) {
        m_key = key;
        m_startedAt = startedAt;
    }
    // A restored match goes on under the key of its saved row, with the start
    // the database recorded for it.
    void resume(const store::GameDatabase& database, qint64 key);
    void end() { begin(0, QDateTime()); }

private:
    qint64 m_key = 0;
    QDateTime m_startedAt;
};

}  // namespace lajota::record
