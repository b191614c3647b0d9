#pragma once

#include <QString>

namespace lajota::store {

// How opening the database went.
enum class OpenOutcome {
    Ok,           // the file was read (and upgraded if it was older)
    Recovered,    // the file could not be read: it was kept aside and a new one made
    Kept,         // the file is locked or its log cannot be opened: it is left as it
                  // is, and nothing is saved in this run
    Unavailable,  // nothing can be saved: writes do nothing, reads find nothing
};

// What to tell the player, once, after opening; empty for Ok.
QString openNotice(OpenOutcome outcome);

}  // namespace lajota::store
