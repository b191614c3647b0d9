#include "store/open_outcome.h"

#include <QCoreApplication>

#include "store/store_texts.h"

namespace lajota::store {

QString openNotice(OpenOutcome outcome) {
    switch (outcome) {
        case OpenOutcome::Ok:
            return {};
        case OpenOutcome::Recovered:
            return QCoreApplication::translate("StoreTexts", texts::kStatisticsUnreadable);
        case OpenOutcome::Kept:
            return QCoreApplication::translate("StoreTexts", texts::kStatisticsKept);
        case OpenOutcome::Unavailable:
            return QCoreApplication::translate("StoreTexts", texts::kCannotSave);
    }
    return {};
}

}  // namespace lajota::store
