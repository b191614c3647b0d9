#pragma once

#include <QDialog>
#include <QPixmap>
#include <chrono>
#include <string>

class QLabel;
class QTimer;

namespace lajota::dialogs {

// The version line of the splash window: "v " major "." minor, followed by
// "." revision only when the revision is above 0 ("v 3.3", "v 3.3.2").
std::string versionLine(int major, int minor, int revision);

// The splash window: the title picture with the version line, centred on the
// screen. Once shown it closes itself after `duration()` (two seconds) with a
// timer, so the event loop keeps running and the window keeps painting; exec()
// therefore returns after that time. The caller passes the program's version.
//
// Object names: "Label3" (the version line).
class SplashWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDuration{2000};

    SplashWindow(int major, int minor, int revision, QWidget* parent = nullptr);

    std::chrono::milliseconds duration() const { return m_duration; }
    // How long the window stays once shown; takes effect at the next show.
    void setDuration(std::chrono::milliseconds duration) { m_duration = duration; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::chrono::milliseconds m_duration = kDuration;
    QTimer* m_closeTimer;
    QPixmap m_title;  // drawn when first painted, gone with the window
};

}  // namespace lajota::dialogs
