#include "ui/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lajota {

QString findDataFile(const QString& name) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString candidates[] = {programDir.filePath(name),
                                  programDir.filePath(QStringLiteral("../share/lajota/") + name)};
    for (const QString& path : candidates) {
        const QFileInfo info(path);
        if (info.isFile() && info.isReadable()) return info.canonicalFilePath();
    }
    return {};
}

}  // namespace lajota
