#pragma once

#include <QDialog>
#include <QTimer>
#include <memory>
#include <vector>

#include "engine/review/hand_replay.h"
#include "engine/review/hand_review.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;

namespace lajota {

class ReviewTable;
class ReviewWork;
class TableView;

// "Rever a mão": one hand played again step by step, from the deal to its
// end, with every hand face up and the chain as it stood. Left and Right go
// one step, Home and End to the deal and the end, and so does the slider.
// At each of the human's decisions it shows his move, the move Difícil would
// have made from what he knew, its cost in chance of winning the hand and its
// rating, with Difícil's tile framed in his hand when it is another one; the
// summary line gives the hand's precision.
//
// The ratings are worked out on worker threads as soon as the window is made,
// with a progress bar meanwhile; the window goes on answering. Closing it
// (Escape, "Fechar") stops the work, and nothing outlives the window.
//
// Object names: "reviewSlider", "stepLine", "decisionLine", "summaryLine",
// "reviewProgress", "closeCommand".
class HandReviewWindow : public QDialog {
    Q_OBJECT
public:
    // The ratings are worked out on `threads` threads (0: as many as the
    // machine offers), each decision's chances counted on `deals` deals.
    explicit HandReviewWindow(const HandHistory& history, QWidget* parent = nullptr,
                              int threads = 0, int deals = kReviewDeals);
    ~HandReviewWindow() override;

    const HandReplay& replay() const { return m_replay; }
    int step() const { return m_step; }
    void showStep(int step);

    // What the window shows, for tests.
    const ReviewTable& table() const { return *m_table; }
    QSlider* slider() const { return m_slider; }
    QProgressBar* progress() const { return m_progress; }
    QLabel* stepLine() const { return m_stepLine; }
    QLabel* decisionLine() const { return m_decisionLine; }
    QLabel* summaryLine() const { return m_summaryLine; }
    // Whether the ratings are still being worked out.
    bool working() const;
    // The human's decisions, and their ratings as far as they have come.
    const std::vector<DecisionPoint>& decisions() const { return m_decisions; }
    std::vector<RatedDecision> ratings() const;

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void poll();
    void placeTable();
    void retranslate();
    void showTexts();
    QString stepText(const ReplayStep& shown) const;
    QString decisionText(int index) const;
    int decisionAt(int step) const;
    // Difícil's tile at decision `index` when it would have laid another one
    // than the human did, once rated; empty otherwise.
    Tile suggestedInstead(int index) const;

    HandReplay m_replay;
    std::vector<DecisionPoint> m_decisions;
    ReviewTable* m_table;  // child of this window
    TableView* m_view;
    QWidget* m_controls;
    QSlider* m_slider;
    QLabel* m_stepLine;
    QLabel* m_decisionLine;
    QLabel* m_summaryLine;
    QProgressBar* m_progress;
    QPushButton* m_close;
    QTimer m_poll;
    int m_step = 0;
    int m_controlsHeight = 0;
    qreal m_pictureScale = 1;
    // Last, so that the work stops before what it reports to goes.
    std::unique_ptr<ReviewWork> m_work;
};

}  // namespace lajota
