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
#include "record/match_saver.h"
#include "record/saved_match_row.h"
#include "record/statistics_recorder.h"
#include "settings/settings_store.h"
#include "settings/settings_texts.h"
#include "store/data_folder.h"
#include "store/game_database.h"
#include "store/open_outcome.h"
#include "store/single_instance_lock.h"
#include "store/store_texts.h"
#include "ui/data_files.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/dialogs/splash_window.h"
#include "ui/hand_rating_worker.h"
#include "ui/hint_advisor.h"
#include "ui/language/language_switch.h"
#include "ui/main_window.h"
#include "ui/sound_files.h"

namespace lajota {

namespace {

// Told when the saved match cannot be put back on the table; a new match follows.
constexpr char kCannotResume[] =
    QT_TRANSLATE_NOOP("Program", "Não foi possível continuar a partida gravada.");

SettingsLocations locationsUnder(const QString& dir) {
    const QDir folder(dir);
    return SettingsLocations::iniFiles(folder.filePath(QStringLiteral("machine.ini")),
                                       folder.filePath(QStringLiteral("user.ini")),
                                       folder.filePath(QStringLiteral("application.ini")));
}

// Prints where each data file is found; false when one is missing.
bool checkDataFiles() {
    bool all = true;
    QStringList names = {QStringLiteral("ajuda.html"), QStringLiteral("help.en.html"),
                         QStringLiteral("ayuda.es.html")};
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

SavedMatchSummary summaryOf(const SavedMatchState& saved) {
    SavedMatchSummary summary;
    for (int seat = 0; seat < kSeats; ++seat) {
        const auto at = static_cast<std::size_t>(seat);
        summary.names[at] = QString::fromStdString(saved.table.names[seat]);
        summary.scores[at] = saved.table.scores[seat];
    }
    summary.rules = saved.settings;
    return summary;
}

}  // namespace

TableProgram::TableProgram(SettingsStore& store, const Options& options,
                           store::GameDatabase* database)
    : m_store(store),
      m_database(database),
      m_random(
          std::make_unique<SeededRandom>(options.seed ? *options.seed : std::random_device{}())),
      m_window(std::make_unique<MainWindow>(store)) {
    m_game = std::make_unique<Game>(m_window->board(), *m_random, m_window->preferences());
    if (!options.logFile.isEmpty()) {
        m_logStream.open(options.logFile.toStdString(), std::ios::out | std::ios::trunc);
        if (m_logStream) {
            m_eventLog = std::make_unique<EventLog>(m_logStream);
            m_game->addListener(*m_eventLog);
        }
    }
    if (m_database != nullptr) {
        m_recorder = std::make_unique<record::StatisticsRecorder>(*m_database, m_session);
        m_ratings = std::make_unique<HandRatingWorker>(
            [this](qint64 key, int hand, const record::HandRating& rating) {
                m_recorder->handRated(key, hand, rating);
            });
        m_recorder->setRatingQueue(m_ratings.get());
        m_saver = std::make_unique<record::MatchSaver>(*m_database, m_session);
        m_game->addListener(*m_recorder);
        m_game->addListener(*m_saver);
        m_window->setDatabase(m_database);
        m_window->hintAdvisor().setShownHandler([this] { m_recorder->hintShown(); });
        m_window->setStartHandler([this] { start(); });
        // Told once the write is over, from the event loop, as any box the table shows.
        m_database->setFirstLostWriteHandler([this] {
            QTimer::singleShot(0, m_window.get(), [this] {
                try {
                    m_window->messageBox(
                        QCoreApplication::translate("StoreTexts", store::texts::kWriteLost)
                            .toStdString());
                } catch (const ProgramClosing&) {
                    // The window closed meanwhile; there is no one left to tell.
                }
            });
        });
    }
    m_game->setThinkingOutside(true);
    m_window->play(*m_game);
}

TableProgram::~TableProgram() {
    if (m_database != nullptr) m_database->setFirstLostWriteHandler({});
}

void TableProgram::start() {
    const QString notice = store::openNotice(m_database->outcome());
    if (!notice.isEmpty()) m_window->messageBox(notice.toStdString());
    if (!m_store.canKeepSettings()) {
        m_window->messageBox(
            QCoreApplication::translate("SettingsTexts", texts::kSettingsNotKept).toStdString());
    }
    if (!offerSavedMatch()) m_game->start();
}

bool TableProgram::offerSavedMatch() {
    const std::optional<store::SavedMatch> row = m_database->loadSavedMatch();
    if (!row) return false;
    std::string error;
    const std::optional<SavedMatchState> saved = record::stateOfRow(*row, error);
    if (!saved) return false;
    const std::optional<SettingsValues> chosen =
        m_window->newGameWindowOffering(summaryOf(*saved), m_game->settings());
    if (chosen) {
        // A new match: the saver removes the saved one as it starts.
        m_game->startWith(*chosen);
        return true;
    }
    if (!m_game->restore(*saved, error)) {
        m_window->messageBox(QCoreApplication::translate("Program", kCannotResume).toStdString());
        return false;
    }
    m_session.resume(*m_database, row->matchId);
    // The score sheet goes on from the hands recorded for the match.
    m_window->matchHands().resume(m_database->handsOf(row->matchId));
    m_game->showRestoredTable();
    if (m_game->phase() == Phase::BetweenHands) m_game->goOn();
    return true;
}

int runProgram(int argc, char** argv, const std::function<void(MainWindow&)>& started) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lajota"));
    QApplication::setOrganizationName(QStringLiteral("Quelvo"));
    QApplication::setApplicationVersion(QStringLiteral(LAJOTA_VERSION));
    // The system's language until the stored choice is read, for the box of a second copy.
    LanguageSwitch language;
    language.apply(Language::Automatic);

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

    // The database and the lock live beside the settings when those are moved.
    const QString dataFolder =
        parser.isSet(settingsOption) ? parser.value(settingsOption) : store::defaultDataFolder();
    store::SingleInstanceLock lock(dataFolder);
    if (lock.tryAcquire() == store::SingleInstanceLock::Outcome::HeldByAnother) {
        const QString text = store::SingleInstanceLock::alreadyRunningText();
        std::printf("%s\n", qPrintable(text));
        std::fflush(stdout);
        dialogs::GameMessageBox box(text);
        if (quitAfter >= 0) QTimer::singleShot(quitAfter, &box, [&box] { box.done(0); });
        box.exec();
        return EXIT_SUCCESS;
    }

    // Any screen will do: on one smaller than the board the window starts
    // scaled down to fit it (MainWindow, window_place.h).
    SettingsStore store(parser.isSet(settingsOption) ? locationsUnder(parser.value(settingsOption))
                                                     : SettingsLocations::defaults());
    {
        SettingsValues stored;
        store.loadPreferences(stored);
        language.apply(languageOfSetting(stored.Idioma));
    }
    // The splash shows for two seconds before the table is built and shown.
    {
        dialogs::SplashWindow splash(LAJOTA_VERSION_MAJOR, LAJOTA_VERSION_MINOR,
                                     LAJOTA_VERSION_PATCH);
        splash.exec();
    }
    // Opened once the first window has shown: checking a large file takes a
    // moment the splash need not wait for.
    store::GameDatabase database(dataFolder);
    TableProgram table(store, options, &database);
    MainWindow& window = table.window();
    window.setLanguageHandler(
        [&language](int idioma) { language.apply(languageOfSetting(idioma)); });
    QObject::connect(&window, &MainWindow::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    if (quitAfter >= 0) QTimer::singleShot(quitAfter, &window, [&window] { window.close(); });
    if (started) started(window);
    return app.exec();
}

}  // namespace lajota
