#pragma once

#include <QLockFile>
#include <QString>

namespace lajota::store {

// Keeps a second copy of the program from running on the same data folder:
// the lock file <folder>/lajota.lock, held for as long as this object lives. A
// lock left by a process that is gone (killed, crashed), and a lock file that
// cannot be read (empty, garbage), are taken over; a lock is never taken from a
// running copy, however long it has been held.
class SingleInstanceLock {
public:
    enum class Outcome {
        Acquired,       // this copy holds the lock
        HeldByAnother,  // another running copy holds it: say kAlreadyRunning and exit
        Unavailable,    // the lock file cannot be made there (or a folder is in its
                        // place): play on without it
    };

    // What a second copy says before it exits.
    static QString alreadyRunningText();

    explicit SingleInstanceLock(const QString& folder);
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    Outcome tryAcquire();
    bool isHeld() const { return m_lock.isLocked(); }
    QString fileName() const { return m_lock.fileName(); }

private:
    QString m_folder;
    QLockFile m_lock;
};

}  // namespace lajota::store
