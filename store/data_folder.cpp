#include "store/data_folder.h"

#include <QStandardPaths>

namespace lajota::store {

QString defaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace lajota::store
