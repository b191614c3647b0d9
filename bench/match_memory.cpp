// The memory the program takes over a whole match in its window: the real
// program (splash, new-game window, the hands, the end-of-match window),
// the human played from the keyboard by the leftmost tile that fits. Measure
// its peak with `/usr/bin/time -f %M`, beside bare_window's. At the end it
// prints the resident and peak memory it reads from /proc.
//   match_memory [--resize | --sound]
// With --resize the window is made 1920 x 1080 and back, its pictures drawn
// for each size, before the deal; the resident memory before and after is
// printed, so that what a resize leaves behind shows. With --sound the sound
// is on (it is off otherwise), and the end tells whether the program mapped
// the multimedia library.

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/game.h"
#include "settings/settings_store.h"
#include "ui/dialogs/end_of_match_window.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/freed_memory.h"
#include "ui/keyboard_input.h"
#include "ui/main_window.h"
#include "ui/match_hands.h"
#include "ui/program.h"

namespace {

using namespace lajota;

// A line of a /proc/self file, such as "Rss:" or "VmHWM:", in kB.
long procKb(const char* file, const char* field) {
    QFile proc(QString::fromLatin1(file));
    if (!proc.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : proc.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<int>(std::strlen(field)) + 1)
                .trimmed()
                .split(' ')
                .front()
                .toLong();
    }
    return -1;
}

// The resident memory now. The kernel may keep the "VmRSS" of /proc/self/status
// behind by some pages a thread; smaps_rollup adds the pages up when asked.
long residentKb() {
    return procKb("/proc/self/smaps_rollup", "Rss:");
}
long peakKb() {
    return procKb("/proc/self/status", "VmHWM:");
}

bool fits(const Position& s, const Tile& tile) {
    if (tile.empty()) return false;
    if (s.chainEmpty()) return !s.firstHand || tile == Tile('6', '6');
    return tile.fits(s.endA) || tile.fits(s.endB);
}

int fittingSlot(const MainWindow& window) {
    const Position& s = window.game().position();
    for (int slot = 1; slot <= 7; ++slot) {
        if (fits(s, s.hands[kHuman][slot])) return slot;
    }
    return 0;
}

// Keys and clicks are sent as events, not through Qt Test: the driver should
// not add a library of its own to the memory it measures.
void press(MainWindow& window, Qt::Key key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window.windowHandle(), &down);
    QCoreApplication::sendEvent(window.windowHandle(), &up);
}

void click(QWidget* widget) {
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent down(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QMouseEvent up(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &down);
    QCoreApplication::sendEvent(widget, &up);
}

void report(const char* moment) {
    std::printf("at %s: Rss %ld kB, VmHWM %ld kB\n", moment, residentKb(), peakKb());
    std::fflush(stdout);
}

void resizeAndBack(MainWindow& window) {
    const QSize before = window.size();
    const long rss = residentKb();
    for (const QSize size : {QSize(1920, 1080), QSize(1400, 1000), QSize(1096, 822), before}) {
        window.resize(size);
        QCoreApplication::processEvents();
        window.updateBoardScale();
        window.repaint();
    }
    std::printf("resize and back: Rss %ld kB before, %ld kB after\n", rss, residentKb());
    std::fflush(stdout);
}

// What the human does next, if anything: a key for the window.
std::optional<Qt::Key> nextKey(MainWindow& window) {
    const Phase phase = window.game().phase();
    if (phase == Phase::HumanPicking) return Qt::Key_Return;
    if (phase != Phase::HumanToPlay) return std::nullopt;
    const int slot = fittingSlot(window);
    if (slot == 0) return Qt::Key_P;
    press(window, Qt::Key_Home);
    for (int i = 0; i < 8 && window.keyboard().targetIndex() != slot; ++i)
        press(window, Qt::Key_Right);
    return Qt::Key_Return;
}

// Answers whatever the program waits for, every few milliseconds. A move
// runs the hand on until the human's next turn, boxes and all, so it runs
// from the event loop, where this timer keeps answering the boxes it opens.
class Driver : public QObject {
public:
    Driver(MainWindow& window, bool resize)
        : QObject(&window), m_window(window), m_resized(!resize) {
        connect(&m_timer, &QTimer::timeout, this, &Driver::answer);
        m_timer.start(5);
    }

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<dialogs::GameMessageBox*>(modal)) {
            click(box->okCommand());
            return;
        }
        if (auto* start = qobject_cast<NewGameWindow*>(modal)) {
            if (m_matchOver) {
                report("the next new-game window");
                m_timer.stop();
                start->reject();
                QTimer::singleShot(0, &m_window, [this] { m_window.close(); });
                return;
            }
            report("the new-game window");
            start->nameBox()->setText(QStringLiteral("Eu"));
            click(start->playCommand());
            return;
        }
        if (auto* end = qobject_cast<dialogs::EndOfMatchWindow*>(modal)) {
            m_matchOver = true;
            report("the end-of-match window");
            std::printf("hands played: %zu\n", m_window.matchHands().hands().size());
            end->accept();
            return;
        }
        if (modal != nullptr || m_window.game().busy() || m_moving) return;
        // The table's show still plays: the human is not waited for yet.
        if (m_window.animationSkip().tableRunning()) return;
        if (m_matchOver && m_window.game().phase() != Phase::Working) {
            m_timer.stop();
            m_window.close();
            return;
        }
        if (!m_resized && m_window.game().phase() == Phase::HumanPicking) {
            m_resized = true;
            resizeAndBack(m_window);
        }
        m_moving = true;
        QTimer::singleShot(0, this, [this] {
            if (const std::optional<Qt::Key> key = nextKey(m_window)) {
                press(m_window, *key);
                if (m_window.keyboard().markedEnd()) press(m_window, Qt::Key_Return);
            }
            m_moving = false;
        });
    }

    MainWindow& m_window;
    QTimer m_timer;
    bool m_matchOver = false;
    bool m_resized;
    bool m_moving = false;
};

}  // namespace

int main(int argc, char** argv) {
    setUpMalloc();  // as the program's main does
    const bool resize = argc > 1 && std::strcmp(argv[1], "--resize") == 0;
    const bool sound = argc > 1 && std::strcmp(argv[1], "--sound") == 0;
    QTemporaryDir dir;
    {
        SettingsStore store(SettingsLocations::iniFiles(dir.filePath("machine.ini"),
                                                        dir.filePath("user.ini"),
                                                        dir.filePath("application.ini")));
        store.writeSetting(SettingsKey::Main, "Veloc", "5");
        store.writeSetting(SettingsKey::Main, "TocarSom", sound ? "True" : "False");
    }
    QByteArray program = argv[0], seed = "--seed", seedValue = "7", settings = "--settings-dir",
               folder = dir.path().toLocal8Bit();
    char* args[] = {program.data(),  seed.data(),   seedValue.data(),
                    settings.data(), folder.data(), nullptr};
    const int status =
        runProgram(5, args, [resize](MainWindow& window) { new Driver(window, resize); });
    report("the end");
    QFile maps(QStringLiteral("/proc/self/maps"));
    const bool multimedia =
        maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
    std::printf("multimedia library mapped: %s\n", multimedia ? "yes" : "no");
    return status;
}
