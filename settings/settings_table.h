#pragma once

#include <array>
#include <string>
#include <string_view>

#include "settings/stored_settings.h"

namespace lajota {

// The two keys the values live under: the main key and its rules sub-key "Opc".
enum class SettingsKey { Main, Rules };

// The registry-style key paths, below the machine-wide or per-user root.
inline constexpr std::string_view kMainKeyPath = "Software\\Quelvo\\Lajota";
inline constexpr std::string_view kRulesKeyPath = "Software\\Quelvo\\Lajota\\Opc";
inline constexpr std::string_view kRulesGroup = "Opc";

std::string_view keyPath(SettingsKey key);

// How a stored text turns into its value.
enum class SettingKind {
    Integer,  // leadingInteger
    Logical,  // textToLogical
    Boolean,  // textToBoolean
    Text,     // the text unchanged
};

enum class SettingId {
    Pedrax,
    cpu1,
    cpu2,
    cpu3,
    jog,
    Veloc,
    TocarSom,
    TipoJogo,
    TipoRegra,
    PontosLimit,
    TipoInicio,
    SentidoHorario,
    FecharSoNoNatural,
    DestacarPecas,
    NivelComputador,
    JogoRapido,
    JanelaX,
    JanelaY,
    JanelaLargura,
    JanelaAltura,
    TelaCheia,
    MarcarUltimaPeca,
    PassarAutomaticamente,
    PermitirDesfazer,
    Idioma,
};

// What loading does with an integer outside its range.
enum class OutOfRange { UseDefault, Clamp };

struct IntegerRange {
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    bool contains(int value) const {
        return value >= minimum && value <= maximum && (value - minimum) % step == 0;
    }
};

struct SettingDef {
    SettingId id;
    std::string_view name;
    SettingsKey key;
    SettingKind kind;
    // The default as stored text. PontosLimit depends on the rule: this is its
    // default under rule 1; defaultPontosLimit gives it for either rule.
    std::string_view defaultText;
    IntegerRange range{};  // integer settings only; PontosLimit: under rule 1
    OutOfRange outOfRange = OutOfRange::UseDefault;
};

// Every setting, its name, key, conversion, default and range, in SettingId order.
// JanelaX and JanelaY default to kWindowCentred (no place remembered); a window
// of 400 x 300 is the board at half its size.
// clang-format off
inline constexpr std::array<SettingDef, 25> kSettings{{
    {SettingId::Pedrax,            "Pedrax",            SettingsKey::Main,  SettingKind::Integer, "0",      {0, 1, 1}},
    {SettingId::cpu1,              "cpu1",              SettingsKey::Main,  SettingKind::Text,    "Oraldo"},
    {SettingId::cpu2,              "cpu2",              SettingsKey::Main,  SettingKind::Text,    "Lirena"},
    {SettingId::cpu3,              "cpu3",              SettingsKey::Main,  SettingKind::Text,    "Ceniro"},
    {SettingId::jog,               "jog",               SettingsKey::Main,  SettingKind::Text,    ""},
    {SettingId::Veloc,             "Veloc",             SettingsKey::Main,  SettingKind::Integer, "15",     {5, 25, 1}, OutOfRange::Clamp},
    {SettingId::TocarSom,          "TocarSom",          SettingsKey::Main,  SettingKind::Boolean, "True"},
    {SettingId::TipoJogo,          "TipoJogo",          SettingsKey::Rules, SettingKind::Integer, "1",      {1, 2, 1}},
    {SettingId::TipoRegra,         "TipoRegra",         SettingsKey::Rules, SettingKind::Integer, "1",      {1, 2, 1}},
    {SettingId::PontosLimit,       "PontosLimit",       SettingsKey::Rules, SettingKind::Integer, "4",      {4, 10, 1}},
    {SettingId::TipoInicio,        "TipoInicio",        SettingsKey::Rules, SettingKind::Integer, "1",      {1, 3, 1}},
    {SettingId::SentidoHorario,    "SentidoHorario",    SettingsKey::Rules, SettingKind::Logical, "true"},
    {SettingId::FecharSoNoNatural, "FecharSoNoNatural", SettingsKey::Rules, SettingKind::Logical, "true"},
    {SettingId::DestacarPecas,     "DestacarPecas",     SettingsKey::Main,  SettingKind::Boolean, "False"},
    {SettingId::NivelComputador,   "NivelComputador",   SettingsKey::Main,  SettingKind::Integer, "2",      {1, 3, 1}},
    {SettingId::JogoRapido,        "JogoRapido",        SettingsKey::Main,  SettingKind::Boolean, "False"},
    {SettingId::JanelaX,           "JanelaX",           SettingsKey::Main,  SettingKind::Integer, "-32768", {-32768, 32767, 1}},
    {SettingId::JanelaY,           "JanelaY",           SettingsKey::Main,  SettingKind::Integer, "-32768", {-32768, 32767, 1}},
    {SettingId::JanelaLargura,     "JanelaLargura",     SettingsKey::Main,  SettingKind::Integer, "800",    {400, 16384, 1}},
    {SettingId::JanelaAltura,      "JanelaAltura",      SettingsKey::Main,  SettingKind::Integer, "600",    {300, 16384, 1}},
    {SettingId::TelaCheia,         "TelaCheia",         SettingsKey::Main,  SettingKind::Boolean, "False"},
    {SettingId::MarcarUltimaPeca,  "MarcarUltimaPeca",  SettingsKey::Main,  SettingKind::Boolean, "True"},
    {SettingId::PassarAutomaticamente, "PassarAutomaticamente", SettingsKey::Main, SettingKind::Boolean, "False"},
    {SettingId::PermitirDesfazer,  "PermitirDesfazer",  SettingsKey::Main,  SettingKind::Boolean, "False"},
    {SettingId::Idioma,            "Idioma",            SettingsKey::Main,  SettingKind::Integer, "0",      {0, 3, 1}},
}};
// clang-format on

// PontosLimit under rule 2 (pip count): 50 to 250 in steps of 50, default 100.
inline constexpr IntegerRange kPontosLimitRangeRule2{50, 250, 50};
inline constexpr std::string_view kPontosLimitDefaultRule2 = "100";

const SettingDef& settingDef(SettingId id);

// The setting stored under this exact name, or nullptr.
const SettingDef* findSetting(std::string_view name);

// The default limit: 4 when TipoRegra is 1, otherwise 100 (also for an
// out-of-range rule, as the stored default is chosen before any range check).
int defaultPontosLimit(int TipoRegra);
std::string_view defaultPontosLimitText(int TipoRegra);

// The range of PontosLimit under the rule in force: rule 2 its own, anything else rule 1's.
IntegerRange pontosLimitRange(int TipoRegra);

// Brings loaded values back into their ranges; values in range never change.
//  - Veloc: clamped into 5..25.
//  - Pedrax (0..1), TipoJogo (1..2), TipoRegra (1..2), TipoInicio (1..3),
//    NivelComputador (1..3): a value outside the range becomes the default
//    (0, 1, 1, 1, 2).
//  - JanelaX, JanelaY (-32768..32767), JanelaLargura (400..16384), JanelaAltura
//    (300..16384): a value outside the range becomes the default (centred,
//    800 x 600).
//  - PontosLimit, after TipoRegra, under the range of the rule in force: a value
//    outside the rule's bounds becomes the rule's default (4 under rule 1, 100
//    under rule 2), so a limit of the other rule does not become an extreme one;
//    under rule 2 a value within 50..250 but off the steps of 50 is rounded to
//    the nearest step, halves upwards (75 -> 100, 120 -> 100, 130 -> 150).
// The game's settings and the window's place each on their own, or both.
void bringIntoRange(SettingsValues& values);
void bringIntoRange(WindowPlace& place);
void bringIntoRange(StoredSettings& values);

// Converts one stored text into its value by the setting's conversion.
void applyStoredText(StoredSettings& values, SettingId id, std::string_view text);

// The same for a setting given by name; false (and nothing changed) for an unknown name.
// Applies no range check and no rule-dependent default: callers follow with bringIntoRange.
bool applySettingText(StoredSettings& values, std::string_view name, std::string_view text);

// The text that stores the setting's current value: "True"/"False", decimal numbers, names as
// they are.
std::string storedText(const StoredSettings& values, SettingId id);

// The order in which each window saves its values.
// "Jogar" in the new-game window: jog (main key), then the rules.
inline constexpr std::array<SettingId, 7> kNewGameWrites{
    SettingId::jog,         SettingId::FecharSoNoNatural, SettingId::SentidoHorario,
    SettingId::PontosLimit, SettingId::TipoJogo,          SettingId::TipoRegra,
    SettingId::TipoInicio,
};
// "&OK" in the rules window.
inline constexpr std::array<SettingId, 6> kRulesWrites{
    SettingId::TipoJogo,   SettingId::TipoRegra,         SettingId::SentidoHorario,
    SettingId::TipoInicio, SettingId::FecharSoNoNatural, SettingId::PontosLimit,
};
// "&OK" in the preferences window.
inline constexpr std::array<SettingId, 14> kPreferencesWrites{
    SettingId::jog,
    SettingId::cpu1,
    SettingId::cpu2,
    SettingId::cpu3,
    SettingId::Veloc,
    SettingId::Pedrax,
    SettingId::TocarSom,
    SettingId::DestacarPecas,
    SettingId::NivelComputador,
    SettingId::JogoRapido,
    SettingId::MarcarUltimaPeca,
    SettingId::PassarAutomaticamente,
    SettingId::PermitirDesfazer,
    SettingId::Idioma,
};
// The main window's place, when it closes and when the display is switched.
inline constexpr std::array<SettingId, 5> kWindowPlaceWrites{
    SettingId::JanelaX,      SettingId::JanelaY,   SettingId::JanelaLargura,
    SettingId::JanelaAltura, SettingId::TelaCheia,
};

}  // namespace lajota
