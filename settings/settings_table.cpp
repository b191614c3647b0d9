#include "settings/settings_table.h"

#include <algorithm>

#include "settings/setting_conversions.h"

namespace lajota {
namespace {

constexpr bool tableInIdOrder() {
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        if (static_cast<std::size_t>(kSettings[i].id) != i) return false;
    }
    return true;
}
static_assert(tableInIdOrder(), "kSettings must list the settings in SettingId order");

// Field accessors for a const or mutable struct.
template <class Values>
auto integerField(Values& values, SettingId id) -> decltype(&values.Pedrax) {
    switch (id) {
        case SettingId::Pedrax:
            return &values.Pedrax;
        case SettingId::Veloc:
            return &values.Veloc;
        case SettingId::TipoJogo:
            return &values.TipoJogo;
        case SettingId::TipoRegra:
            return &values.TipoRegra;
        case SettingId::PontosLimit:
            return &values.PontosLimit;
        case SettingId::TipoInicio:
            return &values.TipoInicio;
        case SettingId::NivelComputador:
            return &values.NivelComputador;
        case SettingId::JanelaX:
            return &values.JanelaX;
        case SettingId::JanelaY:
            return &values.JanelaY;
        case SettingId::JanelaLargura:
            return &values.JanelaLargura;
        case SettingId::JanelaAltura:
            return &values.JanelaAltura;
        case SettingId::Idioma:
            return &values.Idioma;
        default:
            return nullptr;
    }
}

template <class Values>
auto booleanField(Values& values, SettingId id) -> decltype(&values.TocarSom) {
    switch (id) {
        case SettingId::TocarSom:
            return &values.TocarSom;
        case SettingId::SentidoHorario:
            return &values.SentidoHorario;
        case SettingId::FecharSoNoNatural:
            return &values.FecharSoNoNatural;
        case SettingId::DestacarPecas:
            return &values.DestacarPecas;
        case SettingId::JogoRapido:
            return &values.JogoRapido;
        case SettingId::TelaCheia:
            return &values.TelaCheia;
        case SettingId::MarcarUltimaPeca:
            return &values.MarcarUltimaPeca;
        case SettingId::PassarAutomaticamente:
            return &values.PassarAutomaticamente;
        case SettingId::PermitirDesfazer:
            return &values.PermitirDesfazer;
        default:
            return nullptr;
    }
}

template <class Values>
auto textField(Values& values, SettingId id) -> decltype(&values.names[0]) {
    switch (id) {
        case SettingId::jog:
            return &values.names[0];
        case SettingId::cpu1:
            return &values.names[1];
        case SettingId::cpu2:
            return &values.names[2];
        case SettingId::cpu3:
            return &values.names[3];
        default:
            return nullptr;
    }
}

void bringIntegerIntoRange(int& value, SettingId id) {
    const SettingDef& def = settingDef(id);
    if (def.range.contains(value)) return;
    value = def.outOfRange == OutOfRange::Clamp
                ? std::clamp(value, def.range.minimum, def.range.maximum)
                : leadingInteger(def.defaultText);
}

}  // namespace

std::string_view keyPath(SettingsKey key) {
    return key == SettingsKey::Main ? kMainKeyPath : kRulesKeyPath;
}

const SettingDef& settingDef(SettingId id) {
    return kSettings[static_cast<std::size_t>(id)];
}

const SettingDef* findSetting(std::string_view name) {
    const auto found = std::find_if(kSettings.begin(), kSettings.end(),
                                    [name](const SettingDef& def) { return def.name == name; });
    return found == kSettings.end() ? nullptr : &*found;
}

std::string_view defaultPontosLimitText(int TipoRegra) {
    return TipoRegra == 1 ? settingDef(SettingId::PontosLimit).defaultText
                          : kPontosLimitDefaultRule2;
}

int defaultPontosLimit(int TipoRegra) {
    return leadingInteger(defaultPontosLimitText(TipoRegra));
}

IntegerRange pontosLimitRange(int TipoRegra) {
    return TipoRegra == 2 ? kPontosLimitRangeRule2 : settingDef(SettingId::PontosLimit).range;
}

void bringIntoRange(SettingsValues& values) {
    bringIntegerIntoRange(values.Veloc, SettingId::Veloc);
    bringIntegerIntoRange(values.Pedrax, SettingId::Pedrax);
    bringIntegerIntoRange(values.TipoJogo, SettingId::TipoJogo);
    bringIntegerIntoRange(values.TipoRegra, SettingId::TipoRegra);
    bringIntegerIntoRange(values.TipoInicio, SettingId::TipoInicio);
    bringIntegerIntoRange(values.NivelComputador, SettingId::NivelComputador);
    bringIntegerIntoRange(values.Idioma, SettingId::Idioma);

    // The limit's range follows the rule, so it comes after TipoRegra.
    const IntegerRange range = pontosLimitRange(values.TipoRegra);
    int& limit = values.PontosLimit;
    if (limit < range.minimum || limit > range.maximum) {
        limit = defaultPontosLimit(values.TipoRegra);
    } else {
        const int steps = (limit - range.minimum + range.step / 2) / range.step;
        limit = range.minimum + steps * range.step;
    }
}

void bringIntoRange(WindowPlace& place) {
    bringIntegerIntoRange(place.JanelaX, SettingId::JanelaX);
    bringIntegerIntoRange(place.JanelaY, SettingId::JanelaY);
    bringIntegerIntoRange(place.JanelaLargura, SettingId::JanelaLargura);
    bringIntegerIntoRange(place.JanelaAltura, SettingId::JanelaAltura);
}

void bringIntoRange(StoredSettings& values) {
    bringIntoRange(static_cast<SettingsValues&>(values));
    bringIntoRange(static_cast<WindowPlace&>(values));
}

void applyStoredText(StoredSettings& values, SettingId id, std::string_view text) {
    switch (settingDef(id).kind) {
        case SettingKind::Integer:
            *integerField(values, id) = leadingInteger(text);
            break;
        case SettingKind::Logical:
            *booleanField(values, id) = textToLogical(text);
            break;
        case SettingKind::Boolean:
            *booleanField(values, id) = textToBoolean(text);
            break;
        case SettingKind::Text:
            *textField(values, id) = std::string(text);
            break;
    }
}

bool applySettingText(StoredSettings& values, std::string_view name, std::string_view text) {
    const SettingDef* def = findSetting(name);
    if (def == nullptr) return false;
    applyStoredText(values, def->id, text);
    return true;
}

std::string storedText(const StoredSettings& values, SettingId id) {
    switch (settingDef(id).kind) {
        case SettingKind::Integer:
            return integerText(*integerField(values, id));
        case SettingKind::Logical:
        case SettingKind::Boolean:
            return booleanText(*booleanField(values, id));
        case SettingKind::Text:
            return *textField(values, id);
    }
    return {};
}

}  // namespace lajota
