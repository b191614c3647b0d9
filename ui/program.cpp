#include "ui/program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>

#include "engine/game.h"
#include "engine/random_source.h"
#include "eventlog/event_log.h"
#include "settings/settings_store.h"
#include "ui/data_files.h"
#include "ui/dialogs/splash_window.h"
#include "ui/main_window.h"

namespace lajota {

namespace {

SettingsLocations locationsUnder(const QString& dir) {
    const QDir folder(dir);
    return SettingsLocations::iniFiles(folder.filePath(QStringLiteral("machine.ini")),
                                       folder.filePath(QStringLiteral("user.ini")),
                                       folder.filePath(QStringLiteral("application.ini")));
}

// Prints where each data file is found; false when one is missing.
bool checkDataFiles() {
    bool all = true;
    QStringList names = {QStringLiteral("ajuda.html")};
    for (const Sound sound : {Sound::Clic1, Sound::Clic2, Sound::Clic3, Sound::Clic4, Sound::Clic5,
                              Sound::Mistura, Sound::Passou}) {
        names << QString::fromLatin1(soundFileName(sound));
    }
    for (const QString& name : names) {
        const QString path = findDataFile(name);
        all = all && !path.isEmpty();
        std::printf("%s: %s\n", qPrintable(name), path.isEmpty() ? "missing" : qPrintable(path));
    }
    return all;
}

}  // namespace

TableProgram::TableProgram(SettingsStore& store, const Options& options)
    : m_random(
          std::make_unique<SeededRandom>(options.seed ? *options.seed : std::random_device{}())),
      m_window(std::make_unique<MainWindow>(store)) {
    m_game = std::make_unique<Game>(*m_window, *m_random, m_window->preferences());
    if (!options.logFile.isEmpty()) {
        m_logStream.open(options.logFile.toStdString(), std::ios::out | std::ios::trunc);
        if (m_logStream) {
            m_eventLog = std::make_unique<EventLog>(m_logStream);
            m_game->addListener(*m_eventLog);
        }
    }
    m_game->setDecisionRunner(m_window.get());
    m_window->play(*m_game);
}

TableProgram::~TableProgram() = default;

int runProgram(int argc, char** argv, const std::function<void(MainWindow&)>& started) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lajota"));
    QApplication::setOrganizationName(QStringLiteral("Quelvo"));
    QApplication::setApplicationVersion(QStringLiteral(LAJOTA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lajota: dominó de mesa brasileiro"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Deal reproducibly from seed <N>."),
                                        QStringLiteral("N"));
    const QCommandLineOption logOption(
        QStringLiteral("log"),
        QStringLiteral("Write the game's events to <file>, one JSON a line."),
        QStringLiteral("file"));
    const QCommandLineOption settingsOption(
        QStringLiteral("settings-dir"),
        QStringLiteral("Keep all settings in INI files under <dir> instead of the usual places."),
        QStringLiteral("dir"));
    const QCommandLineOption checkDataOption(
        QStringLiteral("check-data"),
        QStringLiteral("List where the sounds and the help page are found, then exit "
                       "(status 1 when one is missing)."));
    const QCommandLineOption quitAfterOption(
        QStringLiteral("quit-after"),
        QStringLiteral("Close the window after <ms> milliseconds, as its close button would."),
        QStringLiteral("ms"));
    parser.addOptions({seedOption, logOption, settingsOption, checkDataOption, quitAfterOption});
    parser.process(app);

    if (parser.isSet(checkDataOption)) return checkDataFiles() ? EXIT_SUCCESS : EXIT_FAILURE;
    int quitAfter = -1;
    if (parser.isSet(quitAfterOption)) {
        bool ok = false;
        quitAfter = parser.value(quitAfterOption).toInt(&ok);
        if (!ok || quitAfter < 0) {
            qCritical("lajota: --quit-after needs a whole number of milliseconds");
            return EXIT_FAILURE;
        }
    }

    TableProgram::Options options;
    if (parser.isSet(seedOption)) {
        bool ok = false;
        const qulonglong seed = parser.value(seedOption).toULongLong(&ok);
        if (!ok || seed > 0xffffffffULL) {
            qCritical("lajota: --seed needs a whole number from 0 to 4294967295");
            return EXIT_FAILURE;
        }
        options.seed = static_cast<std::uint32_t>(seed);
    }
    options.logFile = parser.value(logOption);

    // Any screen will do: on one smaller than the board the window starts
    // scaled down to fit it (MainWindow, window_place.h).
    SettingsStore store(parser.isSet(settingsOption) ? locationsUnder(parser.value(settingsOption))
                                                     : SettingsLocations::defaults());
    // The splash shows for two seconds before the table is built and shown.
    {
        dialogs::SplashWindow splash(LAJOTA_VERSION_MAJOR, LAJOTA_VERSION_MINOR,
                                     LAJOTA_VERSION_PATCH);
        splash.exec();
    }
    TableProgram table(store, options);
    MainWindow& window = table.window();
    QObject::connect(&window, &MainWindow::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    if (quitAfter >= 0) QTimer::singleShot(quitAfter, &window, [&window] { window.close(); });
    if (started) started(window);
    return app.exec();
}

}  // namespace lajota
