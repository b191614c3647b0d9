#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <string>
#include <vector>

#include "settings/setting_conversions.h"

namespace lajota {
namespace {

// Each test gets its own folder with the three layer files (none exists at first).
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString& relative) const { return m_dir.filePath(relative); }

    QString machineFile() const { return path("machine/Quelvo/Lajota.ini"); }
    QString userFile() const { return path("user/Quelvo/Lajota.ini"); }
    QString appFile() const { return path("app/Quelvo/Lajota/Lajota.ini"); }

    // A location below a regular file: no folder can be made there, whoever runs the test.
    QString blockedFile(const QString& name) {
        writeFile(path("blocker"), "not a folder");
        return path("blocker/" + name + "/Lajota.ini");
    }

    SettingsLocations locations() const {
        return SettingsLocations::iniFiles(m_machine.isEmpty() ? machineFile() : m_machine,
                                           m_user.isEmpty() ? userFile() : m_user,
                                           m_app.isEmpty() ? appFile() : m_app);
    }
    SettingsStore store() const { return SettingsStore(locations()); }

    void blockMachine() { m_machine = blockedFile("machine"); }
    void blockUser() { m_user = blockedFile("user"); }
    void blockApp() { m_app = blockedFile("app"); }

    static void writeFile(const QString& file, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        ASSERT_TRUE(out.open(QFile::WriteOnly | QFile::Truncate));
        out.write(bytes);
    }

    static void storeRaw(const QString& file, const QString& key, const QString& text) {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(key, text);
    }

    static std::optional<std::string> rawValue(const QString& file, const QString& key) {
        const QSettings settings(file, QSettings::IniFormat);
        if (!settings.contains(key)) return std::nullopt;
        return settings.value(key).toString().toStdString();
    }

    // A store on copies of the layer files under new names, so that they are
    // parsed from disk afresh rather than served from QSettings' in-process cache.
    SettingsStore reopenedCopy() {
        const QString copyRoot = path("copy" + QString::number(++m_copies));
        const auto copy = [&](const QString& from, const QString& name) {
            const QString to = copyRoot + '/' + name + "/Lajota.ini";
            QDir().mkpath(QFileInfo(to).absolutePath());
            if (QFileInfo(from).isFile()) QFile::copy(from, to);
            return to;
        };
        const SettingsLocations now = locations();
        return SettingsStore(SettingsLocations::iniFiles(copy(now.machine.location, "machine"),
                                                         copy(now.user.location, "user"),
                                                         copy(now.application.location, "app")));
    }

    // Values unlike every default, to see which ones a load replaced.
    static StoredSettings blankValues() {
        StoredSettings values;
        values.TipoJogo = values.TipoRegra = values.TipoInicio = values.PontosLimit = 0;
        values.Veloc = values.Pedrax = 0;
        values.SentidoHorario = values.FecharSoNoNatural = values.TocarSom = false;
        values.NivelComputador = 0;
        values.DestacarPecas = true;
        values.JogoRapido = values.TelaCheia = values.PassarAutomaticamente = true;
        values.PermitirDesfazer = true;
        values.MarcarUltimaPeca = false;
        values.JanelaX = values.JanelaY = values.JanelaLargura = values.JanelaAltura = 0;
        values.names = {"?", "?", "?", "?"};
        return values;
    }

    static StoredSettings changedValues() {
        StoredSettings values;
        values.TipoJogo = 2;
        values.TipoRegra = 2;
        values.TipoInicio = 3;
        values.PontosLimit = 200;
        values.SentidoHorario = false;
        values.FecharSoNoNatural = false;
        values.Veloc = 9;
        values.Pedrax = 1;
        values.TocarSom = false;
        values.NivelComputador = 3;
        values.DestacarPecas = true;
        values.JogoRapido = true;
        values.MarcarUltimaPeca = false;
        values.PassarAutomaticamente = true;
        values.PermitirDesfazer = true;
        values.Idioma = 2;
        values.JanelaX = -1280;
        values.JanelaY = 44;
        values.JanelaLargura = 1096;
        values.JanelaAltura = 822;
        values.TelaCheia = true;
        values.names = {"Maria José", "Um", "Dois", "Três"};
        return values;
    }

    static void expectDefaults(const StoredSettings& v, const std::string& storedName) {
        EXPECT_EQ(v.Pedrax, 0);
        EXPECT_EQ(v.pipHalfOffset(), 0);
        EXPECT_EQ(v.names[1], "Oraldo");
        EXPECT_EQ(v.names[2], "Lirena");
        EXPECT_EQ(v.names[3], "Ceniro");
        EXPECT_EQ(v.Veloc, 15);
        EXPECT_TRUE(v.TocarSom);
        EXPECT_EQ(v.NivelComputador, 2);
        EXPECT_FALSE(v.DestacarPecas);
        EXPECT_EQ(storedName, "");
        EXPECT_EQ(v.TipoJogo, 1);
        EXPECT_EQ(v.TipoRegra, 1);
        EXPECT_EQ(v.PontosLimit, 4);
        EXPECT_EQ(v.TipoInicio, 1);
        EXPECT_TRUE(v.SentidoHorario);
        EXPECT_TRUE(v.FecharSoNoNatural);
        EXPECT_FALSE(v.JogoRapido);
        EXPECT_TRUE(v.MarcarUltimaPeca);
        EXPECT_FALSE(v.PassarAutomaticamente);
        EXPECT_FALSE(v.PermitirDesfazer);
        EXPECT_EQ(v.JanelaX, kWindowCentred);
        EXPECT_EQ(v.JanelaY, kWindowCentred);
        EXPECT_EQ(v.JanelaLargura, 800);
        EXPECT_EQ(v.JanelaAltura, 600);
        EXPECT_FALSE(v.TelaCheia);
    }

    static StoredSettings loadAll(const SettingsStore& from) {
        StoredSettings values = blankValues();
        from.loadPreferences(values);
        from.loadRules(values);
        from.loadWindowPlace(values);
        values.names[0] = from.readStoredName();
        return values;
    }

    static void expectSame(const StoredSettings& a, const StoredSettings& b) {
        for (const SettingDef& def : kSettings) {
            EXPECT_EQ(storedText(a, def.id), storedText(b, def.id)) << def.name;
        }
    }

    QTemporaryDir m_dir;
    QString m_machine, m_user, m_app;
    int m_copies = 0;
};

TEST_F(SettingsStoreTest, FirstRunGivesEveryDefaultAndCreatesNoFile) {
    const SettingsStore s = store();
    StoredSettings values = blankValues();
    s.loadPreferences(values);
    s.loadRules(values);
    s.loadWindowPlace(values);
    expectDefaults(values, s.readStoredName());
    EXPECT_FALSE(QFile::exists(machineFile()));
    EXPECT_FALSE(QFile::exists(userFile()));
    EXPECT_FALSE(QFile::exists(appFile()));
}

TEST_F(SettingsStoreTest, LimitDefaultsByTheStoredRule) {
    const struct {
        const char* rule;  // nullptr: not stored
        int expectedLimit;
    } cases[] = {{"2", 100}, {"1", 4}, {nullptr, 4}, {"", 4}};
    for (const auto& c : cases) {
        QFile::remove(machineFile());
        if (c.rule != nullptr) storeRaw(machineFile(), "Opc/TipoRegra", c.rule);
        StoredSettings values = blankValues();
        reopenedCopy().loadRules(values);
        EXPECT_EQ(values.PontosLimit, c.expectedLimit) << (c.rule ? c.rule : "absent");
    }
}

// Each load replaces the settings of its own record and leaves every other
// value as it was, within that record as well as outside it.
TEST_F(SettingsStoreTest, EachLoadReplacesOnlyItsOwnSettings) {
    const struct {
        const char* load;
        void (*run)(const SettingsStore&, StoredSettings&);
        std::vector<std::string> replaced;  // in the table's order
    } cases[] = {
        {"rules",
         [](const SettingsStore& s, StoredSettings& v) { s.loadRules(v); },
         {"TipoJogo", "TipoRegra", "PontosLimit", "TipoInicio", "SentidoHorario",
          "FecharSoNoNatural"}},
        {"preferences",
         [](const SettingsStore& s, StoredSettings& v) { s.loadPreferences(v); },
         {"Pedrax", "cpu1", "cpu2", "cpu3", "Veloc", "TocarSom", "DestacarPecas", "NivelComputador",
          "JogoRapido", "MarcarUltimaPeca", "PassarAutomaticamente", "PermitirDesfazer", "Idioma"}},
        {"window place",
         [](const SettingsStore& s, StoredSettings& v) { s.loadWindowPlace(v); },
         {"JanelaX", "JanelaY", "JanelaLargura", "JanelaAltura", "TelaCheia"}},
        {"computer names",
         [](const SettingsStore& s, StoredSettings& v) { s.readComputerNames(v); },
         {"cpu1", "cpu2", "cpu3"}},
    };
    // Nothing is stored, so every value loaded is its default, and each
    // default differs from the changed value it replaces.
    const StoredSettings before = changedValues();
    const StoredSettings defaults;
    for (const auto& c : cases) {
        StoredSettings values = before;
        c.run(store(), values);
        std::vector<std::string> replaced;
        for (const SettingDef& def : kSettings) {
            if (storedText(values, def.id) == storedText(before, def.id)) continue;
            replaced.emplace_back(def.name);
            EXPECT_EQ(storedText(values, def.id), storedText(defaults, def.id))
                << c.load << ": " << def.name;
        }
        EXPECT_EQ(replaced, c.replaced) << c.load;
    }
}

TEST_F(SettingsStoreTest, RuleSwitchesReadThroughTheLogicalReading) {
    const struct {
        const char* stored;
        bool expected;
    } cases[] = {
        {" Verdadeiro ", true}, {"TRUE", true}, {"1", true}, {"False", false},
        {"0", false},           {"sim", false}, {"", true},  // empty: the default, true
    };
    for (const auto& c : cases) {
        storeRaw(machineFile(), "Opc/SentidoHorario", c.stored);
        storeRaw(machineFile(), "Opc/FecharSoNoNatural", c.stored);
        StoredSettings values = blankValues();
        reopenedCopy().loadRules(values);
        EXPECT_EQ(values.SentidoHorario, c.expected) << '"' << c.stored << '"';
        EXPECT_EQ(values.FecharSoNoNatural, c.expected) << '"' << c.stored << '"';
    }
}

TEST_F(SettingsStoreTest, TrueDefaultIsPassedOnAsOne) {
    EXPECT_EQ(store().readSetting(SettingsKey::Rules, "SentidoHorario", "True"), "1");
    EXPECT_EQ(store().readSetting(SettingsKey::Rules, "SentidoHorario", "true"), "1");
    EXPECT_EQ(store().readSetting(SettingsKey::Main, "cpu1", "Oraldo"), "Oraldo");
}

TEST_F(SettingsStoreTest, IntegerSettingsReadTheLeadingNumber) {
    const struct {
        const char* stored;
        int expectedVeloc;
    } cases[] = {{"12abc", 12}, {" 7", 7}, {"20.6", 21}, {"abc", 5 /* 0, brought up to 5 */}};
    for (const auto& c : cases) {
        storeRaw(machineFile(), "Veloc", c.stored);
        StoredSettings values = blankValues();
        reopenedCopy().loadPreferences(values);
        EXPECT_EQ(values.Veloc, c.expectedVeloc) << c.stored;
    }
    EXPECT_EQ(store().readSetting(SettingsKey::Rules, "PontosLimit", "4"), "4");
    storeRaw(machineFile(), "Opc/PontosLimit", "12abc");
    EXPECT_EQ(leadingInteger(reopenedCopy().readSetting(SettingsKey::Rules, "PontosLimit", "4")),
              12);
}

TEST_F(SettingsStoreTest, LayersAreConsultedInOrder) {
    storeRaw(machineFile(), "Opc/TipoJogo", "2");
    storeRaw(userFile(), "Opc/TipoJogo", "1");
    storeRaw(userFile(), "Opc/TipoInicio", "3");  // machine-wide has none: per user is found
    storeRaw(appFile(), "Software/Quelvo/Lajota/Opc/TipoInicio", "2");
    storeRaw(appFile(), "Software/Quelvo/Lajota/cpu2", "Bela");  // only here
    storeRaw(machineFile(), "cpu1", "");  // empty: the default, not the value below
    storeRaw(userFile(), "cpu1", "Ana");
    const StoredSettings values = loadAll(reopenedCopy());
    EXPECT_EQ(values.TipoJogo, 2);
    EXPECT_EQ(values.TipoInicio, 3);
    EXPECT_EQ(values.names[2], "Bela");
    EXPECT_EQ(values.names[1], "Oraldo");
}

TEST_F(SettingsStoreTest, ReadChangesTheRootWhenItFallsBack) {
    storeRaw(userFile(), "cpu1", "Ana");
    SettingsRoot root = SettingsRoot::Machine;
    EXPECT_EQ(store().readSetting(root, SettingsKey::Main, "cpu1", "Oraldo"), "Ana");
    EXPECT_EQ(root, SettingsRoot::User);

    storeRaw(machineFile(), "cpu1", "Bia");
    root = SettingsRoot::Machine;
    EXPECT_EQ(store().readSetting(root, SettingsKey::Main, "cpu1", "Oraldo"), "Bia");
    EXPECT_EQ(root, SettingsRoot::Machine);
}

TEST_F(SettingsStoreTest, UnwritableMachineLayerSendsTheSaveToTheUser) {
    blockMachine();
    SettingsStore s = store();
    SettingsRoot root = SettingsRoot::Machine;
    EXPECT_TRUE(s.writeSetting(root, SettingsKey::Rules, "TipoRegra", "2"));
    EXPECT_EQ(root, SettingsRoot::User);
    EXPECT_EQ(rawValue(userFile(), "Opc/TipoRegra"), "2");
    EXPECT_FALSE(QFile::exists(appFile()));

    StoredSettings values = blankValues();
    reopenedCopy().loadRules(values);
    EXPECT_EQ(values.TipoRegra, 2);
    EXPECT_EQ(values.PontosLimit, 100);
}

TEST_F(SettingsStoreTest, MachineAndUserUnwritableSendTheSaveToTheApplicationArea) {
    blockMachine();
    blockUser();
    SettingsStore s = store();
    s.savePreferences(changedValues());
    EXPECT_EQ(rawValue(appFile(), "Software/Quelvo/Lajota/Veloc"), "9");
    EXPECT_EQ(rawValue(appFile(), "Software/Quelvo/Lajota/cpu3"), "Três");
    s.saveRules(changedValues());
    EXPECT_EQ(rawValue(appFile(), "Software/Quelvo/Lajota/Opc/PontosLimit"), "200");
    s.saveWindowPlace(changedValues());
    EXPECT_EQ(rawValue(appFile(), "Software/Quelvo/Lajota/JanelaX"), "-1280");

    StoredSettings values = loadAll(reopenedCopy());
    expectSame(values, changedValues());
}

TEST_F(SettingsStoreTest, ValueAlreadyStoredBelowIsNotWrittenAgain) {
    blockMachine();
    storeRaw(userFile(), "jog", "Ana");
    SettingsStore s = store();
    EXPECT_FALSE(s.writeSetting(SettingsKey::Main, "jog", "Ana"));
    EXPECT_TRUE(s.writeSetting(SettingsKey::Main, "jog", "Bia"));
    EXPECT_EQ(rawValue(userFile(), "jog"), "Bia");

    blockUser();
    storeRaw(appFile(), "Software/Quelvo/Lajota/jog", "Cris");
    EXPECT_FALSE(store().writeSetting(SettingsKey::Main, "jog", "Cris"));
}

TEST_F(SettingsStoreTest, NothingWritableIsSilent) {
    blockMachine();
    blockUser();
    blockApp();
    SettingsStore s = store();
    const StoredSettings changed = changedValues();
    EXPECT_FALSE(s.writeSetting(SettingsKey::Main, "jog", "Ana"));
    s.saveNewGame(changed);
    s.saveRules(changed);
    s.savePreferences(changed);
    s.saveWindowPlace(changed);
    StoredSettings values = blankValues();
    s.loadPreferences(values);
    s.loadRules(values);
    s.loadWindowPlace(values);
    expectDefaults(values, s.readStoredName());
}

TEST_F(SettingsStoreTest, SettingsCanBeKeptWhileAnyLayerCanBeWritten) {
    const struct {
        const char* name;
        bool machine, user, app;  // which layers are blocked
        bool kept;
    } cases[] = {
        {"every layer writable", false, false, false, true},
        {"only the user's layer", true, false, true, true},
        {"only the application area", true, true, false, true},
        {"no layer writable", true, true, true, false},
    };
    for (const auto& place : cases) {
        SCOPED_TRACE(place.name);
        m_machine = place.machine ? blockedFile("machine") : QString();
        m_user = place.user ? blockedFile("user") : QString();
        m_app = place.app ? blockedFile("app") : QString();
        SettingsStore s = store();
        EXPECT_EQ(s.canKeepSettings(), place.kept);
        // What it says is what a save finds.
        s.writeSetting(SettingsKey::Main, "jog", place.name);
        EXPECT_EQ(reopenedCopy().readStoredName() == place.name, place.kept);
    }
}

TEST_F(SettingsStoreTest, OutOfRangeAndGarbageValuesAreBroughtIntoRange) {
    const struct {
        const char* key;
        const char* stored;
        const char* setting;
        const char* expected;  // stored form of the loaded value
    } cases[] = {
        {"Veloc", "40", "Veloc", "25"},
        {"Veloc", "-3", "Veloc", "5"},
        {"Pedrax", "2", "Pedrax", "0"},
        {"Pedrax", "colorido", "Pedrax", "0"},
        {"Opc/TipoJogo", "3", "TipoJogo", "1"},
        {"Opc/TipoJogo", "0", "TipoJogo", "1"},
        {"Opc/TipoRegra", "9", "TipoRegra", "1"},
        {"Opc/TipoInicio", "4", "TipoInicio", "1"},
        {"Opc/TipoInicio", "xyz", "TipoInicio", "1"},
        {"Opc/PontosLimit", "12abc", "PontosLimit", "4"},
        {"Opc/PontosLimit", "99999999999999", "PontosLimit", "4"},
        {"TocarSom", "talvez", "TocarSom", "False"},
        {"NivelComputador", "4", "NivelComputador", "2"},
        {"NivelComputador", "0", "NivelComputador", "2"},
        {"NivelComputador", "-1", "NivelComputador", "2"},
        {"NivelComputador", "difícil", "NivelComputador", "2"},
        {"NivelComputador", "3", "NivelComputador", "3"},
        {"NivelComputador", " 1", "NivelComputador", "1"},
        {"JogoRapido", "sim", "JogoRapido", "False"},
        {"TelaCheia", "talvez", "TelaCheia", "False"},
        {"JanelaX", "99999", "JanelaX", "-32768"},
        {"JanelaY", "-40000", "JanelaY", "-32768"},
        {"JanelaLargura", "12", "JanelaLargura", "800"},
        {"JanelaLargura", "larga", "JanelaLargura", "800"},
        {"JanelaAltura", "299", "JanelaAltura", "600"},
        {"JanelaAltura", "16385", "JanelaAltura", "600"},
    };
    for (const auto& c : cases) {
        QFile::remove(machineFile());
        storeRaw(machineFile(), c.key, c.stored);
        const StoredSettings values = loadAll(reopenedCopy());
        EXPECT_EQ(storedText(values, findSetting(c.setting)->id), c.expected)
            << c.key << '=' << c.stored;
    }
}

TEST_F(SettingsStoreTest, DamagedFilesLeaveDefaultsAndCanStillBeSavedOver) {
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary.append(static_cast<char>((i * 7919 + 13) % 256));
    const struct {
        const char* what;
        QByteArray bytes;  // empty: a folder instead of the file
    } cases[] = {
        {"binary garbage", binary},
        {"truncated", "[Opc]\nTipoJog"},
        {"truncated binary value", "[Opc]\nTipoJogo=@Variant(\\0\\0\\0\\x2\\0\\0"},
        {"nul bytes", QByteArray("\0\0\0[General]\0=\0", 16)},
        {"folder in place of the file", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = path(QString("damaged-%1/Lajota.ini").arg(++m_copies));
        if (c.bytes.isEmpty()) {
            QDir().mkpath(file);
        } else {
            writeFile(file, c.bytes);
        }
        m_machine = file;
        m_user = path(QString("user-%1/Lajota.ini").arg(m_copies));
        expectDefaults(loadAll(store()), store().readStoredName());

        SettingsStore s = store();
        s.saveNewGame(changedValues());
        s.savePreferences(changedValues());
        s.saveWindowPlace(changedValues());
        expectSame(loadAll(store()), changedValues());
    }
}

TEST_F(SettingsStoreTest, HandWrittenValuesAreReadAsText) {
    writeFile(machineFile(),
              "[General]\n"
              "jog=Ana, Bia\n"
              "cpu1=@Rect(1 2 3 4)\n"
              "cpu2=\"Lu\"\n"
              "cpu3=Zé\\0resto\n"
              "TocarSom=false\n"
              "[Opc]\n"
              "PontosLimit=\"8\"\n");
    const StoredSettings values = loadAll(store());
    EXPECT_EQ(values.names[0], "Ana, Bia");
    EXPECT_EQ(values.names[1], "Oraldo");  // not text: read as empty, so the default
    EXPECT_EQ(values.names[2], "Lu");
    EXPECT_EQ(values.names[3], "Zé");  // cut at the NUL
    EXPECT_FALSE(values.TocarSom);
    EXPECT_EQ(values.PontosLimit, 8);
}

TEST_F(SettingsStoreTest, EveryWriterRoundTripsInTheStoredForms) {
    const StoredSettings changed = changedValues();
    {
        SettingsStore s = store();
        s.saveNewGame(changed);
        StoredSettings values = blankValues();
        reopenedCopy().loadRules(values);
        values.names = changed.names;
        values.Veloc = changed.Veloc;
        values.Pedrax = changed.Pedrax;
        values.TocarSom = changed.TocarSom;
        values.NivelComputador = changed.NivelComputador;
        values.DestacarPecas = changed.DestacarPecas;
        values.JogoRapido = changed.JogoRapido;
        values.MarcarUltimaPeca = changed.MarcarUltimaPeca;
        values.PassarAutomaticamente = changed.PassarAutomaticamente;
        values.PermitirDesfazer = changed.PermitirDesfazer;
        values.Idioma = changed.Idioma;
        values.JanelaX = changed.JanelaX;
        values.JanelaY = changed.JanelaY;
        values.JanelaLargura = changed.JanelaLargura;
        values.JanelaAltura = changed.JanelaAltura;
        values.TelaCheia = changed.TelaCheia;
        expectSame(values, changed);
        EXPECT_EQ(reopenedCopy().readStoredName(), "Maria José");
    }
    EXPECT_EQ(rawValue(machineFile(), "jog"), "Maria José");
    EXPECT_EQ(rawValue(machineFile(), "Opc/FecharSoNoNatural"), "False");
    EXPECT_EQ(rawValue(machineFile(), "Opc/TipoRegra"), "2");
    EXPECT_EQ(rawValue(machineFile(), "Opc/PontosLimit"), "200");
    EXPECT_EQ(rawValue(machineFile(), "Veloc"), std::nullopt);
    EXPECT_EQ(rawValue(machineFile(), "NivelComputador"), std::nullopt);

    StoredSettings rules = StoredSettings{};
    rules.TipoJogo = 2;
    rules.SentidoHorario = false;
    rules.TipoInicio = 2;
    rules.PontosLimit = 10;
    store().saveRules(rules);
    StoredSettings loadedRules = blankValues();
    reopenedCopy().loadRules(loadedRules);
    EXPECT_EQ(loadedRules.TipoJogo, 2);
    EXPECT_EQ(loadedRules.TipoRegra, 1);
    EXPECT_FALSE(loadedRules.SentidoHorario);
    EXPECT_EQ(loadedRules.TipoInicio, 2);
    EXPECT_TRUE(loadedRules.FecharSoNoNatural);
    EXPECT_EQ(loadedRules.PontosLimit, 10);
    EXPECT_EQ(rawValue(machineFile(), "Opc/SentidoHorario"), "False");
    EXPECT_EQ(rawValue(machineFile(), "Opc/FecharSoNoNatural"), "True");

    store().savePreferences(changed);
    StoredSettings prefs = blankValues();
    const SettingsStore reopened = reopenedCopy();
    reopened.loadPreferences(prefs);
    EXPECT_EQ(prefs.Veloc, 9);
    EXPECT_EQ(prefs.Pedrax, 1);
    EXPECT_EQ(prefs.pipHalfOffset(), 7);
    EXPECT_FALSE(prefs.TocarSom);
    EXPECT_EQ(prefs.names[1], "Um");
    EXPECT_EQ(prefs.names[2], "Dois");
    EXPECT_EQ(prefs.names[3], "Três");
    EXPECT_EQ(prefs.NivelComputador, 3);
    EXPECT_TRUE(prefs.DestacarPecas);
    EXPECT_EQ(reopened.readStoredName(), "Maria José");
    EXPECT_EQ(rawValue(machineFile(), "TocarSom"), "False");
    EXPECT_EQ(rawValue(machineFile(), "Pedrax"), "1");
    EXPECT_EQ(rawValue(machineFile(), "NivelComputador"), "3");
    EXPECT_TRUE(prefs.JogoRapido);
    EXPECT_EQ(rawValue(machineFile(), "JogoRapido"), "True");
    EXPECT_FALSE(prefs.MarcarUltimaPeca);
    EXPECT_EQ(rawValue(machineFile(), "MarcarUltimaPeca"), "False");
    EXPECT_TRUE(prefs.PassarAutomaticamente);
    EXPECT_EQ(rawValue(machineFile(), "PassarAutomaticamente"), "True");
    EXPECT_TRUE(prefs.PermitirDesfazer);
    EXPECT_EQ(rawValue(machineFile(), "PermitirDesfazer"), "True");
    // The preferences leave the window's place alone, and the other way round.
    EXPECT_EQ(rawValue(machineFile(), "JanelaX"), std::nullopt);

    StoredSettings place;
    place.JanelaX = -1280;
    place.JanelaY = 0;
    place.JanelaLargura = 400;
    place.JanelaAltura = 16384;
    place.TelaCheia = true;
    store().saveWindowPlace(place);
    StoredSettings loadedPlace = blankValues();
    reopenedCopy().loadWindowPlace(loadedPlace);
    EXPECT_EQ(loadedPlace.JanelaX, -1280);
    EXPECT_EQ(loadedPlace.JanelaY, 0);
    EXPECT_EQ(loadedPlace.JanelaLargura, 400);
    EXPECT_EQ(loadedPlace.JanelaAltura, 16384);
    EXPECT_TRUE(loadedPlace.TelaCheia);
    EXPECT_EQ(rawValue(machineFile(), "JanelaX"), "-1280");
    EXPECT_EQ(rawValue(machineFile(), "TelaCheia"), "True");
    EXPECT_EQ(rawValue(machineFile(), "JogoRapido"), "True");
    StoredSettings prefsAfterPlace = blankValues();
    reopenedCopy().loadPreferences(prefsAfterPlace);
    EXPECT_EQ(prefsAfterPlace.Veloc, 9);
    EXPECT_EQ(prefsAfterPlace.JanelaX, 0);  // the preferences' load leaves the place alone
}

TEST_F(SettingsStoreTest, NamesWithIniSpecialCharactersRoundTrip) {
    const std::string names[] = {
        "Ana, Bia", "a=b",      "x;y",       "#1",          "\"citado\"", "'aspas'",
        " antes",   "depois ",  "  ",        "@at",         "@@dupla",    "bar\\ra",
        "[Opc]",    "João Ção", "tab\tnele", "linha\nduas", "%41",        "a/b",
    };
    for (const std::string& name : names) {
        StoredSettings values;
        values.names = {name, name + "1", name, name};
        store().savePreferences(values);
        StoredSettings loaded = blankValues();
        const SettingsStore reopened = reopenedCopy();
        reopened.loadPreferences(loaded);
        EXPECT_EQ(reopened.readStoredName(), name);
        EXPECT_EQ(loaded.names[1], name + "1");
        EXPECT_EQ(loaded.names[3], name);
    }
}

// Records what the writers save, in order.
class RecordingStore : public SettingsStore {
public:
    using SettingsStore::SettingsStore;
    std::vector<std::string> writes;

protected:
    bool saveValue(SettingsKey key, std::string_view name, std::string_view text) override {
        writes.push_back(std::string(key == SettingsKey::Rules ? "Opc/" : "") + std::string(name) +
                         '=' + std::string(text));
        return SettingsStore::saveValue(key, name, text);
    }
};

TEST_F(SettingsStoreTest, WritersSaveInTheirWindowsOrder) {
    RecordingStore s(locations());
    const StoredSettings v = changedValues();
    s.saveNewGame(v);
    EXPECT_EQ(s.writes,
              (std::vector<std::string>{"jog=Maria José", "Opc/FecharSoNoNatural=False",
                                        "Opc/SentidoHorario=False", "Opc/PontosLimit=200",
                                        "Opc/TipoJogo=2", "Opc/TipoRegra=2", "Opc/TipoInicio=3"}));
    s.writes.clear();
    s.saveRules(v);
    EXPECT_EQ(s.writes,
              (std::vector<std::string>{"Opc/TipoJogo=2", "Opc/TipoRegra=2",
                                        "Opc/SentidoHorario=False", "Opc/TipoInicio=3",
                                        "Opc/FecharSoNoNatural=False", "Opc/PontosLimit=200"}));
    s.writes.clear();
    s.savePreferences(v);
    EXPECT_EQ(s.writes,
              (std::vector<std::string>{
                  "jog=Maria José", "cpu1=Um", "cpu2=Dois", "cpu3=Três", "Veloc=9", "Pedrax=1",
                  "TocarSom=False", "DestacarPecas=True", "NivelComputador=3", "JogoRapido=True",
                  "MarcarUltimaPeca=False", "PassarAutomaticamente=True", "PermitirDesfazer=True",
                  "Idioma=2"}));
    s.writes.clear();
    s.saveWindowPlace(v);
    EXPECT_EQ(s.writes,
              (std::vector<std::string>{"JanelaX=-1280", "JanelaY=44", "JanelaLargura=1096",
                                        "JanelaAltura=822", "TelaCheia=True"}));
}

TEST(SettingsLocations, DefaultsAreThreeDistinctFilesOfQuelvoLajota) {
    const SettingsLocations defaults = SettingsLocations::defaults();
    EXPECT_TRUE(defaults.machine.location.endsWith("/Quelvo/Lajota.ini"));
    EXPECT_TRUE(defaults.user.location.endsWith("/Quelvo/Lajota.ini"));
    EXPECT_TRUE(defaults.application.location.endsWith("/Quelvo/Lajota/Lajota.ini"));
    EXPECT_NE(defaults.machine.location, defaults.user.location);
    EXPECT_EQ(defaults.machine.format, QSettings::IniFormat);
}

}  // namespace
}  // namespace lajota
