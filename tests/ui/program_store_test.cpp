// The real program with its database, run as a child process: a damaged or
// unavailable database, a second copy, a copy killed in mid-hand and resumed,
// and the statistics command on the menu line.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "engine/layout.h"
#include "settings/settings_store.h"
#include "settings/settings_texts.h"
#include "store/game_database.h"
#include "store/open_outcome.h"
#include "store/single_instance_lock.h"
#include "store/store_texts.h"
#include "tests/ui/window_test_support.h"
#include "ui/dialogs/clickable_label.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/hand_result.h"
#include "ui/dialogs/match_score_sheet.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/hint_advisor.h"
#include "ui/items.h"
#include "ui/keyboard_input.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/table_view.h"

using namespace lajota;
using namespace lajota::testing;

namespace {

constexpr int kWaitMs = 90000;
constexpr char kChildFlag[] = "--child";
constexpr char kPlayerName[] = "Eu";

// Set in a child process: every message box is answered from the moment the
// application exists, before any window of the program shows.
bool answeringBoxes = false;

void say(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// Answers every message box with a click on its "OK", telling its text.
void answerBoxesFromTheStart() {
    if (!answeringBoxes) return;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<dialogs::GameMessageBox*>(QApplication::activeModalWidget())) {
            say(QStringLiteral("box: ") + box->text());
            QTest::mouseClick(box->okCommand(), Qt::LeftButton);
        }
    });
    timer->start();
}
Q_COREAPP_STARTUP_FUNCTION(answerBoxesFromTheStart)

QString canonical(const std::string& code) {
    QString text = QString::fromStdString(code);
    std::sort(text.begin(), text.end());
    return text;
}

// What the table shows and holds, one fact a line, in an order that does not
// depend on how the table was drawn.
QStringList positionLines(const MainWindow& window) {
    const Game& game = window.game();
    const Position& table = game.position();
    QStringList hand;
    int shown = 0;
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        const Tile& tile = table.hands[kHuman][slot];
        if (!tile.empty()) hand << canonical(tile.code());
        const TileItem* item = window.humanTile(slot);
        shown += item != nullptr && item->isVisible() ? 1 : 0;
    }
    hand.sort();
    QStringList onTable;
    for (int i = 1; i <= table.tilesOnTable; ++i)
        onTable << canonical(game.state().tableTiles[i].code());
    onTable.sort();
    QStringList rects;
    for (int i = 0; i <= kTilesInSet; ++i) {
        const TileItem* item = window.tableTile(i);
        if (item == nullptr || !item->isVisible()) continue;
        // The log tells a place in whole twips, rounded.
        rects << QStringLiteral("%1,%2,%3,%4")
                     .arg(qRound(item->left()))
                     .arg(qRound(item->top()))
                     .arg(qRound(item->width()))
                     .arg(qRound(item->height()));
    }
    rects.sort();
    QStringList scores;
    for (int seat = 0; seat < kSeats; ++seat) scores << QString::number(game.state().scores[seat]);
    QStringList shownScores;
    for (int seat = 0; seat < kSeats; ++seat) shownScores << window.scoreText(seat);
    return {QStringLiteral("hand: ") + hand.join(' '),
            QStringLiteral("hand shown: ") + QString::number(shown),
            QStringLiteral("table: ") + onTable.join(' '),
            QStringLiteral("rects: ") + rects.join(' '),
            QStringLiteral("scores: ") + scores.join(' '),
            QStringLiteral("scores shown: ") + shownScores.join(','),
            QStringLiteral("human to play: ") +
                QString::fromLatin1(
                    game.phase() == Phase::HumanToPlay && game.humanMayPlay() ? "yes" : "no")};
}

// The lines of `out` that start with `prefix`, without it.
QStringList linesStarting(const QByteArray& out, const QString& prefix) {
    QStringList found;
    for (const QString& line : QString::fromUtf8(out).split('\n')) {
        if (line.startsWith(prefix)) found << line.mid(prefix.size());
    }
    return found;
}

// The position the event log leaves the table in: the last deal's hand of the
// human less what he played since, the tiles laid with their places, the
// scores, and whether the turn is the human's after the last play or pass.
QStringList positionFromLog(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList hand;
    QStringList onTable;
    QStringList rects;
    QStringList scores = {"0", "0", "0", "0"};
    bool clockwise = true;
    int lastSeat = -1;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        const QString kind = event.value("ev").toString();
        if (kind == "match") {
            clockwise = event.value("settings").toObject().value("SentidoHorario").toBool();
            scores = {"0", "0", "0", "0"};
        } else if (kind == "deal") {
            hand.clear();
            onTable.clear();
            rects.clear();
            lastSeat = -1;
            for (const QJsonValue tile : event.value("hands").toArray().at(0).toArray()) {
                hand << canonical(tile.toString().toStdString());
            }
        } else if (kind == "play") {
            const QString tile = canonical(event.value("tile").toString().toStdString());
            const int seat = event.value("seat").toInt();
            if (seat == kHuman) hand.removeOne(tile);
            onTable << tile;
            const QJsonArray rect = event.value("rect").toArray();
            rects << QStringLiteral("%1,%2,%3,%4")
                         .arg(rect.at(0).toInt())
                         .arg(rect.at(1).toInt())
                         .arg(rect.at(2).toInt())
                         .arg(rect.at(3).toInt());
            lastSeat = seat;
        } else if (kind == "pass") {
            lastSeat = event.value("seat").toInt();
        } else if (kind == "score") {
            scores.clear();
            for (const QJsonValue score : event.value("placar").toArray()) {
                scores << QString::number(score.toInt());
            }
        }
    }
    hand.sort();
    onTable.sort();
    rects.sort();
    const int next = lastSeat < 0 ? -1 : (clockwise ? lastSeat + 1 : lastSeat + 3) % kSeats;
    QStringList shownScores;
    for (const QString& score : scores) shownScores << score + QStringLiteral(" pts");
    return {QStringLiteral("hand: ") + hand.join(' '),
            QStringLiteral("hand shown: ") + QString::number(hand.size()),
            QStringLiteral("table: ") + onTable.join(' '),
            QStringLiteral("rects: ") + rects.join(' '),
            QStringLiteral("scores: ") + scores.join(' '),
            QStringLiteral("scores shown: ") + shownScores.join(','),
            QStringLiteral("human to play: ") + QString::fromLatin1(next == kHuman ? "yes" : "no")};
}

// The moves and scores of the log's first hand, one a line, as they were told
// (without the counts of matches and hands, which a resumed log starts anew).
QStringList movesOfFirstHand(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList moves;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject event = QJsonDocument::fromJson(line).object();
        const QString kind = event.value("ev").toString();
        if (kind == "play" || kind == "pass" || kind == "score") {
            moves << QString::fromUtf8(line);
        } else if (kind == "hand_end") {
            QJsonObject end = event;
            end.remove("hand");
            moves << QString::fromUtf8(QJsonDocument(end).toJson(QJsonDocument::Compact));
            break;
        }
    }
    return moves;
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void key(MainWindow& window, int code) {
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    letTableSettle(window);
}

// The first slot holding a tile that may be laid now (0 when none).
int fittingSlot(const MainWindow& window) {
    const Position& table = window.game().position();
    for (int slot = 1; slot <= kTilesPerHand; ++slot) {
        const Tile& tile = table.hands[kHuman][slot];
        if (tile.empty()) continue;
        if (table.tilesOnTable == 0) {
            if (!table.firstHand || tile == Tile('6', '6')) return slot;
            continue;
        }
        if (tile.fits(table.endA) || tile.fits(table.endB)) return slot;
    }
    return 0;
}

// Plays the human's hand from the keyboard: picks the first free pile tiles
// and lays the first tile that fits, or passes. `untilMidHand`, when given, is
// run instead once the human has laid a tile and is to play again with tiles
// of others on the table, in a hand after the first `after` of the match.
void playFromTheKeyboard(MainWindow& window, std::function<void()> untilMidHand, int after = 0) {
    auto* player = new QTimer(&window);
    player->setInterval(20);
    QObject::connect(player, &QTimer::timeout, &window, [&window, player, untilMidHand, after] {
        const Game& game = window.game();
        if (tableBusy(window)) return;
        if (game.phase() == Phase::HumanPicking && game.humanMayPick()) {
            for (int p = 1; p <= kTilesInSet; ++p) {
                if (window.pileTile(p) == nullptr) return;  // closed meanwhile
                if (!game.pileTileAvailable(p) || !window.pileTile(p)->isVisible()) continue;
                const QPointF centre(layout::pileLeft(p) + 260, layout::pileTop(p) + 450);
                QTest::mouseClick(window.view()->viewport(), Qt::LeftButton, {},
                                  window.view()->mapFromScene(centre));
                return;
            }
            return;
        }
        if (game.phase() != Phase::HumanToPlay || !game.humanMayPlay()) return;
        const Position& table = game.position();
        int held = 0;
        for (int slot = 1; slot <= kTilesPerHand; ++slot) {
            held += table.hands[kHuman][slot].empty() ? 0 : 1;
        }
        if (untilMidHand && held < kTilesPerHand && table.tilesOnTable >= 3 &&
            game.state().handsPlayed >= after) {
            player->stop();
            untilMidHand();
            return;
        }
        if (window.passCommandVisible()) {
            key(window, Qt::Key_P);
            return;
        }
        const int slot = fittingSlot(window);
        if (slot == 0) return;
        key(window, Qt::Key_Home);
        for (int s = 1; s < slot; ++s) {
            if (!table.hands[kHuman][s].empty()) key(window, Qt::Key_Right);
        }
        key(window, Qt::Key_Return);
        // A tile that fits both ends waits for its end: the marked one.
        if (!tableBusy(window) && window.keyboard().markedEnd()) key(window, Qt::Key_Return);
    });
    player->start();
}

// Closes the window once the first hand has been settled and told, whatever
// the table is busy with then (a timer that waited for an idle moment would
// keep losing it to the player's).
void closeAfterTheFirstHand(MainWindow& window) {
    auto* closer = new QTimer(&window);
    closer->setInterval(20);
    QObject::connect(closer, &QTimer::timeout, &window, [&window, closer] {
        if (window.game().state().handsPlayed < 1) return;
        closer->stop();
        say("hand over");
        window.close();
    });
    closer->start();
}

// The rows a score sheet shows, one list of cells a row.
using SheetRows = std::vector<QStringList>;

SheetRows rowsOf(const dialogs::MatchScoreSheet& sheet) {
    SheetRows rows;
    const QTableWidget* table = sheet.table();
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        }
        rows.push_back(cells);
    }
    return rows;
}

SheetRows rowsOf(const dialogs::HandResults& hands) {
    SheetRows rows;
    for (std::size_t i = 0; i < hands.size(); ++i) {
        rows.push_back(dialogs::MatchScoreSheet::rowTexts(static_cast<int>(i) + 1, hands[i]));
    }
    return rows;
}

// The hands of the match as the table tells them.
class HeardHands final : public TableEvents {
public:
    dialogs::HandResults hands;
    void matchStarted(const SettingsValues&, const SeatNames&) override { hands.clear(); }
    void handEnded(const HandEndRecord& hand) override {
        hands.push_back(
            dialogs::handResultOf(hand.outcome, hand.names, hand.settings.TipoJogo == 2));
    }
};

// Answers every box: an end-of-hand box first shows its score sheet, whose
// rows are kept, then "OK"; any other box "OK".
class BoxAnswerer : public QObject {
public:
    BoxAnswerer() {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { answer(); });
        m_timer.start();
    }
    std::vector<SheetRows> sheetsAtHandEnds;

private:
    // A click opens a modal window of its own: it is made from the event
    // loop, so that this timer is free to answer that window too.
    void click(QWidget* command) {
        QTimer::singleShot(0, command, [command] { QTest::mouseClick(command, Qt::LeftButton); });
    }
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_clicked) return;
        m_clicked = modal;
        auto* sheet = qobject_cast<dialogs::MatchScoreSheet*>(modal);
        // A sheet opened from the menu line is the test's own to answer.
        if (sheet != nullptr &&
            qobject_cast<dialogs::GameMessageBox*>(sheet->parentWidget()) == nullptr) {
            return;
        }
        if (sheet != nullptr) {
            sheetsAtHandEnds.push_back(rowsOf(*sheet));
            click(sheet->okCommand());
            return;
        }
        auto* box = qobject_cast<dialogs::GameMessageBox*>(modal);
        if (box == nullptr) {
            m_clicked = nullptr;
            return;
        }
        if (box->scoreSheetCommand() != nullptr && box != m_opened) {
            m_opened = box;
            click(box->scoreSheetCommand());
            return;
        }
        click(box->okCommand());
    }
    QTimer m_timer;
    // The box whose sheet was shown; null again once that box is gone.
    QPointer<QObject> m_opened;
    // The window last clicked in, answered once.
    QPointer<QWidget> m_clicked;
};

// Opens the score sheet with its key (F5) and gives its rows, or nothing
// when it did not open; and whether it offered the review of the hand it
// selected.
std::optional<SheetRows> sheetFromTheKey(MainWindow& window, bool* noticeShown = nullptr,
                                         bool* reviewOffered = nullptr) {
    std::optional<SheetRows> rows;
    whenModal<dialogs::MatchScoreSheet>(&window, [&](dialogs::MatchScoreSheet* sheet) {
        rows = rowsOf(*sheet);
        const auto* notice = sheet->findChild<QWidget*>(QStringLiteral("emptyNotice"));
        if (noticeShown != nullptr) *noticeShown = notice != nullptr && !notice->isHidden();
        if (reviewOffered != nullptr) {
            *reviewOffered =
                sheet->reviewCommand() != nullptr && sheet->reviewCommand()->isEnabled();
        }
        sheet->accept();
    });
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    QTest::qWait(50);
    return rows;
}

void playNewGame(MainWindow& window) {
    whenModal<NewGameWindow>(&window, [](NewGameWindow* newGame) {
        newGame->nameBox()->setText(QString::fromLatin1(kPlayerName));
        QTest::mouseClick(newGame->playCommand(), Qt::LeftButton);
    });
}

// Prints the settings files as the program finds them when its first window opens.
void tellSettingsAtTheNewGameWindow(MainWindow& window, const QString& dir) {
    whenModal<NewGameWindow>(&window, [dir](NewGameWindow* newGame) {
        for (const char* name : {"machine.ini", "user.ini", "application.ini"}) {
            say(QStringLiteral("settings %1: %2")
                    .arg(QString::fromLatin1(name),
                         QString::fromLatin1(contentsOf(dir + '/' + name).toHex())));
        }
        newGame->nameBox()->setText(QString::fromLatin1(kPlayerName));
        QTest::mouseClick(newGame->playCommand(), Qt::LeftButton);
    });
}

}  // namespace

// The faults a child is started under.
enum class Fault { Locked, LogIsAFolder, WritesRefused, SettingsUnderAFile };

// A connection of the test's own to a database file.
class HeldDatabase {
public:
    explicit HeldDatabase(const QString& file)
        : m_name(QUuid::createUuid().toString()),
          m_database(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name)) {
        m_database.setDatabaseName(file);
        if (!m_database.open()) QTest::qFail("cannot open the database", __FILE__, __LINE__);
    }
    ~HeldDatabase() {
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    HeldDatabase(const HeldDatabase&) = delete;
    HeldDatabase& operator=(const HeldDatabase&) = delete;

    void exec(const QString& statement) {
        QSqlQuery query(m_database);
        if (!query.exec(statement)) QTest::qFail(qPrintable(statement), __FILE__, __LINE__);
    }

private:
    QString m_name;
    QSqlDatabase m_database;
};

class ProgramStoreTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        writeFastSettings(m_dir->path());
        m_pending.clear();
    }

    void cleanup() { m_dir.reset(); }

    // A file that is not a database: one notice, the file kept aside, a new
    // one made, the settings untouched, and the game plays.
    void damagedFileIsKeptAsideAndTheGamePlays() {
        const QByteArray garbage("this is not an SQLite file, only some words\n");
        QFile damaged(path("lajota.sqlite"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(garbage);
        damaged.close();
        QStringList settingsBefore;
        for (const char* name : {"machine.ini", "user.ini", "application.ini"}) {
            settingsBefore << QStringLiteral("%1: %2").arg(
                QString::fromLatin1(name), QString::fromLatin1(contentsOf(path(name)).toHex()));
        }

        const QByteArray out = runToEnd({"damaged", m_dir->path()});
        QCOMPARE(linesStarting(out, "box: "),
                 QStringList{store::openNotice(store::OpenOutcome::Recovered)});
        QCOMPARE(linesStarting(out, "settings "), settingsBefore);
        QVERIFY2(out.contains("human to play"), out.constData());

        const QStringList kept =
            QDir(m_dir->path()).entryList({QStringLiteral("lajota.sqlite.damaged-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QVERIFY2(
            QRegularExpression(QStringLiteral("^lajota\\.sqlite\\.damaged-\\d{4}-?\\d{2}-?\\d{2}"))
                .match(kept.first())
                .hasMatch(),
            qPrintable(kept.first()));
        QCOMPARE(contentsOf(path(kept.first())), garbage);
        store::GameDatabase fresh(m_dir->path());
        QCOMPARE(fresh.outcome(), store::OpenOutcome::Ok);
        QVERIFY(fresh.playerNames().contains(QString::fromLatin1(kPlayerName)));
    }

    // Nowhere to write the database: one notice, and the game plays.
    void unavailableDatabaseIsToldOnceAndTheGamePlays() {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("lajota.sqlite")));
        const QByteArray out = runToEnd({"play", m_dir->path()});
        QCOMPARE(linesStarting(out, "box: "),
                 QStringList{store::openNotice(store::OpenOutcome::Unavailable)});
        QVERIFY2(out.contains("human to play"), out.constData());
        QVERIFY(QFileInfo(path("lajota.sqlite")).isDir());
    }

    // What keeps the game from saving is told once in its box at the start, or
    // at the first write that fails, and the game plays on. A sound file that
    // cannot be opened now is left as it was.
    void faultsAreToldOnceAndTheGamePlays_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("database locked by another program")
            << int(Fault::Locked) << QStringList{store::openNotice(store::OpenOutcome::Kept)};
        QTest::newRow("database log is a folder")
            << int(Fault::LogIsAFolder) << QStringList{store::openNotice(store::OpenOutcome::Kept)};
        QTest::newRow("writes refused") << int(Fault::WritesRefused)
                                        << QStringList{QString::fromUtf8(store::texts::kWriteLost)};
        QTest::newRow("settings folder under a regular file")
            << int(Fault::SettingsUnderAFile)
            << QStringList{store::openNotice(store::OpenOutcome::Unavailable),
                           QString::fromUtf8(texts::kSettingsNotKept)};
    }

    void faultsAreToldOnceAndTheGamePlays() {
        QFETCH(int, fault);
        QFETCH(QStringList, boxes);
        QString folder = m_dir->path();
        std::unique_ptr<HeldDatabase> held;
        {
            store::GameDatabase made(folder);
            QCOMPARE(made.outcome(), store::OpenOutcome::Ok);
        }
        // Read before the lock is taken: closing a file of its own would let go
        // of every lock this process holds on it.
        const QByteArray before = contentsOf(path("lajota.sqlite"));
        switch (static_cast<Fault>(fault)) {
            case Fault::Locked:
                held = std::make_unique<HeldDatabase>(path("lajota.sqlite"));
                held->exec("PRAGMA locking_mode = EXCLUSIVE");
                held->exec("BEGIN IMMEDIATE");
                held->exec("CREATE TABLE held (x)");
                break;
            case Fault::LogIsAFolder:
                QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("lajota.sqlite-wal")));
                break;
            case Fault::WritesRefused: {
                HeldDatabase file(path("lajota.sqlite"));
                for (const char* table : {"matches", "hands", "saved_match"}) {
                    file.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1"
                                             " BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                  .arg(QLatin1String(table)));
                }
                break;
            }
            case Fault::SettingsUnderAFile:
                QFile blocker(path("file"));
                QVERIFY(blocker.open(QIODevice::WriteOnly));
                folder = path("file/sub");
                break;
        }
        const QByteArray out = runToEnd({"start", folder});
        QCOMPARE(linesStarting(out, "box: "), boxes);
        QVERIFY2(out.contains("human to play"), out.constData());
        held.reset();
        QVERIFY(QDir(m_dir->path())
                    .entryList({QStringLiteral("lajota.sqlite.damaged-*")}, QDir::AllEntries)
                    .isEmpty());
        if (fault == int(Fault::Locked)) QCOMPARE(contentsOf(path("lajota.sqlite")), before);
    }

    // Told to quit after a while, a second copy does without an answer to its box.
    void secondCopyHonoursQuitAfter() {
        QProcess first;
        startChild(first, {"wait", m_dir->path(), path("first.log")});
        QVERIFY(waitForLine(first, "waiting"));
        const QByteArray out = runToEnd({"second-quit", m_dir->path()});
        QCOMPARE(linesStarting(out, store::SingleInstanceLock::alreadyRunningText()).size(), 1);
        QVERIFY(linesStarting(out, "box: ").isEmpty());
        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        QVERIFY(first.waitForFinished(kWaitMs));
    }

    // A second copy on the same folder says so and ends with status 0, and the
    // first plays on.
    void secondCopySaysSoAndExits() {
        QProcess first;
        startChild(first, {"wait", m_dir->path(), path("first.log")});
        QVERIFY(waitForLine(first, "waiting"));

        const QByteArray out = runToEnd({"second", m_dir->path()});
        const QString text = store::SingleInstanceLock::alreadyRunningText();
        QCOMPARE(text, QStringLiteral("O Lajota já está aberto."));
        QCOMPARE(linesStarting(out, "box: "), QStringList{text});
        QVERIFY2(linesStarting(out, text).size() == 1, out.constData());
        QVERIFY(!out.contains("human to play"));

        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        QVERIFY(first.waitForFinished(kWaitMs));
    }

    // Killed in mid-hand at the human's turn, the program started again offers
    // the match, and resuming it puts back the position the event log had
    // reached: the human's hand, the table tiles at their places, the scores and
    // the turn. The lock the killed copy left is taken over.
    void killedInMidHandResumesTheSamePosition() {
        QProcess first;
        startChild(first, {"wait", m_dir->path(), path("first.log")});
        QVERIFY(waitForLine(first, "waiting"));
        const QByteArray before = m_pending + first.readAllStandardOutput();
        m_pending.clear();
        first.kill();
        QVERIFY(first.waitForFinished(kWaitMs));
        QCOMPARE(first.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(path("lajota.lock")));

        const QStringList expected = positionFromLog(path("first.log"));
        QVERIFY(!expected.isEmpty());
        QVERIFY2(expected.last() == "human to play: yes", qPrintable(expected.join('\n')));
        QCOMPARE(linesStarting(before, "at the kill "), expected);

        const QByteArray out = runToEnd({"resume", m_dir->path(), path("second.log")});
        QVERIFY2(!out.contains("no saved match"), out.constData());
        const QStringList offered = linesStarting(out, "offered: ");
        QCOMPARE(offered.size(), 1);
        QVERIFY2(offered.first().contains(QString::fromLatin1(kPlayerName) + ": "),
                 qPrintable(offered.first()));
        QCOMPARE(linesStarting(out, "restored "), expected);

        // From there play went on as it does in a match that never stopped.
        QVERIFY2(out.contains("hand over"), out.constData());
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        writeFastSettings(elsewhere.path());
        const QString referenceLog = elsewhere.filePath("reference.log");
        const QByteArray reference = runToEnd({"reference", elsewhere.path(), referenceLog});
        QVERIFY2(reference.contains("hand over"), reference.constData());
        const QStringList uninterrupted = movesOfFirstHand(referenceLog);
        QVERIFY(!uninterrupted.isEmpty() && uninterrupted.last().contains("hand_end"));
        QCOMPARE(movesOfFirstHand(path("first.log")) + movesOfFirstHand(path("second.log")),
                 uninterrupted);
    }

    // "Placar da partida" lists the hands of the match: each end-of-hand box
    // offers it with the hands so far and the one it tells; "Placar" (F5)
    // opens it at the table; a resumed match lists the hands recorded before
    // it stopped; a new match starts it empty.
    void scoreSheetListsTheHandsOfTheMatch() {
        store::GameDatabase database(m_dir->path());
        SettingsStore settings(locationsIn(m_dir->path()));
        TableProgram::Options options;
        options.seed = 5;
        BoxAnswerer boxes;
        HeardHands heard;
        SheetRows played;
        {
            TableProgram table(settings, options, &database);
            MainWindow& window = table.window();
            window.game().addListener(heard);
            playNewGame(window);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            bool atThirdHand = false;
            playFromTheKeyboard(
                window, [&atThirdHand] { atThirdHand = true; }, 2);
            QTRY_VERIFY_WITH_TIMEOUT(atThirdHand, kWaitMs);
            QCOMPARE(heard.hands.size(), std::size_t(2));
            played = rowsOf(heard.hands);
            // Every end-of-hand box listed the hands before it and its own.
            QCOMPARE(boxes.sheetsAtHandEnds.size(), std::size_t(2));
            for (std::size_t k = 0; k < 2; ++k) {
                QCOMPARE(boxes.sheetsAtHandEnds[k],
                         SheetRows(played.begin(), played.begin() + k + 1));
            }
            // Each hand played here keeps its history, and the sheet offers its review.
            bool reviewOffered = false;
            QCOMPARE(sheetFromTheKey(window, nullptr, &reviewOffered),
                     std::optional<SheetRows>(played));
            QVERIFY(reviewOffered);
            QVERIFY(window.matchHands().historyOf(0) != nullptr);
            QVERIFY(window.matchHands().historyOf(1) != nullptr);
            window.close();
        }

        TableProgram resumed(settings, options, &database);
        MainWindow& window = resumed.window();
        whenModal<NewGameWindow>(&window, [](NewGameWindow* newGame) {
            QVERIFY(newGame->resumeCommand() != nullptr);
            QTest::mouseClick(newGame->resumeCommand(), Qt::LeftButton);
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!tableBusy(window) && window.game().phase() == Phase::HumanToPlay,
                                 kWaitMs);
        QCOMPARE(rowsOf(window.matchHands().hands()), played);
        // The hands before the match was resumed have no history to review.
        bool reviewOffered = true;
        QCOMPARE(sheetFromTheKey(window, nullptr, &reviewOffered),
                 std::optional<SheetRows>(played));
        QVERIFY(!reviewOffered);
        QVERIFY(window.matchHands().historyOf(1) == nullptr);

        // A new match from "Novo Jogo" (F2): the sheet says no hand has ended.
        playNewGame(window);
        key(window, Qt::Key_F2);
        QTRY_VERIFY_WITH_TIMEOUT(!tableBusy(window) && window.game().phase() == Phase::HumanPicking,
                                 kWaitMs);
        bool notice = false;
        QCOMPARE(sheetFromTheKey(window, &notice), std::optional<SheetRows>(SheetRows{}));
        QVERIFY(notice);
        window.close();
    }

    // "Estatísticas |" opens the statistics window for the name at the table.
    void statisticsCommandOpensTheWindow() {
        store::GameDatabase database(m_dir->path());
        SettingsStore settings(locationsIn(m_dir->path()));
        TableProgram::Options options;
        options.seed = 5;
        TableProgram table(settings, options, &database);
        MainWindow& window = table.window();
        playNewGame(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!tableBusy(window) && window.game().phase() == Phase::HumanPicking,
                                 kWaitMs);

        QString shownName;
        bool opened = false;
        whenModal<dialogs::StatisticsWindow>(&window, [&](dialogs::StatisticsWindow* statistics) {
            opened = true;
            shownName = statistics->shownName();
            statistics->reject();
        });
        const QPointF command = MainWindow::statisticsCommandArea().center();
        QTest::mouseClick(window.view()->viewport(), Qt::LeftButton, {},
                          window.view()->mapFromScene(command));
        QTRY_VERIFY_WITH_TIMEOUT(opened, kWaitMs);
        QCOMPARE(shownName, QString::fromLatin1(kPlayerName));
        window.close();
    }

    // "Dica" in the human's turn shows a hint, and the match's row counts it.
    void hintCommandIsCountedInTheMatch() {
        store::GameDatabase database(m_dir->path());
        SettingsStore settings(locationsIn(m_dir->path()));
        TableProgram::Options options;
        options.seed = 5;
        TableProgram table(settings, options, &database);
        MainWindow& window = table.window();
        playNewGame(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto waiting = [&window] {
            const Phase phase = window.game().phase();
            return !tableBusy(window) &&
                   (phase == Phase::HumanPicking || phase == Phase::HumanToPlay);
        };
        QTRY_VERIFY_WITH_TIMEOUT(waiting(), kWaitMs);
        while (window.game().phase() == Phase::HumanPicking) {
            QTest::keyClick(window.windowHandle(), Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(waiting(), kWaitMs);
        }
        QCOMPARE(window.game().phase(), Phase::HumanToPlay);
        QCOMPARE(database.hintsUsed(1), 0);
        const QPointF command = MainWindow::hintCommandArea().center();
        QTest::mouseClick(window.view()->viewport(), Qt::LeftButton, {},
                          window.view()->mapFromScene(command));
        QTRY_COMPARE_WITH_TIMEOUT(window.hintAdvisor().hintsShown(), 1, kWaitMs);
        QVERIFY(window.messageText().startsWith(QStringLiteral("Dica: ")));
        QCOMPARE(database.hintsUsed(1), 1);
        window.close();
    }

private:
    QString path(const QString& name) const { return m_dir->filePath(name); }

    static void startChild(QProcess& child, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    QStringList{QString::fromLatin1(kChildFlag)} + arguments);
    }

    // Runs a child to its end; it must end normally with status 0.
    QByteArray runToEnd(const QStringList& arguments) {
        QProcess child;
        startChild(child, arguments);
        if (!child.waitForFinished(kWaitMs)) {
            child.kill();
            child.waitForFinished();
            QTest::qFail("the child did not finish", __FILE__, __LINE__);
            return child.readAllStandardOutput();
        }
        const QByteArray out = child.readAllStandardOutput();
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            QTest::qFail(qPrintable(QStringLiteral("the child ended with %1: %2")
                                        .arg(child.exitCode())
                                        .arg(QString::fromUtf8(out))),
                         __FILE__, __LINE__);
        }
        return out;
    }

    // Waits until the running child has said `line`; what it said is kept.
    bool waitForLine(QProcess& child, const QByteArray& line) {
        m_pending.clear();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMs) {
            child.waitForReadyRead(100);
            m_pending += child.readAllStandardOutput();
            if (m_pending.contains(line + '\n')) return true;
            if (child.state() == QProcess::NotRunning) return false;
        }
        return false;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_pending;
};

// The child process: the real program with --seed and --settings-dir (and
// --log), driven as the named moment needs.
static int runChild(int argc, char** argv) {
    answeringBoxes = true;
    const QString moment = QString::fromLocal8Bit(argv[2]);
    QByteArray dir = argv[3];
    QByteArray program = argv[0];
    QByteArray seed = "--seed", seedValue = "7", settings = "--settings-dir", log = "--log";
    QByteArray logFile = argc >= 5 ? QByteArray(argv[4]) : QByteArray();
    QByteArray quitAfter = "--quit-after", quitAfterValue = "300";
    char* args[] = {program.data(), seed.data(), seedValue.data(), settings.data(),
                    dir.data(),     log.data(),  logFile.data(),   nullptr};
    int count = logFile.isEmpty() ? 5 : 7;
    // A second copy left to its own: nothing answers its box.
    if (moment == "second-quit") {
        answeringBoxes = false;
        args[5] = quitAfter.data();
        args[6] = quitAfterValue.data();
        count = 7;
    }
    const QString folder = QString::fromLocal8Bit(dir);
    return runProgram(count, args, [moment, folder](MainWindow& window) {
        const auto tellAndClose = [&window](const QString& prefix) {
            for (const QString& line : positionLines(window)) say(prefix + line);
            window.close();
        };
        if (moment == "damaged") {
            tellSettingsAtTheNewGameWindow(window, folder);
            playFromTheKeyboard(window, [tellAndClose] { tellAndClose(QString()); });
        } else if (moment == "play") {
            playNewGame(window);
            playFromTheKeyboard(window, [tellAndClose] { tellAndClose(QString()); });
        } else if (moment == "start") {
            playNewGame(window);
            playFromTheKeyboard(window, [tellAndClose] { tellAndClose(QString()); });
        } else if (moment == "reference") {
            playNewGame(window);
            playFromTheKeyboard(window, {});
            closeAfterTheFirstHand(window);
        } else if (moment == "wait") {
            playNewGame(window);
            playFromTheKeyboard(window, [&window] {
                for (const QString& line : positionLines(window)) say("at the kill " + line);
                say("waiting");
            });
        } else if (moment == "resume") {
            whenModal<NewGameWindow>(&window, [&window, tellAndClose](NewGameWindow* newGame) {
                if (newGame->resumeCommand() == nullptr) {
                    say("no saved match");
                    window.close();
                    return;
                }
                say("offered: " + newGame->savedMatchText().split('\n').first());
                QTest::mouseClick(newGame->resumeCommand(), Qt::LeftButton);
                auto* watcher = new QTimer(&window);
                watcher->setInterval(20);
                QObject::connect(
                    watcher, &QTimer::timeout, &window, [&window, watcher, tellAndClose] {
                        if (tableBusy(window) || window.game().phase() == Phase::NotStarted) return;
                        watcher->stop();
                        for (const QString& line : positionLines(window)) say("restored " + line);
                        // Play goes on to the end of the hand.
                        playFromTheKeyboard(window, {});
                        closeAfterTheFirstHand(window);
                    });
                watcher->start();
            });
        }
    });
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 4 && qstrcmp(argv[1], kChildFlag) == 0) return runChild(argc, argv);
    QApplication app(argc, argv);
    ProgramStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "program_store_test.moc"
