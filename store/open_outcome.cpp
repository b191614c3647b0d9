#include "store/open_outcome.h"

#include "store/store_texts.h"

namespace lajota::store {

QString openNotice(OpenOutcome outcome) {
    switch (outcome) {
        case OpenOutcome::Ok:
            return {};
        case OpenOutcome::Recovered:
            return QString::fromUtf8(texts::kStatisticsUnreadable);
        case OpenOutcome::Kept:
            return QString::fromUtf8(texts::kStatisticsKept);
        case OpenOutcome::Unavailable:
            return QString::fromUtf8(texts::kCannotSave);
    }
    return {};
}

}  // namespace lajota::store
