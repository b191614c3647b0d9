#include "store/single_instance_lock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <functional>

#include "store/store_texts.h"
#include "tests/store/lock_holder.h"
#include "tests/store/store_fixture.h"

namespace lajota::store::testing {
namespace {

using Outcome = SingleInstanceLock::Outcome;

class SingleInstanceLockTest : public StoreTest {
protected:
    // Another copy of this program holding the folder's lock.
    void startHolder(QProcess& holder) {
        holder.setProgram(QCoreApplication::applicationFilePath());
        holder.setArguments({QString::fromLatin1(kHoldLockOption), folder()});
        holder.start();
        ASSERT_TRUE(holder.waitForStarted(10000));
        while (!holder.canReadLine()) ASSERT_TRUE(holder.waitForReadyRead(10000));
        ASSERT_EQ(holder.readLine().trimmed(), QByteArray("held"));
    }

    QString lockFile() const { return path(QStringLiteral("lajota.lock")); }
};

TEST_F(SingleInstanceLockTest, SecondCopyInTheSameFolderIsRefused) {
    {
        SingleInstanceLock first(folder());
        EXPECT_EQ(first.tryAcquire(), Outcome::Acquired);
        EXPECT_TRUE(first.isHeld());
        EXPECT_EQ(first.fileName(), lockFile());
        SingleInstanceLock second(folder());
        EXPECT_EQ(second.tryAcquire(), Outcome::HeldByAnother);
        EXPECT_FALSE(second.isHeld());
        // Asking again while holding it changes nothing.
        EXPECT_EQ(first.tryAcquire(), Outcome::Acquired);
    }
    // The first copy closed: the lock is free again.
    EXPECT_FALSE(QFile::exists(lockFile()));
    SingleInstanceLock next(folder());
    EXPECT_EQ(next.tryAcquire(), Outcome::Acquired);
}

TEST_F(SingleInstanceLockTest, RunningProcessKeepsItsLockAndAKilledOneLosesIt) {
    QProcess holder;
    startHolder(holder);
    {
        SingleInstanceLock lock(folder());
        EXPECT_EQ(lock.tryAcquire(), Outcome::HeldByAnother);
    }
    {
        // However old the lock of a running copy, it is not taken from it.
        QFile file(lockFile());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-2),
                                     QFileDevice::FileModificationTime));
    }
    {
        SingleInstanceLock lock(folder());
        EXPECT_EQ(lock.tryAcquire(), Outcome::HeldByAnother);
    }
    holder.kill();  // SIGKILL: the holder cannot remove its lock file
    ASSERT_TRUE(holder.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(lockFile())) << "a killed holder leaves its lock file";

    SingleInstanceLock lock(folder());
    EXPECT_EQ(lock.tryAcquire(), Outcome::Acquired);
    EXPECT_TRUE(lock.isHeld());
}

TEST_F(SingleInstanceLockTest, FolderThatCannotHoldTheLockIsReported) {
    writeFile(path(QStringLiteral("file")), "a file, not a folder");
    SingleInstanceLock lock(path(QStringLiteral("file/sub")));
    EXPECT_EQ(lock.tryAcquire(), Outcome::Unavailable);
    EXPECT_FALSE(lock.isHeld());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("file/sub"))));
}

TEST_F(SingleInstanceLockTest, MakesTheFolderItNeeds) {
    SingleInstanceLock lock(path(QStringLiteral("new/folder")));
    EXPECT_EQ(lock.tryAcquire(), Outcome::Acquired);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("new/folder/lajota.lock"))));
}

// What a power cut, a stray program or a hand can leave where the lock goes.
struct LeftLockCase {
    const char* name;
    // Makes the thing at `lockFile`.
    std::function<void(const QString& lockFile)> make;
    Outcome outcome;
};

TEST_F(SingleInstanceLockTest, LockThatNoRunningCopyHoldsNeverBlocksAStart) {
    const auto write = [](const QByteArray& bytes) {
        return [bytes](const QString& file) { writeFile(file, bytes); };
    };
    // A lock naming this very process, which is running, but holding no lock.
    const QByteArray runningPid =
        QByteArray::number(QCoreApplication::applicationPid()) + "\nstore_tests\nhost\n";
    const LeftLockCase cases[] = {
        {"empty file", write(QByteArray()), Outcome::Acquired},
        {"garbage", write(QByteArray("\x89\x01garbage\xff\n\n\n", 14)), Outcome::Acquired},
        {"the lock of a running process that holds none", write(runningPid), Outcome::Acquired},
        {"unreadable file",
         [write](const QString& file) {
             write("12345\n")(file);
             QFile(file).setPermissions(QFileDevice::Permissions());
         },
         Outcome::Acquired},
        {"folder", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); },
         Outcome::Unavailable},
    };
    for (const LeftLockCase& left : cases) {
        SCOPED_TRACE(left.name);
        left.make(lockFile());
        {
            SingleInstanceLock lock(folder());
            EXPECT_EQ(lock.tryAcquire(), left.outcome);
            EXPECT_EQ(lock.isHeld(), left.outcome == Outcome::Acquired);
            // Taken, it keeps a second copy out as any lock does.
            if (lock.isHeld()) {
                SingleInstanceLock second(folder());
                EXPECT_EQ(second.tryAcquire(), Outcome::HeldByAnother);
            }
        }
        QDir(lockFile()).removeRecursively();
        QFile::remove(lockFile());
    }
}

TEST(SingleInstanceLockText, IsWhatTheSecondCopySays) {
    EXPECT_EQ(SingleInstanceLock::alreadyRunningText(), QStringLiteral("O Lajota já está aberto."));
    EXPECT_EQ(SingleInstanceLock::alreadyRunningText(), QString::fromUtf8(texts::kAlreadyRunning));
}

}  // namespace
}  // namespace lajota::store::testing
