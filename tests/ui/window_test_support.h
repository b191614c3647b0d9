#pragma once

// What the window tests share: settings files in a test's own folder, and
// answering the modal windows the program opens.

#include <QApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>

#include "settings/settings_store.h"
#include "ui/main_window.h"

namespace lajota::testing {

inline SettingsLocations locationsIn(const QString& dir) {
    return SettingsLocations::iniFiles(dir + "/machine.ini", dir + "/user.ini",
                                       dir + "/application.ini");
}

// Fast animations and no sound, in the folder's own settings files.
inline void writeFastSettings(const QString& dir) {
    SettingsStore store(locationsIn(dir));
    store.writeSetting(SettingsKey::Main, "Veloc", "5");
    store.writeSetting(SettingsKey::Main, "TocarSom", "False");
}

// Whether the table is busy for the human's input: the game is in an action,
// or the window still drives it (the show plays, more actions follow).
inline bool tableBusy(const MainWindow& window) {
    return window.game().busy() || window.animationSkip().tableRunning();
}

// Lets the window drive the table until the human is waited for again (or a
// window the test answers is open), as an input's whole run.
inline void letTableSettle(const MainWindow& window, int timeoutMs = 120000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (window.animationSkip().tableRunning() && !deadline.hasExpired()) QTest::qWait(1);
}

// Runs `act` on the first modal window of type W that becomes active.
template <typename W>
void whenModal(QObject* context, std::function<void(W*)> act) {
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [timer, act] {
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(window);
        }
    });
    timer->start();
}

}  // namespace lajota::testing
