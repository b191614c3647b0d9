#include "store/single_instance_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "store/data_folder.h"
#include "store/store_texts.h"

namespace lajota::store {
namespace {

// Long enough for a copy that is just closing to let go of the lock.
constexpr std::chrono::milliseconds kWait{200};

// Whether a running process holds the lock file; when none does, the file is
// removed. A copy that holds its lock keeps an exclusive flock on the file for
// as long as it runs (QLockFile takes one), so a file nobody has locked was
// left behind, whatever it holds: a killed copy's, an empty one cut short by a
// power failure, or garbage. It is removed while this process holds the flock,
// and only if the name still stands for the file locked, so that of two copies
// starting at once neither removes the other's new lock. A file that cannot be
// opened was not written by a copy of this program (each writes a readable
// one) and is removed as it is.
bool heldByAProcess(const QString& fileName) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(fileName);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ::unlink(name.constData());
        return false;
    }
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!held) {
        struct stat opened {};
        struct stat named {};
        const bool same = ::fstat(fd, &opened) == 0 && ::stat(name.constData(), &named) == 0 &&
                          opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
        if (same) ::unlink(name.constData());
    }
    ::close(fd);  // lets go of the flock too
    return held;
#else
    Q_UNUSED(fileName);
    return true;
#endif
}

}  // namespace

QString SingleInstanceLock::alreadyRunningText() {
    return QCoreApplication::translate("StoreTexts", texts::kAlreadyRunning);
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
    if (m_lock.error() != QLockFile::LockFailedError) return Outcome::Unavailable;
    // Something else is in the lock's place: a folder, say, which no copy could
    // hold. The game plays on without the lock rather than never starting.
    const QFileInfo place(m_lock.fileName());
    if (!place.isFile()) return Outcome::Unavailable;
    if (heldByAProcess(m_lock.fileName())) return Outcome::HeldByAnother;
    // Taken once more: by this copy, or by one started at the same moment,
    // which then holds it.
    if (m_lock.tryLock(kWait)) return Outcome::Acquired;
    return m_lock.error() == QLockFile::LockFailedError ? Outcome::HeldByAnother
                                                        : Outcome::Unavailable;
}

}  // namespace lajota::store
