#include "ui/review/shown_review_texts.h"

#include <QCoreApplication>
#include <cmath>

namespace lajota {

QString shownRatingName(MoveRating rating) {
    switch (rating) {
        case MoveRating::Good:
            return QCoreApplication::translate("HandReviewWindow", "Boa jogada");
        case MoveRating::Inaccurate:
            return QCoreApplication::translate("HandReviewWindow", "Imprecisa");
        case MoveRating::Mistake:
            return QCoreApplication::translate("HandReviewWindow", "Erro");
    }
    return {};
}

QString shownReviewSummary(double precision, int mistakes, int inaccuracies, int counted) {
    if (counted <= 0)
        return QCoreApplication::translate("HandReviewWindow", "Sem decisões a avaliar");
    const QString separator = QStringLiteral(" · ");
    QString line = QCoreApplication::translate("HandReviewWindow", "Precisão %1 %")
                       .arg(std::lround(precision)) +
                   separator +
                   (mistakes == 1 ? QCoreApplication::translate("HandReviewWindow", "%1 erro")
                                  : QCoreApplication::translate("HandReviewWindow", "%1 erros"))
                       .arg(mistakes);
    if (inaccuracies > 0) {
        line +=
            separator + (inaccuracies == 1
                             ? QCoreApplication::translate("HandReviewWindow", "%1 imprecisão")
                             : QCoreApplication::translate("HandReviewWindow", "%1 imprecisões"))
                            .arg(inaccuracies);
    }
    return line;
}

}  // namespace lajota
