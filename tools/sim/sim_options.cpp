#include "tools/sim/sim_options.h"

#include <charconv>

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
            } else {
                error = "--human must be 'ladder' or 'random', not '" + *text + "'";
                return std::nullopt;
            }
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
