// Every window of the game at the board's size, in each language the game
// speaks: every text it shows has the room it needs and none overlaps another.

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "engine/rules/match_outcome.h"
#include "settings/settings_store.h"
#include "settings/settings_texts.h"
#include "store/game_database.h"
#include "store/single_instance_lock.h"
#include "store/store_texts.h"
#include "tests/dialogs/recorded_matches.h"
#include "tests/ui/seeded_hands.h"
#include "tests/ui/text_room.h"
#include "tests/ui/window_test_support.h"
#include "texts/match_texts.h"
#include "ui/art/menu_line.h"
#include "ui/dialogs/confirmation_box.h"
#include "ui/dialogs/end_of_match_window.h"
#include "ui/dialogs/game_message_box.h"
#include "ui/dialogs/hand_result.h"
#include "ui/dialogs/help_window.h"
#include "ui/dialogs/match_score_sheet.h"
#include "ui/dialogs/new_game_window.h"
#include "ui/dialogs/preferences_window.h"
#include "ui/dialogs/rules_window.h"
#include "ui/dialogs/splash_window.h"
#include "ui/dialogs/statistics_window.h"
#include "ui/items.h"
#include "ui/language/language_switch.h"
#include "ui/language/shown_notices.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/review/hand_review_window.h"
#include "ui/table_view.h"

using namespace lajota;
using namespace lajota::testing;

namespace {

constexpr int kWaitMs = 60000;

// The languages the texts are checked in.
const std::pair<const char*, Language> kLanguages[] = {
    {"pt", Language::Portuguese}, {"en", Language::English}, {"es", Language::Spanish}};

// Names as long as the name boxes take.
const SeatNames kNames{"Bartolomeu", "Maximilian", "Hildegarda", "Wenceslau"};

QString name(int seat) {
    return QString::fromStdString(kNames[static_cast<std::size_t>(seat)]);
}

RuleSet pairRules() {
    RuleSet rules;
    rules.pairs = true;
    return rules;
}

HandOutcome outcome(HandEnd kind, std::optional<int> seat, int points) {
    HandOutcome hand;
    hand.kind = kind;
    hand.seat = seat;
    hand.points = points;
    if (seat) {
        hand.winners[static_cast<std::size_t>(*seat)] = true;
        hand.winners[static_cast<std::size_t>((*seat + 2) % 4)] = true;
    }
    return hand;
}

// A hand of every kind, in pairs.
dialogs::HandResults everyKindOfHand() {
    dialogs::HandResults hands;
    int seat = 0;
    for (HandEnd kind : {HandEnd::Simples, HandEnd::Carrocao, HandEnd::LaELo, HandEnd::Cruzada,
                         HandEnd::ClosedWon, HandEnd::ClosedTied}) {
        const std::optional<int> winner =
            kind == HandEnd::ClosedTied ? std::nullopt : std::optional<int>(seat++ % 2);
        hands.push_back(dialogs::handResultOf(outcome(kind, winner, 4), kNames, true));
    }
    return hands;
}

SavedMatchSummary savedPairsMatch() {
    SavedMatchSummary saved;
    for (int seat = 0; seat < 4; ++seat) saved.names[static_cast<std::size_t>(seat)] = name(seat);
    saved.scores = {148, 96, 148, 96};
    saved.rules.TipoJogo = 2;
    saved.rules.SentidoHorario = false;
    saved.rules.TipoRegra = 2;
    saved.rules.PontosLimit = 200;
    saved.rules.TipoInicio = 3;
    saved.rules.FecharSoNoNatural = false;
    return saved;
}

std::vector<dialogs::testing::PlayedMatch> someMatches() {
    using dialogs::testing::PlayedMatch;
    using store::HandEnding;
    const QString human = name(0);
    return {{human,
             1,
             1,
             PlayedMatch::End::HumanSide,
             {{HandEnding::Simple, 0, 1}, {HandEnding::Crossed, 0, 4}}},
            {human,
             2,
             2,
             PlayedMatch::End::OtherSide,
             {{HandEnding::ClosedWon, 1, 1234}, {HandEnding::LaELo, 3, 25}}}};
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        writeFastSettings(m_dir->path());
        m_store = std::make_unique<SettingsStore>(locationsIn(m_dir->path()));
        for (int seat = 1; seat < 4; ++seat)
            m_store->writeSetting(SettingsKey::Main, "cpu" + std::to_string(seat), kNames[seat]);
        m_store->writeSetting(SettingsKey::Rules, "TipoJogo", "2");
    }
    void cleanup() {
        m_shown.reset();
        m_table.reset();
        m_database.reset();
        m_store.reset();
        m_dir.reset();
    }

    // The measure itself: a label, a wrapped label, a button and a check box
    // too small for their texts are each found, and so are two texts drawn
    // over each other; the same widgets given room are not.
    void measureFindsCutAndOverlappingTexts_data() {
        QTest::addColumn<bool>("roomy");
        QTest::newRow("too small") << false;
        QTest::newRow("with room") << true;
    }
    void measureFindsCutAndOverlappingTexts() {
        QFETCH(bool, roomy);
        QWidget window;
        window.resize(400, 300);
        const int width = roomy ? 200 : 40;
        auto* plain = new QLabel(QStringLiteral("Passar a vez"), &window);
        plain->setObjectName(QStringLiteral("plain"));
        plain->setGeometry(0, 0, width, 20);
        auto* wrapped =
            new QLabel(QStringLiteral("Ganha o jogo quem primeiro fizer 4 pontos"), &window);
        wrapped->setObjectName(QStringLiteral("wrapped"));
        wrapped->setWordWrap(true);
        wrapped->setGeometry(0, 30, 120, roomy ? 60 : 16);
        auto* button = new QPushButton(QStringLiteral("Modificar regras"), &window);
        button->setObjectName(QStringLiteral("button"));
        button->setGeometry(0, 100, width, 30);
        auto* check = new QCheckBox(QStringLiteral("Tocar som"), &window);
        check->setObjectName(QStringLiteral("check"));
        check->setGeometry(0, 140, width, 20);
        auto* over = new QLabel(QStringLiteral("Sua vez"), &window);
        over->setObjectName(QStringLiteral("over"));
        over->setGeometry(roomy ? 250 : 0, roomy ? 250 : 140, 100, 20);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QStringList faults;
        const std::vector<ShownText> texts = measureTexts(window, faults);
        QCOMPARE(texts.size(), std::size_t{5});
        faults << overlappingTexts(texts);
        const QString all = faults.join('\n');
        for (const char* name : {"plain (QLabel)", "wrapped (QLabel)", "button (QPushButton)",
                                 "check (QCheckBox)", "over (QLabel)"})
            QVERIFY2(all.contains(QString::fromLatin1(name)) != roomy, name);
        QCOMPARE(faults.isEmpty(), roomy);

        // The same for texts painted on the table.
        QGraphicsScene scene;
        const auto paint = [&scene](const QString& text, QRectF twips) {
            auto* item = new TextItem(twips.size(), art::menuFont(), Qt::black, Qt::AlignLeft);
            scene.addItem(item);
            item->setPos(twips.topLeft());
            item->setText(text);
        };
        paint(QStringLiteral("Estatísticas"), QRectF(0, 0, roomy ? 3000 : 600, 195));
        paint(QStringLiteral("Placar"), QRectF(roomy ? 0 : 300, roomy ? 600 : 0, 1500, 195));
        const QStringList painted = paintedTextFaults(scene);
        QVERIFY2(painted.join('\n').contains(QStringLiteral("«Estatísticas»: needs")) != roomy,
                 qPrintable(painted.join('\n')));
        QVERIFY2(painted.join('\n').contains(QStringLiteral("overlaps «")) != roomy,
                 qPrintable(painted.join('\n')));
    }

    // Each window, opened as the game opens it, in each language.
    void everyTextHasItsRoom_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("window");
        for (const auto& [code, language] : kLanguages) {
            for (const char* window :
                 {"table", "Opções", "new game", "new game with a saved match", "rules",
                  "end of hand", "closed game", "Fim de jogo, individual", "Fim de jogo, duplas",
                  "Fim de jogo, duplas, with the review offer", "Placar da partida",
                  "Placar da partida with the review offer", "Rever a mão", "Estatísticas",
                  "Estatísticas without a database", "help", "confirmation", "message", "splash"}) {
                QTest::addRow("%s, %s", code, window)
                    << static_cast<int>(language) << QString::fromUtf8(window);
            }
        }
    }
    void everyTextHasItsRoom() {
        QFETCH(int, language);
        QFETCH(QString, window);
        m_language.apply(static_cast<Language>(language));
        QWidget* shown = open(window);
        QVERIFY(shown != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QCoreApplication::processEvents();
        QStringList faults;
        const std::vector<ShownText> texts = measureTexts(*shown, faults);
        faults << overlappingTexts(texts);
        if (auto* table = qobject_cast<MainWindow*>(shown)) {
            QCOMPARE(table->size(), QSize(800, 600));
            faults << paintedTextFaults(*table->view()->scene());
        } else {
            QVERIFY2(!texts.empty(), "no text measured");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n") + faults.join('\n')));
    }

private:
    // Opens the window by its name and keeps it until the test ends.
    QWidget* open(const QString& window) {
        if (window == "table") return openTable();
        if (window == "Opções") {
            std::array<std::string, 4> names;
            std::copy(kNames.begin(), kNames.end(), names.begin());
            return keep(std::make_unique<dialogs::PreferencesWindow>(SettingsValues{}, names));
        }
        if (window == "new game" || window == "new game with a saved match") {
            const std::optional<SavedMatchSummary> saved =
                window == "new game" ? std::nullopt : std::optional(savedPairsMatch());
            m_store->loadRules(m_settings);
            auto newGame = std::make_unique<NewGameWindow>(
                m_settings, QString::fromStdString(m_store->readStoredName()), true, nullptr,
                saved);
            newGame->nameBox()->setText(name(0));
            return keep(std::move(newGame));
        }
        if (window == "rules")
            return keep(std::make_unique<dialogs::RulesWindow>(SettingsValues{}));
        if (window == "end of hand" || window == "closed game") {
            const HandOutcome hand = window == "end of hand" ? outcome(HandEnd::Cruzada, 1, 4)
                                                             : outcome(HandEnd::ClosedWon, 0, 1234);
            const QString text = shownBox(BoxNotice::handEnded(hand, pairRules(), kNames));
            return keep(
                std::make_unique<dialogs::GameMessageBox>(text, nullptr, everyKindOfHand()));
        }
        if (window.startsWith("Fim de jogo")) {
            RuleSet rules = pairRules();
            rules.pairs = window.contains("duplas");
            rules.pointsLimit = 200;
            const Scores scores = rules.pairs ? Scores{96, 204, 96, 204} : Scores{204, 188, 96, 7};
            const std::optional<MatchResult> result = matchOutcome(scores, rules, kNames);
            if (!result) return nullptr;
            EndOfMatchText text = endOfMatchText(*result);
            text.line = shownWinnerLine(*result).toStdString();
            if (window.endsWith("review offer"))
                return keep(
                    std::make_unique<dialogs::EndOfMatchWindow>(text, nullptr, [](QWidget*) {}));
            return keep(std::make_unique<dialogs::EndOfMatchWindow>(text));
        }
        if (window == "Placar da partida")
            return keep(std::make_unique<dialogs::MatchScoreSheet>(everyKindOfHand()));
        if (window == "Placar da partida with the review offer") {
            const dialogs::HandResults hands = everyKindOfHand();
            dialogs::ReviewOffer review{std::vector<bool>(hands.size(), true),
                                        [](int, QWidget*) {}};
            return keep(std::make_unique<dialogs::MatchScoreSheet>(hands, nullptr, review));
        }
        if (window == "Rever a mão") return openReview();
        if (window == "Estatísticas") return openStatistics();
        if (window == "Estatísticas without a database") {
            m_database = std::make_unique<store::GameDatabase>(QString());
            return keep(std::make_unique<dialogs::StatisticsWindow>(*m_database, name(0)));
        }
        if (window == "help") return keep(std::make_unique<dialogs::HelpWindow>(QString()));
        if (window == "confirmation") {
            // As the statistics window asks it.
            QWidget* statistics = openStatistics();
            QTest::mouseClick(statistics->findChild<QWidget*>(QStringLiteral("clearCommand")),
                              Qt::LeftButton);
            return statistics->findChild<dialogs::ConfirmationBox*>();
        }
        if (window == "message") {
            const QString texts[] = {
                QCoreApplication::translate("StoreTexts", store::texts::kWriteLost),
                QCoreApplication::translate("SettingsTexts", texts::kSettingsNotKept),
                store::SingleInstanceLock::alreadyRunningText()};
            // The longest of the texts the game tells in a box of its own.
            const QString* longest = std::max_element(
                std::begin(texts), std::end(texts),
                [](const QString& a, const QString& b) { return a.size() < b.size(); });
            return keep(std::make_unique<dialogs::GameMessageBox>(*longest));
        }
        if (window == "splash") return keep(std::make_unique<dialogs::SplashWindow>(3, 3, 2));
        return nullptr;
    }

    QWidget* keep(std::unique_ptr<QWidget> window) {
        m_shown = std::move(window);
        m_shown->show();
        return m_shown.get();
    }

    QWidget* openStatistics() {
        m_database = std::make_unique<store::GameDatabase>(m_dir->path());
        if (!dialogs::testing::recordMatches(*m_database, someMatches())) return nullptr;
        return keep(std::make_unique<dialogs::StatisticsWindow>(*m_database, name(0)));
    }

    // A seeded hand's review, its decisions rated on a few deals, at the
    // decision whose line is the longest.
    QWidget* openReview() {
        const std::vector<PlayedHand> hands = seededHands(23, 1);
        if (hands.empty()) return nullptr;
        auto review = std::make_unique<HandReviewWindow>(hands.front().history, nullptr, 2, 16);
        HandReviewWindow& window = *review;
        keep(std::move(review));
        if (!QTest::qWaitFor([&window] { return !window.working(); }, kWaitMs)) return nullptr;
        int longest = 0;
        qsizetype longestText = -1;
        for (const DecisionPoint& decision : window.decisions()) {
            window.showStep(decision.step);
            if (window.decisionLine()->text().size() > longestText) {
                longestText = window.decisionLine()->text().size();
                longest = decision.step;
            }
        }
        window.showStep(longest);
        return &window;
    }

    // The table at the human's first turn, the boxes of the game answered.
    QWidget* openTable() {
        TableProgram::Options options;
        options.seed = 3;
        m_table = std::make_unique<TableProgram>(*m_store, options);
        MainWindow& window = m_table->window();
        whenModal<NewGameWindow>(&window, [](NewGameWindow* w) {
            w->nameBox()->setText(name(0));
            QTest::mouseClick(w->playCommand(), Qt::LeftButton);
        });
        auto* boxes = new QTimer(&window);
        boxes->setInterval(10);
        connect(boxes, &QTimer::timeout, &window, [] {
            if (auto* box =
                    qobject_cast<dialogs::GameMessageBox*>(QApplication::activeModalWidget()))
                QTest::mouseClick(box->okCommand(), Qt::LeftButton);
        });
        boxes->start();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return nullptr;
        const auto waiting = [&window] {
            const Phase phase = window.game().phase();
            return !tableBusy(window) &&
                   (phase == Phase::HumanPicking || phase == Phase::HumanToPlay);
        };
        if (!QTest::qWaitFor(waiting, kWaitMs)) return nullptr;
        while (window.game().phase() == Phase::HumanPicking) {
            QTest::keyClick(window.windowHandle(), Qt::Key_Return);
            if (!QTest::qWaitFor(waiting, kWaitMs)) return nullptr;
        }
        return &window;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<store::GameDatabase> m_database;
    std::unique_ptr<TableProgram> m_table;
    std::unique_ptr<QWidget> m_shown;
    SettingsValues m_settings;
    LanguageSwitch m_language;
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TextFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "text_fit_test.moc"
