#include "store/single_instance_lock.h"

#include <QDir>
#include <chrono>

#include "store/data_folder.h"
#include "store/store_texts.h"

namespace lajota::store {
namespace {

// Long enough for a copy that is just closing to let go of the lock.
constexpr std::chrono::milliseconds kWait{200};

}  // namespace

QString SingleInstanceLock::alreadyRunningText() {
    return QString::fromUtf8(texts::kAlreadyRunning);
}

SingleInstanceLock::SingleInstanceLock(const QString& folder)
    : m_folder(folder), m_lock(QDir(folder).filePath(QString::fromLatin1(kLockFileName))) {
    // No age makes a lock stale: only its owner being gone does.
    m_lock.setStaleLockTime(std::chrono::milliseconds::zero());
}

SingleInstanceLock::Outcome SingleInstanceLock::tryAcquire() {
    if (m_lock.isLocked()) return Outcome::Acquired;
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) return Outcome::Unavailable;
    if (m_lock.tryLock(kWait)) return Outcome::Acquired;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldByAnother
                                                        : Outcome::Unavailable;
}

}  // namespace lajota::store
