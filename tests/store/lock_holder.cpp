#include "tests/store/lock_holder.h"

#include <QString>
#include <QThread>
#include <cstdio>

#include "store/single_instance_lock.h"

namespace lajota::store::testing {

int holdLockUntilKilled(const char* folder) {
    SingleInstanceLock lock(QString::fromLocal8Bit(folder));
    const bool held = lock.tryAcquire() == SingleInstanceLock::Outcome::Acquired;
    std::puts(held ? "held" : "not held");
    std::fflush(stdout);
    if (!held) return 1;
    QThread::sleep(60);
    return 0;
}

}  // namespace lajota::store::testing
