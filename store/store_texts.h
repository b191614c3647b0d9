#pragma once

#include <QtGlobal>

// What the program tells the player about its database and its lock, in UTF-8:
// the sources of their translations in the "StoreTexts" context.
namespace lajota::store::texts {

inline constexpr char kStatisticsUnreadable[] = QT_TRANSLATE_NOOP(
    "StoreTexts", "Não foi possível ler as estatísticas. Um arquivo novo foi criado.");
inline constexpr char kCannotSave[] = QT_TRANSLATE_NOOP(
    "StoreTexts",
    "Não é possível gravar as estatísticas nem a partida nesta pasta. O jogo continua sem "
    "gravar.");
inline constexpr char kStatisticsKept[] = QT_TRANSLATE_NOOP(
    "StoreTexts",
    "Não foi possível abrir o arquivo das estatísticas agora. Ele fica como está, e o jogo "
    "continua sem gravar.");
// The first write of a run that fails once the database was opened.
inline constexpr char kWriteLost[] = QT_TRANSLATE_NOOP(
    "StoreTexts", "Não foi possível gravar as estatísticas ou a partida. O jogo continua.");
inline constexpr char kAlreadyRunning[] =
    QT_TRANSLATE_NOOP("StoreTexts", "O Lajota já está aberto.");

}  // namespace lajota::store::texts
