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
            if (def->kind == SettingKind::Integer && !isNumberText(text)) {
                error = "setting " + name + " needs a number, not '" + text + "'";
                return std::nullopt;
            }
            applySettingText(options.settings, name, text);
            limitGiven = limitGiven || def->id == SettingId::PontosLimit;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    if (!limitGiven) options.settings.PontosLimit = defaultPontosLimit(options.settings.TipoRegra);
    bringIntoRange(options.settings);
    return options;
}

}  // namespace lajota::sim
