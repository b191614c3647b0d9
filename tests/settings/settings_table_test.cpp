#include "settings/settings_table.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/setting_conversions.h"

namespace lajota {
namespace {

std::string valueOf(const StoredSettings& values, std::string_view name) {
    const SettingDef* def = findSetting(name);
    return def == nullptr ? "<unknown>" : storedText(values, def->id);
}

TEST(SettingsTable, DefaultTextsGiveTheDefaultValues) {
    // Every value different from its default, so each default text must land.
    StoredSettings values;
    values.TipoJogo = values.TipoRegra = values.TipoInicio = values.PontosLimit = 0;
    values.Veloc = values.Pedrax = -1;
    values.SentidoHorario = values.FecharSoNoNatural = values.TocarSom = false;
    values.NivelComputador = 0;
    values.JogoRapido = values.TelaCheia = values.PassarAutomaticamente = true;
    values.PermitirDesfazer = true;
    values.MarcarUltimaPeca = false;
    values.JanelaX = values.JanelaY = values.JanelaLargura = values.JanelaAltura = 1;
    values.names = {"x", "x", "x", "x"};
    for (const SettingDef& def : kSettings) applyStoredText(values, def.id, def.defaultText);

    const StoredSettings defaults;
    EXPECT_EQ(values.TipoJogo, defaults.TipoJogo);
    EXPECT_EQ(values.TipoRegra, defaults.TipoRegra);
    EXPECT_EQ(values.TipoInicio, defaults.TipoInicio);
    EXPECT_EQ(values.PontosLimit, defaults.PontosLimit);
    EXPECT_EQ(values.Veloc, defaults.Veloc);
    EXPECT_EQ(values.Pedrax, defaults.Pedrax);
    EXPECT_EQ(values.SentidoHorario, defaults.SentidoHorario);
    EXPECT_EQ(values.FecharSoNoNatural, defaults.FecharSoNoNatural);
    EXPECT_EQ(values.TocarSom, defaults.TocarSom);
    EXPECT_EQ(values.NivelComputador, defaults.NivelComputador);
    EXPECT_EQ(values.names, defaults.names);
    EXPECT_EQ(values.JogoRapido, defaults.JogoRapido);
    EXPECT_FALSE(values.JogoRapido);
    EXPECT_TRUE(values.MarcarUltimaPeca);
    EXPECT_FALSE(values.PassarAutomaticamente);
    EXPECT_FALSE(values.PermitirDesfazer);
    EXPECT_EQ(values.JanelaX, kWindowCentred);
    EXPECT_EQ(values.JanelaY, kWindowCentred);
    EXPECT_EQ(values.JanelaX, defaults.JanelaX);
    EXPECT_EQ(values.JanelaY, defaults.JanelaY);
    EXPECT_EQ(values.JanelaLargura, 800);
    EXPECT_EQ(values.JanelaAltura, 600);
    EXPECT_EQ(values.JanelaLargura, defaults.JanelaLargura);
    EXPECT_EQ(values.JanelaAltura, defaults.JanelaAltura);
    EXPECT_EQ(values.TelaCheia, defaults.TelaCheia);
    EXPECT_FALSE(values.TelaCheia);
}

TEST(SettingsTable, DefaultsLieInTheirRanges) {
    for (const SettingDef& def : kSettings) {
        if (def.kind != SettingKind::Integer) continue;
        EXPECT_TRUE(def.range.contains(leadingInteger(def.defaultText))) << def.name;
    }
}

TEST(SettingsTable, DefaultLimitFollowsTheRule) {
    EXPECT_EQ(defaultPontosLimit(1), 4);
    EXPECT_EQ(defaultPontosLimit(2), 100);
    // The default is chosen before any range check: any rule but 1 gives 100.
    EXPECT_EQ(defaultPontosLimit(0), 100);
    EXPECT_EQ(defaultPontosLimit(7), 100);
}

TEST(SettingsTable, StoredTextsReadBackToTheSameValues) {
    StoredSettings original;
    original.TipoJogo = 2;
    original.TipoRegra = 2;
    original.TipoInicio = 3;
    original.PontosLimit = 150;
    original.SentidoHorario = false;
    original.FecharSoNoNatural = false;
    original.Veloc = 7;
    original.Pedrax = 1;
    original.TocarSom = false;
    original.NivelComputador = 1;
    original.JogoRapido = true;
    original.JanelaX = -1920;
    original.JanelaY = 37;
    original.JanelaLargura = 1096;
    original.JanelaAltura = 822;
    original.TelaCheia = true;
    original.names = {"Zé", "A, B", "=;#", " x "};

    StoredSettings copy;
    for (const SettingDef& def : kSettings) {
        ASSERT_TRUE(applySettingText(copy, def.name, storedText(original, def.id))) << def.name;
    }
    for (const SettingDef& def : kSettings) {
        EXPECT_EQ(storedText(copy, def.id), storedText(original, def.id)) << def.name;
    }
    EXPECT_EQ(storedText(original, SettingId::SentidoHorario), "False");
    EXPECT_EQ(storedText(original, SettingId::PontosLimit), "150");
    EXPECT_EQ(storedText(original, SettingId::JogoRapido), "True");
    EXPECT_EQ(storedText(original, SettingId::JanelaX), "-1920");
    EXPECT_EQ(storedText(original, SettingId::TelaCheia), "True");
}

TEST(ApplySettingText, ConvertsEachValueAsWhenLoaded) {
    const struct {
        std::string name;
        std::string text;
        std::string expected;  // the value's stored form afterwards
    } cases[] = {
        {"TipoJogo", "2abc", "2"},
        {"TipoRegra", " 2", "2"},
        {"PontosLimit", "12abc", "12"},
        {"TipoInicio", "2.6", "3"},
        {"Veloc", "abc", "0"},
        {"Pedrax", "1", "1"},
        {"SentidoHorario", " Verdadeiro ", "True"},
        {"SentidoHorario", "yes", "False"},
        {"FecharSoNoNatural", "0", "False"},
        {"FecharSoNoNatural", "TRUE", "True"},
        {"TocarSom", "0", "False"},
        {"TocarSom", "yes", "False"},
        {"TocarSom", "-1", "True"},
        {"TocarSom", "false", "False"},
        {"jog", " Ana, =;# ", " Ana, =;# "},
        {"cpu1", "Um", "Um"},
        {"cpu2", "", ""},
        {"cpu3", "Três", "Três"},
        {"JogoRapido", "True", "True"},
        {"JogoRapido", "-1", "True"},
        {"JogoRapido", "sim", "False"},
        {"MarcarUltimaPeca", "0", "False"},
        {"MarcarUltimaPeca", "True", "True"},
        {"PassarAutomaticamente", "-1", "True"},
        {"PassarAutomaticamente", "sim", "False"},
        {"PermitirDesfazer", "-1", "True"},
        {"PermitirDesfazer", "Falso", "False"},
        {"TelaCheia", " TRUE ", "True"},
        {"TelaCheia", "0", "False"},
        {"JanelaX", "-1920", "-1920"},
        {"JanelaY", "12px", "12"},
        {"JanelaLargura", "1096.4", "1096"},
        {"JanelaAltura", "822.5", "822"},
    };
    for (const auto& c : cases) {
        StoredSettings values;
        EXPECT_TRUE(applySettingText(values, c.name, c.text)) << c.name;
        EXPECT_EQ(valueOf(values, c.name), c.expected) << c.name << '=' << c.text;
    }
}

TEST(ApplySettingText, RejectsUnknownNamesAndChangesNothing) {
    for (const char* name : {"tipojogo", "Nome", "", "Opc/TipoJogo", "DeslocPintas"}) {
        StoredSettings values;
        EXPECT_FALSE(applySettingText(values, name, "2")) << name;
        const StoredSettings untouched;
        for (const SettingDef& def : kSettings) {
            EXPECT_EQ(storedText(values, def.id), storedText(untouched, def.id)) << name;
        }
    }
}

TEST(BringIntoRange, FixesOutOfRangeValues) {
    const struct {
        std::string name;
        int given;
        int expected;
    } cases[] = {
        {"Veloc", 40, 25},
        {"Veloc", 26, 25},
        {"Veloc", 4, 5},
        {"Veloc", -7, 5},
        {"Veloc", 0, 5},
        {"Pedrax", 2, 0},
        {"Pedrax", -1, 0},
        {"Pedrax", 7, 0},
        {"TipoJogo", 0, 1},
        {"TipoJogo", 3, 1},
        {"TipoJogo", -2, 1},
        {"TipoRegra", 0, 1},
        {"TipoRegra", 3, 1},
        {"TipoInicio", 0, 1},
        {"TipoInicio", 4, 1},
        {"TipoInicio", -1, 1},
        // A window place outside its range is forgotten: centred, at 800 x 600.
        {"JanelaX", 32768, kWindowCentred},
        {"JanelaX", -32769, kWindowCentred},
        {"JanelaY", 100000, kWindowCentred},
        {"JanelaLargura", 399, 800},
        {"JanelaLargura", 16385, 800},
        {"JanelaLargura", 0, 800},
        {"JanelaAltura", 299, 600},
        {"JanelaAltura", -600, 600},
        {"JanelaAltura", 20000, 600},
        {"NivelComputador", 0, 2},
        {"NivelComputador", 4, 2},
        {"NivelComputador", -3, 2},
        {"NivelComputador", 1, 1},
        {"NivelComputador", 3, 3},
        // An unknown language is the system's.
        {"Idioma", 4, 0},
        {"Idioma", -1, 0},
        {"Idioma", 3, 3},
    };
    for (const auto& c : cases) {
        StoredSettings values;
        ASSERT_TRUE(applySettingText(values, c.name, std::to_string(c.given)));
        bringIntoRange(values);
        EXPECT_EQ(valueOf(values, c.name), std::to_string(c.expected)) << c.name << ' ' << c.given;
    }
}

TEST(BringIntoRange, FitsTheLimitToTheRuleInForce) {
    const struct {
        int rule;
        int limit;
        int expectedRule;
        int expectedLimit;
    } cases[] = {
        {1, 3, 1, 4},     {1, 11, 1, 4},   {1, 0, 1, 4},     {1, 100, 1, 4},   {1, -5, 1, 4},
        {2, 4, 2, 100},   {2, 10, 2, 100}, {2, 0, 2, 100},   {2, 49, 2, 100},  {2, 251, 2, 100},
        {2, 300, 2, 100}, {2, 75, 2, 100}, {2, 120, 2, 100}, {2, 130, 2, 150}, {2, 51, 2, 50},
        {2, 249, 2, 250}, {3, 100, 1, 4},  {0, 8, 1, 8},     {9, 150, 1, 4},
    };
    for (const auto& c : cases) {
        StoredSettings values;
        values.TipoRegra = c.rule;
        values.PontosLimit = c.limit;
        bringIntoRange(values);
        EXPECT_EQ(values.TipoRegra, c.expectedRule) << c.rule << ' ' << c.limit;
        EXPECT_EQ(values.PontosLimit, c.expectedLimit) << c.rule << ' ' << c.limit;
    }
}

TEST(BringIntoRange, NeverChangesValuesInRange) {
    for (int rule = 1; rule <= 2; ++rule) {
        const IntegerRange limits = pontosLimitRange(rule);
        for (int limit = limits.minimum; limit <= limits.maximum; limit += limits.step) {
            for (int veloc = 5; veloc <= 25; ++veloc) {
                for (int tipoJogo = 1; tipoJogo <= 2; ++tipoJogo) {
                    for (int inicio = 1; inicio <= 3; ++inicio) {
                        for (int pedrax = 0; pedrax <= 1; ++pedrax) {
                            StoredSettings values;
                            values.TipoRegra = rule;
                            values.PontosLimit = limit;
                            values.Veloc = veloc;
                            values.TipoJogo = tipoJogo;
                            values.TipoInicio = inicio;
                            values.Pedrax = pedrax;
                            bringIntoRange(values);
                            ASSERT_EQ(values.TipoRegra, rule);
                            ASSERT_EQ(values.PontosLimit, limit);
                            ASSERT_EQ(values.Veloc, veloc);
                            ASSERT_EQ(values.TipoJogo, tipoJogo);
                            ASSERT_EQ(values.TipoInicio, inicio);
                            ASSERT_EQ(values.Pedrax, pedrax);
                        }
                    }
                }
            }
        }
    }
}

TEST(BringIntoRange, KeepsWindowPlacesWithinTheirBounds) {
    const struct {
        int x, y, width, height;
    } places[] = {
        {-32768, -32768, 400, 300},
        {32767, 32767, 16384, 16384},
        {0, 0, 800, 600},
        {-1920, 25, 1096, 822},
        {1366, -768, 401, 301},
        {kWindowCentred, 0, 640, 480},
        {100, kWindowCentred, 16383, 16383},
    };
    for (const auto& place : places) {
        StoredSettings values;
        values.JanelaX = place.x;
        values.JanelaY = place.y;
        values.JanelaLargura = place.width;
        values.JanelaAltura = place.height;
        bringIntoRange(values);
        EXPECT_EQ(values.JanelaX, place.x);
        EXPECT_EQ(values.JanelaY, place.y);
        EXPECT_EQ(values.JanelaLargura, place.width);
        EXPECT_EQ(values.JanelaAltura, place.height);
    }
}

}  // namespace
}  // namespace lajota
