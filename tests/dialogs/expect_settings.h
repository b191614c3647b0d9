#pragma once

#include <QString>
#include <QTest>
#include <cstddef>

#include "engine/settings_values.h"

namespace lajota::dialogs::testing {

// Compares every field, so that a failure names the one that differs.
inline void expectSettings(const SettingsValues& actual, const SettingsValues& expected) {
    QCOMPARE(actual.TipoJogo, expected.TipoJogo);
    QCOMPARE(actual.TipoRegra, expected.TipoRegra);
    QCOMPARE(actual.TipoInicio, expected.TipoInicio);
    QCOMPARE(actual.PontosLimit, expected.PontosLimit);
    QCOMPARE(actual.SentidoHorario, expected.SentidoHorario);
    QCOMPARE(actual.FecharSoNoNatural, expected.FecharSoNoNatural);
    QCOMPARE(actual.Veloc, expected.Veloc);
    QCOMPARE(actual.Pedrax, expected.Pedrax);
    QCOMPARE(actual.TocarSom, expected.TocarSom);
    QCOMPARE(actual.DestacarPecas, expected.DestacarPecas);
    QCOMPARE(actual.NivelComputador, expected.NivelComputador);
    QCOMPARE(actual.JogoRapido, expected.JogoRapido);
    QCOMPARE(actual.MarcarUltimaPeca, expected.MarcarUltimaPeca);
    QCOMPARE(actual.PassarAutomaticamente, expected.PassarAutomaticamente);
    QCOMPARE(actual.PermitirDesfazer, expected.PermitirDesfazer);
    for (std::size_t seat = 0; seat < expected.names.size(); ++seat)
        QCOMPARE(QString::fromStdString(actual.names[seat]),
                 QString::fromStdString(expected.names[seat]));
}

}  // namespace lajota::dialogs::testing
