// libFuzzer target: a hostile file where the game database goes. Whatever the
// bytes, opening either uses the file, sets it aside or plays on without
// saving, and the reads and writes of a game then neither crash nor hang.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "store/data_folder.h"
#include "store/game_database.h"

namespace {

// One folder for the whole run, emptied before each input.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Qt SQL finds its driver through the application object.
    static QCoreApplication application(*argc, *argv);
    return folder().isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lajota::store;
    QDir dir(folder().path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) dir.remove(name);
    {
        QFile file(dir.filePath(QString::fromLatin1(kDatabaseFileName)));
        if (!file.open(QIODevice::WriteOnly)) return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }

    GameDatabase database(dir.path());
    if (!database.isAvailable()) return 0;
    const QStringList names = database.playerNames();
    for (const QString& name : names) database.statisticsFor(name);
    database.statisticsFor(QStringLiteral("Ana"));
    database.loadSavedMatch();

    MatchRow match;
    match.humanName = QStringLiteral("Ana");
    match.rules = {1, 1, 1, 4, true, true};
    if (const std::optional<qint64> id = database.beginMatch(match)) {
        HandRow hand;
        hand.matchId = *id;
        hand.handNumber = 1;
        hand.humanName = match.humanName;
        hand.rules = match.rules;
        hand.winnerSeat = 0;
        hand.points = 1;
        database.recordHand(hand);
        database.countHint(*id);
        database.markPlayedWithHelp(*id);
        database.recordHandRating(*id, 1, 3, 2.5);
        SavedMatch saved;
        saved.matchId = *id;
        saved.state = QByteArray("state");
        database.saveMatch(saved);
        match.id = *id;
        database.recordMatch(match);
        database.matchPrecision(*id);
        database.playedWithHelp(*id);
    }
    // The rows already in the file, rated and marked as this version does.
    for (const qint64 id : {1, 2, 3}) {
        database.recordHandRating(id, 1, 2, 1);
        database.markPlayedWithHelp(id);
        database.matchPrecision(id);
    }
    database.statisticsFor(QStringLiteral("Ana"));
    return 0;
}
