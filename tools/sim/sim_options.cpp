#include "tools/sim/sim_options.h"

#include <charconv>
#include <string_view>

#include "settings/setting_conversions.h"
#include "settings/settings_table.h"

namespace lajota::sim {

namespace {

template <typename Number>
bool parseWhole(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && at == end && !text.empty();
}

std::optional<ComputerLevel> levelNamed(std::string_view name) {
    if (name == "facil") return ComputerLevel::Facil;
    if (name == "normal") return ComputerLevel::Normal;
    if (name == "dificil") return ComputerLevel::Dificil;
    if (name == "dificil-classic") return ComputerLevel::DificilClassic;
    return std::nullopt;
}

// "A,B,C": three level names.
std::optional<std::array<ComputerLevel, 3>> parseLevels(const std::string& text) {
    std::array<ComputerLevel, 3> levels{};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',', start);
        if ((comma == std::string::npos) != (i == 2)) return std::nullopt;
        const std::string_view name = std::string_view(text).substr(
            start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::optional<ComputerLevel> level = levelNamed(name);
        if (!level) return std::nullopt;
        levels[i] = *level;
        start = comma + 1;
    }
    return levels;
}

// Why a setting's text is refused on the command line; empty when it is taken.
// Integers must lie in the setting's range (PontosLimit's follows the rule, so
// it is checked once every setting is read); switches must be a known word.
std::string settingProblem(const SettingDef& def, const std::string& text) {
    switch (def.kind) {
        case SettingKind::Integer: {
            if (!isNumberText(text))
                return "setting " + std::string(def.name) + " needs a number, not '" + text + "'";
            if (def.id == SettingId::PontosLimit) return {};
            const IntegerRange range = def.range;
            if (!range.contains(leadingInteger(text))) {
                return "setting " + std::string(def.name) + " must be from " +
                       std::to_string(range.minimum) + " to " + std::to_string(range.maximum) +
                       ", not " + text;
            }
            return {};
        }
        case SettingKind::Logical:
            if (isLogicalText(text)) return {};
            return "setting " + std::string(def.name) + " must be True or False, not '" + text +
                   "'";
        case SettingKind::Boolean:
            if (isBooleanText(text)) return {};
            return "setting " + std::string(def.name) + " must be True or False, not '" + text +
                   "'";
        case SettingKind::Text:
            return {};
    }
    return {};
}

// PontosLimit within the bounds of the rule in force; between them a limit off
// the rule's steps is rounded to the nearest step, as when it is loaded.
std::string limitProblem(const SettingsValues& settings) {
    const IntegerRange range = pontosLimitRange(settings.TipoRegra);
    if (settings.PontosLimit >= range.minimum && settings.PontosLimit <= range.maximum) return {};
    return "setting PontosLimit must be from " + std::to_string(range.minimum) + " to " +
           std::to_string(range.maximum) +
           " under TipoRegra=" + std::to_string(settings.TipoRegra) + ", not " +
           std::to_string(settings.PontosLimit);
}

// "B,T,U": the double bonus, the temperature and the uniform share.
std::optional<PlayModel> parsePlayModel(const std::string& text) {
    std::array<double, 3> numbers{};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',', start);
        if ((comma == std::string::npos) != (i == 2)) return std::nullopt;
        const std::size_t end = comma == std::string::npos ? text.size() : comma;
        const char* first = text.data() + start;
        const auto [at, ec] = std::from_chars(first, text.data() + end, numbers[i]);
        if (ec != std::errc() || at != text.data() + end || end == start) return std::nullopt;
        start = comma + 1;
    }
    if (numbers[1] <= 0 || numbers[2] < 0 || numbers[2] > 1) return std::nullopt;
    return PlayModel{numbers[0], numbers[1], numbers[2]};
}

}  // namespace

std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    SimOptions options;
    // Every stored setting may be given; the window's place has no part in a match.
    StoredSettings given{options.settings, {}};
    bool limitGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](const char* option) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = std::string(option) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--resume-check") {
            options.resumeCheck = true;
        } else if (arg == "--review") {
            options.review = true;
        } else if (arg == "--review-deals" || arg == "--review-threads") {
            const std::string* text = value(arg.c_str());
            if (!text) return std::nullopt;
            int& number = arg == "--review-deals" ? options.reviewDeals : options.reviewThreads;
            if (!parseWhole(*text, number) || number < 1) {
                error = arg + " needs a whole number of at least 1, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (arg == "--stats-db") {
            const std::string* text = value("--stats-db");
            if (!text) return std::nullopt;
            if (text->empty()) {
                error = "--stats-db needs a folder";
                return std::nullopt;
            }
            options.statsFolder = *text;
        } else if (arg == "--seed") {
            const std::string* text = value("--seed");
            if (!text) return std::nullopt;
            std::uint32_t seed = 0;
            if (!parseWhole(*text, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + *text + "'";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (arg == "--matches") {
            const std::string* text = value("--matches");
            if (!text) return std::nullopt;
            if (!parseWhole(*text, options.matches) || options.matches < 1) {
                error = "--matches needs a whole number of at least 1, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (arg == "--human") {
            const std::string* text = value("--human");
            if (!text) return std::nullopt;
            if (*text == "ladder") {
                options.human = HumanPolicy::Ladder;
            } else if (*text == "random") {
                options.human = HumanPolicy::Random;
            } else if (*text == "facil") {
                options.human = HumanPolicy::Facil;
            } else if (*text == "dificil") {
                options.human = HumanPolicy::Dificil;
            } else if (*text == "dificil-classic") {
                options.human = HumanPolicy::DificilClassic;
            } else {
                error =
                    "--human must be 'ladder', 'random', 'facil', 'dificil' or "
                    "'dificil-classic', not '" +
                    *text + "'";
                return std::nullopt;
            }
        } else if (arg == "--levels") {
            const std::string* text = value("--levels");
            if (!text) return std::nullopt;
            options.levels = parseLevels(*text);
            if (!options.levels) {
                error =
                    "--levels needs three of facil, normal, dificil and dificil-classic, as in "
                    "normal,dificil,normal, not '" +
                    *text + "'";
                return std::nullopt;
            }
        } else if (arg == "--samples") {
            const std::string* text = value("--samples");
            if (!text) return std::nullopt;
            if (!parseWhole(*text, options.sampling.samples) || options.sampling.samples < 1) {
                error = "--samples needs a whole number of at least 1, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (arg == "--play-model") {
            const std::string* text = value("--play-model");
            if (!text) return std::nullopt;
            const std::optional<PlayModel> model = parsePlayModel(*text);
            if (!model) {
                error =
                    "--play-model needs the double bonus, a temperature above 0 and a uniform "
                    "share from 0 to 1, as in 4,3,0.2, not '" +
                    *text + "'";
                return std::nullopt;
            }
            options.sampling.playModel = *model;
        } else if (const auto equals = arg.find('=');
                   equals != std::string::npos && arg[0] != '-') {
            const std::string name = arg.substr(0, equals);
            const std::string text = arg.substr(equals + 1);
            const SettingDef* def = findSetting(name);
            if (!def) {
                error = "unknown setting '" + name + "'";
                return std::nullopt;
            }
            if (const std::string problem = settingProblem(*def, text); !problem.empty()) {
                error = problem;
                return std::nullopt;
            }
            applySettingText(given, name, text);
            limitGiven = limitGiven || def->id == SettingId::PontosLimit;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    options.settings = static_cast<const SettingsValues&>(given);
    if (options.review && options.resumeCheck) {
        error = "--review and --resume-check do not go together";
        return std::nullopt;
    }
    if (!limitGiven) options.settings.PontosLimit = defaultPontosLimit(options.settings.TipoRegra);
    if (const std::string problem = limitProblem(options.settings); !problem.empty()) {
        error = problem;
        return std::nullopt;
    }
    bringIntoRange(options.settings);
    return options;
}

std::string simUsage() {
    return "usage: lajota-sim [--seed N] [--matches M]\n"
           "                  [--human ladder|random|facil|dificil|dificil-classic]\n"
           "                  [--levels A,B,C] [--samples S] [--play-model B,T,U]\n"
           "                  [--log] [--resume-check]\n"
           "                  [--review [--review-deals D] [--review-threads T]]\n"
           "                  [--stats-db FOLDER] [NAME=VALUE ...]\n"
           "Plays whole matches without a window. --levels gives the levels of seats 1, 2 and 3\n"
           "(facil, normal, dificil or dificil-classic; default normal,normal,normal, or\n"
           "NivelComputador's for all three); --human plays seat 0 as a computer seat of the\n"
           "Normal level (ladder), at random, or at the Fácil or Difícil level. dificil-classic\n"
           "is Difícil without reading the other seats' plays. --samples sets Difícil's deals\n"
           "per decision (default " +
           std::to_string(SamplingOptions{}.samples) +
           "); --play-model the double bonus, temperature and\n"
           "uniform share of the model by which Difícil reads the other seats' plays.\n"
           "Settings are given in their stored forms, for example\n"
           "TipoJogo=2 TipoRegra=2 PontosLimit=100 TipoInicio=3 SentidoHorario=False\n"
           "FecharSoNoNatural=False jog=Ana cpu1=Bia NivelComputador=3, each within its range\n"
           "(an out-of-range value is refused). Without --log it prints a summary.\n"
           "--stats-db records the matches' statistics in the game database in FOLDER; a\n"
           "write that fails ends the run with status 1.\n"
           "--resume-check plays the matches again, saving the match through the game database\n"
           "(in a temporary folder, or FOLDER), ending the game and restoring it after every\n"
           "action (every pick, play and pass), and checks that the log is the same as without\n"
           "the interruptions. It exits with 1 at the first line that differs; with --log\n"
           "it writes the restored run's log.\n"
           "--review rates every decision of seat 0 as the review of a hand does, against the\n"
           "best move's chance of winning the hand over D sampled deals (default " +
           std::to_string(SimOptions{}.reviewDeals) +
           "), on T threads\n"
           "(default 1), and adds the precision and the mean cost per decision, with 95 %\n"
           "intervals, to the summary (to the error output with --log).\n";
}

}  // namespace lajota::sim
