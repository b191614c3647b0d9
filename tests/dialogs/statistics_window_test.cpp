#include "ui/dialogs/statistics_window.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "store/game_database.h"
#include "tests/dialogs/recorded_matches.h"
#include "tests/dialogs/suites.h"
#include "ui/dialogs/confirmation_box.h"
#include "ui/dialogs/win_rate_chart.h"

using lajota::dialogs::testing::PlayedMatch;

Q_DECLARE_METATYPE(std::vector<PlayedMatch>)

namespace lajota::dialogs {
namespace {

using store::HandEnding;
using testing::PlayedHand;
using testing::recordMatches;
using Figures = QMap<QString, QString>;

constexpr auto kHumanSide = PlayedMatch::End::HumanSide;
constexpr auto kOtherSide = PlayedMatch::End::OtherSide;
constexpr auto kUnfinished = PlayedMatch::End::Unfinished;

template <typename T = QWidget>
T* control(QWidget& window, const QString& name) {
    auto* found = window.findChild<T*>(name);
    if (found == nullptr) qFatal("no control %s", qPrintable(name));
    return found;
}

QString shown(QWidget& window, const QString& name) {
    return control<QLabel>(window, name)->text();
}

QComboBox* playerList(QWidget& window) {
    return control<QComboBox>(window, QStringLiteral("playerList"));
}

QStringList listed(QWidget& window) {
    QStringList names;
    QComboBox* list = playerList(window);
    for (int index = 0; index < list->count(); ++index) names << list->itemText(index);
    return names;
}

// A database in a folder of its own, with the given matches recorded.
struct FilledDatabase {
    explicit FilledDatabase(const std::vector<PlayedMatch>& matches)
        : database(std::make_unique<store::GameDatabase>(folder.path())) {
        if (!recordMatches(*database, matches)) qFatal("the database refused a row");
    }

    QTemporaryDir folder;
    std::unique_ptr<store::GameDatabase> database;
};

// Ana's matches, one of each kind, among a match of Bruno's that must not count
// for her. In the order they end: won, won, won, lost, won; one more is left
// unfinished, whose hands count but not the match.
std::vector<PlayedMatch> anasMatches() {
    const QString ana = QStringLiteral("Ana");
    return {
        {ana,
         1,
         1,
         kHumanSide,
         {{HandEnding::Simple, 0, 1},
          {HandEnding::Carroca, 1, 2},
          {HandEnding::LaELo, 0, 2},
          {HandEnding::ClosedTied, -1, 0},
          {HandEnding::Crossed, 0, 4}}},
        {QStringLiteral("Bruno"), 1, 1, kHumanSide, {{HandEnding::Simple, 0, 1}}},
        // In "Individual" seat 2 is an opponent.
        {ana, 1, 2, kHumanSide, {{HandEnding::ClosedWon, 0, 17}, {HandEnding::Simple, 2, 9}}},
        // In "Duplas" seat 2 is the partner.
        {ana, 2, 2, kHumanSide, {{HandEnding::Crossed, 0, 40}, {HandEnding::LaELo, 2, 25}}},
        {ana, 1, 1, kUnfinished, {{HandEnding::Simple, 0, 1}, {HandEnding::Simple, 3, 1}}},
        {ana,
         2,
         1,
         kOtherSide,
         {{HandEnding::Simple, 2, 1}, {HandEnding::Carroca, 3, 2}, {HandEnding::ClosedWon, 1, 1}}},
        {ana, 1, 1, kHumanSide, {{HandEnding::Carroca, 0, 2}}},
    };
}

// Everything shown for a name with no finished match and no hand.
Figures nothingYet() {
    Figures figures;
    for (const char* row : {"matches", "individual", "pairs", "goingOutRule", "pipCountRule"}) {
        figures[QString::fromLatin1(row) + "Played"] = "0";
        figures[QString::fromLatin1(row) + "Won"] = "0";
        figures[QString::fromLatin1(row) + "Rate"] = "–";
    }
    for (const char* name : {"currentRun", "bestRun", "handsSimple", "handsCarroca", "handsLaELo",
                             "handsCrossed", "handsClosed", "pointsScored", "pointsConceded"})
        figures[QString::fromLatin1(name)] = "0";
    figures["handsWon"] = "0 de 0";
    figures["chartSpan"] = "";
    return figures;
}

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void figureTexts_data() {
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("won");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("rate");

        QTest::newRow("nothing played") << 0 << 0 << "0"
                                        << "–";
        QTest::newRow("all lost") << 3 << 0 << "3"
                                  << "0,0%";
        QTest::newRow("two thirds round up") << 3 << 2 << "3"
                                             << "66,7%";
        QTest::newRow("one third rounds down") << 3 << 1 << "3"
                                               << "33,3%";
        QTest::newRow("an eighth") << 8 << 1 << "8"
                                   << "12,5%";
        QTest::newRow("all won") << 7 << 7 << "7"
                                 << "100,0%";
        QTest::newRow("thousands are grouped") << 10000 << 6543 << "10.000"
                                               << "65,4%";
        QTest::newRow("millions") << 1234567 << 1 << "1.234.567"
                                  << "0,0%";
    }

    void figureTexts() {
        QFETCH(int, played);
        QFETCH(int, won);
        QFETCH(QString, count);
        QFETCH(QString, rate);
        QCOMPARE(StatisticsWindow::countText(played), count);
        QCOMPARE(StatisticsWindow::rateText({played, won}), rate);
    }

    // The figures shown are those counted from the rows, for the name chosen
    // and nobody else.
    void showsTheFiguresOfTheRows_data() {
        QTest::addColumn<std::vector<PlayedMatch>>("matches");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Figures>("figures");
        QTest::addColumn<QList<double>>("chart");

        Figures ana = {
            {"matchesPlayed", "5"},
            {"matchesWon", "4"},
            {"matchesRate", "80,0%"},
            {"individualPlayed", "3"},
            {"individualWon", "3"},
            {"individualRate", "100,0%"},
            {"pairsPlayed", "2"},
            {"pairsWon", "1"},
            {"pairsRate", "50,0%"},
            {"goingOutRulePlayed", "3"},
            {"goingOutRuleWon", "2"},
            {"goingOutRuleRate", "66,7%"},
            {"pipCountRulePlayed", "2"},
            {"pipCountRuleWon", "2"},
            {"pipCountRuleRate", "100,0%"},
            {"currentRun", "1"},
            {"bestRun", "3"},
            {"handsWon", "9 de 15"},
            {"handsSimple", "3"},
            {"handsCarroca", "1"},
            {"handsLaELo", "2"},
            {"handsCrossed", "2"},
            {"handsClosed", "1"},
            {"pointsScored", "93"},
            {"pointsConceded", "15"},
            {"chartSpan", "últimas 5 partidas"},
        };
        QTest::newRow("every kind of match and hand")
            << anasMatches() << "Ana" << ana << QList<double>{1.0, 1.0, 1.0, 0.75, 0.8};

        Figures bruno = nothingYet();
        bruno["matchesPlayed"] = "1";
        bruno["matchesWon"] = "1";
        bruno["matchesRate"] = "100,0%";
        bruno["individualPlayed"] = "1";
        bruno["individualWon"] = "1";
        bruno["individualRate"] = "100,0%";
        bruno["goingOutRulePlayed"] = "1";
        bruno["goingOutRuleWon"] = "1";
        bruno["goingOutRuleRate"] = "100,0%";
        bruno["currentRun"] = "1";
        bruno["bestRun"] = "1";
        bruno["handsWon"] = "1 de 1";
        bruno["handsSimple"] = "1";
        bruno["pointsScored"] = "1";
        bruno["chartSpan"] = "última partida";
        QTest::newRow("another name among the same rows")
            << anasMatches() << "Bruno" << bruno << QList<double>{1.0};

        Figures carla = nothingYet();
        carla["matchesPlayed"] = "1";
        carla["matchesRate"] = "0,0%";
        carla["pipCountRulePlayed"] = "1";
        carla["pipCountRuleRate"] = "0,0%";
        carla["pairsPlayed"] = "1";
        carla["pairsRate"] = "0,0%";
        carla["handsWon"] = "1 de 2";
        carla["handsSimple"] = "1";
        carla["pointsScored"] = "1.234";
        carla["pointsConceded"] = "1.500";
        carla["chartSpan"] = "última partida";
        QTest::newRow("large points, a lost match")
            << std::vector<PlayedMatch>{{"Carla",
                                         2,
                                         2,
                                         kOtherSide,
                                         {{HandEnding::Simple, 2, 1234},
                                          {HandEnding::ClosedWon, 1, 1500}}}}
            << "Carla" << carla << QList<double>{0.0};

        Figures unfinished = nothingYet();
        unfinished["handsWon"] = "1 de 1";
        unfinished["handsCrossed"] = "1";
        unfinished["pointsScored"] = "4";
        QTest::newRow("hands of a match never finished")
            << std::vector<PlayedMatch>{{"Davi", 1, 1, kUnfinished, {{HandEnding::Crossed, 0, 4}}}}
            << "Davi" << unfinished << QList<double>{};
    }

    void showsTheFiguresOfTheRows() {
        QFETCH(std::vector<PlayedMatch>, matches);
        QFETCH(QString, name);
        QFETCH(Figures, figures);
        QFETCH(QList<double>, chart);

        FilledDatabase filled(matches);
        StatisticsWindow window(*filled.database, name);
        QCOMPARE(window.shownName(), name);
        QCOMPARE(window.shownStatistics(), filled.database->statisticsFor(name));
        for (auto figure = figures.cbegin(); figure != figures.cend(); ++figure)
            QCOMPARE(shown(window, figure.key()) + " (" + figure.key() + ")",
                     figure.value() + " (" + figure.key() + ")");
        QCOMPARE(control<WinRateChart>(window, "winRateChart")->series(), chart);
    }

    // Each figure stands on the line of its caption, right of it.
    void eachFigureStandsBesideItsCaption_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("figure");

        QTest::newRow("all matches") << "Total"
                                     << "matchesRate";
        QTest::newRow("individual") << "Individual"
                                    << "individualPlayed";
        QTest::newRow("pairs") << "Duplas"
                               << "pairsWon";
        QTest::newRow("going out") << "Pontos por batida"
                                   << "goingOutRuleRate";
        QTest::newRow("pip count") << "Contagem de pintas"
                                   << "pipCountRulePlayed";
        QTest::newRow("played column") << "Partidas jogadas"
                                       << "pipCountRulePlayed";
        QTest::newRow("won column") << "Partidas ganhas"
                                    << "individualWon";
        QTest::newRow("rate column") << "Aproveitamento"
                                     << "pairsRate";
        QTest::newRow("current run") << "Sequência atual"
                                     << "currentRun";
        QTest::newRow("best run") << "Melhor sequência"
                                  << "bestRun";
        QTest::newRow("hands won") << "Mãos ganhas"
                                   << "handsWon";
        QTest::newRow("simple") << "Simples"
                                << "handsSimple";
        QTest::newRow("carroção") << "Carroção"
                                  << "handsCarroca";
        QTest::newRow("lá e lô") << "Lá e lô"
                                 << "handsLaELo";
        QTest::newRow("crossed") << "Cruzada"
                                 << "handsCrossed";
        QTest::newRow("closed") << "Jogo fechado"
                                << "handsClosed";
        QTest::newRow("scored") << "Pontos marcados"
                                << "pointsScored";
        QTest::newRow("conceded") << "Pontos sofridos"
                                  << "pointsConceded";
    }

    void eachFigureStandsBesideItsCaption() {
        QFETCH(QString, caption);
        QFETCH(QString, figure);

        FilledDatabase filled(anasMatches());
        StatisticsWindow window(*filled.database, QStringLiteral("Ana"));
        const QLabel* value = control<QLabel>(window, figure);
        QList<const QLabel*> captions;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->text() == caption) captions << label;
        }
        QVERIFY2(!captions.isEmpty(), qPrintable("no caption " + caption));
        // A column title stands above its column; a row caption beside its row.
        const bool columnTitle = caption.startsWith("Partidas") || caption == "Aproveitamento";
        const auto inLine = [&](const QLabel* label) {
            if (columnTitle)
                return label->geometry().right() == value->geometry().right() &&
                       label->y() < value->y();
            return label->geometry().center().y() == value->geometry().center().y() &&
                   label->x() < value->geometry().right();
        };
        QVERIFY(std::any_of(captions.cbegin(), captions.cend(), inLine));
        QVERIFY(window.rect().contains(value->geometry()));
    }

    // The list holds the given name first, then every other name that has
    // played, the most recently seen first; choosing one shows its figures.
    void switchingNames_data() {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("played");

        // The matches end in the order Ana, Bruno, Ana, Carla.
        QTest::newRow("the last one seen")
            << "Carla" << QStringList{"Carla", "Ana", "Bruno"} << 1 << "2";
        QTest::newRow("one seen earlier comes first")
            << "Bruno" << QStringList{"Bruno", "Carla", "Ana"} << 1 << "1";
        QTest::newRow("a name that never played")
            << "Elis" << QStringList{"Elis", "Carla", "Ana", "Bruno"} << 3 << "1";
        QTest::newRow("back to the first")
            << "Ana" << QStringList{"Ana", "Carla", "Bruno"} << 0 << "2";
    }

    void switchingNames() {
        QFETCH(QString, opened);
        QFETCH(QStringList, names);
        QFETCH(int, chosen);
        QFETCH(QString, played);

        FilledDatabase filled({
            {"Ana", 1, 1, kHumanSide, {{HandEnding::Simple, 0, 1}}},
            {"Bruno", 2, 2, kOtherSide, {{HandEnding::ClosedWon, 1, 30}}},
            {"Ana", 1, 2, kOtherSide, {{HandEnding::LaELo, 3, 2}}},
            {"Carla", 2, 1, kHumanSide, {{HandEnding::Crossed, 2, 4}}},
        });
        StatisticsWindow window(*filled.database, opened);
        QCOMPARE(listed(window), names);
        QCOMPARE(playerList(window)->currentIndex(), 0);
        // Look at another name first, so that every row really switches.
        playerList(window)->setCurrentIndex(chosen == 1 ? 2 : 1);
        playerList(window)->setCurrentIndex(chosen);

        const QString name = names[chosen];
        QCOMPARE(window.shownName(), name);
        const store::PlayerStatistics expected = filled.database->statisticsFor(name);
        QCOMPARE(window.shownStatistics(), expected);
        QCOMPARE(shown(window, "matchesPlayed"), played);
        QCOMPARE(shown(window, "pointsConceded"),
                 StatisticsWindow::countText(expected.pointsConceded));
        QCOMPARE(control<WinRateChart>(window, "winRateChart")->series(), expected.recentWinRate);
        // Switching names reads the rows; it writes nothing.
        QCOMPARE(listed(window), names);
    }

    // "Zerar estatísticas" asks first; "Sim" (or S) clears the shown name's
    // rows and nobody else's, any other answer clears nothing.
    void clearingAsksFirst_data() {
        QTest::addColumn<int>("shownIndex");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("cleared");

        QTest::newRow("Sim") << 0 << "yesCommand" << true;
        QTest::newRow("the shadow of Sim") << 0 << "yesShadow" << true;
        QTest::newRow("the key S") << 0 << "S" << true;
        QTest::newRow("Sim for another name") << 1 << "yesCommand" << true;
        QTest::newRow("Não") << 0 << "noCommand" << false;
        QTest::newRow("the shadow of Não") << 0 << "noShadow" << false;
        QTest::newRow("Escape") << 0 << "Escape" << false;
        QTest::newRow("Enter") << 0 << "Return" << false;
        QTest::newRow("the key N") << 1 << "N" << false;
    }

    void clearingAsksFirst() {
        QFETCH(int, shownIndex);
        QFETCH(QString, answer);
        QFETCH(bool, cleared);

        FilledDatabase filled(anasMatches());
        store::GameDatabase& database = *filled.database;
        StatisticsWindow window(database, QStringLiteral("Ana"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        playerList(window)->setCurrentIndex(shownIndex);
        const QString name = window.shownName();
        const QString other = listed(window)[1 - shownIndex];
        const store::PlayerStatistics before = database.statisticsFor(name);
        const store::PlayerStatistics otherBefore = database.statisticsFor(other);
        QVERIFY(before.hands.played > 0 && otherBefore.hands.played > 0);

        auto* clear = control<QLabel>(window, "clearCommand");
        QCOMPARE(clear->text(), QStringLiteral("Zerar estatísticas"));
        QCOMPARE(clear->cursor().shape(), Qt::BitmapCursor);
        QTest::mouseClick(clear, Qt::LeftButton);
        auto* box = window.findChild<ConfirmationBox*>();
        QVERIFY(box != nullptr);
        QVERIFY(box->isVisible());
        QVERIFY(box->isModal());
        QVERIFY(box->question().contains("Zerar as estatísticas de " + name + "?"));
        // Nothing is cleared before the answer.
        QCOMPARE(database.statisticsFor(name), before);

        if (answer == "S" || answer == "N" || answer == "Escape" || answer == "Return") {
            const Qt::Key key = answer == "S"        ? Qt::Key_S
                                : answer == "N"      ? Qt::Key_N
                                : answer == "Escape" ? Qt::Key_Escape
                                                     : Qt::Key_Return;
            QTest::keyClick(box, key);
        } else {
            QTest::mouseClick(control(*box, answer), Qt::LeftButton);
        }
        QTRY_VERIFY(window.findChild<ConfirmationBox*>() == nullptr);
        // The window stays open either way.
        QVERIFY(window.isVisible());

        const store::PlayerStatistics after = database.statisticsFor(name);
        if (cleared) {
            store::PlayerStatistics nothing;
            nothing.name = name;
            QCOMPARE(after, nothing);
            QCOMPARE(shown(window, "matchesPlayed"), QStringLiteral("0"));
            QCOMPARE(shown(window, "handsWon"), QStringLiteral("0 de 0"));
            QVERIFY(control<WinRateChart>(window, "winRateChart")->series().isEmpty());
        } else {
            QCOMPARE(after, before);
            QCOMPARE(shown(window, "matchesPlayed"),
                     StatisticsWindow::countText(before.matches.played));
        }
        QCOMPARE(window.shownName(), name);
        QCOMPARE(window.shownStatistics(), after);
        QCOMPARE(database.statisticsFor(other), otherBefore);
    }

    // Names show exactly as they were typed, never as markup, in the list, in
    // the question, and in what is cleared.
    void namesStayPlainText_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("bold markup") << "<b>Ana</b>";
        QTest::newRow("an ampersand") << "&Bruno";
        QTest::newRow("an entity") << "Zé &amp; <i>Cia</i>";
    }

    void namesStayPlainText() {
        QFETCH(QString, name);

        FilledDatabase filled({
            {name, 1, 1, kHumanSide, {{HandEnding::Simple, 0, 1}}},
            {"Ana", 1, 1, kHumanSide, {{HandEnding::Carroca, 0, 2}}},
        });
        StatisticsWindow window(*filled.database, name);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(listed(window).first(), name);
        QCOMPARE(playerList(window)->currentText(), name);
        QCOMPARE(shown(window, "matchesPlayed"), QStringLiteral("1"));
        for (const QLabel* label : window.findChildren<QLabel*>())
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));

        QTest::mouseClick(control(window, "clearCommand"), Qt::LeftButton);
        auto* box = window.findChild<ConfirmationBox*>();
        QVERIFY(box != nullptr);
        QVERIFY(box->question().contains(name));
        QCOMPARE(control<QLabel>(*box, "questionText")->textFormat(), Qt::PlainText);
        QTest::mouseClick(box->yesCommand(), Qt::LeftButton);
        QTRY_VERIFY(window.findChild<ConfirmationBox*>() == nullptr);
        QCOMPARE(filled.database->statisticsFor(name).matches.played, 0);
        QCOMPARE(filled.database->statisticsFor("Ana").matches.played, 1);
    }

    // The hints, the help and the precision of anasMatches(), as the game
    // records them on its rows (keyed 1 to 7 in the order of the list):
    // hints in matches 1, 4 and the unfinished 5 (and Bruno's 2); a move taken
    // back in 3 and 5 (and 2); every hand rated in 1, 3, 4 and 7, only the
    // first of 6. Ana's unfinished match counts nowhere.
    void showsTheHelpAndThePrecision_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Figures>("figures");
        QTest::addColumn<QList<double>>("chart");

        QTest::newRow("hints, help and rated matches")
            << "Ana" << Figures{{"hintsUsed", "4"},       {"hintsPerMatch", "0,8"},
                                {"matchesWithHelp", "1"}, {"averagePrecision", "72,5%"},
                                {"ratedMatches", "4"},    {"precisionSpan", "últimas 4 partidas"}}
            << QList<double>{0.75, 0.75, 0.9, 0.5};
        QTest::newRow("no match rated")
            << "Bruno" << Figures{{"hintsUsed", "5"},       {"hintsPerMatch", "5,0"},
                                  {"matchesWithHelp", "1"}, {"averagePrecision", "–"},
                                  {"ratedMatches", "0"},    {"precisionSpan", ""}}
            << QList<double>{};
        QTest::newRow("nothing recorded")
            << "Carla"
            << Figures{{"hintsUsed", "0"},        {"hintsPerMatch", "–"}, {"matchesWithHelp", "0"},
                       {"averagePrecision", "–"}, {"ratedMatches", "0"},  {"precisionSpan", ""}}
            << QList<double>{};
    }

    void showsTheHelpAndThePrecision() {
        QFETCH(QString, name);
        QFETCH(Figures, figures);
        QFETCH(QList<double>, chart);

        FilledDatabase filled(anasMatches());
        store::GameDatabase& database = *filled.database;
        for (const qint64 match : {1, 1, 1, 4, 5, 5, 2, 2, 2, 2, 2}) {
            QVERIFY(database.countHint(match));
        }
        for (const qint64 match : {3, 5, 2}) QVERIFY(database.markPlayedWithHelp(match));
        const struct {
            qint64 match;
            int hand;
            int decisions;
            double score;
        } ratings[] = {{1, 1, 4, 3}, {1, 2, 4, 3}, {1, 3, 4, 3}, {1, 4, 4, 3},
                       {1, 5, 4, 3}, {3, 1, 2, 2}, {3, 2, 2, 1}, {4, 1, 5, 5},
                       {4, 2, 5, 4}, {6, 1, 3, 3}, {7, 1, 4, 2}};
        for (const auto& rating : ratings) {
            QVERIFY(database.recordHandRating(rating.match, rating.hand, rating.decisions,
                                              rating.score));
        }

        StatisticsWindow window(database, name);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (auto figure = figures.cbegin(); figure != figures.cend(); ++figure)
            QCOMPARE(shown(window, figure.key()) + " (" + figure.key() + ")",
                     figure.value() + " (" + figure.key() + ")");
        auto* precision = control<WinRateChart>(window, "precisionChart");
        QCOMPARE(precision->series().size(), chart.size());
        for (qsizetype index = 0; index < chart.size(); ++index) {
            QVERIFY(qFuzzyCompare(precision->series()[index], chart[index]));
        }
        // Beside the win-rate chart, as wide, and under it.
        const QRect winRate = control<WinRateChart>(window, "winRateChart")->geometry();
        QCOMPARE(precision->geometry().left(), winRate.left());
        QCOMPARE(precision->geometry().width(), winRate.width());
        QVERIFY(precision->geometry().top() > winRate.bottom());
    }

    // The window fits a screen of 800 by 600, and the captions of the lower
    // rows leave room for their figures however large.
    void fitsASmallScreen() {
        FilledDatabase filled(anasMatches());
        StatisticsWindow window(*filled.database, QStringLiteral("Ana"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY2(window.width() <= 800 && window.height() <= 600,
                 qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
        const QStringList rows = {"hintsUsed",        "hintsPerMatch", "matchesWithHelp",
                                  "averagePrecision", "ratedMatches",  "pointsScored",
                                  "pointsConceded",   "bestRun",       "handsCarroca"};
        for (const QString& name : rows) {
            const QLabel* figure = control<QLabel>(window, name);
            QVERIFY(window.rect().contains(figure->geometry()));
            const QFontMetrics metrics(figure->font());
            const QLabel* caption = nullptr;
            for (const QLabel* label : window.findChildren<QLabel*>()) {
                if (label != figure && label->geometry() == figure->geometry()) caption = label;
            }
            QVERIFY2(caption != nullptr, qPrintable(name));
            const int room =
                figure->width() - QFontMetrics(caption->font()).horizontalAdvance(caption->text());
            QVERIFY2(metrics.horizontalAdvance(QStringLiteral("100,0%")) < room &&
                         metrics.horizontalAdvance(QStringLiteral("10.000")) < room,
                     qPrintable(name));
        }
    }

    // A name with nothing recorded yet shows zeros, dashes for the win rates,
    // and the chart says that no match has ended.
    void emptyState() {
        FilledDatabase filled({});
        StatisticsWindow window(*filled.database, QStringLiteral("Ana"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(listed(window), QStringList{"Ana"});
        const Figures figures = nothingYet();
        for (auto figure = figures.cbegin(); figure != figures.cend(); ++figure)
            QCOMPARE(shown(window, figure.key()), figure.value());
        auto* chart = control<WinRateChart>(window, "winRateChart");
        QVERIFY(chart->series().isEmpty());
        QVERIFY(chart->points().isEmpty());
        QVERIFY(!WinRateChart::emptyText().isEmpty());
    }

    // Without a database the window says so, and offers nothing but "OK".
    void unavailableDatabase() {
        store::GameDatabase database{QString()};
        QVERIFY(!database.isAvailable());
        StatisticsWindow window(database, QStringLiteral("Ana"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QStringLiteral("Lajota"));
        auto* notice = control<QLabel>(window, "notice");
        QCOMPARE(notice->text(), StatisticsWindow::noticeText());
        QVERIFY(notice->isVisible());
        QVERIFY(window.findChild<QComboBox*>() == nullptr);
        QVERIFY(window.findChild<WinRateChart*>() == nullptr);
        QVERIFY(window.findChild<QWidget*>("clearCommand") == nullptr);
        QVERIFY(window.findChild<QWidget*>("matchesPlayed") == nullptr);
        QTest::mouseClick(control(window, "okCommand"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    // "OK" or its shadow, Enter and Escape close the window; other keys do not.
    void closing_data() {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onTheList");
        QTest::addColumn<bool>("closes");

        QTest::newRow("OK") << "okCommand" << 0 << false << true;
        QTest::newRow("the shadow of OK") << "okShadow" << 0 << false << true;
        QTest::newRow("a figure") << "matchesPlayed" << 0 << false << false;
        QTest::newRow("Return") << "" << int(Qt::Key_Return) << false << true;
        QTest::newRow("Enter") << "" << int(Qt::Key_Enter) << false << true;
        QTest::newRow("Escape") << "" << int(Qt::Key_Escape) << false << true;
        QTest::newRow("Return on the list") << "" << int(Qt::Key_Return) << true << true;
        QTest::newRow("Escape on the list") << "" << int(Qt::Key_Escape) << true << true;
        QTest::newRow("a letter") << "" << int(Qt::Key_O) << false << false;
        QTest::newRow("Down on the list") << "" << int(Qt::Key_Down) << true << false;
    }

    void closing() {
        QFETCH(QString, clicked);
        QFETCH(int, key);
        QFETCH(bool, onTheList);
        QFETCH(bool, closes);

        FilledDatabase filled(anasMatches());
        StatisticsWindow window(*filled.database, QStringLiteral("Ana"));
        QVERIFY(window.isModal());
        window.open();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* ok = control<QLabel>(window, "okCommand");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->cursor().shape(), Qt::BitmapCursor);

        if (!clicked.isEmpty()) {
            QTest::mouseClick(control(window, clicked), Qt::LeftButton);
        } else if (onTheList) {
            playerList(window)->setFocus();
            QTest::keyClick(playerList(window), Qt::Key(key));
        } else {
            QTest::keyClick(window.windowHandle(), Qt::Key(key));
        }
        QCOMPARE(window.isVisible(), !closes);
        if (closes) QCOMPARE(window.result(), int(QDialog::Accepted));
    }
};

}  // namespace
}  // namespace lajota::dialogs

int runStatisticsWindowTests(int argc, char** argv) {
    lajota::dialogs::StatisticsWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "statistics_window_test.moc"
