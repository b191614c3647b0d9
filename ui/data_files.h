#pragma once

#include <QString>

namespace lajota {

// The full path of a data file (a sound, the help page): beside the program,
// else in ../share/lajota from the program's folder. Never the working folder.
// Empty when the file is in neither place.
QString findDataFile(const QString& name);

}  // namespace lajota
