#include "store/damaged_file.h"

#include <QFile>

namespace lajota::store {
namespace {

constexpr QLatin1String kLogSuffix("-wal");
constexpr QLatin1String kIndexSuffix("-shm");

bool taken(const QString& name) {
    return QFile::exists(name) || QFile::exists(name + kLogSuffix);
}

}  // namespace

QString damagedFileName(const QString& file, QDate date) {
    const QString base = file + QStringLiteral(".damaged-") + date.toString(Qt::ISODate);
    if (!taken(base)) return base;
    for (int number = 2;; ++number) {
        const QString name = base + QLatin1Char('-') + QString::number(number);
        if (!taken(name)) return name;
    }
}

QString setDamagedFileAside(const QString& file) {
    const QString aside = damagedFileName(file, QDate::currentDate());
    if (!QFile::rename(file, aside)) return {};
    // A log left beside a new file would be applied to it; keep it with the old one.
    if (QFile::exists(file + kLogSuffix)) QFile::rename(file + kLogSuffix, aside + kLogSuffix);
    QFile::remove(file + kIndexSuffix);
    return aside;
}

}  // namespace lajota::store
