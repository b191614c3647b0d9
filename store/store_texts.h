#pragma once

// What the program tells the player about its database and its lock, in UTF-8.
namespace lajota::store::texts {

inline constexpr char kStatisticsUnreadable[] =
    "Não foi possível ler as estatísticas. Um arquivo novo foi criado.";
inline constexpr char kCannotSave[] =
    "Não é possível gravar as estatísticas nem a partida nesta pasta. O jogo continua sem "
    "gravar.";
inline constexpr char kAlreadyRunning[] = "O Lajota já está aberto.";

}  // namespace lajota::store::texts
