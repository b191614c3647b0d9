#pragma once

// What the window tests share: settings files in a test's own folder, and
// answering the modal windows the program opens.

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "settings/settings_store.h"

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
